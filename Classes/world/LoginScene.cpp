/*
 * Takes the player from the start button to a logged-in session. The button uses a known open id
 * or opens the kit's login; goOnToConnect then asks the web service about the chosen server or
 * connects directly. The outcome of the connection arrives as a notification, the server's (10, 3)
 * prompts the login request, and the reply to it leads on to role creation or a waiting box.
 * SocketHelper's current server and the identity in the configuration are shared by all these
 * steps, and loginIntent_ tells whether a kit login should go on to connect.
 */
#include "world/LoginScene.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GlobalDataObject.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadGuard.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefaults.h"
#include "engine/base/Values.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/PercentEncoding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/AndroidSDKHelper.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XLoadingBox.h"
#include "world/CreateRoleSceneNew.h"
#include "world/LoginHelper.h"
#include "world/ServerApi.h"
#include "world/ServerSelectNewLayer.h"

#include "account.pb.h"

#include <json/value.h>

#include <cstdlib>

namespace {

constexpr const char* kResourceVersionKey = "Key_Curr_Res_Version";
constexpr const char* kFont = screenkit::kDefaultFont;
constexpr float kEffectScale = 1.428f;
const char* const kAtlases[] = {"new_createrole_bg", "new_login", "server_select", "login_effect", "com_ui"};
// Unloaded in onExit; "new_login" and "com_ui" from the list above stay loaded.
const char* const kUnloadedAtlases[] = {"server_select", "new_createrole_bg", "login_effect"};

// May be null. Both users of the result then act as if their switch were set to 1.
GlobalDataObject* globalSwitches() {
    return screenkit::store()->globalDataObject;
}

} // namespace

LoginScene* LoginScene::create() {
    return engine::createAutoreleased<LoginScene>();
}

// A scene that was built but never shown still observes the connection events: it stops here.
LoginScene::~LoginScene() {
    engine::NotificationCenter::shared().removeAllObservers(this);
    if (AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate() == this)
        AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(nullptr);
}

bool LoginScene::init() {
    if (!engine::Scene::init())
        return false;
    // Until the player asks for something else, a successful kit login leads straight on to
    // connecting.
    loginIntent_ = kIntentConnect;
    // Runs ahead of each of the three handlers below, so the server information is saved once that
    // server has answered and before a handler can change the scene.
    const auto saveServerInfo = [] { SocketHelper::sharedSocketHelper()->saveServerInfo(); };
    replies_.on(10, 1, this, &LoginScene::onAccountReply).before(saveServerInfo);
    replies_.on(10, 2, this, &LoginScene::onLoginReply).before(saveServerInfo);
    replies_.on(10, 3, this, &LoginScene::onLoginPrompt).before(saveServerInfo);
    GameAudioManager::sharedManager()->playLoginMusic();
    for (const char* atlas : kAtlases)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(atlas);

    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    const float left = origin.x, bottom = origin.y, right = origin.x + size.width, top = origin.y + size.height;
    const engine::Point c = screenkit::visibleCentre();
    GameHelper* helper = GameHelper::sharedGameHelper();

    engine::SystemFontLabel* version =
        engine::SystemFontLabel::create(texts::format("LoginScene_1", {helper->getClientVersion()}), kFont, 24);
    version->setAnchorPoint(engine::Point(1.f, 0.5f));
    version->setPosition(right - 20.f, top - 20.f);
    addChild(version, 4);
    // Shows 0 as long as no resource version has been stored.
    const int resourceVersion = engine::UserDefaults::shared().getInteger(kResourceVersionKey, 0);
    engine::SystemFontLabel* resource =
        engine::SystemFontLabel::create(texts::format("Download_11", {resourceVersion}), kFont, 24);
    resource->setAnchorPoint(engine::Point(1.f, 0.5f));
    resource->setPosition(right - 20.f, top - 45.f);
    addChild(resource, 400);
    // Starts empty and is found again by its tag when the open id becomes known.
    engine::SystemFontLabel* openId = engine::SystemFontLabel::create("", kFont, 24);
    openId->setAnchorPoint(engine::Point(0.f, 0.5f));
    openId->setPosition(left + 20.f, bottom + 20.f);
    addChild(openId, 4, kOpenIdLabelTag);

    if (engine::Sprite* background = screenkit::frameSprite("create_bg.jpg")) {
        background->setPosition(c);
        addChild(background, -1);
    }
    if (engine::Sprite* cloud = screenkit::frameSprite("login_effect_cloud_01.png")) {
        cloud->setScale(kEffectScale);
        cloud->setPosition(c.x, c.y + 350.f);
        addChild(cloud, 0);
    }
    playAnimation(engine::Point(c.x + 415.f, c.y + 50.f), "login_effect_right_");
    playAnimation(engine::Point(c.x - 420.f, c.y - 50.f), "login_effect_left_");

    // The panel sits at the screen centre, so its children are placed relative to that point.
    // updateCurrServerInfo finds the panel and its labels by tag.
    engine::Node* panel = engine::Node::create();
    panel->setPosition(c);
    addChild(panel, 0, kServerPanelTag);
    if (engine::Sprite* plate = screenkit::frameSprite("nlogin_name.png")) {
        plate->setPosition(0.f, 150.f);
        panel->addChild(plate);
    }
    // Both buttons share one handler, which tells them apart by their tags.
    const GameHelper::MenuHandler clicked = GameHelper::menuHandler(&LoginScene::yesClicked);
    helper->AddSpriteFrameMenu("nlogin_startgame_n.png", "nlogin_startgame_s.png", 59, panel, this, clicked,
                               engine::Point(0.f, -200.f), kStartButtonTag, 0);
    if (engine::Sprite* frame = screenkit::frameSprite("nlogin_frame.png")) {
        frame->setPosition(0.f, -50.f);
        panel->addChild(frame);
    }
    const bool yinni = helper->isYinni();
    engine::SystemFontLabel* name = engine::SystemFontLabel::create("", kFont, 35);
    name->setColor(engine::Color3(0, 255, 0));
    // Anchored at the right edge, so a longer server name grows to the left and keeps clear of the
    // status text.
    name->setAnchorPoint(engine::Point(1.f, 0.5f));
    name->setPosition(yinni ? 70.f : 0.f, -50.f);
    panel->addChild(name, 0, kServerNameTag);
    // The Indonesian edition has no status label, and its name label moves 70 to the right
    // instead. updateCurrServerInfo takes the missing label as a sign to stop after the name.
    if (!yinni) {
        engine::SystemFontLabel* status = engine::SystemFontLabel::create("", kFont, 35);
        status->setColor(engine::Color3(0, 255, 0));
        status->setAnchorPoint(engine::Point(1.f, 0.5f));
        status->setPosition(100.f, -50.f);
        panel->addChild(status, 0, kServerStatusTag);
    }

    // Observed from init on, unlike the two notifications added after the transition, so a
    // connection event during the transition is not lost.
    engine::NotificationCenter::shared().addObserver(
        this, SocketHelper::kEventNotification, [this](engine::RefCounted* object) { socketConnectEvent(object); });

    helper->AddSpriteFrameMenu("nlogin_servers_n.png", "nlogin_servers_s.png", 59, panel, this, clicked,
                               engine::Point(200.f, -50.f), kServerButtonTag, 0);
    // Must follow the creation of the panel and its labels, as it fills them in.
    updateCurrServerInfo();
    return true;
}

void LoginScene::playAnimation(const engine::Point& point, const char* prefix) {
    GameHelper::sharedGameHelper()->playAnimation(this, prefix, kEffectScale, point, 2, kAnimationTag);
}

void LoginScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    replies_.enter();
    engine::NotificationCenter& notifications = engine::NotificationCenter::shared();
    // Refreshes the labels when the current server is changed from outside this scene.
    notifications.addObserver(this, kServerInfoNotification, [this](engine::RefCounted*) { updateCurrServerInfo(); });
    notifications.addObserver(this, LoginHelper::kOpenIdNotification, [this](engine::RefCounted*) {
        // The text is read when the timer fires and not when the notification arrives, so the
        // label shows the open id that is valid 0.3 seconds later.
        scheduleOnce(
            "LoginScene.showOpenId",
            [this](float) {
                if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kOpenIdLabelTag)))
                    label->setString(design::config()->openId);
            },
            0.3f);
    });
    AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(this);
    // With no server saved from an earlier session, a list is fetched to choose one from.
    // Otherwise no request is made here.
    if (engine::UserDefaults::shared().getString(SocketHelper::kServerInfoKey).empty())
        requestServerList();
}

void LoginScene::onExit() {
    engine::Scene::onExit();
    engine::log("LoginScene::onExit()");
    replies_.exit();
    engine::NotificationCenter& notifications = engine::NotificationCenter::shared();
    // Ends the observation begun in init together with the two begun after the transition.
    notifications.removeObserver(this, SocketHelper::kEventNotification);
    notifications.removeObserver(this, kServerInfoNotification);
    notifications.removeObserver(this, LoginHelper::kOpenIdNotification);
    engine::log("LoginSceneOnExit,%d,%d", static_cast<int>(referenceCount()), static_cast<int>(childCount()));
    for (const char* atlas : kUnloadedAtlases)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(atlas);
    // The next scene may already have made itself the delegate; in that case its registration must
    // stay.
    if (AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate() == this)
        AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(nullptr);
}

// Brings the server panel in line with SocketHelper's current server. init, the server
// notification and both web replies call it after a change, so the labels are written in one
// place.
void LoginScene::updateCurrServerInfo() {
    engine::Node* panel = childByTag(kServerPanelTag);
    if (!panel)
        return;
    const ServerObject* server = SocketHelper::sharedSocketHelper()->getCurrServer();
    if (LoginHelper::shared()->getGameAccount() == kServerReportChannel) {
        // On this channel the kit is told about the server too. The server is read again when the
        // timer fires, so a change within the 0.3 seconds is reported with its new values.
        scheduleOnce(
            "LoginScene.reportServer",
            [](float) {
                const ServerObject* current = SocketHelper::sharedSocketHelper()->getCurrServer();
                AndroidSDK::AndroidSDKHelper::shared()->submitExtendData("", "", 0, current->getServerNum(),
                                                                         current->getServerName().c_str());
            },
            0.3f);
    }
    if (auto* name = dynamic_cast<engine::SystemFontLabel*>(panel->childByTag(kServerNameTag)))
        name->setString(server->getServerName());
    // Absent in the Indonesian edition, where the name is all there is to show.
    auto* status = dynamic_cast<engine::SystemFontLabel*>(panel->childByTag(kServerStatusTag));
    if (!status)
        return;
    // The starting values, a green text, hold for every status other than 2, 3 and 4: yellow is 2,
    // red is 3 and grey is 4.
    const char* key = "LoginScene_6";
    engine::Color3 colour(0, 255, 0);
    switch (server->getStatus()) {
    case 2:
        key = "LoginScene_7";
        colour = engine::Color3(255, 255, 0);
        break;
    case 3:
        key = "LoginScene_8";
        colour = engine::Color3(255, 0, 0);
        break;
    case 4:
        key = "GangInfo_6";
        colour = engine::Color3(166, 166, 166);
        break;
    default:
        break;
    }
    status->setString(texts::get(key));
    status->setColor(colour);
}

void LoginScene::yesClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    GameAudioManager::sharedManager()->playEffects(1);
    ConfigDataHelper* config = design::config();
    auto showLogin = [] { AndroidSDK::AndroidSDKHelper::shared()->showLogin(); };
    if (sender->tag() == kStartButtonTag) {
        // Set before the kit's login can open, because onAndroidLoginSuccess reads it to decide
        // whether to connect. It also overrides a kIntentStay left by the server button.
        loginIntent_ = kIntentConnect;
        // A known open id skips the kit's login.
        if (!config->openId.empty())
            goOnToConnect();
        else
            showLogin();
    } else if (sender->tag() == kServerButtonTag) {
        // The server list is tied to the open key, not to the open id that the start button looks
        // at. Without a key the player gets a tip and the login instead of the list.
        if (!config->openKey.empty()) {
            if (ServerSelectNewLayer* screen = ServerSelectNewLayer::create())
                addChild(screen, kServerScreenZ);
        } else {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("LoginScene_16"));
            // After this login the player stays on the scene and has to press a button again,
            // either to choose a server or to start.
            loginIntent_ = kIntentStay;
            showLogin();
        }
    }
}

void LoginScene::onAndroidLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId) {
    // The open key is a credential: only its length is logged.
    engine::log("android---%s---(key of %zu bytes)-----%s", uid.c_str(), key.size(), gameId.c_str());
    // Key and game id are stored before genOpenId, which posts the open id notification; anything
    // that reacts to it finds the whole identity in place. The login request later reads the same
    // fields.
    ConfigDataHelper* config = design::config();
    config->setOpenKey(key.c_str());
    config->setGameId(gameId.c_str());
    LoginHelper::shared()->genOpenId(uid.c_str());
    // With kIntentStay the work ends here, with the identity stored and no connection begun.
    if (loginIntent_ == kIntentConnect)
        goOnToConnect();
}

void LoginScene::goOnToConnect() {
    // Value 1, or no switch object at all, means asking the web service first; another value
    // connects at once.
    GlobalDataObject* switches = globalSwitches();
    if (!switches || switches->isRequestServerState == 1)
        requestEnterServer();
    else
        connect();
}

void LoginScene::connect() {
    // Nothing is returned here: success and failure come back as event codes to
    // socketConnectEvent.
    SocketHelper::sharedSocketHelper()->startConnectThread();
}

void LoginScene::requestServerList() {
    const std::string& openId = design::config()->openId;
    // Before the first login there is no open id, so a fixed word takes its place. It goes out
    // exactly as spelled here.
    const std::string query = ServerApi::serverListQuery(openId.empty() ? "unknowopenid" : openId);
    engine::log("requestServerList url=%s", ServerApi::loggedAddress(query).c_str());
    ServerApi::get(query, "requestServerList", this,
                   [this](engine::HttpResponse* response) { onServerListReply(response); });
}

void LoginScene::onServerListReply(engine::HttpResponse* response) {
    if (!response)
        return;
    if (ServerApi::failed(response, nullptr))
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    Json::Value reply;
    if (ServerApi::parseReply(response->body(), reply)) {
        const int ret = ServerApi::replyCode(reply);
        // The type is tested first because asString throws for a JSON object or array. A value of
        // another type becomes an empty list of servers.
        const std::string servers = reply["server"].isString() ? reply["server"].asString() : std::string();
        if (ret != 0) {
            const std::string msg = reply["msg"].isString() ? reply["msg"].asString() : std::string();
            engine::log("Result: ret = %d, msg = %s", ret, msg.c_str());
        } else {
            GlobalDataObject* switches = globalSwitches();
            // Passed on to chooseServer with the usable entries; a missing switch object counts as
            // on.
            const bool randomShow = !switches || switches->isRandomShowServer == 1;
            ServerObject chosen;
            // When nothing can be chosen, the current server and its labels stay as they are.
            if (ServerApi::chooseServer(ServerApi::usableEntries(servers), randomShow, ServerApi::generator(),
                                        chosen)) {
                // Set before the labels are refreshed, since updateCurrServerInfo reads the server
                // back from SocketHelper.
                SocketHelper::sharedSocketHelper()->setServerInfo(&chosen);
                updateCurrServerInfo();
            }
        }
    } else {
        engine::log("LoginScene: the server list reply is not a JSON object");
    }
    scenes->hideLongLoading();
}

void LoginScene::requestEnterServer() {
    const std::string& openId = design::config()->openId;
    // The open id is percent-encoded so that a character such as & or = cannot break up the query.
    const std::string query = "mod=gamemsg&op=gamestate&openid=" + engine::percentEncode(openId) + "&zoneid=" +
                              std::to_string(SocketHelper::sharedSocketHelper()->getCurrServer()->getServerNum());
    engine::log("requestEnterServer url=%s", ServerApi::loggedAddress(query).c_str());
    // Stays up until the reply: each path of onEnterServerReply that has a response hides it
    // again.
    SceneManager::sharedSceneManager()->showLongLoading();
    ServerApi::get(query, "requestEnterServer", this,
                   [this](engine::HttpResponse* response) { onEnterServerReply(response); });
}

// Decides whether to connect after the state check. The check can stop a player just through a
// readable reply, with a non-zero ret or with code 4 or 5 in msg; a failed request or an
// unreadable body still leads to connect(). A trouble of the web service alone therefore does not
// keep players out.
void LoginScene::onEnterServerReply(engine::HttpResponse* response) {
    if (!response)
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (!response->succeeded()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->errorText().c_str());
        scenes->hideLongLoading();
        connect();
        return;
    }
    engine::log("my result = %s", response->body().c_str());
    Json::Value reply;
    if (!ServerApi::parseReply(response->body(), reply)) {
        scenes->hideLongLoading();
        connect();
        engine::log("开始连接服务器");
        return;
    }
    const int ret = ServerApi::replyCode(reply);
    // A refusal by the service: the player gets a tip and stays on the scene without a connection.
    if (ret != 0) {
        engine::log("Result: ret = %d", ret);
        scenes->hideLongLoading();
        scenes->showQuickTip(texts::get("LoginScene_17"));
        return;
    }
    // msg may hold a number or a text. Text goes through atoi, so "5" gives 5 and a text without
    // leading digits gives 0, which does not stop the player. Any other type counts as no code.
    const Json::Value& msg = reply["msg"];
    int code = 0;
    bool hasCode = true;
    if (msg.isInt())
        code = msg.asInt();
    else if (msg.isString())
        code = std::atoi(msg.asCString());
    else
        hasCode = false;
    // Both codes end the attempt, each with its own tip; the player can press start again.
    if (hasCode && (code == 4 || code == 5)) {
        scenes->showQuickTip(texts::server(code == 4 ? "0_0" : "10_12"));
        scenes->hideLongLoading();
        return;
    }
    // The reply may name a server to use in place of the chosen one. It has to be set before
    // connect() below, which is given no server.
    const Json::Value& server = reply["server"];
    if (server.isString()) {
        ServerObject entry;
        entry.copyFromString(server.asCString());
        // An entry that does not hold up is logged and ignored, and the connection goes to the
        // server chosen before.
        if (ServerApi::isUsable(entry)) {
            SocketHelper::sharedSocketHelper()->setServerInfo(&entry);
            engine::log("curr server : %s", entry.objectToString().c_str());
            updateCurrServerInfo();
        } else {
            engine::log("LoginScene: server entry \"%s\" is not usable, the current server stays", server.asCString());
        }
    }
    scenes->hideLongLoading();
    connect();
    engine::log("开始连接服务器");
}

void LoginScene::socketConnectEvent(engine::RefCounted* object) {
    // The event code travels as decimal text; a notification with any other object is ignored.
    auto* text = dynamic_cast<engine::StringValue*>(object);
    if (!text)
        return;
    // The scene graph belongs to the main thread: an event posted elsewhere is posted again there.
    if (!engine::MainThreadGuard::onMainThread()) {
        // The text is copied into a new post, and this method runs again on the main thread with
        // the same code. Returning here keeps the event from being handled twice.
        engine::NotificationCenter::shared().postTextFromAnyThread(SocketHelper::kEventNotification, text->text());
        return;
    }
    const int code = std::atoi(text->text().c_str());
    switch (code) {
    // The login request is not sent at this point; it waits for the server's (10, 3), which
    // onLoginPrompt answers.
    case SocketHelper::kEventConnected:
        GameHelper::sharedGameHelper()->sendTGWMsg();
        break;
    case SocketHelper::kEventConnectFailed:
    case SocketHelper::kEventConnectTimedOut:
    case SocketHelper::kEventClosed:
        // The code is kept in a member for the scheduled tip. If another failure arrives before
        // the timer fires, the tip shows the later one.
        connectEvent_ = code;
        scheduleOnce(
            "LoginScene.connectTip", [this](float) { showConnectTip(); }, 0.f);
        break;
    default:
        break;
    }
}

void LoginScene::showConnectTip() {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // A box left from the connection attempt is removed first, so the player can use the buttons
    // again after a failure.
    scenes->hideLongLoading();
    engine::log("state = %d", connectEvent_);
    // A closed connection has no test of its own and takes the last text.
    const char* key = connectEvent_ == SocketHelper::kEventConnectFailed     ? "LoginScene_3"
                      : connectEvent_ == SocketHelper::kEventConnectTimedOut ? "LoginScene_4"
                                                                             : "LoginScene_5";
    scenes->showQuickTip(texts::get(key));
}

void LoginScene::onLoginPrompt(const ResponseData&) {
    // false marks a first login, not a re-login. The identity comes from the configuration, where
    // onAndroidLoginSuccess put it.
    LoginHelper::shared()->doLoginAndReconnect(false, "");
}

void LoginScene::onLoginReply(const game::GAccount::Msg_10_2_& reply) {
    engine::log("login state = %d", reply.state());
    // State 0 keeps the scene and shows a waiting box, 1 leads to role creation and 4 shows a tip.
    // Other states are logged above and change nothing.
    if (reply.state() == 0) {
        if (XLoadingBox* box = XLoadingBox::createLongLoading())
            addChild(box, 0);
    } else if (reply.state() == 1) {
        gotoCreateRole();
    } else if (reply.state() == 4) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("LoginScene_9"));
    }
}

void LoginScene::gotoCreateRole() {
    // If the new scene cannot be made, the login scene stays on screen.
    if (CreateRoleSceneNew* scene = CreateRoleSceneNew::create())
        engine::Director::shared().replace(scene);
}
