#pragma once

#include "engine/scene/Scene.h"
#include "net/Replies.h"
#include "platform/KitDelegate.h"

#include <string>

namespace engine {
class HttpResponse;
class MenuItem;
class Node;
class RefCounted;
} // namespace engine
namespace game::GAccount {
class Msg_10_2_;
} // namespace game::GAccount

// The first interactive scene: client and resource versions, the current game server with its
// status, a start button and a server button. It drives one login: the kit's login identity, the
// optional game-state query of the server API, the connection with the gateway header, the
// server's prompt (10, 3) answered with the login request (10, 2), and by the reply's state a wait
// for the game scene (which the global handlers create), role creation, or a tip.
class LoginScene : public engine::Scene, public platform::KitDelegate {
public:
    // Tags of the scene's parts.
    static constexpr int kOpenIdLabelTag = 56570;
    static constexpr int kAnimationTag = 2550;
    static constexpr int kServerPanelTag = 2056;
    static constexpr int kServerNameTag = 345;
    static constexpr int kServerStatusTag = 346;
    static constexpr int kStartButtonTag = 10;
    static constexpr int kServerButtonTag = 11;
    static constexpr int kServerScreenZ = 20;
    // What a kit login leads to.
    static constexpr int kIntentStay = 1;
    static constexpr int kIntentConnect = 2;
    // The channel that is told the chosen server.
    static constexpr int kServerReportChannel = 17;
    static constexpr const char* kServerInfoNotification = "UpdateCurrServerInfo";

    static LoginScene* create();
    ~LoginScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onAndroidLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId) override;

    // The start and server buttons (by the sender's tag).
    void yesClicked(engine::MenuItem* sender);
    // Shows the current server's name and status on the server panel.
    void updateCurrServerInfo();
    // The handler of "SocketEventNotification" (the object is the event code as text).
    void socketConnectEvent(engine::RefCounted* object);
    // The game-state query, or the connection at once when the query is switched off.
    void goOnToConnect();

    int loginIntent() const { return loginIntent_; }
    int connectEvent() const { return connectEvent_; }

private:
    void requestServerList();
    void onServerListReply(engine::HttpResponse* response);
    void requestEnterServer();
    void onEnterServerReply(engine::HttpResponse* response);
    void connect();
    void showConnectTip();
    void gotoCreateRole();
    // The replies of the login: the server's prompt (10, 3) and the login reply (10, 2); every reply
    // of the account module saves the server info first.
    void onLoginPrompt(const ResponseData& response);
    void onLoginReply(const game::GAccount::Msg_10_2_& reply);
    void onAccountReply(const ResponseData&) {}
    void playAnimation(const engine::Point& point, const char* prefix);

    int connectEvent_ = 0;
    int loginIntent_ = kIntentConnect;
    Replies replies_;
};
