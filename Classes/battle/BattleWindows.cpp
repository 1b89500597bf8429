#include "battle/BattleWindows.h"

#include "battle/BattleData.h"
#include "battle/FightLoadingLayer.h"
#include "battle/FightScene.h"
#include "net/GlobalHandlerViews.h"
#include "script/LuaHelper.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

#include <memory>

void BattleWindows::installOverlayHooks() {
    // The fight scene the overlay host puts over the game for a report.
    SceneManager::worldHooks().createFight = [](const game::GScene::Msg_70_8_& report) -> engine::Node* {
        return FightScene::createWithData(BattleData::create(report));
    };
}

void BattleWindows::registerAll() {
    WindowRegistry::shared().registerPart(WindowRegistry::kFightFadeOut, [](engine::Node*, int) -> engine::Node* {
        return FightLoadingLayer::createFadeOut();
    });
    // The model the global fight-report handler keeps for the scripts, and the fight layer that
    // plays it when the scripts ask.
    GlobalHandlerViews::shared().makeBattleData = [](const game::GScene::Msg_70_8_& report) {
        return std::shared_ptr<BattleData>(new BattleData(report), [](BattleData* model) { model->release(); });
    };
    installOverlayHooks();
    LuaHelper::sharedLuaHelper()->setFightLayerFactory(
        [](BattleData* model) -> engine::Node* { return FightScene::createWithData(model); });
}
