#pragma once

#include "net/SpendGuard.h"
#include "character/ForgingPage.h"

#include <string>

class BagObject;
class ResponseData;
class XNumberField;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine

namespace forge {

// The composition candidates: one copy per item id of the first bag stack (grid order) whose
// "401Item" row takes "j" > 0 items per result, holding the sum of all stacks of the id and bound
// when any of them is; only ids of which the player holds enough for one result. Needs the bag.
void fillCompositionCandidates(XDataArray* out);

// The result id of a "k" cell for a player of the job and sex: a cell without "," is one id;
// otherwise the first field of each record in turn: an item id is taken at once, an equipment with
// a row whose "e" is 5 or the job and whose "q" is 0 or the sex is taken; -1 when none is.
int compositionResult(const std::string& cell, int job, int sex);

} // namespace forge

// The composition page (tab 15, and the window 1320 of the item tip's synthesis button): an item of
// which the player holds enough, the number of results and the request 90/3.
class ForgingHeChengLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 15;
    static constexpr int kWindowId = 1320;
    static constexpr int kSourceBox = 1001;
    static constexpr int kResultBox = 1002;
    static constexpr int kSourceSprite = 1003;
    static constexpr int kResultSprite = 1004;
    static constexpr int kMinusTag = 800;
    static constexpr int kPlusTag = 801;
    static constexpr int kComposeTag = 300;
    static constexpr int kCostTag = 2000;

    static ForgingHeChengLayer* create() { return screenkit::create<ForgingHeChengLayer>(); }
    ~ForgingHeChengLayer() override;
    bool init() override;

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void loadItemData() override;
    void updateSpriteView(BagObject* entry);
    void resetSpriteView();
    int getNewSysid(const char* cell) const;
    void menuCallBack(engine::MenuItem* sender);
    void ButtonSelector(engine::MenuItem* sender);

    int selectedIndex() const { return selectedIndex_; }
    int resultId() const { return resultId_; }
    int perResult() const { return perResult_; }
    int maximum() const { return maximum_; }
    int silverPerResult() const { return silverPerResult_; }
    XNumberField* numberField() const { return field_; }
    engine::SystemFontLabel* costLabel() const { return costLabel_; }

private:
    void onComposed(const ResponseData& response);
    void countButton(const char* normal, const char* selected, const engine::Point& at, int tag);
    DragDropSprite* sprite(int tag) const;

    int selectedIndex_ = -1;
    int resultId_ = 0;
    int perResult_ = 1;
    int maximum_ = 0;
    int silverPerResult_ = 1;
    XNumberField* field_ = nullptr;
    engine::SystemFontLabel* costLabel_ = nullptr;
    engine::Sprite* sourceBackground_ = nullptr;
    engine::Sprite* resultBackground_ = nullptr;
    SpendGuard composeGuard_{90, 3, "ForgingHeChengLayer"};
};
