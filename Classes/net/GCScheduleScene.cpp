/*
 * Handles the module 70 messages that move the player to a scene or deliver a fight report. Both
 * scene handlers decode the message, look up the map id and type in the copy-map table, and create
 * the game scene or change the map through the views. When map files are missing, schedule70_1
 * switches to the fallback scene itself, while schedule70_5 sends a request for it and records
 * that in fallbackAskedFor_, which both handlers can clear.
 */
#include "net/GCScheduleHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"

#include "scene.pb.h"

using namespace gcschedule;

namespace {
// The scene every player can stand in, asked for when a scene's map files are missing.
constexpr int kFallbackScene = 13101;
constexpr int kFallbackX = 411;
constexpr int kFallbackY = 912;

// Only types 0, 1 and 2 have a layer value (1, 2 and 4); any other type gives 0.
int layerTypeOf(int mapType) {
    switch (mapType) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 4;
    default:
        return 0;
    }
}

// The outputs are set before the lookup because cellInt leaves its target alone when a cell is
// missing. A scene without a row therefore uses its own id as map id and type 0, which layerTypeOf
// turns into 1.
void mapOfScene(int sceneId, int& mapId, int& mapType) {
    mapId = sceneId;
    mapType = 0;
    XDataDictionary* copyMap = row(ConfigDataHelper::sharedConfigDataHelper()->copyMapArray, "a", sceneId);
    if (copyMap) {
        cellInt(copyMap, "b", mapId);
        cellInt(copyMap, "t", mapType);
    }
}

} // namespace

// ---- module 70: scenes and fight reports ----------------------------------------------------------

void GCScheduleHelper::schedule70_1(ResponseData* response) {
    game::GScene::Msg_70_1_ message;
    if (!decode(message, response, "game::GScene::Msg_70_1_"))
        return;
    const int sceneId = message.sceneid();
    const int x = message.pos().posx();
    const int y = message.pos().posy();
    engine::log("changeScene70_1: sceneId = %d, (%d,%d)", sceneId, x, y);
    int mapId = 0;
    int mapType = 0;
    mapOfScene(sceneId, mapId, mapType);
    engine::log("maptype = %d", mapType);
    const int layerType = layerTypeOf(mapType);
    if (!views().gameSceneShown()) {
        views().createGameScene(sceneId, x, y);
        return;
    }
    if (views().mapFilesPresent(sceneId)) {
        // Reaching a scene whose files are present ends the fallback, so schedule70_5 may send its
        // request again for a later missing scene.
        fallbackAskedFor_ = 0;
        views().changeMap(sceneId, mapId, x, y, layerType);
        return;
    }
    engine::log("schedule70_1 没有该地图资源mapid = %d,默认设置13101", sceneId);
    if (!views().mapFilesPresent(kFallbackScene)) {
        views().showMapDownloadDialog();
        return;
    }
    views().changeMap(kFallbackScene, kFallbackScene, kFallbackX, kFallbackY,
                layerType);
}

void GCScheduleHelper::schedule70_5(ResponseData* response) {
    game::GScene::Msg_70_5_ message;
    if (!decode(message, response, "game::GScene::Msg_70_5_"))
        return;
    const int sceneId = message.sceneid();
    const int x = message.pos().posx();
    const int y = message.pos().posy();
    engine::log("changeScene70_5: sceneId = %d, (%d,%d)", sceneId, x, y);
    int mapId = 0;
    int mapType = 0;
    mapOfScene(sceneId, mapId, mapType);
    engine::log("mid = %d, maptype = %d", mapId, mapType);
    const int layerType = layerTypeOf(mapType);
    if (mapType == 1)
        views().removeMainUILayer(10);
    if (!views().mapFilesPresent(sceneId)) {
        engine::log("schedule70_5 没有该地图资源mapid = %d,默认设置13101", sceneId);
        // The fallback scene is asked for once per change; when it is missing too, or was already
        // asked for, the player is offered the map download instead of asking again.
        if (fallbackAskedFor_ == 0 && sceneId != kFallbackScene && views().mapFilesPresent(kFallbackScene)) {
            // Any nonzero value here blocks a second request. If scene 20005 is missing and 13101
            // is present, 20005 is stored; a following 70,5 message for 13101 finds its files and
            // resets the field to 0, while one for another missing scene opens the download
            // dialog.
            fallbackAskedFor_ = sceneId;
            game::GScene::Msg_70_5 request;
            request.set_state(1);
            request.set_sceneid(kFallbackScene);
            SocketHelper::sharedSocketHelper()->sendMessage(70, 5, request, Loading::Long);
        } else {
            views().showMapDownloadDialog();
        }
        return;
    }
    fallbackAskedFor_ = 0;
    if (!views().mapShown())
        views().createGameScene(sceneId, x, y);
    else
        views().changeMap(sceneId, mapId, x, y, layerType);
}

// Battle data is built only while no fight is shown. During a fight the report is not stored, and
// just battle type 17 gives a tip: GCSHelp_1 for result 1, GCSHelp_2 for any other.
void GCScheduleHelper::schedule70_8(ResponseData* response) {
    game::GScene::Msg_70_8_ message;
    if (!decode(message, response, "game::GScene::Msg_70_8_"))
        return;
    if (!views().fightShown()) {
        // The held report is shared with the scripts; storing a new one releases the previous.
        views().holdFightForScripts(views().makeBattleData(message));
        return;
    }
    if (message.battletype() == 17)
        quickTip(content(message.result().result() == 1 ? "GCSHelp_1" : "GCSHelp_2"));
}
