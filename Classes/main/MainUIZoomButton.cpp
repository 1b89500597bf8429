/*
 * Lays out four rows of function buttons around a toggle in the bottom-right corner and swaps them
 * in pairs. updataButtons fills the rows from id lists, drawing buttons from the caller's registry
 * or adding new ones to it. A press of the toggle goes through changeDefalutMenu, which folds the
 * visible pair into the toggle and unfolds the other pair. Slots count from the far end, so the
 * last id of a list stands nearest the toggle. The slot formula is written out in updataButtons,
 * unfold and openStateMenuitemPoint, and these must change together.
 */
#include "main/MainUIZoomButton.h"

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/ToggleMenuItem.h"
#include "ui/ScreenKit.h"

#include <algorithm>

namespace {

engine::Point rightBottom() {
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    return {origin.x + size.width, origin.y};
}

// Both looks use the same frame. A missing frame gives a blank normal sprite, while the selected
// one is passed on as null.
engine::MenuItem* toggleState(const char* frame) {
    engine::Sprite* normal = screenkit::frameSprite(frame);
    engine::Sprite* selected = screenkit::frameSprite(frame);
    return engine::SpriteMenuItem::create(normal ? normal : engine::Sprite::create(), selected);
}

// With a duplicate id the first slot wins; -1 means the id is not in the row.
int indexIn(const std::vector<MainUIBaseMenuNodeNew*>& row, int id) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i]->functionId() == id)
            return int(i);
    return -1;
}

} // namespace

MainUIZoomButton* MainUIZoomButton::create(int priority, MainUIButtonRegistry* registry,
                                           MainUIBaseMenuNodeNew::Handler handler) {
    return screenkit::create<MainUIZoomButton>(priority, registry, std::move(handler));
}

// Fails without a registry, because take uses it unchecked. The pointer is kept and not owned, so
// the registry has to live as long as rows are rebuilt.
bool MainUIZoomButton::init(int priority, MainUIButtonRegistry* registry, MainUIBaseMenuNodeNew::Handler handler) {
    if (!engine::Node::init() || !registry)
        return false;
    const engine::Point corner = rightBottom();
    origin_ = {corner.x - 60.f, corner.y + 60.f};
    registry_ = registry;
    handler_ = std::move(handler);
    priority_ = priority;
    // Held weakly, so a callback that runs after the node is gone does nothing.
    engine::WeakNodeRef self(this);
    toggle_ = engine::ToggleMenuItem::create(
        {toggleState("funcbtn_btn_gongneng_n.png"), toggleState("funcbtn_btn_gongneng_s.png")},
        [self](engine::MenuItem*) {
            if (auto* zoom = self.as<MainUIZoomButton>())
                zoom->changeDefalutMenu();
        });
    toggle_->setPosition(origin_);
    menu_ = engine::Menu::create({toggle_});
    menu_->setTouchPriority(priority);
    // With the menu at zero, the position of toggle_ counts in this node's own space, the same
    // space in which the function buttons are placed.
    menu_->setPosition(0.f, 0.f);
    addChild(menu_, 5);
    return true;
}

const std::vector<MainUIBaseMenuNodeNew*>& MainUIZoomButton::row(char name) const {
    switch (name) {
    case 'A':
        return rowA_;
    case 'B':
        return rowB_;
    case 'C':
        return rowC_;
    default:
        return rowD_;
    }
}

// Gets the button for an id, creating it if the registry has no entry or a null one. A reused
// button keeps its parent and handler and is just moved; keepScale also leaves its scale alone.
MainUIBaseMenuNodeNew* MainUIZoomButton::take(int functionId, const engine::Point& at, float scale, bool keepScale) {
    auto found = registry_->find(functionId);
    MainUIBaseMenuNodeNew* node = found != registry_->end() ? found->second.get() : nullptr;
    if (!node) {
        node = MainUIBaseMenuNodeNew::create(priority_ + 1, functionId, functionId, handler_);
        node->setTag(functionId);
        addChild(node, 2);
        (*registry_)[functionId] = node;
        node->setScale(scale);
    } else if (!keepScale) {
        node->setScale(scale);
    }
    node->setPosition(at);
    return node;
}

void MainUIZoomButton::updataButtons(const Ids& a, const Ids& b, const Ids& c, const Ids& d) {
    for (auto* rowNodes : {&rowA_, &rowB_, &rowC_, &rowD_}) {
        // Buttons of the old rows are parked on the toggle, not removed: they stay in the
        // registry, and an id missing from the new lists leaves its button there.
        for (MainUIBaseMenuNodeNew* node : *rowNodes)
            node->setPosition(origin_);
        rowNodes->clear();
    }
    for (int id : a)
        rowA_.push_back(take(id, origin_, 0.5f, false));
    for (int id : b)
        rowB_.push_back(take(id, origin_, 0.5f, false));
    const float n = float(c.size());
    // With three ids n * kSpacing + kRowOffset is 325, so the buttons stand 325, 220 and 115 to
    // the left of the toggle. Row D climbs upwards by the same distances.
    for (std::size_t i = 0; i < c.size(); ++i)
        rowC_.push_back(
            take(c[i], {origin_.x - (n * kSpacing + kRowOffset) + float(i) * kSpacing, origin_.y}, 1.f, true));
    const float m = float(d.size());
    for (std::size_t i = 0; i < d.size(); ++i)
        rowD_.push_back(
            take(d[i], {origin_.x, origin_.y + m * kSpacing + kRowOffset - float(i) * kSpacing}, 1.f, true));
}

void MainUIZoomButton::lockWhileMoving() {
    moving_ = true;
    engine::WeakNodeRef self(this);
    // Drops a timer still pending from an earlier press, so that it can't end the new lock too
    // early.
    unschedule(kMovingKey);
    scheduleOnce(
        kMovingKey,
        [self](float) {
            if (auto* zoom = self.as<MainUIZoomButton>())
                zoom->MenuMovingFinish();
        },
        kMovingLock);
}

// Moves the buttons to the toggle in 0.2 s and then sets them to half scale at once, the size that
// rows A and B also start with.
static void fold(const std::vector<MainUIBaseMenuNodeNew*>& row, const engine::Point& origin) {
    for (MainUIBaseMenuNodeNew* node : row) {
        node->stopAllActions();
        node->runAction(
            engine::SequenceAction::create({engine::MoveAction::to(0.2f, origin), engine::ScaleAction::to(0.f, 0.5f)}));
    }
}

static void unfold(const std::vector<MainUIBaseMenuNodeNew*>& row, const engine::Point& origin, bool vertical) {
    const float n = float(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        MainUIBaseMenuNodeNew* node = row[i];
        const float step =
            n * MainUIZoomButton::kSpacing + MainUIZoomButton::kRowOffset - float(i) * MainUIZoomButton::kSpacing;
        const engine::Point target =
            vertical ? engine::Point(origin.x, origin.y + step) : engine::Point(origin.x - step, origin.y);
        // A fold still running would go on pulling the button back and halve its scale, so it is
        // stopped before the scale is restored.
        node->stopAllActions();
        node->setScale(1.f);
        node->runAction(
            engine::EasedAction::create(engine::MoveAction::to(0.5f, target), engine::Ease::ElasticOut, 0.7f));
    }
}

void MainUIZoomButton::openMenuitems() {
    lockWhileMoving();
    open_ = true;
    fold(rowC_, origin_);
    fold(rowD_, origin_);
    unfold(rowA_, origin_, false);
    unfold(rowB_, origin_, true);
    // Set here as well as by a press, so the icon agrees with open_ when the menu is opened
    // directly.
    toggle_->setSelectedIndex(1);
}

void MainUIZoomButton::closeMenuitems() {
    lockWhileMoving();
    open_ = false;
    fold(rowA_, origin_);
    fold(rowB_, origin_);
    unfold(rowC_, origin_, false);
    unfold(rowD_, origin_, true);
    toggle_->setSelectedIndex(0);
}

void MainUIZoomButton::changeDefalutMenu() {
    if (open_)
        closeMenuitems();
    else
        openMenuitems();
}

int MainUIZoomButton::checkItemPosition(int functionId) const {
    const int id = functionId == 101 ? 1100 : functionId;
    // The rows of the open menu are asked first, so an id listed in both pairs gives 2.
    if (indexIn(rowA_, id) >= 0 || indexIn(rowB_, id) >= 0)
        return 2;
    if (indexIn(rowC_, id) >= 0 || indexIn(rowD_, id) >= 0)
        return 1;
    return 0;
}

// Computes the slot from the row data instead of reading the node, so the answer is right even
// during an animation. Kind 3 looks in row C, 4 in row D and any other value in row A; kind 1 goes
// on to row B if A lacks the id.
engine::Point MainUIZoomButton::openStateMenuitemPoint(int functionId, int kind) const {
    const int id = functionId == 101 ? 1100 : functionId;
    const engine::Point corner = rightBottom();
    const float R = corner.x, B = corner.y;
    const std::vector<MainUIBaseMenuNodeNew*>& rowNodes = kind == 3 ? rowC_ : kind == 4 ? rowD_ : rowA_;
    int index = indexIn(rowNodes, id);
    if (index >= 0) {
        const float k = float(int(rowNodes.size()) - index);
        if (kind == 4)
            return {R - 60.f, B + k * kSpacing + 100.f};
        // For the first of three buttons k is 3 and x is R - 385, the same as origin_.x - 325 in
        // unfold. The y of B + 90 is 30 above the button's own position.
        return {R - (k * kSpacing + 70.f), B + 90.f};
    }
    // Row B stands as a column at the right edge while the menu is open; the pointer goes there.
    if (kind == 1) {
        index = indexIn(rowB_, id);
        if (index >= 0) {
            const float k = float(int(rowB_.size()) - index);
            // For the last button k is 1 and y is B + 205, again 30 above the B + 175 where unfold
            // puts it.
            return {R - 60.f, B + k * kSpacing + 100.f};
        }
    }
    return origin_;
}
