#include "app/GameWindows.h"

#include "activities/ActivitiesWindows.h"
#include "app/GameScene.h"
#include "app/MapModelDownloadLayer.h"
#include "battle/BattleWindows.h"
#include "character/CharacterWindows.h"
#include "competition/CompetitionWindows.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "main/MainWindows.h"
#include "net/AndroidSDKHelper.h"
#include "net/GlobalHandlerViews.h"
#include "script/LuaHelper.h"
#include "shop/ShopWindows.h"
#include "social/SocialWindows.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/UiWindows.h"
#include "data/WindowRegistry.h"
#include "ui/XTextImageSprite.h"
#include "world/WorldWindows.h"

void GameWindows::registerAll() {
    UiWindows::registerAll();
    WorldWindows::registerAll();
    MainWindows::registerAll();
    BattleWindows::registerAll();
    CharacterWindows::registerAll();
    SocialWindows::registerAll();
    CompetitionWindows::registerAll();
    ActivitiesWindows::registerAll();
    ShopWindows::registerAll();
    WindowRegistry::shared().registerWindow(MapModelDownloadLayer::kFunctionId,
                                            [] { return MapModelDownloadLayer::create(); });
    SceneManager::installGlobalHandlerViews();
    SceneManager::installNetViews();
    GameHelper::installGlobalHandlerViews();
    LuaHelper::installGlobalHandlerViews();
    // The other global handlers' views of this folder: the first scene push makes the game scene, and the role's
    // progress and currency go to the publisher kit.
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.createGameScene = [](int sceneId, int x, int y) {
        if (GameScene* scene = GameScene::create(sceneId, x, y))
            engine::Director::shared().replace(scene);
        else
            engine::log("GameWindows: the game scene for scene %d could not be made", sceneId);
    };
    views.onAchieveLevel = [](int level) { AndroidSDK::AndroidSDKHelper::shared()->onAchieveLevel(level); };
    views.onConsumeCredits = [](int reportId, int amount) {
        AndroidSDK::AndroidSDKHelper::shared()->onConsumeCredits(reportId, amount);
    };
    views.onTopup = [](int reportId, int amount) { AndroidSDK::AndroidSDKHelper::shared()->onTopup(reportId, amount); };
    views.onCompleteTutorial = [](int taskId) { AndroidSDK::AndroidSDKHelper::shared()->onCompleteTutorial(taskId); };
    // The map layers and the scene pushes offer the download screen when a map or a model is missing: it opens in the
    // full-screen frame.
    auto openDownload = [] { SceneManager::sharedSceneManager()->gotoFullScreenLayer(MapModelDownloadLayer::kFunctionId); };
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    services.openMapModelDownload = openDownload;
    views.showMapDownloadDialog = openDownload;
    // The title and banner pictures of the builders.
    services.createTextImageSprite = [](int style, const char* text) -> engine::Node* {
        return XTextImageSprite::create(style, text ? text : "");
    };
}
