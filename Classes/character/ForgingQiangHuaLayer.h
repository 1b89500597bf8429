/*
 * Declares the strengthening page and the state its steps share. The selection is an index plus a
 * unit id, and the material copies and figures are those last drawn for it, so they are valid
 * until the next update or reset.
 */
#pragma once

#include "net/SpendGuard.h"
#include "character/ForgingPage.h"

#include <cstdint>
#include <memory>

class BagObject;
class ProgressBar;
class QHStarPointNode;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The strengthening page (tab 14): one piece from the panel, its stars, progress and chance, the
// strengthen stones and perfect charms it needs, the silver cost, and the request 90/1; missing
// stones are offered for gold. A piece at the cap of its breakthrough stage stays on the slot and
// the button only tells why.
class ForgingQiangHuaLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 14;
    static constexpr int kGuideStep = 1310;
    // Both marks are negative, so neither can be mistaken for a panel cell, which counts from 0.
    static constexpr int kNothing = -1;
    static constexpr int kCapped = -10;
    static constexpr int kCappedProgress = 140;
    // Shown from the start and kept until a selected piece names another stone.
    static constexpr int kDefaultStone = 46011;
    static constexpr int kStarTag = 200;
    static constexpr int kStoneButtonTag = 201;
    static constexpr int kCharmButtonTag = 202;
    static constexpr int kStoneSpriteTag = 202;
    static constexpr int kLockedCharmTag = 1009;
    static constexpr int kCharmSpriteTag = 1010;
    static constexpr int kProgressTag = 3000;
    static constexpr int kNormalModeTag = 1;
    static constexpr int kPerfectModeTag = 2;
    static constexpr int kStrengthenTag = 100;
    static constexpr int kHandZ = 1000;

    static ForgingQiangHuaLayer* create() { return screenkit::create<ForgingQiangHuaLayer>(); }
    ~ForgingQiangHuaLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void TutorialFinish();

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;

    void loadItemData() override;
    void itemClicked(engine::MenuItem* sender);
    void menuCallBack(engine::MenuItem* sender);
    void function_menuitem(engine::MenuItem* sender);
    void resetDataAndView();

    // Can be kNothing or kCapped, so check it before using it as a cell.
    std::int64_t selectedIndex() const { return selectedIndex_; }
    std::int64_t selectedUnit() const { return selectedUnit_; }
    bool perfectMode() const { return perfect_; }
    int guideStep() const { return guideStep_; }
    int stonesOwned() const { return stonesOwned_; }
    int stonesNeeded() const { return stonesNeeded_; }
    int shownProgress() const { return shownProgress_; }
    int chance() const { return chance_; }
    int cost() const { return cost_; }
    engine::SystemFontLabel* costLabel() const { return costLabel_; }
    engine::SystemFontLabel* barLabel() const { return barLabel_; }
    QHStarPointNode* stars() const;

private:
    void select(int cell);
    void updateEquipSpView(const BagObject& record);
    void updatePercents(const BagObject& record);
    void updateStone(const BagObject& record);
    void updateWanmeifu(const BagObject& record);
    void showCost(const BagObject& record);
    void displayEffects(const BagObject& record);
    void onStrengthen(const ResponseData& reply);
    void sendStrengthen(bool perfect, bool useGold);
    void showBuyItemByGoldTip();
    // The live record of the selection, or null (the selection is then cleared).
    BagObject* selectedRecord();
    void replaceStars(int breakthrough, int level);
    void moveMarker(int tag);

    // The panel cell of the piece, or one of the two marks. The cell can change when the list is
    // rebuilt; the unit id identifies the piece.
    std::int64_t selectedIndex_ = kNothing;
    std::int64_t selectedUnit_ = 0;
    // Set together with kCapped; the button uses it to find the piece and pick the reason to show.
    std::int64_t cappedUnit_ = 0;
    int stoneId_ = kDefaultStone;
    // An owned copy whose num is the total in the bag, or null when there is none. It doesn't
    // follow the bag until updateStone runs again.
    std::unique_ptr<BagObject> stone_;
    int stonesOwned_ = 0;
    int stonesNeeded_ = 0;
    int charmId_ = 0;
    std::unique_ptr<BagObject> charm_;
    int charmsNeeded_ = 0;
    bool perfect_ = false;
    // The progress last drawn, which displayEffects compares with the record after a reply.
    int shownProgress_ = 0;
    int chance_ = 0;
    int cost_ = 0;
    // True from sending a gold request until the next 90/1 reply, refused or not.
    bool goldPending_ = false;
    // 0 before the guide, 1 for picking the weapon, 2 for pressing the button, 3 when done.
    int guideStep_ = 0;
    ProgressBar* bar_ = nullptr;
    engine::SystemFontLabel* barLabel_ = nullptr;
    engine::SystemFontLabel* costLabel_ = nullptr;
    engine::SystemFontLabel* progressLabel_ = nullptr;
    engine::Sprite* slotBackground_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    engine::MenuItem* modeButtons_[2] = {nullptr, nullptr};
    // Weak, because the hand is a child node that can be removed without this page's doing.
    engine::WeakNodeRef hand_;
    SpendGuard strengthenGuard_{90, 1, "ForgingQiangHuaLayer"};
};
