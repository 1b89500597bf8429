#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace google {
namespace protobuf {
class MessageLite;
}
} // namespace google

namespace game::GScene {
class Msg_70_8_;
}
class XBanner;
class XMessageBox;
class XTimer;
class XTipView;

// The host of everything put on top of the game: dialogs, number input, message boxes, the two
// loading boxes, quick tips, notices, banners, the loudspeaker line, full-screen windows and
// their sub-windows, help and tip layers, and the fight scene. It knows each host by a fixed tag
// and z order, so any screen can find, replace or close what another one opened.
//
// The manager never owns the views it puts on a scene; it watches them through weak handles and
// reuses a view only while it is still a child of the running scene, so a view that removed
// itself or was left behind on an old scene is replaced, never reached through a dead pointer.
class SceneManager : public engine::Node {
public:
    // The value of an awaited module or command when nothing is awaited.
    static constexpr int kNothingAwaited = -10;

    // Tags and z orders of the hosts.
    enum HostTag {
        kAutoTaskZ = 5,
        kFullScreenTag = 8,
        kFullScreenTipTag = 9,
        kFuncLayerTag = 10,
        kFunctionTipTag = 11,
        kSubFullScreenZ = 20,
        kFuncFullScreenTag = 60,
        kHelpLayerTag = 61,
        kNumberInputZ = 600,
        kYesNoDialogTag = 700,
        kYesNoTipDialogTag = 701,
        kFightSceneTag = 800,
        kFightFadeOutTag = 801,
        kMessageBoxZ = 1900,
        kQuickTipZ = 1901,
        kBannerZ = 1902,
        kLoudSpeakerZ = 1903,
        kQuickLoadingTag = 1950,
        kLongLoadingTag = 1951,
        kReconnectDialogTag = 99987,
    };
    // The kind of the light full-screen frame that openFuncFullScreenLayer wraps a window in.
    static constexpr int kFuncFullScreenKind = 19;

    static SceneManager* sharedSceneManager();
    static void purgeSceneManager();

    // Game scene, main interface, tutorial and function layers.
    void setGameScene(engine::Node* scene);
    engine::Node* getGameScene() const;
    void setMainUILayer(engine::Node* layer);
    engine::Node* getMainUILayer() const;
    void setTutorialLayer(engine::Node* layer);
    engine::Node* getTutorialLayer() const;
    void setFuncLayer(engine::Node* layer);
    engine::Node* getFuncLayer() const;
    void removeFuncLayer();
    // The currency bar of the function menu bar (tag 10 on the game scene): the list of the function
    // id, and a refresh of its amounts. Nothing when no bar is open.
    void changeMoneyView(int functionId);
    void updateMenoyView();
    // Closes the function menu bar and asks the main interface to open its button with the function.
    void gotoFunctionLayer(int buttonId, int functionId);
    void addGameSceneLayer(engine::Node* layer, int tag);
    void removeGameSceneLayer(engine::Node* layer, bool cleanup);
    void addMainUILayer(engine::Node* layer, int tag);
    void removeMainUILayer(int tag);

    // Dialogs and boxes, on the running scene.
    void addYesNoDialog(engine::Node* dialog);
    void addYesNoTipDialog(engine::Node* dialog);
    void addXMessageBox(XMessageBox* box);
    void showMessageBox(const std::string& text);
    void addXNumberInputLayer(engine::Node* layer);
    void showLongLoading();
    void hideLongLoading();
    void showQuickLoading();
    void hideQuickLoading();
    void showAutoTaskBox();
    // Hides the break hint and then the indicator.
    void hideAutoTaskBox();
    // The auto-walk indicator while it is on the running scene, else null.
    engine::Node* getAutoTaskBox() const;

    // Tips, banners and lines.
    void showQuickTip(const std::string& text);
    void showQuickTipArray(const std::vector<std::string>& texts);
    void addPendingQuickTip(const std::string& text);
    std::size_t pendingQuickTipCount() const { return pendingTips_.size(); }
    void autoShowQuickTip();
    void autoShowQuickTip2();
    void setQuickTipVisable(bool visible);
    int quickTipVisibility() const { return quickTipVisible_; }
    void resumeTipAction(engine::Node*) {}
    void showActivityBanner(const std::string& text);
    void showRoleBanner(const std::string& text);
    void showNotice(const std::string& text);
    void showChatLoudSpeaker(const std::string& text);
    void addTipToMainTipNode(const std::string& text);
    // Called by a banner that ran empty and left the scene.
    void forgetBanner(XBanner* banner);

    // The views now in use (null when there is none or it is gone).
    XTipView* quickTipView() const;
    XTipView* noticeView() const;
    XBanner* roleBanner() const;
    XBanner* activityBanner() const;

    // Full-screen windows.
    void openFullScreenLayer(engine::Node* layer, int kind);
    engine::Node* getFullScreenLayer() const;
    void closeFullScreenLayer();
    void openSubFullScreenLayer(engine::Node* layer, int kind);
    void openFuncFullScreenLayer(engine::Node* layer);
    void closeFuncFullScreenLayer();
    void showFullScreenTipLayer(engine::Node* layer);
    void showFunctionTipLayer(engine::Node* layer);
    void showHelpLayer(int helpId);
    // The item tip of an id (a fresh record the tip owns; the equipment page for equipment ids),
    // added to the parent at z 2000. Nothing without a parent or an item page.
    static constexpr int kItemInfoZ = 2000;
    void showItemInfoFromId(int touchPriority, int side, int itemId, engine::Node* parent);
    // Opens the registered window of a function id in a full-screen frame.
    void gotoFullScreenLayer(int functionId);

    // The fight scene: added at tag 800 unless a fight or its fade-out is still present. While it
    // is on the scene the clock runs at kFightTimeScale; however it leaves (popFightScene, the
    // reconnect clean-up, a scene change) the clock goes back to 1 and the default texture pixel
    // format in force when it came is restored.
    static constexpr float kFightTimeScale = 1.56f;
    bool pushFightScene(engine::Node* fight);
    // Builds the battle model of a copy of the report and pushes its fight scene; false (the
    // report dropped) while a fight or its fade-out is showing.
    bool changeToBaFightScene(const game::GScene::Msg_70_8_& report);
    void popFightScene();

    // Scene changes (map changes, dungeon entries, leaving a scene): one request per 3 s. A
    // request within 3 s of the last one sent is refused with the quick tip "SceneManager_2" and
    // gives 0; otherwise it is sent (the body form with its loading kind, the bodiless form
    // without a box) and gives 1. The guard ends after 3 s whatever the server answers.
    static constexpr float kSwitchScenesGuard = 3.f;
    int sendMessageSwitchScenes(int module, int command, const google::protobuf::MessageLite& body, int loadingKind);
    int sendMessageSwitchScenes(int module, int command);
    void SwitchScenesEndCallback();
    bool isCanSwitchScenes = false;

    // Clears the transient windows when the connection is renewed.
    void closeLayerWhenReconnect();
    // Asks the map to drop other players beyond the number shown that the settings now allow.
    void deleteMoreRoleWhenSetting();

    // Kept for callers; they do nothing.
    void updateInputSprite(const engine::Point&) {}
    void updateInputSpriteText(const std::string&) {}
    void openPrivilegeFunc(int, int) {}
    void openMoZuan() {}

    // The (module, command) each loading box waits for; written by the send path and compared by
    // the global pre-dispatch.
    int longLoadingModule = kNothingAwaited;
    int longLoadingCommand = kNothingAwaited;
    int quickLoadingModule = kNothingAwaited;
    int quickLoadingCommand = kNothingAwaited;

    bool isNowFighting = false;

private:
    SceneManager();
    ~SceneManager() override;

    static engine::Node* runningScene(const char* forWhat);
    // The view while it is a child of the running scene, else null.
    static engine::Node* liveChild(const engine::WeakNodeRef& ref);
    void showBanner(engine::WeakNodeRef& ref, int kind, float belowTop, const std::string& text);
    void showTipView(engine::WeakNodeRef& ref, float fontSize, const engine::Point& at, int z, const std::string& text);
    void showPendingQuickTip(bool first);

    engine::WeakNodeRef mainUILayer_;
    engine::WeakNodeRef gameScene_;
    engine::WeakNodeRef funcLayer_;
    engine::Retained<XTimer> serverClockTimer_;
    engine::WeakNodeRef quickTipView_;
    engine::WeakNodeRef noticeView_;
    std::vector<std::string> pendingTips_;
    engine::WeakNodeRef tutorialLayer_;
    int quickTipVisible_ = 1;
    engine::WeakNodeRef roleBanner_;
    engine::WeakNodeRef activityBanner_;
    engine::WeakNodeRef loudSpeaker_;
    engine::WeakNodeRef autoTaskBox_;
};
