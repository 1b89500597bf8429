#pragma once

#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/scene/Scene.h"
#include "net/AndroidSDKHelper.h"
#include "net/NetObserver.h"

class XDataArray;

// The scene of the running game: the world map (tag 4), the main interface (tag 6) and, while a
// guide step runs, the guide overlay (tag 7). It watches the connection: a renewed connection clears
// the screen and sends the gateway header, a broken one offers to reconnect (one dialog, none while
// a reconnect is under way), and the server's (10, 3) logs in again. The back key asks before the
// game ends; a logout reported by the kit ends the game.
class GameScene : public engine::Scene,
                  public NetObserver,
                  public AndroidSDK::AndroidSDKHelperDelegate,
                  public engine::DeviceKeyHandler {
public:
    static constexpr int kMapLayerTag = 4;
    static constexpr int kMainUITag = 6;
    static constexpr int kTutorialTag = 7;
    static constexpr int kLoginReplyId = 100002;
    static constexpr int kLoginAskId = 100003;
    static constexpr float kRequest250_7Delay = 3.f;

    // Null when the design table "GameSceneRes" is missing.
    static GameScene* create(int mapId, int x, int y);
    using engine::Scene::init;
    virtual bool init(int mapId, int x, int y);
    ~GameScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void updateViewForMessage(ResponseData* response) override;
    void socketConnectEvent(int event);
    void showTheConnectEvent();
    void reconnectToServer();

    void onBackKey() override { keyBackClicked(); }
    void keyBackClicked();
    void exitGame();
    void exitGameClickNo();
    void onAndroidLogoutCallback() override;
    void send250_7msg();
    void loadPicResource();
    // The map layer under tag 4 drops its NPC textures and map pictures.
    void releaseMapPictures();

    // Whether the exit dialog of the back key is still on a scene.
    bool isExitDialogShown() const {
        engine::Node* dialog = exitDialog_.get();
        return dialog && dialog->parent();
    }

private:
    void onReconnectClicked(engine::Node*) { reconnectToServer(); }
    void onExitYes(engine::Node*) { exitGame(); }
    void onExitNo(engine::Node*) { exitGameClickNo(); }

    XDataArray* sceneResources_ = nullptr;
    engine::WeakNodeRef exitDialog_;
};
