/*
 * Builds the running game's scene and ties it to the connection, the platform kit and the back
 * key. init loads the sprite sheets, then stacks map, main interface and guide through the scene
 * manager. onEnter registers the scene with the notification center, message center, kit and key
 * dispatcher, and onExit takes those registrations back. Connection events arrive in
 * socketConnectEvent, which either clears old state and sends the header or leads to the reconnect
 * dialog, whose button starts the connect thread.
 */
#include "app/GameScene.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "main/MainUILayer.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"
#include "world/BaseMapLayer.h"
#include "world/BigMapLayer.h"
#include "world/LoginHelper.h"
#include "world/MapManager.h"
#include "world/TutorialLayer.h"

#include "account.pb.h"

#include <cstdlib>

namespace {

LocalizeUtil* texts() {
    return LocalizeUtil::sharedLocalizeUtil();
}

// The interface text of the key, or the fallback while the text tables have none.
std::string textOr(const char* key, const char* fallback) {
    const std::string text = texts()->getContentForKey(key);
    return text == key ? fallback : text;
}

} // namespace

GameScene* GameScene::create(int mapId, int x, int y) {
    return engine::createAutoreleased<GameScene>(mapId, x, y);
}

bool GameScene::init(int mapId, int x, int y) {
    if (!engine::Scene::init())
        return false;
    exitDialog_.reset();
    engine::TextureLibrary::shared().setPvrAlphaPremultiplied(true);
    // Looked up before the scene is handed to the managers, so a missing table makes init fail
    // without leaving them a pointer to it.
    sceneResources_ = design::table("GameSceneRes");
    if (!sceneResources_) {
        engine::log("GameScene: no design table GameSceneRes");
        return false;
    }
    loadPicResource();
    engine::FrameAtlas::shared().loadAtlas("ui/touch_target.plist", "ui/touch_target.png");
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("button_effect");
    if (GameHelper::sharedGameHelper()->isYinni())
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile("title");

    SceneManager* manager = SceneManager::sharedSceneManager();
    // The manager gets the scene before the addGameSceneLayer calls below, which pass only a layer
    // and its tag.
    manager->setGameScene(this);

    engine::Director& director = engine::Director::shared();
    const engine::Size win = director.designResolution();
    const engine::Size visible = director.visibleSize();
    const engine::Size pixels = director.frameSize();
    const engine::Point origin = director.visibleOrigin();
    engine::log("winsize = [%.f,%.f]", win.width, win.height);
    engine::log("vSize = [%.f,%.f]", visible.width, visible.height);
    engine::log("pSize = [%.f,%.f]", pixels.width, pixels.height);
    engine::log("vPoint = (%.f,%.f)", origin.x, origin.y);

    // The game starts in a city; the map manager learns the scene, the layer and its kind.
    MapManager* maps = MapManager::sharedMapManager();
    maps->setGameScene(this);
    // A layer that cannot be made is logged and left out, but init still succeeds. The map
    // manager's kind, scene number and layer are set together and only when the map exists, so a
    // failure leaves their earlier values.
    if (BigMapLayer* map = BigMapLayer::create(mapId, x, y)) {
        manager->addGameSceneLayer(map, kMapLayerTag);
        maps->kind = kMapLayerCity;
        maps->sceneId = mapId;
        maps->setMapLayer(map);
    } else {
        engine::log("GameScene: the city map %d at %d,%d could not be made", mapId, x, y);
    }
    // The main interface and the guide overlay lie over the map: their tags are their depths.
    if (MainUILayer* main = MainUILayer::create()) {
        manager->addGameSceneLayer(main, kMainUITag);
        manager->setMainUILayer(main);
    } else {
        engine::log("GameScene: the main interface could not be made");
    }
    if (GlobalDataHelper::sharedGlobalDataHelper()->isTutorial) {
        if (TutorialLayer* tutorial = TutorialLayer::create()) {
            manager->addGameSceneLayer(tutorial, kTutorialTag);
            manager->setTutorialLayer(tutorial);
            tutorial->setPosition(0.f, 0.f);
        } else {
            engine::log("GameScene: the guide overlay could not be made");
        }
    }
    return true;
}

GameScene::~GameScene() {
    engine::log("~GameScene()");
    // The map is looked up among the children, so this belongs in the destructor body, before the
    // base class part of the scene is torn down.
    releaseMapPictures();
    MessageCenter::shared()->removeNetObserverEverywhere(this);
    // Cleared only while this scene is still the delegate: another object may have taken the place
    // since, and clearing it blindly would cut that one off from the logout callback.
    if (AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate() == this)
        AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(nullptr);
    engine::NotificationCenter::shared().removeAllObservers(this);
}

void GameScene::releaseMapPictures() {
    // The cast gives null for a missing map or a child of another type, and nothing happens then.
    // The method serves both teardown and a renewed connection, where the scene itself lives on.
    if (auto* map = dynamic_cast<BaseMapLayer*>(childByTag(kMapLayerTag))) {
        map->removeAllNPCTexture();
        map->releaseAllMapPic();
    }
}

void GameScene::loadPicResource() {
    for (int i = 0; sceneResources_ && i < sceneResources_->count(); ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(sceneResources_->objectAtIndex(i));
        XDataDictElement* sheet = row ? row->valueForKey("b") : nullptr;
        if (sheet && !sheet->getString().empty())
            TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet->getString().c_str());
    }
}

void GameScene::onEnter() {
    engine::Scene::onEnter();
    engine::NotificationCenter::shared().addObserver(
        this, SocketHelper::kEventNotification, [this](engine::RefCounted* object) {
            // The event number travels as text in a StringValue: "3" becomes 3, while a null or an
            // object of another type becomes event 0.
            auto* value = dynamic_cast<engine::StringValue*>(object);
            socketConnectEvent(value ? std::atoi(value->text().c_str()) : 0);
        });
    AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(this);
    const RoleObject* role = GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject;
    const ServerObject* server = SocketHelper::sharedSocketHelper()->getCurrServer();
    // Role data goes to the kit only when both the role and the server are known. The temporary
    // strings behind c_str() live until the call returns.
    if (role && server)
        AndroidSDK::AndroidSDKHelper::shared()->submitExtendData(std::to_string(role->rid).c_str(), role->getName(),
                                                                 role->level, server->getServerNum(),
                                                                 server->getServerName().c_str());
    MessageCenter::shared()->addNetObserver(this, kLoginReplyId, kLoginAskId);
    engine::Director::shared().deviceKeyDispatcher().addHandler(this);
}

void GameScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    ConfigDataHelper::sharedConfigDataHelper()->isInGame = true;
    scheduleOnce(
        "send250_7msg", [this](float) { send250_7msg(); }, kRequest250_7Delay);
}

void GameScene::onExit() {
    // Undoes onEnter with the same ids and names; the base call comes last here, the reverse of
    // onEnter.
    MessageCenter::shared()->removeNetObserver(this, kLoginReplyId, kLoginAskId);
    if (AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate() == this)
        AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(nullptr);
    engine::NotificationCenter::shared().removeObserver(this, SocketHelper::kEventNotification);
    engine::Director::shared().deviceKeyDispatcher().removeHandler(this);
    engine::Scene::onExit();
}

void GameScene::updateViewForMessage(ResponseData* response) {
    if (!response || response->getEvent1() != 10)
        return;
    // Among the messages under 10, a (10, 2) with a state other than 1 is parsed just to log its
    // login state, a (10, 2) with state 1 is ignored, and a (10, 3) starts the login again.
    if (response->getEvent2() == 2 && response->getState() != 1) {
        game::GAccount::Msg_10_2_ reply;
        const std::string payload = response->getBuffer();
        if (!reply.ParseFromString(payload)) {
            engine::log("parse game::GAccount::Msg_10_2_ error");
            return;
        }
        engine::log("login state = %d", reply.state());
    } else if (response->getEvent2() == 3) {
        LoginHelper::shared()->doLoginAndReconnect(true, "");
    }
}

void GameScene::socketConnectEvent(int event) {
    engine::log("GameScene::socketConnectEvent:%d", event);
    switch (event) {
    case SocketHelper::kEventConnected: {
        engine::log("Socket_Connect_OK");
        // Data and pictures of the old session are dropped before the header goes out, so the new
        // session starts from emptied state.
        GlobalDataHelper::purgeGlobalData();
        releaseMapPictures();
        SceneManager::sharedSceneManager()->closeLayerWhenReconnect();
        ConfigDataHelper::sharedConfigDataHelper()->connectEvent = 1;
        GameHelper::sharedGameHelper()->sendTGWMsg();
        engine::log("sendTGWMsg---------");
        break;
    }
    case SocketHelper::kEventClosedByServer:
    case SocketHelper::kEventClosed:
        // Deferred to the scheduler, so the dialog is not built inside the notification that
        // reports the loss. Both kinds of closing share one key and one path.
        scheduleOnce(
            "showTheConnectEvent", [this](float) { showTheConnectEvent(); }, 0.f);
        break;
    default:
        break;
    }
}

void GameScene::showTheConnectEvent() {
    engine::log("GameScene::showTheConnectEvent()");
    // This runs later than the event, so the state is looked at again: no dialog while a reconnect
    // is under way, without a running scene, with one already up, or once the socket is connected.
    if (ConfigDataHelper::sharedConfigDataHelper()->isReconnecting)
        return;
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene || scene->childByTag(SceneManager::kReconnectDialogTag))
        return;
    if (SocketHelper::sharedSocketHelper()->isConnected())
        return;
    YesNoDialog* dialog =
        YesNoDialog::createNoDialog(texts()->getContentForKey("GameSce_1"), texts()->getContentForKey("GameSce_2"),
                                    this, YesNoDialog::action(&GameScene::onReconnectClicked));
    if (!dialog)
        return;
    // The childByTag test above looks for this tag; without it a second lost connection would
    // stack another dialog.
    dialog->setTag(SceneManager::kReconnectDialogTag);
    dialog->showTop();
}

void GameScene::reconnectToServer() {
    engine::log("GameScene::reconnectToServer");
    SocketHelper::sharedSocketHelper()->startConnectThread();
}

void GameScene::keyBackClicked() {
    // The exit dialog is asked once while it is up; a reconnect or going to the background may remove it.
    if (isExitDialogShown())
        return;
    YesNoDialog* dialog =
        YesNoDialog::create(texts()->getContentForKey("CreateRole_3"), texts()->getContentForKey("GangActDonate_9"),
                            texts()->getContentForKey("GangActDonate_10"), this,
                            YesNoDialog::action(&GameScene::onExitYes), YesNoDialog::action(&GameScene::onExitNo));
    if (!dialog)
        return;
    dialog->show();
    // Held as a weak reference, so a dialog removed by other code does not block the back key:
    // isExitDialogShown needs both a live node and a parent.
    exitDialog_.reset(dialog);
}

void GameScene::exitGame() {
    PlatformHelper::shared()->exitGame();
}

void GameScene::exitGameClickNo() {
    exitDialog_.reset();
}

void GameScene::onAndroidLogoutCallback() {
    // There is one button, wired to the same handler as the exit dialog's yes, so answering ends
    // the game. The built-in texts serve when the tables have none.
    YesNoDialog* dialog =
        YesNoDialog::createNoDialog(textOr("GameSce_3", "您已经注销账号,需要退出游戏重新登录!"),
                                    textOr("GameSce_4", "好的"), this, YesNoDialog::action(&GameScene::onExitYes));
    if (dialog)
        dialog->showTop();
}

void GameScene::send250_7msg() {
    SocketHelper::sharedSocketHelper()->sendMessage(250, 7);
}
