#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <array>

class ResponseData;
namespace engine {
class MenuItem;
class Sprite;
class Touch;
} // namespace engine
namespace game::MTower {
class Msg_240_0_;
class Msg_240_5_;
class Msg_240_7_;
} // namespace game::MTower

// The entry screen of a team tower: its two tiers side by side (the second one may be locked) with
// three reward items each, the cleared badges, the entries left today and the team-up button,
// which closes the frame and hands over to the scripts' team window. While the screen is open, team
// data (100/2) asks to enter the tower (240/0) and the entry of this tower opens the floor scene.
// The two towers differ only in what `Tower` holds; TTFLayer and WASLayer give it.
class TowerSelectLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 50;
    static constexpr int kSlotPriority = 49;
    static constexpr int kButtonPriority = 47;
    static constexpr int kTeamUpTag = 101;
    static constexpr int kBoardTag = 102;
    static constexpr int kFloorFrameKind = 5;
    static constexpr int kBoardTagAndZ = 9;
    static constexpr int kBuyDialogKind = 20;
    static constexpr int kGuideStep = 7200;
    // Node tags of the parts a test looks for.
    static constexpr int kSelectionTag = 300;
    static constexpr int kClosedLockTag = 310;
    static constexpr int kOuterLockTag = 311;
    static constexpr int kFirstBadgeTag = 320;
    static constexpr int kEntriesLabelTag = 330;

    struct Slot {
        const char* picture;
        engine::Point centre;
        int kind;
        engine::Point lock;
        engine::Point badge;
        std::array<int, 3> rewards;
        float rewardX[3];
        float rewardY;
        float rewardScale;
    };
    struct Tower {
        const char* title;
        int helpId;
        Slot slots[2];
        // The locked picture's number over the second slot when it is not offered.
        int closedLockNumber;
        // The locked picture number 2, always shown right of the tiers.
        engine::Point outerLock;
        int rewardPriority;
        const char* entriesKey;
        engine::Point entriesAt;
        int entriesZ;
        const char* teamUpKey;
        engine::Point teamUpAt;
        int teamUpZ;
        const char* boardKey; // null: no board button
        engine::Point selectionAt;
        engine::Point selectionAnchor;
        int entryType;
        const char* buyText;
        const char* buyYes;
        const char* buyNo;
    };

    ~TowerSelectLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void menuCallback(engine::Node* sender);
    // The buy-entries question; its yes sends addTimes. No control of the screen opens it.
    void addtimesCallback();
    void addTimes();
    void TutorialFinish() {}

    const Tower& tower() const { return tower_; }
    // Whether the second tier is offered.
    virtual bool secondSlotOffered() const = 0;
    int selectedSlot() const { return selectedSlot_; }
    // The tower kind of the selected tier.
    int selectedKind() const { return tower_.slots[selectedSlot_].kind; }
    bool buyPending() const { return buyPending_; }

protected:
    explicit TowerSelectLayer(const Tower& tower) : tower_(tower) {}
    // Entries left today, and whether slot i shows its cleared badge.
    virtual int entriesLeft() const = 0;
    virtual bool slotCleared(int slot) const = 0;
    // True when the team-up of the selected slot may go on (else it showed its tip).
    virtual bool mayTeamUp(int slot) const = 0;
    virtual void onBought(const game::MTower::Msg_240_5_& reply) = 0;
    void selectSlot(int slot);

private:
    void teamUp();
    void buyAnswered(engine::Node* sender);
    void onTeamData(const ResponseData& response);
    void onEntry(const game::MTower::Msg_240_0_& reply);
    void onBuy(const game::MTower::Msg_240_5_& reply);
    void onBoard(const game::MTower::Msg_240_7_& reply);

    const Tower& tower_;
    Replies replies_;
    engine::Node* panel_ = nullptr;
    int selectedSlot_ = 0;
    bool sheetLoaded_ = false;
    bool buyPending_ = false;
};

// The Tongtian peak (function 7200): tiers of kinds 1 and 4, the second from level 80; the board.
class TTFLayer : public TowerSelectLayer {
public:
    static constexpr int kFunctionId = 7200;
    static constexpr int kSecondSlotLevel = 80;
    static TTFLayer* create();
    TTFLayer();
    bool secondSlotOffered() const override;

protected:
    int entriesLeft() const override;
    bool slotCleared(int slot) const override;
    bool mayTeamUp(int slot) const override;
    void onBought(const game::MTower::Msg_240_5_& reply) override;
};

// The Wan'an temple (function 8600): tiers of kinds 2 and 6, the second when the design data opens it.
class WASLayer : public TowerSelectLayer {
public:
    static constexpr int kFunctionId = 8600;
    static constexpr int kSecondSlotFloor = 30;
    static constexpr int kSecondSlotLevel = 90;
    static WASLayer* create();
    WASLayer();
    bool secondSlotOffered() const override;

protected:
    int entriesLeft() const override;
    bool slotCleared(int slot) const override;
    bool mayTeamUp(int slot) const override;
    void onBought(const game::MTower::Msg_240_5_& reply) override;
};
