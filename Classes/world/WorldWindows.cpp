#include "world/WorldWindows.h"

#include "app/LoginHelper.h"
#include "app/GlobalDataHelper.h"
#include "engine/base/Log.h"
#include "ui/ScreenKit.h"
#include "ui/WindowRegistry.h"
#include "world/AutoTaskNode.h"
#include "world/LoginScene.h"
#include "world/MapManager.h"
#include "world/QuestServices.h"
#include "world/TutorialLayer.h"
#include "world/ZhongJiLayer.h"

void WorldWindows::registerAll() {
    MapManager::installViews();
    LoginHelper::shared()->installServices();
    WindowRegistry::shared().registerPart(WindowRegistry::kLoginScene,
                                          [](engine::Node*, int) -> engine::Node* { return LoginScene::create(); });
    WindowRegistry& registry = WindowRegistry::shared();
    registry.registerPart(WindowRegistry::kAutoTaskBox, [](engine::Node*, int) { return AutoTaskNode::create(); });
    screenkit::registerScreen<ZhongJiLayer>();
    QuestServices::install();
    screenkit::finishGuideStep = [](int functionId, std::function<void()> finished) {
        GlobalDataHelper* data = GlobalDataHelper::sharedGlobalDataHelper();
        if (!data->isTutorial || QuestServices::mapKind() != QuestServices::kCityMap ||
            data->TutorialButtonId != functionId)
            return false;
        TutorialLayer* guide = TutorialLayer::current();
        if (!guide) {
            engine::log("guide step %d: no guide overlay, the step is left open", functionId);
            return false;
        }
        guide->sendMsgWithCallBack(functionId, std::move(finished));
        return true;
    };
}
