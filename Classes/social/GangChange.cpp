/*
 * Brings the store up to date first and only then has the main interface rebuild its rows, so that
 * these are made from the new guild state.
 */
#include "social/GangChange.h"

#include "engine/base/Log.h"
#include "records/GangRecords.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/FunctionLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <iterator>
#include <vector>

namespace gangchange {

namespace {

void rebuildFunctionRows() {
    SceneManager::mainInterface().updateZoomButtons(SceneManager::sharedSceneManager()->getMainUILayer());
}

} // namespace

void joined(std::int64_t gangId) {
    GlobalDataHelper* store = screenkit::store();
    // What belonged to the earlier guild is dropped before the new id is set. The role record must
    // exist, as it is used unchecked.
    gangrecords::resetFetchedGuildData(store);
    store->mainRoleObject->gangId = gangId;
    rebuildFunctionRows();
}

void left() {
    gangrecords::clearGuild(screenkit::store());
    rebuildFunctionRows();
}

void openGuildWindow() {
    const std::vector<int> ids(std::begin(kGuildWindowFunctions), std::end(kGuildWindowFunctions));
    // Opens on the first id, 1510, so the order of the array matters.
    FunctionLayer* window =
        FunctionLayer::createWithArray(ids, ids.front(), 0, FunctionLayer::tFunctionLayerType_MainUI);
    if (!window) {
        engine::log("gangchange: the guild window could not be made");
        return;
    }
    SceneManager::sharedSceneManager()->addGameSceneLayer(window, SceneManager::kFuncLayerTag);
}

} // namespace gangchange
