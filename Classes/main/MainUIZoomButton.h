#pragma once

#include "engine/scene/Node.h"
#include "main/MainUIBaseMenuNodeNew.h"

#include <vector>

namespace engine {
class Menu;
class ToggleMenuItem;
} // namespace engine

// The circular function-menu button in the bottom-right corner and its four rows of function
// buttons: rows C (horizontal) and D (vertical) stand out while the menu is closed, rows A
// (horizontal) and B (vertical) fly out while it is open. Each open or close swaps them with a
// short animation and locks the function buttons for 0.5 s.
class MainUIZoomButton : public engine::Node {
public:
    static constexpr float kSpacing = 105.f;
    static constexpr float kRowOffset = 10.f;
    static constexpr float kMovingLock = 0.5f;
    static constexpr const char* kMovingKey = "MainUIZoomButton.moving";

    using Ids = std::vector<int>;

    static MainUIZoomButton* create(int priority, MainUIButtonRegistry* registry,
                                    MainUIBaseMenuNodeNew::Handler handler);
    bool init(int priority, MainUIButtonRegistry* registry, MainUIBaseMenuNodeNew::Handler handler);

    void updataButtons(const Ids& rowA, const Ids& rowB, const Ids& rowC, const Ids& rowD);
    void openMenuitems();
    void closeMenuitems();
    void changeDefalutMenu();
    void MenuMovingFinish() { moving_ = false; }
    // 2 in row A or B, 1 in row C or D, 0 elsewhere (101 counts as 1100).
    int checkItemPosition(int functionId) const;
    // The screen point of a function's button for the guide pointer; the origin point when the
    // function is not in the row asked for.
    engine::Point openStateMenuitemPoint(int functionId, int kind) const;

    bool isOpen() const { return open_; }
    bool isMoving() const { return moving_; }
    const engine::Point& originPoint() const { return origin_; }
    engine::ToggleMenuItem* toggleItem() const { return toggle_; }
    engine::Menu* toggleMenu() const { return menu_; }
    const std::vector<MainUIBaseMenuNodeNew*>& row(char name) const;

private:
    MainUIBaseMenuNodeNew* take(int functionId, const engine::Point& at, float scale, bool keepScale);
    void lockWhileMoving();

    std::vector<MainUIBaseMenuNodeNew*> rowA_, rowB_, rowC_, rowD_;
    engine::Point origin_;
    bool open_ = false;
    bool moving_ = false;
    engine::ToggleMenuItem* toggle_ = nullptr;
    MainUIButtonRegistry* registry_ = nullptr;
    engine::Menu* menu_ = nullptr;
    MainUIBaseMenuNodeNew::Handler handler_;
    int priority_ = 0;
};
