#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/Menu.h"

// A menu for buttons inside a scrolling area: it takes a touch only inside its clip rectangle (in
// its own coordinates), and a touch that travelled 7/160 inch or more is a drag of the area, so
// its item is not activated on release.
class SMenu : public engine::Menu {
public:
    static constexpr float kMoveInches = 7.f / 160.f;

    static SMenu* create(const engine::Rect& clipRect);
    using engine::Menu::init;
    bool init(const engine::Rect& clipRect);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    const engine::Rect& clipRect() const { return clipRect_; }
    bool hasMoved() const { return moved_; }

private:
    engine::Rect clipRect_;
    bool moved_ = false;
    engine::Point beginPoint_;
};
