#pragma once

#include "character/ForgingPage.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class BagObject;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
class ToggleMenuItem;
} // namespace engine

namespace forge {

// The materials of a "makeItem" cell: (item id, amount) pairs separated by "," with "_" inside a
// pair; a number without its partner is dropped.
std::vector<std::pair<int, int>> makingMaterials(const std::string& cell);

} // namespace forge

// The making page (tab 74, window 1340): a scroll from the bag, its materials or its gold price, and
// the request 90/8. A step of guide 1340.
class ForgingMakeLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 74;
    static constexpr int kWindowId = 1340;
    static constexpr int kGuideStep = 1340;
    static constexpr int kGoldTipKind = 15;
    static constexpr int kCells = 4;
    static constexpr int kCellButtonTag = 201;
    static constexpr int kCellTag = 500;
    static constexpr int kMaterialMode = 10000;
    static constexpr int kGoldMode = 10001;
    static constexpr int kMakeTag = 300;
    static constexpr int kConfirmTag = 800;
    static constexpr int kGoldLabelTag = 401;
    static constexpr int kSilverLabelTag = 402;
    static constexpr int kGoldIconTag = 403;
    static constexpr int kSilverIconTag = 404;
    static constexpr int kBubbleTag = 4612;

    static ForgingMakeLayer* create() { return screenkit::create<ForgingMakeLayer>(); }
    ~ForgingMakeLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void TutorialFinish();

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void loadItemData() override;
    void updateLeftView(const BagObject* entry);
    void updataNeedItemView(const std::vector<std::pair<int, int>>& materials);
    void resetNeedItemView();
    void resetLeftView();
    void ButtonSelector(int tag);
    void itemClicked(int tag);

    std::int64_t selectedIndex() const { return selectedIndex_; }
    bool goldMode() const { return goldMode_; }
    bool enough() const { return enough_; }
    int materialId(int k) const { return materialIds_[k]; }
    int guideStep() const { return guideStep_; }
    // The material (0) and gold (1) mode toggles.
    engine::ToggleMenuItem* modeToggle(int i) const { return toggles_[i]; }
    engine::Node* guidePointer() const { return hand_.get(); }

private:
    void onMade(const ResponseData& response);
    void send(bool useGold);
    void afterDoubleTap();
    void showMode();

    std::int64_t selectedIndex_ = -1;
    int materialIds_[kCells] = {};
    bool enough_ = false;
    bool goldMode_ = false;
    bool goldPending_ = false;
    int goldPrice_ = 0;
    int silverPrice_ = 0;
    int guideStep_ = 0;
    engine::Retained<engine::Node> hand_;
    engine::ToggleMenuItem* toggles_[2] = {};
    engine::Sprite* slotBackground_ = nullptr;
};
