/*
 * Builds the icon in the order in which it can fail: the design row, then the base sprite, and
 * last the caption, without which the icon still counts as made.
 */
#include "character/TianMingSprite.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/TianMingObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

#include <string>

TianMingSprite* TianMingSprite::create(const TianMingObject* star) {
    return screenkit::create<TianMingSprite>(star);
}

bool TianMingSprite::init(const TianMingObject* star) {
    if (!star)
        return false;
    XDataDictionary* row = design::findRow(design::config()->tianmingArray, "a", star->id);
    if (!row)
        return false;
    const std::string frame = "tm_" + std::to_string(star->id) + ".png";
    if (!DragDropSprite::init(nullptr, screenkit::frameNamed(frame), kDragDropItem, kNoLabel, 0, 0))
        return false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The icon is already complete at this point, so leaving out the caption is a success and not
    // a failure.
    if (helper->isYinni())
        return true;
    const std::string text = design::cellText(row, "d") + "Lv" + std::to_string(star->level);
    engine::SystemFontLabel* name =
        screenkit::label(this, text, {50.f, 20.f}, {28.f, helper->getItemColor(design::cellInt(row, "c"))}, 2);
    if (name) {
        // The outline is made from the finished label, so the text, size and position have to be
        // settled before this call.
        if (engine::OffscreenCanvas* stroke = createStroke(name, 1.8f, engine::Color3(0, 0, 0)))
            addChild(stroke, 1);
    }
    return true;
}
