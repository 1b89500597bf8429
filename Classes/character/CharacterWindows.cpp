#include "character/CharacterWindows.h"

#include "character/FashionMainLayer.h"
#include "character/ForgingGemstoneLayer.h"
#include "character/ForgingHeChengLayer.h"
#include "character/ForgingJiChengLayer.h"
#include "character/ForgingJingLianLayer.h"
#include "character/ForgingJingXiLayer.h"
#include "character/ForgingMakeLayer.h"
#include "character/ForgingQiangHuaLayer.h"
#include "character/ForgingShengPinLayer.h"
#include "character/ForgingXiLianLayer.h"
#include "character/PackLayer.h"
#include "character/PackQuickTipLayer.h"
#include "character/PackRightLayer.h"
#include "character/PersonJingMaiLayer.h"
#include "character/PersonLayer.h"
#include "character/PersonNeiGongLayer.h"
#include "character/PersonTianMingLayer.h"
#include "character/PersonZhenXingLayer2.h"
#include "character/PetHorseInforLayer.h"
#include "character/PetHorseLevelLayer.h"
#include "character/PetInforLayer.h"
#include "character/PetNeiDanLayer.h"
#include "character/PetSkillLayer.h"
#include "character/PetTouchLayer.h"
#include "character/ShowPropScrollViewLayer.h"
#include "ui/ScreenKit.h"
#include "character/PersonNameTouchLayer.h"
#include "data/WindowRegistry.h"

void CharacterWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    screenkit::registerScreen<PackLayer>();
    screenkit::registerTab<ForgingQiangHuaLayer>();
    screenkit::registerTab<ForgingJiChengLayer>();
    screenkit::registerTab<ForgingShengPinLayer>();
    // The transfer page is also a window a link opens on its own.
    registry.registerWindow(ForgingJiChengLayer::kLinkWindow,
                            []() -> engine::Node* { return ForgingJiChengLayer::create(); });
    registry.registerTab(PackLayer::kTabId, []() -> engine::Node* { return PackLayer::create(); });
    // The item tip of every screen: the value is the content flag.
    registry.registerItemPage([](int buttons, int contentFlag, BagObject* record, int pageKind) -> engine::Node* {
        return ShowPropScrollViewLayer::createWithButton(contentFlag, buttons, record, pageKind);
    });
    // The bag grid beside another folder's slots (the market's sell page): the value is its mode.
    registry.registerPart(BagGridPanel::kPartName,
                          [](engine::Node*, int mode) -> engine::Node* { return PackRightLayer::create(mode); });
    registry.registerPairPart(WindowRegistry::kPackQuickTip, [](int kind, int gridIndex) -> engine::Node* {
        return PackQuickTipLayer::create(kind, gridIndex);
    });
    // The character sheet and its growth pages.
    screenkit::registerScreen<PersonLayer>();
    registry.registerTab(PersonLayer::kTabId, []() -> engine::Node* { return PersonLayer::create(); });
    registry.registerPart(WindowRegistry::kTitlePopup,
                          [](engine::Node*, int titleId) -> engine::Node* { return PersonNameTouchLayer::create(titleId); });
    registry.registerTab(PersonJingMaiLayer::kTabId, []() -> engine::Node* { return PersonJingMaiLayer::create(); });
    screenkit::registerScreen<PersonNeiGongLayer>();
    registry.registerTab(PersonNeiGongLayer::kTabId, []() -> engine::Node* { return PersonNeiGongLayer::create(); });
    registry.registerTab(FashionMainLayer::kTabId, []() -> engine::Node* { return FashionMainLayer::create(); });
    // The formation page: window 1190 (the function frame and the tower floor screen) and tab 75.
    screenkit::registerScreen<PersonZhenXingLayer2>();
    registry.registerTab(PersonZhenXingLayer2::kTabId, []() -> engine::Node* { return PersonZhenXingLayer2::create(); });

    // Gem inlay.
    screenkit::registerTab<ForgingGemstoneLayer>();
    // Composition: tab 15 of the forging window, and the window 1320 of the item tip's synthesis
    // button.
    screenkit::registerTab<ForgingHeChengLayer>();
    registry.registerWindow(ForgingHeChengLayer::kWindowId,
                            []() -> engine::Node* { return ForgingHeChengLayer::create(); });
    // Refining and skill wash.
    screenkit::registerTab<ForgingJingLianLayer>();
    screenkit::registerTab<ForgingJingXiLayer>();
    // Attribute re-roll, also the link window of its own.
    screenkit::registerTab<ForgingXiLianLayer>();
    // Making: tab 74 and the window 1340.
    screenkit::registerTab<ForgingMakeLayer>();
    registry.registerWindow(ForgingMakeLayer::kWindowId, []() -> engine::Node* { return ForgingMakeLayer::create(); });
    registry.registerWindow(ForgingXiLianLayer::kLinkWindow,
                            []() -> engine::Node* { return ForgingXiLianLayer::create(); });
    // The mount window: the mount page and the advancing page, which a link also opens.
    screenkit::registerTab<PetHorseInforLayer>();
    screenkit::registerTab<PetHorseLevelLayer>();
    registry.registerWindow(12202, []() -> engine::Node* { return PetHorseLevelLayer::create(); });
    // The pet window's first page.
    screenkit::registerTab<PetInforLayer>();
    // The pet window's skills page, which a link also opens.
    screenkit::registerTab<PetSkillLayer>();
    registry.registerWindow(PetSkillLayer::kLinkWindow, []() -> engine::Node* { return PetSkillLayer::create(); });
    // An open skill slot's wash popup.
    PetSkillLayer::openWash = [](PetSkillLayer*, int slot) -> engine::Node* { return PetTouchLayer::create(slot); };
    // The pet window's inner pills page, which a link also opens.
    screenkit::registerTab<PetNeiDanLayer>();
    registry.registerWindow(PetNeiDanLayer::kLinkWindow, []() -> engine::Node* { return PetNeiDanLayer::create(); });
    // The destiny-stars page, tab 53 of the character window.
    registry.registerTab(PersonTianMingLayer::kTabId, []() -> engine::Node* { return PersonTianMingLayer::create(); });
}
