/*
 * Declares the page on which the holes of a piece of equipment are opened, filled with gems and
 * emptied, with a two-key sort and a lookup from quality to punch stone beside it. Touches and
 * list clicks come in through the overrides of the base classes. The choice is held as an index
 * and a unit id, and parallel arrays indexed by hole carry the state and the staged gem, so one
 * hole number addresses them all. Replies to the three requests end in the private handlers.
 */
#pragma once

#include "character/ForgingPage.h"
#include "ui/XClippingLayer.h"

#include <cstdint>
#include <memory>

class BagObject;
class ResponseData;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GForge {
// The messages appear below as reference parameters, so forward declarations are enough and the
// generated protobuf header need not be included here.
class Msg_90_4_;
class Msg_90_5_;
class Msg_90_6_;
} // namespace game::GForge

namespace forge {

// Sorts the records of a list by two keys, highest first; equal keys keep their order.
void sortByKeys(XDataArray* list, int (*first)(const BagObject&), int (*second)(const BagObject&));
// The punch stone of a quality: 46051 up to 2, 46052 at 3, 46053 above; the frame 2, 3 or 4.
struct PunchStone {
    int id;
    int frame;
};
PunchStone punchStone(int quality);

} // namespace forge

// The gem page (tab 51): the equipment and the gems in two paged lists on the right; the chosen
// piece's four holes on the left, opened one after the other with punch stones (90/4), filled with
// staged gems (90/5) and emptied again (90/6).
class ForgingGemstoneLayer : public ForgingPage, public XClippingDelegate {
public:
    static constexpr int kFunctionId = 51;
    static constexpr int kHoles = 4;
    static constexpr int kHoleBox = 1100;
    static constexpr int kHoleSprite = 1001;
    static constexpr int kHoleButton = 100;
    static constexpr int kConfirmBase = 800;
    static constexpr int kStoneButtonTag = 201;
    static constexpr int kStoneSpriteTag = 400;
    static constexpr int kCaptionTag = 299;
    static constexpr int kChanceTag = 300;
    static constexpr int kCostTag = 301;
    static constexpr int kPlaceholderItem = 46255;
    // Hole states.
    static constexpr int kNextToOpen = 0;
    static constexpr int kOpen = 1;
    static constexpr int kFilled = 2;
    static constexpr int kClosed = 3;

    static ForgingGemstoneLayer* create() { return screenkit::create<ForgingGemstoneLayer>(); }
    ~ForgingGemstoneLayer() override;
    bool init() override;

    void ViewMoveEvent(const engine::Point& point, int kind) override;
    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void doubleClick(int list, int index) override;
    void sigleClick(int list, int index) override;
    void loadItemData() override;
    void loadEquipData();
    void loadStoneData();
    void UpdateLeftStoneView();
    void updateSingleStoneView(int hole);
    void menuStatus(int state, int tag);
    void findNeedStone(int quality);
    int getForgeCost(const BagObject& piece, int k) const;
    bool isSetSameAttrStone(int gem);
    void addStone2Equip(int gem);
    void resetLeftView();
    void menuCallBack(int tag);
    void yesNoDialogClicked(int tag);

    // A borrowed pointer: the page keeps ownership, so a caller must neither delete the list nor
    // hold it longer than the page lives.
    XDataArray* equipment() const { return candidates_.get(); }
    XDataArray* gems() const { return gems_.get(); }
    // Tag 1 gives the equipment list; every other tag falls through to the gem list.
    XClippingLayer* list(int tag) const { return tag == 1 ? equipList_ : gemList_; }
    std::int64_t selectedIndex() const { return selectedIndex_; }
    // The index is not range-checked here or in stagedGem, so callers must pass 0 to 3.
    int holeState(int hole) const { return state_[hole]; }
    int stagedGem(int hole) const { return staged_[hole]; }
    int stoneId() const { return stoneId_; }

private:
    BagObject* selectedPiece() const;
    int openHoles(const BagObject& piece) const;
    int gemOfHole(const BagObject& piece, int hole) const;
    int kindOf(int gemId) const;
    void drawHole(const BagObject& piece, int hole);
    void drawCaptions(const BagObject& piece);
    void showStone();
    void putLock(int hole);
    void putGem(int sysId, int hole);
    void onOpened(const game::GForge::Msg_90_4_& reply, const ResponseData& response);
    void onInlaid(const game::GForge::Msg_90_5_& reply, const ResponseData& response);
    void onRemoved(const game::GForge::Msg_90_6_& reply, const ResponseData& response);
    void sendOpen(bool useGold);
    engine::Point holeAt(int hole) const;

    std::unique_ptr<XDataArray> gems_;
    std::unique_ptr<XDataArray> placeholder_;
    XClippingLayer* equipList_ = nullptr;
    XClippingLayer* gemList_ = nullptr;
    // -1 means that no row is chosen; 0 is a valid row and must not be used as the empty value.
    std::int64_t selectedIndex_ = -1;
    std::int64_t selectedUnit_ = 0;
    // Until a piece is shown the four holes count as closed, with -1 for no staged gem. The
    // initialisers list four values by hand, so a change of kHoles needs them extended: missing
    // entries would become 0, which reads as kNextToOpen here and as a valid index in staged_.
    int state_[kHoles] = {kClosed, kClosed, kClosed, kClosed};
    int staged_[kHoles] = {-1, -1, -1, -1};
    int stagedId_[kHoles] = {};
    // The id and its frame start as the pair for a quality up to 2 and have to change together.
    int stoneId_ = 46051;
    int stoneFrame_ = 2;
    int stoneGrid_ = -1;
    int lastHole_ = 0;
    bool goldPending_ = false;
    engine::Sprite* slotBackground_ = nullptr;
    engine::Sprite* holeBackground_[kHoles] = {};
};
