#pragma once

#include "data/GoodsQuality.h"
#include "data/Hook.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/ObjectArray.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class XDataArray;

namespace engine {
class MenuItem;
class Node;
class OffscreenCanvas;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The small operations that many screens share: splitting the compound cells of the design tables, item and
// equipment look-ups, quality colours, time texts, guide and activity queries, a few shortcuts that send a request or
// call a script, and the signed customer-service page. A stateless singleton, created on first use and reachable from
// scripts. Main thread only.
//
// Its builders (the second half) add the standard buttons, labels, quality frames, badges, blinking highlights,
// looping animations and window titles that all screens share. Each creates engine nodes (autoreleased), adds them to
// the given parent and returns the main node it made, or null (with a log line) when a picture or frame is missing.
// Positions are in the parent's space; a z order of -100 means that the new node keeps its own z order.
class GameHelper {
public:
    // Kinds of a goods id (getGameSystemIdType).
    static constexpr int kNeitherKind = GoodsQuality::kNeitherKind;
    static constexpr int kEquipmentKind = GoodsQuality::kEquipmentKind;
    static constexpr int kItemKind = GoodsQuality::kItemKind;
    // The channel account id of the edition for Indonesia.
    static constexpr int kYinniGameAccount = 12001;

    // The addresses and the shared salt of the customer-service page: settings, never built in. The salt is never
    // logged.
    struct CustomerServiceSettings {
        std::string pageAddress;   // the endpoint the signed query goes to
        std::string portalAddress; // the publisher's portal page, opened instead in the Indonesian edition
        std::string salt;          // shared with the customer-service server
    };

    // Calls into the classes above this one that the screens reach (the channel login, the script bridge, the main
    // interface, the map side, quest tracking, the guide overlay, the overlay host's quick tips, the host's browser).
    // Each owner fills its hooks at start-up or while its screen is shown; a call to an empty hook logs "<name>: not
    // available (filled by <owner>)" and does nothing.
    struct Services {
        Hook<int()> gameAccount{"gameAccount", "LoginHelper"};
        Hook<int(const char* function, engine::Node* node, int value)> callScriptWithNodeAndInt{
            "callScriptWithNodeAndInt", "ScriptStartup"};
        Hook<void(int functionId, bool on, int value)> setMainUIBlinkState{"setMainUIBlinkState", "MainUILayer"};
        // The main interface opens one of its buttons (with the function id the button is given).
        Hook<void(int buttonId, int functionId)> fastOpenMainUIButton{"fastOpenMainUIButton", "MainUILayer"};
        // The text pictures of window titles (style 1) and banners (style 2).
        Hook<engine::Node*(int style, const char* text)> createTextImageSprite{"createTextImageSprite",
                                                                               "XTextImageSprite"};
        // The main interface, the guide overlay and the auto task, as the full-screen frames drive them.
        Hook<void(bool shown)> showMainUIButtons{"showMainUIButtons", "MainUILayer"};
        Hook<void()> mainUINewActiveOpen{"mainUINewActiveOpen", "MainUILayer"};
        Hook<void()> tutorialShowPointNode{"tutorialShowPointNode", "TutorialLayer"};
        Hook<void()> continueAutoTask{"continueAutoTask", "TaskManager"};
        // True while the current map is the city.
        Hook<bool()> isCityMap{"isCityMap", "MapManager"};
        // The current map's id (0 while none), for quest routing and the fight's battlefield.
        Hook<int()> currentMapId{"currentMapId", "MapManager"};
        // The function ids of a menu of the main interface (menu 2000: the function menu bar's list).
        Hook<std::vector<int>(int menuId)> mainUIMenuFunctions{"mainUIMenuFunctions", "MainUILayer"};
        // Automatic questing and its indicator (the quest tracker), the NPC dialogue and the gathering bar (NPC talk),
        // as the map layers drive them.
        Hook<void()> startAutoTask{"startAutoTask", "TaskManager"};
        Hook<void()> stopAutoTask{"stopAutoTask", "TaskManager"};
        Hook<void(bool shown)> showAutoTaskBreakHint{"showAutoTaskBreakHint", "AutoTaskNode"};
        Hook<void(engine::Node* npc)> openNpcTalk{"openNpcTalk", "NPCTalkLayer"};
        // A new gathering bar for the NPC (autoreleased), and whether its gathering request waits for the reply.
        Hook<engine::Node*(int npcId)> createCollectingProgress{"createCollectingProgress", "CollectingProgressNode"};
        Hook<bool(engine::Node* bar)> isCollectingRequestPending{"isCollectingRequestPending",
                                                                 "CollectingProgressNode"};
        // The dungeon selection of a dungeon id, and the map and model download screen.
        Hook<void(int dungeonId)> openDungeonSelect{"openDungeonSelect", "FuBenSelectLayer"};
        Hook<void()> openMapModelDownload{"openMapModelDownload", "MapModelDownloadLayer"};
        // The dungeon and world-boss map layers (autoreleased BaseMapLayer subclasses), by scene, map, start position.
        Hook<engine::Node*(int sceneId, int mapId, int x, int y)> createDungeonMapLayer{"createDungeonMapLayer",
                                                                                        "FuBenMapLayer"};
        Hook<engine::Node*(int sceneId, int mapId, int x, int y)> createWorldBossMapLayer{"createWorldBossMapLayer",
                                                                                          "WorldBossMapLayer"};
        // The main interface: the announcement of newly opened functions, its tips.
        Hook<void()> mainUINewFunctionOpen{"mainUINewFunctionOpen", "MainUILayer"};
        Hook<void(bool shown)> showMainUITips{"showMainUITips", "MainUITipsNode"};
        // The friend-apply screen with the pending notice lines of the main interface's tips row.
        Hook<void(const std::vector<std::string>& notices)> openFriendApplyList{"openFriendApplyList",
                                                                                "FriendApplyLayer"};
        // What the scene manager does once a renewed connection has rebuilt the map.
        Hook<void()> doSomeThingWhenReconnect{"doSomeThingWhenReconnect", "SceneManager"};
        // The map manager: the kind of map shown (1 city, 2 dungeon, 4 world boss; 0 while none), stopping the
        // player's figure, whether it sits in idle play, and the reset of the dungeon's back target.
        Hook<int()> mapLayerType{"mapLayerType", "MapManager"};
        Hook<void()> stopMainRoleMove{"stopMainRoleMove", "MapManager"};
        Hook<bool()> mainRoleInIdlePlay{"mainRoleInIdlePlay", "MapManager"};
        Hook<void()> resetMapBackTarget{"resetMapBackTarget", "FuBenMapLayer",
                                        "the dungeon map keeps no back target to reset"};
        // The task tracker: the quest button it keeps on the main interface (null while none), with its picture
        // and guide mark.
        Hook<engine::Node*()> taskMenuButton{"taskMenuButton", "TaskMenuButton"};
        Hook<void()> dropTaskMenuButton{"dropTaskMenuButton", "TaskMenuButton"};
        Hook<void(int image)> taskMenuSetImage{"taskMenuSetImage", "TaskMenuButton"};
        Hook<void(bool shown)> taskMenuSetTutorialNodeShow{"taskMenuSetTutorialNodeShow", "TaskMenuButton"};
        // The guide layer's pointer: an anchor's position, pointing at an anchor or at a point.
        Hook<void(int anchor, const engine::Point& at)> tutorialInitButtonPos{"tutorialInitButtonPos", "TutorialLayer"};
        Hook<void(int anchor, int kind)> tutorialPointToButton{"tutorialPointToButton", "TutorialLayer"};
        Hook<void(const engine::Point& at, int direction, int kind)> tutorialPointToNode{"tutorialPointToNode",
                                                                                         "TutorialLayer"};
        // The idle-play information page of the scene manager.
        Hook<void()> showHangInfo{"showHangInfo", "SceneManager"};
        // The map side of quest tracking (map manager and map layers; with mapLayerType and currentMapId): a walk to
        // a quest NPC or map point (file coordinates; npcId 0 for a point) that opens the NPC's dialogue on arrival, a
        // walk to the city's dungeon entrance, the flag that resumes automatic questing once the next city map has
        // loaded, the world map's flight scene to a city, the dungeon map's own walk to its next target (when it is
        // not already walking), the NPC quest marks, and the removal of the dungeon map's mount animation.
        Hook<void(int x, int y, int npcId)> walkToQuestTarget{"walkToQuestTarget", "BigMapLayer"};
        Hook<void()> walkToDungeonEntrance{"walkToDungeonEntrance", "BigMapLayer"};
        Hook<void()> resumeAutoTaskOnNextCity{"resumeAutoTaskOnNextCity", "MapManager"};
        Hook<engine::Node*(int cityId)> createFlyScene{"createFlyScene", "WorldMapLayer"};
        Hook<void()> dungeonWalkOn{"dungeonWalkOn", "FuBenMapLayer"};
        Hook<void()> refreshNpcQuestMarks{"refreshNpcQuestMarks", "BigMapLayer"};
        Hook<void()> removeMountAnimation{"removeMountAnimation", "FuBenMapLayer"};
        // The main interface as quest tracking and the guide drive it (with mainUINewFunctionOpen): closing its
        // function menu, ending its wait for the button animation at once, and where the button of a function stands
        // (false when it has none).
        Hook<void()> closeMainUIFunctionMenu{"closeMainUIFunctionMenu", "MainUILayer"};
        Hook<void()> mainUIWaitShowButtonFinish{"mainUIWaitShowButtonFinish", "MainUILayer"};
        Hook<bool(int functionId, engine::Point& position)> mainUIFunctionPosition{"mainUIFunctionPosition",
                                                                                   "MainUILayer"};
        // The accept (1) and hand-in (2) animations of a quest over the game scene.
        Hook<void(int kind)> playTaskAnimation{"playTaskAnimation", "SceneManager"};
        // A quick tip over the game (the award tips), and the address opened in the host's browser (the
        // customer-service page).
        Hook<void(const std::string& text)> showQuickTip{"showQuickTip", "SceneManager"};
        Hook<void(const char* url)> openBrowser{"openBrowser", "PlatformHelper"};
    };

    // A menu handler: called with the target the builder was given and the menu item as the sender. The builders
    // call it only while the target exists.
    using MenuHandler = std::function<void(engine::Node* target, engine::MenuItem* sender)>;
    // The handler that calls a member function of the target: GameHelper::menuHandler(&MyLayer::onClose).
    template <class Target> static MenuHandler menuHandler(void (Target::*method)(engine::MenuItem* sender)) {
        return [method](engine::Node* target, engine::MenuItem* sender) {
            if (auto* object = dynamic_cast<Target*>(target))
                (object->*method)(sender);
        };
    }
    // The z order that keeps a new node's own z order.
    static constexpr int kOwnZOrder = -100;
    // The tags of the three labels of a text button (normal, selected and disabled image).
    static constexpr int kTextMenuNormalLabelTag = 1230;
    static constexpr int kTextMenuSelectedLabelTag = 1231;
    static constexpr int kTextMenuDisabledLabelTag = 1232;

    static GameHelper* sharedGameHelper();
    // Fills the hooks of the global handlers that this helper answers (the guide of a task, the
    // map files, an item's name, the edition).
    static void installGlobalHandlerViews();

    void setCustomerServiceSettings(const CustomerServiceSettings& settings) { customerService_ = settings; }
    const CustomerServiceSettings& customerServiceSettings() const { return customerService_; }
    // The settings set here, or else those of the settings file ("customerServicePageAddress",
    // "customerServicePortalAddress", "customerServiceSalt").
    CustomerServiceSettings effectiveCustomerService() const;
    Services& services() { return services_; }

    // --- Record strings ---
    // Records are separated by "," and fields by "_"; empty pieces are skipped at both levels. The result is an
    // autoreleased engine array of engine integer-keyed dictionaries, one per record, whose keys are the field
    // positions 0, 1, 2, ... and whose values are engine strings. A null or empty text gives an empty array.
    engine::ObjectArray* cutStringToArray(const char* text);
    engine::ObjectArray* cutStringToArray(const std::string& text) { return cutStringToArray(text.c_str()); }

    // --- Items and qualities ---
    // 2 for an item (id / 10000 is 4 or 6), 1 for equipment (9), 0 otherwise.
    int getGameSystemIdType(int id);
    // The name of an item or a piece of equipment, from quality 6 on followed by "· " and the quality's suffix text;
    // empty when the id is of neither kind or has no row.
    std::string getItemNameById(int id);
    // The icon id (column "b"); 0 when not found.
    int getItemModleById(int id);
    // The quality; 0 when not found.
    int getItemColorById(int id);
    // The rich-text colour tag and the label colour of a quality.
    const char* getItemColorStr(int quality);
    engine::Color3 getItemColor(int quality);
    // The quality frame index: 6 gives 5, 7 to 9 give 6, 10 to 12 give 7, any other value itself.
    int getFinishColorByColorId(int quality);
    // The number of these goods in the bag (the counts of every grid holding them).
    int getItemNum(int sysId);
    // The number of free bag grids.
    int getPackLeftBox();
    // 1 for a friend, 2 for a blocked player, 0 otherwise (a friend who is also blocked counts as a friend).
    int getFriendType(long long roleId);

    // --- Guild posts ---
    bool gangPermissionBool(int post, int permission);
    // A new array of bare records whose int values are the buttons of the post; the caller owns the array and its
    // records. Null when the post has no row.
    XDataArray* getDutyButtons(int post);

    // --- Times (local time of the C library) ---
    // "hh:mm:ss" from one whole hour on, else "mm:ss".
    std::string timeIntToStr(int seconds);
    std::tm getLocatTimeFromServerTime();
    // The local time of the milliseconds as the interface text "GameHelp_2" (with the year) or "GameHelp_3".
    std::string getTimeString(long long milliseconds, bool withYear);
    // Seconds since the epoch of a local "%Y-%m-%d %H:%M:%S" text (fields not in the text count as zero); 0 for a
    // null or empty text.
    long long getTimestamp(const char* text);
    // The time text of an open event by its kind: "GameHelp_4" (kind 0), "GameHelp_5" (1), "GameHelp_6" with its
    // begin and end times (2 to 4); empty for any other kind or an event that is not open.
    std::string getWonderfulActivityTime(int activityId);

    // --- Design-table queries ---
    // Column "b" of the "活动任务" row; -1 without a row.
    int getOpenActivityType(int activityId);
    // Column "b" of the "参数常量表" row; 0 without the table or the row.
    int getConstantPriceFromID(int id);
    // Column "b" of the "日常次数" row; -1 without the table or the row.
    int getTaskTimes(int id);
    // Field 1 of the first record of column "p" of the quest's row; 0 when there is none.
    int getGuideIdFromTaskId(int questId);
    // The guide reached by the quests up to and including this one, or the guide finished on this device
    // ("local_finishGuideId_<role id>"), whichever is further.
    int getFinishGuideId(int questId);
    // The state of a day of the cumulative login awards; 0 (with a log line) outside the list.
    int getSevenDayState(int day);

    // --- Files and edition ---
    // Whether the file can be read, resolved through the search paths, without the missing-file notice.
    bool isExistFile(const char* path);
    // False only for a map id ending in 01 whose map files are neither downloaded nor packaged.
    bool hasTheMapData(int mapId);
    const char* getClientVersion() { return "1.5.5"; }
    bool isYinni();

    // --- Actions ---
    // One quick tip per record (id, count, kind) of an award text: items and equipment (kinds 1 and 2), attributes
    // (3) and destiny stars (4); other records, and ids without a row, show nothing.
    void showAwardsInfo(const char* awardText);
    // Sends the chat line of an invitation (its "功能邀请表" row) without a loading box.
    void sendChatText(int inviteId);
    // Sends the plain gateway header with the current server's host and port.
    void sendTGWMsg();
    // Drops the player's team record.
    void clearTeamData();
    void activeWonderfulOpenByLua(const char* functionName, engine::Node* node, int value);
    void setMainUIIconBlinkState(int functionId, bool on, int value);
    // Opens the customer-service page in the browser: the page address with the role, the server and the server
    // clock, signed with the shared salt (the portal page in the Indonesian edition).
    void openBugSystemView();

    // --- Builders: buttons ---
    // A text button of three nine-slice images, in a new menu: style 0 plain, style 1 red; the images take the
    // label's width plus 20, at least 120. The item is placed at (x, y) with the item tag; the menu at (0, 0) with the
    // touch priority and the menu tag. Returns the menu item.
    engine::MenuItem* AddTextMenu(int style, const char* text, int touchPriority, engine::Node* parent,
                                  engine::Node* target, MenuHandler handler, int x, int y, int itemTag, int menuTag,
                                  int z);
    engine::MenuItem* AddTextMenu(const char* text, int touchPriority, engine::Node* parent, engine::Node* target,
                                  MenuHandler handler, int x, int y, int itemTag, int menuTag, int z = kOwnZOrder);
    // The parent is the target.
    engine::MenuItem* AddTextMenu(const char* text, int touchPriority, engine::Node* parent, MenuHandler handler, int x,
                                  int y, int itemTag, int menuTag);
    engine::MenuItem* AddGreenTextMenu(const char* text, int touchPriority, engine::Node* parent, engine::Node* target,
                                       MenuHandler handler, int x, int y, int itemTag, int menuTag, int z = kOwnZOrder);
    engine::MenuItem* AddGreenTextMenu(const char* text, int touchPriority, engine::Node* parent, MenuHandler handler,
                                       int x, int y, int itemTag, int menuTag);
    // Sets the text of the three labels of a text button, found by its menu tag in the parent and its item tag.
    void updateTextMenu(engine::Node* parent, int itemTag, int menuTag, const char* text);
    // A style-0 text button showing a picture of the sprite frame in place of the text; the images take the
    // picture's width plus 20, at least 60.
    engine::MenuItem* AddPicBtnMenu(const char* frameName, int touchPriority, engine::Node* parent,
                                    engine::Node* target, MenuHandler handler, int x, int y, int itemTag, int menuTag);
    // A plain image button carrying an "Arial" label of size 25 at scale 0.9.
    engine::MenuItem* AddTTFMenu(const char* text, int touchPriority, engine::Node* parent, engine::Node* target,
                                 MenuHandler handler, int x, int y, int itemTag, int menuTag);
    // Image buttons of two picture files, or of sprite frames, in a new menu.
    engine::MenuItem* AddImageMenu(const char* normalFile, const char* selectedFile, int touchPriority,
                                   engine::Node* parent, engine::Node* target, MenuHandler handler,
                                   const engine::Point& position, int itemTag, int menuTag, int z = kOwnZOrder);
    engine::MenuItem* AddSpriteFrameMenu(const char* normalFrame, const char* selectedFrame, int touchPriority,
                                         engine::Node* parent, engine::Node* target, MenuHandler handler,
                                         const engine::Point& position, int itemTag, int menuTag, int z = kOwnZOrder);
    engine::MenuItem* AddSpriteFrameMenu(const char* normalFrame, const char* selectedFrame, const char* disabledFrame,
                                         int touchPriority, engine::Node* parent, engine::Node* target,
                                         MenuHandler handler, const engine::Point& position, int itemTag, int menuTag,
                                         int z = kOwnZOrder);

    // --- Builders: labels and marks ---
    // An "Arial" label of size 32, colour (250, 200, 60), with the scale and the tag; added with z when one is given.
    engine::SystemFontLabel* addBMLabel(engine::Node* parent, const char* text, const engine::Point& position,
                                        float scale);
    engine::SystemFontLabel* addBMLabel(engine::Node* parent, const char* text, const engine::Point& position,
                                        float scale, int tag);
    engine::SystemFontLabel* addBMLabel(engine::Node* parent, const char* text, const engine::Point& position,
                                        float scale, int tag, int z);
    engine::SystemFontLabel* addColorLabelTTF(engine::Node* parent, const char* text, const engine::Point& position,
                                              float fontSize, const engine::Color3& colour, int tag, int z);
    // The colour of the quality; every quality above 12 takes the colour of 10 to 12.
    void setTextColor(engine::Node* label, int quality);
    // The quality frame "bag_border<n>.png" (the quality limited to 1 to 12), centred on the node at z 10.
    engine::Sprite* setBagColor(engine::Node* node, int quality);
    // A number badge: the frame "com_num_icon.png" with the number on it. Returns the number's label.
    engine::SystemFontLabel* addNumTip(engine::Node* node, const engine::Point& position, int number);
    // The help button of the help id (HelpButton), added at z.
    engine::Node* addHelpButton(engine::Node* node, int helpId, const engine::Point& position, int touchPriority,
                                int z);
    // An outline of the sprite: a render texture holding 24 tinted copies of it around a circle of the width,
    // placed under the sprite. The sprite is left as it was.
    engine::OffscreenCanvas* createStroke(engine::Sprite* sprite, float width, const engine::Color3& colour,
                                          int opacity);

    // --- Builders: animations ---
    // The highlight of the atlas "ui/icon_light" ("iconlight_" frames), looping at 0.1 s per frame, at z 10.
    engine::Sprite* setBlinkAction(engine::Node* parent, const engine::Point& position, int tag, float scale);
    // The loaded frames "button_effect_<style>_" looping at 0.1 s per frame, at z 10.
    engine::Sprite* setButtonBlinkAction(engine::Node* parent, const engine::Point& position, int tag, float scale,
                                         int style);
    // The loaded frames of the prefix looping at 0.1 s per frame, or played once after which the sprite removes
    // itself.
    engine::Sprite* playAnimation(engine::Node* parent, const char* framePrefix, float scale,
                                  const engine::Point& position, int z, int tag);
    engine::Sprite* playAnimationOnce(engine::Node* parent, const char* framePrefix, float scale,
                                      const engine::Point& position, int z, int tag);

    // --- Builders: window titles ---
    // The window background "com_layer_bg.png" at the position and its title bar 300 above, at z; outside the
    // Indonesian edition also the title's text picture 298 above the position, with the tag. The scale has no
    // effect. Returns the background.
    engine::Node* addTitleLayerBgWithTitle(engine::Node* parent, const char* title, const engine::Point& position,
                                           float scale, int tag, int z);
    // The text picture of a title (style 1); nothing in the Indonesian edition.
    engine::Node* addTextSpriteTitle(engine::Node* parent, const char* text, const engine::Point& position, float scale,
                                     int tag, int z);
    // The text picture of a banner (style 2); in the Indonesian edition the frame named by the text without its
    // commas followed by ".png", when it exists.
    engine::Node* addTextSpriteBannerTitle(engine::Node* parent, const char* text, const engine::Point& position,
                                           float scale, int tag, int z);

private:
    GameHelper() = default;

    CustomerServiceSettings customerService_;
    Services services_;
};
