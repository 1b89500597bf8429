#pragma once

#include "character/ForgingPage.h"

#include <cstdint>
#include <vector>

class BagObject;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
class ToggleMenuItem;
} // namespace engine

namespace forge {

// The re-roll stone of a quality: 46061 up to 2, 46062 at 3, 46063 above.
int rerollStone(int quality);
// The colour of an extra attribute's line by its star.
struct Colour {
    unsigned char r, g, b;
};
Colour starColour(int star);
// The silver of a re-roll: element quality - 1 of column "q" of the piece's cost band; 0 without.
int rerollCost(int sysId);

} // namespace forge

// The attribute re-roll page (tab 17, and the link window 13102): the extra attributes of a piece
// with a lock toggle each, one re-roll stone of its quality, 5 gold a lock and the request 90/7.
class ForgingXiLianLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 17;
    static constexpr int kLinkWindow = 13102;
    static constexpr int kLockTipKind = 13;
    static constexpr int kLines = 5;
    static constexpr int kGoldPerLock = 5;
    static constexpr int kStoneButtonTag = 201;
    static constexpr int kStoneSpriteTag = 2001;
    static constexpr int kIconTag = 2002;
    static constexpr int kRerollTag = 100;
    static constexpr int kConfirmTag = 800;
    static constexpr int kLockPriceTag = 401;
    static constexpr int kSilverTag = 402;

    static ForgingXiLianLayer* create() { return screenkit::create<ForgingXiLianLayer>(); }
    ~ForgingXiLianLayer() override;
    bool init() override;

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void loadItemData() override;
    void updateLeftView(const BagObject* entry);
    void resetLeftView();
    void function_menuitem(int tag);
    void itemClicked(engine::MenuItem* sender);

    bool hasSelection() const { return selectedUnit_ != 0; }
    int stoneId() const { return stoneId_; }
    engine::SystemFontLabel* line(int i) const { return lines_[i]; }
    engine::ToggleMenuItem* toggle(int i) const { return toggles_[i]; }
    engine::SystemFontLabel* lockPriceLabel() const { return lockPrice_; }
    engine::SystemFontLabel* silverLabel() const { return silver_; }
    // The visible, selected toggles in ascending order.
    std::vector<int> lockList() const;

private:
    void onRerolled(const ResponseData& response);
    void showLockPrice();
    // The stone stack when it is still at its grid with the stone id; null otherwise.
    BagObject* stoneStack() const;
    // True (after a redraw) when the stone found for the piece has left its grid since.
    bool stoneMoved();
    void offerStone();
    void send(bool useGold, bool withLocks);
    void placeholderStone();

    std::int64_t selectedUnit_ = 0;
    int stoneId_ = 0;
    int stoneGrid_ = -1;
    bool goldPending_ = false;
    engine::SystemFontLabel* lines_[kLines] = {};
    engine::ToggleMenuItem* toggles_[kLines] = {};
    engine::SystemFontLabel* lockPrice_ = nullptr;
    engine::SystemFontLabel* silver_ = nullptr;
    engine::Sprite* slotBackground_ = nullptr;
};
