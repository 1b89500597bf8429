#include "character/CharacterWindows.h"

#include "character/ForgingJiChengLayer.h"
#include "character/ForgingQiangHuaLayer.h"
#include "character/ForgingShengPinLayer.h"
#include "character/PackLayer.h"
#include "character/PackQuickTipLayer.h"
#include "character/PetHorseInforLayer.h"
#include "character/PetHorseLevelLayer.h"
#include "character/PetInforLayer.h"
#include "character/ShowPropScrollViewLayer.h"
#include "ui/ScreenKit.h"
#include "ui/WindowRegistry.h"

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
    registry.registerPairPart(WindowRegistry::kPackQuickTip, [](int kind, int gridIndex) -> engine::Node* {
        return PackQuickTipLayer::create(kind, gridIndex);
    });
    // The mount window: the mount page and the advancing page, which a link also opens.
    screenkit::registerTab<PetHorseInforLayer>();
    screenkit::registerTab<PetHorseLevelLayer>();
    registry.registerWindow(12202, []() -> engine::Node* { return PetHorseLevelLayer::create(); });
    // The pet window's first page.
    screenkit::registerTab<PetInforLayer>();
}
