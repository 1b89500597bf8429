/*
 * Builds the tab column and swaps the page shown beside it. init places the first page and the
 * tabs; a tap runs function_RightTag, which moves the lit state from the old tab to the new one
 * and replaces the page through createPage. chosen_ and the page under kPageTag have to change
 * together, since a tap on the tab in chosen_ builds nothing.
 */
#include "competition/NewRankPersonLayer.h"

#include "data/LocalizeUtil.h"
#include "competition/RankPersonLayer.h"
#include "competition/RankPetHorseLayer.h"
#include "competition/RankPetLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"
#include "engine/ui/ToggleMenuItem.h"

#include <string>

NewRankPersonLayer* NewRankPersonLayer::create(int kind) {
    return screenkit::create<NewRankPersonLayer>(kind);
}

engine::Node* NewRankPersonLayer::createPage(int kind, int tab) {
    // Tabs count from 0 and ranking kinds from 1, so tab 2 of family 1 opens RankPersonLayer with
    // kind 3, while tab 2 of family 2 gives null.
    const int rankKind = tab + 1;
    switch (kind) {
    case 1:
        return tab >= 0 && tab < 3 ? RankPersonLayer::create(rankKind) : nullptr;
    case 2:
        return tab >= 0 && tab < 2 ? RankPetLayer::create(rankKind) : nullptr;
    case 3:
        return tab >= 0 && tab < 2 ? RankPetHorseLayer::create(rankKind) : nullptr;
    default:
        return nullptr;
    }
}

engine::ToggleMenuItem* NewRankPersonLayer::tab(int index) const {
    return index >= 0 && index < tabCount() ? tabs_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool NewRankPersonLayer::init(int kind) {
    if (!engine::Layer::init())
        return false;
    kind_ = kind;
    setPosition(screenkit::visibleCentre());
    if (engine::Node* first = createPage(kind, 0)) {
        first->setPosition(0.f, 0.f);
        addChild(first, 0, kPageTag);
    }

    // Family 1 alone gets a third tab, matching the tab ranges that createPage accepts.
    std::vector<const char*> keys = {"NewPersonRankLayer_1", "NewPersonRankLayer_2"};
    if (kind == 1)
        keys.push_back("NewPersonRankLayer_3");
    std::vector<engine::MenuItem*> items;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string text = LocalizeUtil::sharedLocalizeUtil()->getContentForKey(keys[i]);
        engine::Sprite* normal = engine::Sprite::createFromFrameName("com_tab_right_n.png");
        engine::Sprite* selected = engine::Sprite::createFromFrameName("com_tab_right_s.png");
        // A missing frame is replaced by an empty sprite, because the loop below reads the size of
        // both faces and adds a label to each.
        if (!normal)
            normal = engine::Sprite::create();
        if (!selected)
            selected = engine::Sprite::create();
        for (engine::Sprite* face : {normal, selected}) {
            const engine::Size size = face->contentSize();
            engine::SystemFontLabel* label = engine::SystemFontLabel::create(
                text, "Helvetica-Bold", 28.f, engine::Size(40.f, 80.f), engine::TextAlignment::Left);
            label->setColor(engine::Color3(0, 0, 0));
            label->setPosition(size.width / 2.f + 1.f, size.height / 2.f);
            face->addChild(label);
        }
        engine::ToggleMenuItem* toggle =
            engine::ToggleMenuItem::create({engine::SpriteMenuItem::create(normal), engine::SpriteMenuItem::create(selected)},
                                           [this](engine::MenuItem* sender) { function_RightTag(sender); });
        // The tag is the index in tabs_, which is how function_RightTag finds the tapped tab.
        toggle->setTag(static_cast<int>(i));
        toggle->setPosition(0.f, -100.f * static_cast<float>(i));
        tabs_.emplace_back(toggle);
        items.push_back(toggle);
    }
    chosen_ = 0;
    tabs_.front()->setSelectedIndex(1);
    engine::Menu* menu = engine::Menu::create(items);
    menu->setTouchPriority(kTabPriority);
    menu->setPosition(490.f, 206.f);
    // A z order of -3 puts the tabs behind the page, which sits at 0.
    addChild(menu, -3);
    return true;
}

void NewRankPersonLayer::function_RightTag(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int index = sender->tag();
    engine::ToggleMenuItem* tapped = tab(index);
    if (!tapped)
        return;
    // Setting index 1 again keeps the tab lit whatever state the tap left the toggle in, and the
    // page stays as it is.
    if (index == chosen_) {
        tapped->setSelectedIndex(1);
        return;
    }
    if (engine::ToggleMenuItem* old = tab(chosen_))
        old->setSelectedIndex(0);
    tapped->setSelectedIndex(1);
    chosen_ = index;
    // The old page goes first so that kPageTag never marks two children, as page() finds the page
    // by that tag.
    removeChildByTag(kPageTag, true);
    if (engine::Node* next = createPage(kind_, index)) {
        next->setPosition(0.f, 0.f);
        addChild(next, 0, kPageTag);
    }
}
