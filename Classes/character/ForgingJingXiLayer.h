/*
 * Declares a forging page that overrides ForgingPage's tap events and list loading, and adds a
 * left view for the chosen piece, its stones and the cost. The reply handler takes the decoded
 * Msg_90_11_ together with the raw ResponseData. Record, widget and message types are only
 * forward-declared, so a source file that uses them has to include their headers.
 */
#pragma once

#include "net/SpendGuard.h"
#include "character/ForgingPage.h"

#include <cstdint>
#include <memory>

class BagObject;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GForge {
class Msg_90_11_;
}

// The skill-wash page (tab 18): an orange piece, one refining stone, the fixed silver price and the
// request 90/11, after which the piece shows its new skill.
class ForgingJingXiLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 18;
    static constexpr int kStoneButtonTag = 201;
    static constexpr int kStoneSpriteTag = 2001;
    static constexpr int kSkillIconTag = 2002;
    static constexpr int kWashTag = 100;
    static constexpr int kPrice = 50000;

    static ForgingJingXiLayer* create() { return screenkit::create<ForgingJingXiLayer>(); }
    // Must be defined where BagObject is a complete type, because destroying the unique_ptr
    // stones_ deletes one.
    ~ForgingJingXiLayer() override;
    bool init() override;

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void loadItemData() override;
    void updateLeftView(const BagObject* entry);
    void resetLeftView();
    void function_menuitem(engine::MenuItem* sender);
    void itemClicked(engine::MenuItem* sender);

    std::int64_t selectedIndex() const { return selectedIndex_; }
    engine::SystemFontLabel* skillLine() const { return skillLine_; }
    engine::SystemFontLabel* costLabel() const { return costLabel_; }

private:
    void onWashed(const game::GForge::Msg_90_11_& reply, const ResponseData& response);
    void showStones(int need);

    // Starts at -1, which no list position can equal, so 0 stays a valid selection.
    std::int64_t selectedIndex_ = -1;
    std::int64_t selectedUnit_ = 0;
    std::unique_ptr<BagObject> stones_;
    engine::Sprite* slotBackground_ = nullptr;
    engine::SystemFontLabel* skillLine_ = nullptr;
    engine::SystemFontLabel* costLabel_ = nullptr;
    // Built with 90 and 11, the numbers of the reply type that onWashed takes.
    SpendGuard washGuard_{90, 11, "ForgingJingXiLayer"};
};
