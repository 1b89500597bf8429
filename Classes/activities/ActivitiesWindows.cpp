#include "activities/ActivitiesWindows.h"

#include "activities/AchievementLayer.h"
#include "activities/ActiveBlackMarketLayer.h"
#include "activities/ActiveHangLayer.h"
#include "activities/ActiveMainLayer.h"
#include "activities/ActiveTodayLayer.h"
#include "activities/CangjinggeLayer.h"
#include "activities/DartLayer.h"
#include "activities/DartListLayer.h"
#include "activities/FishLayer.h"
#include "activities/FuBenMapLayer.h"
#include "activities/FuBenSelectLayer.h"
#include "activities/HangInfoLayer.h"
#include "activities/HangLingQiLayer.h"
#include "activities/LingjiangLayer.h"
#include "activities/LoginAwardLayer.h"
#include "activities/LotteryLayer.h"
#include "activities/LuckLotteryLayer.h"
#include "activities/PersonShareMainLayer.h"
#include "activities/RewardTaskMainLayer.h"
#include "activities/SevenDayAwardLayer.h"
#include "activities/SevenDayLayer.h"
#include "activities/SignInMainLayer.h"
#include "activities/WorldBossMapLayer.h"
#include "net/GlobalHandlerViews.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "world/MapData.h"
#include "world/MapManager.h"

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

    // Fishing (its window opens without the function bar), idle play with its spirit seats, and
    // the bounty board.
    registry.registerWindow(
        FishLayer::kFunctionId,
        []() -> engine::Node* {
            SceneManager::sharedSceneManager()->removeFuncLayer();
            return FishLayer::create();
        },
        1);
    registry.registerPart(WindowRegistry::kHangInfoLayer, [](engine::Node*, int) { return HangInfoLayer::create(); });
    registry.registerPart(ActiveHangLayer::kPartName, [](engine::Node*, int) { return ActiveHangLayer::create(); });
    for (int kind = 1; kind <= 3; ++kind)
        registry.registerTab(HangLingQiLayer::tabOf(kind), [kind] { return HangLingQiLayer::create(kind); });
    screenkit::registerScreen<RewardTaskMainLayer>();
    registry.registerPart(RewardTaskMainLayer::kPartName, [](engine::Node*, int) { return RewardTaskMainLayer::create(); });
    // The black market of event 213.
    screenkit::registerScreen<ActiveBlackMarketLayer>();
    // Dungeons: the stage select a city portal opens, and the map of a stage with the quest
    // tracker's walk on it and the end of the first-mount story.
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    services.openDungeonSelect = [](int chapterId) {
        if (FuBenSelectLayer* select = FuBenSelectLayer::createWithData(chapterId))
            select->show();
    };
    services.createDungeonMapLayer = [](int sceneId, int mapId, int x, int y) -> engine::Node* {
        return FuBenMapLayer::create(sceneId, mapId, x, y);
    };
    auto dungeonMap = [] { return dynamic_cast<FuBenMapLayer*>(MapManager::sharedMapManager()->mapLayer()); };
    services.dungeonWalkOn = [dungeonMap] {
        if (FuBenMapLayer* map = dungeonMap(); map && !map->autoWalking)
            map->aotuGoToTarget();
    };
    services.removeMountAnimation = [dungeonMap] {
        if (FuBenMapLayer* map = dungeonMap())
            map->removeZuoQiAnimation();
    };
    // The boss event's map, built by the map manager for maps of kind 4.
    services.createWorldBossMapLayer = [](int mapId, int pictureMapId, int x, int y) -> engine::Node* {
        return WorldBossMapLayer::create(mapId, pictureMapId, x, y);
    };
    // The scripture pavilion, in the full-screen frame of kind 1.
    screenkit::registerScreen<CangjinggeLayer>(1);
    // The wheel lotteries: recharge, consumption and lucky.
    registry.registerWindow(LotteryLayer::kRechargeFunctionId, [] { return LotteryLayer::create(1); });
    registry.registerWindow(LotteryLayer::kSpendingFunctionId, [] { return LotteryLayer::create(2); });
    registry.registerWindow(LuckLotteryLayer::kFunctionId, [] { return LuckLotteryLayer::create(0); });
}
