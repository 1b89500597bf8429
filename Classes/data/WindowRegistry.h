#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BagObject;

// The one place where windows of the feature subsystems are found: a creator per function id,
// one per tab id, and named parts that the toolkit hosts but another subsystem builds (the
// full-screen frames around a window, the chat loudspeaker line, the auto-task
// box, the item tip). Each subsystem registers its own from one registration function of its
// folder. Until a creator is registered, asking for it logs one line and yields null.
class WindowRegistry {
public:
    // A window for a function or tab id.
    using WindowCreator = std::function<engine::Node*()>;
    // A part: the content it wraps (may be null) and an integer (a frame kind, a help id, ...).
    using PartCreator = std::function<engine::Node*(engine::Node* content, int value)>;
    // The item tip page of a bag record (page kind 1 item, 2 equipment); the two integers choose
    // its buttons. The record belongs to the caller and outlives the page.
    using ItemPageCreator = std::function<engine::Node*(int buttons, int value, BagObject* record, int pageKind)>;
    // A part made from two integers (the new-item pop-up: its kind and the bag grid).
    using PairPartCreator = std::function<engine::Node*(int first, int second)>;
    // A part about one role, made from its 64-bit role id (another player's couple tip).
    using RolePartCreator = std::function<engine::Node*(long long roleId)>;

    // Part names.
    static constexpr const char* kFullScreenFrame = "FullScreenLayer";
    static constexpr const char* kSubFullScreenFrame = "SubFullScreenLayer";
    static constexpr const char* kFuncFullScreenFrame = "FuncFullScreenLayer";
    static constexpr const char* kChatLoudSpeaker = "ChatLoudSpeakerNode";
    // The chat window of the tab given as the value: on its own, or above an open full-screen window.
    static constexpr const char* kChatWindow = "ChatMainLayer";
    static constexpr const char* kChatWindowInFrame = "ChatMainLayerInFrame";
    static constexpr const char* kAutoTaskBox = "AutoTaskNode";
    static constexpr const char* kFightFadeOut = "FightLoadingLayer";
    // Scenes that the application shell hands over to: the login scene after the resource
    // scene (and on a return to login); content and value are unused.
    static constexpr const char* kLoginScene = "LoginScene";
    // The item tip page (ItemPageCreator).
    static constexpr const char* kItemInfoPage = "ShowPropScrollViewLayer";
    // The idle-information layer on the main interface (value unused).
    static constexpr const char* kHangInfoLayer = "HangInfoLayer";
    // The tower fight screen of the held team, set to the current floor given as the value, its
    // floor and roles placed.
    static constexpr const char* kTowerFightLayer = "TTFFightLayer";
    // The new-item pop-up (a pair part: its kind and the bag grid index).
    static constexpr const char* kPackQuickTip = "PackQuickTipLayer";
    // Another player's couple tip (a role part), the content of a side popup frame.
    static constexpr const char* kMarriedRankTip = "MarriedRankTipLayer";
    // Another player's info popup (a role part; right-hand tip side, embedded in a side frame).
    static constexpr const char* kRoleInfoPopup = "RoleInfoLayer";
    // The same popup in a left-hand side frame: its own tips open on the right-hand side.
    static constexpr const char* kRoleInfoPopupRightTips = "RoleInfoLayerRightTips";
    // The popup of a title (a part whose value is the title id), the content of a side popup frame.
    static constexpr const char* kTitlePopup = "PersonNameTouchLayer";
    // The variant of window 1500 for a player without a guild (the guild list).
    static constexpr int kGangListVariant = 5;
    // The guild's own parts: the cultivation screen the guild info page opens.
    static constexpr const char* kGangXiulianPart = "GangActiveXiulianLayer";

    static WindowRegistry& shared();

    // `frameKind` is the kind of full-screen frame the window opens in.
    void registerWindow(int functionId, WindowCreator creator, int frameKind = 0);
    // A second window under a function id that a router picks by the player's state (for
    // example the activity window of a player without a guild); keyed by (id, variant).
    void registerWindowVariant(int functionId, int variant, WindowCreator creator);
    void registerTab(int tabId, WindowCreator creator);
    void registerPart(const std::string& name, PartCreator creator);
    void registerItemPage(ItemPageCreator creator);
    void registerPairPart(const std::string& name, PairPartCreator creator);
    void registerRolePart(const std::string& name, RolePartCreator creator);

    // Null, with the log line "no window for id N", when nothing is registered or it made nothing.
    engine::Node* createWindow(int functionId, int* frameKind = nullptr) const;
    // Null, with the log line "no window for id N variant V", when nothing is registered.
    engine::Node* createWindowVariant(int functionId, int variant) const;
    engine::Node* createTab(int tabId) const;
    engine::Node* createPart(const std::string& name, engine::Node* content, int value) const;
    // Null, with the log line "no window for id ShowPropScrollViewLayer", when none is registered.
    engine::Node* createItemPage(int buttons, int value, BagObject* record, int pageKind) const;
    engine::Node* createPairPart(const std::string& name, int first, int second) const;
    engine::Node* createRolePart(const std::string& name, long long roleId) const;

    // One registered entry, as listed by `entries()`.
    struct Entry {
        enum class Kind { Window, Variant, Tab, Part, ItemPage, PairPart, RolePart };
        Kind kind = Kind::Window;
        // The function id (windows and variants) or the tab id; 0 for the named kinds.
        int id = 0;
        // The variant of a window variant, else 0.
        int variant = 0;
        // The part's name; for the item page its part name.
        std::string name;
        // The frame kind a window was registered with, else 0.
        int frameKind = 0;
    };
    // Every registered entry: windows, their variants, tabs, parts, the item page, pair and role
    // parts, in that order, each kind sorted by id or name.
    std::vector<Entry> entries() const;
    static const char* kindName(Entry::Kind kind);

    bool hasWindow(int functionId) const { return windows_.count(functionId) != 0; }
    bool hasPart(const std::string& name) const { return parts_.count(name) != 0; }
    bool hasTab(int tabId) const { return tabs_.count(tabId) != 0; }

    void resetForTests();

private:
    WindowRegistry() = default;

    struct Window {
        WindowCreator creator;
        int frameKind = 0;
    };
    std::map<int, Window> windows_;
    std::map<std::pair<int, int>, WindowCreator> variants_;
    std::map<int, WindowCreator> tabs_;
    std::map<std::string, PartCreator> parts_;
    ItemPageCreator itemPage_;
    std::map<std::string, PairPartCreator> pairParts_;
    std::map<std::string, RolePartCreator> roleParts_;
};
