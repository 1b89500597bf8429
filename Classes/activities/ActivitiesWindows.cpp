#include "activities/ActivitiesWindows.h"

#include "activities/AchievementLayer.h"
#include "activities/ActiveMainLayer.h"
#include "activities/ActiveTodayLayer.h"
#include "activities/DartLayer.h"
#include "activities/DartListLayer.h"
#include "activities/LingjiangLayer.h"
#include "activities/LoginAwardLayer.h"
#include "activities/LotteryLayer.h"
#include "activities/LuckLotteryLayer.h"
#include "activities/PersonShareMainLayer.h"
#include "activities/SevenDayAwardLayer.h"
#include "activities/SevenDayLayer.h"
#include "activities/SignInMainLayer.h"
#include "net/GlobalHandlerViews.h"
#include "ui/WindowRegistry.h"

#include <utility>

void ActivitiesWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();

    // Activity lists, events pages, welfare rewards and the seven-day and share screens.
    registry.registerWindow(4210, [] { return ActiveMainLayer::create(0); });
    registry.registerWindow(4220, [] { return ActiveMainLayer::create(1); });
    registry.registerWindowVariant(4220, ActiveMainLayer::kGuildKind,
                                   [] { return ActiveMainLayer::create(ActiveMainLayer::kGuildKind); });
    registry.registerWindow(4230, [] { return ActiveMainLayer::create(2); });
    registry.registerWindow(4240, [] { return ActiveMainLayer::create(3); });
    screenkit::registerScreen<AchievementLayer>();
    screenkit::registerTab<ActiveTodayLayer>();
    screenkit::registerTab<ActiveTimeLayer>();
    screenkit::registerScreen<SignInMainLayer>();
    registry.registerWindow(LoginAwardLayer::kFunctionId, [] { return LoginAwardLayer::create(1); });
    registry.registerPart(LoginAwardLayer::kPartName, [](engine::Node*, int) { return LoginAwardLayer::create(0); });
    screenkit::registerScreen<SevenDayLayer>();
    screenkit::registerScreen<PersonShareMainLayer>();
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.sevenDayDoStartStatus = [] { SevenDayAwardLayer::doStartStatus(); };
    views.sevenDayUpdateStatus = [] { SevenDayAwardLayer::updateStatus(); };
    registry.registerPart(LingjiangLayer::kPartName, [](engine::Node*, int) { return LingjiangLayer::create(); });

    // The escort: its main screen in both modes and the cart lists of the tab frame by quality.
    registry.registerWindow(DartLayer::kFunctionId, [] { return DartLayer::create(false); });
    registry.registerWindow(DartLayer::kCrossFunctionId, [] { return DartLayer::create(true); });
    for (const auto& [tab, filter] : {std::pair{4251, 0}, {4252, 2}, {4253, 1}, {4254, 3}, {4255, 4}})
        registry.registerTab(tab, [filter = filter] { return DartListLayer::create(filter, false); });

    // The wheel lotteries: recharge, consumption and lucky.
    registry.registerWindow(LotteryLayer::kRechargeFunctionId, [] { return LotteryLayer::create(1); });
    registry.registerWindow(LotteryLayer::kSpendingFunctionId, [] { return LotteryLayer::create(2); });
    registry.registerWindow(LuckLotteryLayer::kFunctionId, [] { return LuckLotteryLayer::create(0); });
}
