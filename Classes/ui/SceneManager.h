#pragma once

#include "data/Hook.h"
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
class BagObject;
class BaseTipLayer;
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
        kHangInfoTag = 9,
        kFunctionTipTag = 11,
        kSubFullScreenZ = 20,
        kPackQuickTipZ = 50,
        kFuncFullScreenTag = 60,
        kHelpLayerTag = 61,
        kEffectZ = 71,
        kZhanliTag = 72,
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
    // A new-item pop-up on the main interface's lower-right node is tagged with its item id plus
    // this.
    static constexpr int kPackQuickTipTagBase = 23468;
    // The map layer on the game scene, and the main role in the map layer's role container.
    static constexpr int kMapLayerTag = 4;
    // The kind of the light full-screen frame that openFuncFullScreenLayer wraps a window in.
    static constexpr int kFuncFullScreenKind = 19;

    static SceneManager* sharedSceneManager();
    static void purgeSceneManager();

    // The calls this manager and the maps make on the main interface, filled by MainUILayer when
    // one is made. Each takes the node registered as the main interface and does nothing (null,
    // false) when that node is not a main interface.
    struct MainInterface {
        // Closes the function menu (after a renewed connection).
        Hook<void(engine::Node* main)> closeFunctionMenu{"SceneManager::MainInterface::closeFunctionMenu",
                                                         "MainUILayer"};
        Hook<void(engine::Node* main)> updateExperienceBar{"SceneManager::MainInterface::updateExperienceBar",
                                                           "MainUILayer"};
        Hook<void(engine::Node* main)> updateFuliButtonBlink{"SceneManager::MainInterface::updateFuliButtonBlink",
                                                             "MainUILayer"};
        Hook<void(engine::Node* main, bool on)> makeFuliButtonBlink{"SceneManager::MainInterface::makeFuliButtonBlink",
                                                                    "MainUILayer"};
        // The lower-right node that hosts the new-item pop-ups.
        Hook<engine::Node*(engine::Node* main)> lowerRightNode{"SceneManager::MainInterface::lowerRightNode",
                                                               "MainUILayer"};
        // Opens the main interface's button with the function id; false when the node is no main interface.
        Hook<bool(engine::Node* main, int buttonId, int functionId)> openButton{"SceneManager::MainInterface::openButton",
                                                                               "MainUILayer"};
        // A line for the tip row, and the refreshes of the role's and the pet's head panels.
        Hook<void(engine::Node* main, const std::string& text)> addTip{"SceneManager::MainInterface::addTip",
                                                                       "MainUILayer"};
        Hook<void(engine::Node* main)> refreshRoleHead{"SceneManager::MainInterface::refreshRoleHead", "MainUILayer"};
        Hook<void(engine::Node* main)> refreshPetHead{"SceneManager::MainInterface::refreshPetHead", "MainUILayer"};
        // Rebuilds the rows of the function menu (the guild's functions follow the player's guild).
        Hook<void(engine::Node* main)> updateZoomButtons{"SceneManager::MainInterface::updateZoomButtons",
                                                         "MainUILayer"};
        // Shows the buttons of a map kind (0 the city); false when the node is no main interface.
        Hook<bool(engine::Node* main, int state)> changeButtonType{"SceneManager::MainInterface::changeButtonType",
                                                                   "MainUILayer"};
        // Shows the chat window's tab on a chat preview: the main interface's own (the node is the
        // main interface) or a full-screen frame's (the node is the preview).
        Hook<void(engine::Node* node, int tab)> showChatTab{"SceneManager::MainInterface::showChatTab",
                                                            "MainUIChatNode"};
    };
    static MainInterface& mainInterface();

    // What this manager asks of the fight and the map above it, filled at start-up by the
    // registrations of battle/ and world/.
    struct WorldHooks {
        // The fight scene of a report (null when it cannot be made).
        Hook<engine::Node*(const game::GScene::Msg_70_8_& report)> createFight{"SceneManager::WorldHooks::createFight",
                                                                               "FightScene"};
        // Whether the map shown is the city map.
        Hook<bool()> cityMapShown{"SceneManager::WorldHooks::cityMapShown", "MapManager"};
        // The city map drops the players beyond the number the settings show.
        Hook<void()> dropPlayersBeyondShown{"SceneManager::WorldHooks::dropPlayersBeyondShown", "BigMapLayer"};
        // The city map rebuilds the player's pet and the player's mount.
        Hook<void()> changeCityPetModel{"SceneManager::WorldHooks::changeCityPetModel", "BigMapLayer"};
        Hook<void()> changeCityMountModel{"SceneManager::WorldHooks::changeCityMountModel", "BigMapLayer"};
        // The player's figure on a map layer (null when the node is no map layer).
        Hook<engine::Node*(engine::Node* map)> playerFigure{"SceneManager::WorldHooks::playerFigure", "BaseMapLayer"};
        // The way back to login purges the maps and the task data.
        Hook<void()> purgeMaps{"SceneManager::WorldHooks::purgeMaps", "MapManager"};
        Hook<void()> purgeTasks{"SceneManager::WorldHooks::purgeTasks", "TaskManager"};
        // Hides the second line of the auto-walk indicator (the box made for WindowRegistry::kAutoTaskBox).
        Hook<void(engine::Node* box)> hideAutoWalkLine{"SceneManager::WorldHooks::hideAutoWalkLine", "AutoTaskNode"};
        // The guide overlay: whether one is shown, its way back to the main interface and its
        // pointer node.
        Hook<bool()> guideShown{"SceneManager::WorldHooks::guideShown", "TutorialLayer"};
        Hook<void(int mode)> guideBackToMainUI{"SceneManager::WorldHooks::guideBackToMainUI", "TutorialLayer"};
        Hook<engine::Node*(int kind)> createGuidePointer{"SceneManager::WorldHooks::createGuidePointer",
                                                         "TutorialLayer"};
    };
    static WorldHooks& worldHooks();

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
    // The item tip of a bag record, without buttons, showing what only a whole record tells (a timed
    // fashion's countdown, the suit); the tip copies the record. Added to the parent at z 2000.
    void showItemInfo(int touchPriority, int side, BagObject* record, engine::Node* parent);
    // Opens the feature window of a function id: most in a full-screen frame of the kind the id
    // wants (the windows come from the window registry), a few through a script, a request, the
    // help page or the customer-service page. Ids without a window do nothing.
    void gotoFullScreenLayer(int functionId);

    // The fight scene: added at tag 800 unless a fight or its fade-out is still present. While it
    // is on the scene the clock runs at kFightTimeScale; however it leaves (popFightScene, the
    // reconnect clean-up, a scene change) the clock goes back to 1 and the default texture pixel
    // format in force when it came is restored.
    static constexpr float kFightTimeScale = 1.56f;
    bool pushFightScene(engine::Node* fight);
    // Builds the battle model of a copy of the report and pushes its fight scene; false (the
    // report dropped, with a log line that names the fight or fade-out still shown) while a fight
    // or its fade-out is showing.
    bool changeToBaFightScene(const game::GScene::Msg_70_8_& report);
    void popFightScene();

    // Back to the tower window of the held team once team data arrived: its current floor, or the
    // team window of the scripts while the team is below floor 1.
    void goBackToSceneWithTeamData();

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
    // The connection is up again: the reconnect flag is cleared and the global switches are made
    // again from the design table.
    void doSomeThingWhenReconnect();
    // Back to the login scene: the game state, the map manager, the task data and this manager are
    // purged and the login scene replaces the running scene. This manager is released on the
    // frame after the replacement (never inside one of its own calls); the next use builds a new
    // one. Without a registered login scene nothing happens (one log line).
    void gotoLoginScene();

    // Idle information on the main interface (tag and z 9).
    void showHangInfo();
    void exitHangByClient();

    // Models and roles on the map, while a city map is shown.
    void changePetModel();
    void changeHorseModel();
    // The player's figure on the game scene's map layer, or null.
    engine::Node* getMainRole() const;

    // The head views and buttons of the main interface, and the guide layer.
    void updateMainRoleHeadView();
    void updateMainPetHeadView();
    void updateFuliButtonBlink();
    void makeFuliButtonBlink(bool on);
    void BackToMainUI();
    engine::Node* createHandPointNode(int kind);

    // Effect animations on the game scene (z 71): the level-up ("levelup_%d.png", 15 frames, 14
    // in the Indonesian edition, up to the first missing one) and the task accepted / finished
    // ("task_anmi%d_%d.png" of the kind, 12 frames, 11 in the Indonesian edition), 0.15 s a frame;
    // each ends with a 0.5 s fade-out and its removal.
    void playLevelupAnimation();
    void playTaskAnimation(int kind);
    // The forging effect: frames "<name><first>.png" to "<name><last>.png" of the sheet of the type
    // at 0.05 s on the node, and the text rising above it. Repeating it at the same points restarts
    // the sprite and the label instead of adding new ones.
    void ShowAnimate(int type, const char* name, int first, int last, engine::Node* node, const engine::Point& point,
                     int z, const char* text, const engine::Point& textPoint);
    // The combat-power change label (tag and z 72); nothing when the values are equal, a second
    // change replaces the first.
    void playZhanliAnimation(int oldValue, int newValue);
    // The new-item pop-up of a kind for a bag grid, on the main interface's lower-right node.
    void showPackQuickTip(int kind, int gridIndex);
    // Shows the pop-up of a new bag item when it is better equipment than the one worn in its slot,
    // an item of a kind used at once, or a skill book the player can learn now.
    void checkPackQuickTip(BagObject* item);
    // Removes a node from its parent with clean-up (the end of the effect animations).
    void removeSp(engine::Node* node);

    // Fills the hooks of the global handlers that this manager answers (level-up, power change,
    // money bar, head view, models, new-item pop-ups, idle end, team data) and the map layer's
    // call after a renewed connection.
    static void installGlobalHandlerViews();
    // Fills what the net layer shows on this host: the loading boxes of the send path and the
    // reply they wait for (the fields below), the quick tip, and the global handlers' tips,
    // banners, loudspeaker line, full-screen frame, function bar and the fight shown.
    static void installNetViews();

    // Kept for callers; they do nothing.
    void updateInputSprite(const engine::Point&) {}
    void updateInputSpriteText(const std::string&) {}
    // The input bar of a text field: centred just above the keyboard with the text typed, or moved
    // below the screen when the keyboard goes.
    void showInputBarAboveKeyboard(float keyboardHeight, const std::string& text);
    void hideInputBar();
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
    // Adds an item tip to its parent so that its panel stands beside the screen centre.
    static void addItemTip(BaseTipLayer* tip, engine::Node* parent);
    void showBanner(engine::WeakNodeRef& ref, int kind, float belowTop, const std::string& text);
    void showTipView(engine::WeakNodeRef& ref, float fontSize, const engine::Point& at, int z, const std::string& text);
    void showPendingQuickTip(bool first);
    // The reason a fight report is dropped now ("the previous fight", "the fade-out of the
    // previous fight"), or null when a fight can be shown.
    static const char* fightShownOn(engine::Node* scene);
    // The main interface's lower-right node, which hosts the new-item pop-ups; null without it.
    engine::Node* lowerRightNode() const;
    void playFrameAnimation(const std::vector<std::string>& frames, const engine::Point& offset, float scale);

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
