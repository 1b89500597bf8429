/*
 * Builds a layer with two page buttons and a counter and puts it on the page in place of the one
 * added before.
 */
#include "ui/PagingBar.h"

#include "data/Texts.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"

namespace pagingbar {

void add(engine::Node* page, const Layout& layout, bool previousEnabled, bool nextEnabled,
         const std::string& counter, const screenkit::Tap& onTap) {
    if (!page)
        return;
    // The bar is found by its tag, so calling this again after each page change leaves one bar
    // instead of a stack of them.
    page->removeChildByTag(kTag, true);
    engine::Layer* bar = engine::Layer::create();
    page->addChild(bar, kZ, kTag);
    if (engine::MenuItem* previous =
            screenkit::textButton(bar, texts::get(layout.previousKey), layout.previousAt, kPreviousTag, onTap, layout.priority))
        previous->setEnabled(previousEnabled);
    if (engine::MenuItem* next =
            screenkit::textButton(bar, texts::get(layout.nextKey), layout.nextAt, kNextTag, onTap, layout.priority))
        next->setEnabled(nextEnabled);
    // The background is added before the label so that the counter is drawn over it.
    if (engine::Sprite* back = screenkit::sprite(bar, "com_count_bg.png", layout.counterAt))
        back->setScaleX(layout.counterBackScale);
    if (engine::Node* label = screenkit::label(bar, counter, layout.counterAt))
        label->setTag(kCounterTag);
}

} // namespace pagingbar
