#pragma once

#include "net/SpendGuard.h"
#include "character/ForgingPage.h"

#include <cstdint>
#include <memory>

class BagObject;
class XDataDictionary;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GForge {
class Msg_90_10_;
}

namespace forge {

// The refining stone both the refining and the skill-wash page spend.
constexpr int kRefiningStone = 46413;
constexpr const char* kRefiningTable = "jinglian";
// Refining works on orange pieces: quality above this.
constexpr int kRefiningMinQuality = 4;

// The refining limit of an equipment level: "a" of the last "jinglian" row whose "b" is at most the
// level cut down to a multiple of ten; 0 when no row qualifies.
int refiningLimit(int equipLevel);
// The "jinglian" row of a refining level, by position; null outside the table.
XDataDictionary* refiningRow(int refiningLevel);
// The bonus column of a body part: 1 "h", 2 "j", 3 "m", 4 "p", 5 "i", 6 "l", 7 "o", 8 "k", 9 "n";
// empty for any other part.
const char* refiningBonusColumn(int bodyPart);

} // namespace forge

// The refining page (tab 16): an orange piece below the refining limit of its level, the stones of
// the next step and the request 90/10.
class ForgingJingLianLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 16;
    static constexpr int kCapped = -10;
    static constexpr int kLevelLine = 601;
    static constexpr int kBonusLine = 602;
    static constexpr int kNextLine = 603;
    static constexpr int kStoneButtonTag = 201;
    static constexpr int kStoneSpriteTag = 2001;
    static constexpr int kRefineTag = 100;

    static ForgingJingLianLayer* create() { return screenkit::create<ForgingJingLianLayer>(); }
    ~ForgingJingLianLayer() override;
    bool init() override;

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void loadItemData() override;
    int getLevelLimit(int level) const { return forge::refiningLimit(level); }
    void updateLeftView(const BagObject* entry);
    void resetLeftView();
    void function_menuitem(engine::MenuItem* sender);
    void itemClicked(engine::MenuItem* sender);

    std::int64_t selectedIndex() const { return selectedIndex_; }
    std::int64_t selectedUnit() const { return selectedUnit_; }
    int stonesNeeded() const { return stonesNeeded_; }
    engine::SystemFontLabel* line(int tag) const;
    engine::SystemFontLabel* costLabel() const { return costLabel_; }

private:
    void onRefined(const game::GForge::Msg_90_10_& reply, const ResponseData& response);
    void showStones(int need);

    std::int64_t selectedIndex_ = -1;
    std::int64_t selectedUnit_ = 0;
    int stonesNeeded_ = 0;
    std::unique_ptr<BagObject> stones_;
    engine::Sprite* slotBackground_ = nullptr;
    engine::SystemFontLabel* costLabel_ = nullptr;
    SpendGuard refineGuard_{90, 10, "ForgingJingLianLayer"};
};
