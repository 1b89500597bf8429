/*
 * Ties one touch at a time to one of the menu's items. onTouchBegan picks the item and
 * startTracking retains both it and the touch; the move, end and cancel handlers ignore a touch
 * other than that one. Tracking ends through stopTracking, which clears the pressed look and both
 * references, whether the finger lifts, the touch is cancelled, the menu is disabled or it leaves
 * the scene. The align methods only place the children.
 */
#include "engine/ui/Menu.h"

#include "engine/input/Touch.h"

namespace engine {
namespace {

bool takesTouch(const MenuItem* item) {
    return item->isEnabled() && item->isVisible();
}

} // namespace

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

bool Menu::init() {
    return init({});
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    setTouchPriority(TouchDispatcher::kDefaultPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    for (MenuItem* item : items)
        if (item)
            addChild(item);
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && isTracking())
        stopTracking();
}

bool Menu::takesTouches() const {
    return enabled_ && isVisibleInTree();
}

MenuItem* Menu::itemAtWorldPoint(const Point& world) const {
    const std::vector<Node*>& items = children();
    // Walked from the back of the list, so that where items overlap the later child wins; children
    // that are not menu items are passed over.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && takesTouch(item) && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

bool Menu::trackedItemUsable() const {
    MenuItem* item = tracked_.get();
    // tracked_ keeps a removed item alive, so the parent check is what tells that it has left this
    // menu during the touch.
    return item && item->parent() == this && takesTouch(item) && takesTouches();
}

void Menu::startTracking(Touch* touch, MenuItem* item) {
    touch_.reset(touch);
    tracked_.reset(item);
    if (item)
        item->select();
}

void Menu::stopTracking() {
    if (tracked_)
        tracked_->unselect();
    tracked_.reset();
    touch_.reset();
}

bool Menu::onTouchBegan(Touch* touch) {
    if (isTracking() || !takesTouches())
        return false;
    MenuItem* item = itemAtWorldPoint(touch->location());
    if (!item)
        return false;
    startTracking(touch, item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch != touch_.get() || !tracked_)
        return;
    const bool over = trackedItemUsable() && tracked_->containsWorldPoint(touch->location());
    if (over && !tracked_->isSelected())
        tracked_->select();
    else if (!over && tracked_->isSelected())
        tracked_->unselect();
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch != touch_.get())
        return;
    // stopTracking drops tracked_, so this reference keeps the item for activate. The test comes
    // before it because trackedItemUsable reads tracked_, and the callback then runs with the menu
    // already free of the touch.
    Retained<MenuItem> item = tracked_;
    const bool activate = item && trackedItemUsable() && item->containsWorldPoint(touch->location());
    stopTracking();
    if (activate)
        item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch == touch_.get())
        stopTracking();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

void Menu::alignItemsHorizontally(float padding) {
    // Starting at minus one padding cancels the one added after the last child. Widths 40 and 60
    // with padding 5 give 105, so x starts at -52.5 and the positions are -32.5 and 22.5.
    float width = -padding;
    for (Node* child : children())
        width += child->contentSize().width * child->scaleX() + padding;
    float x = -width * 0.5f;
    for (Node* child : children()) {
        const float w = child->contentSize().width * child->scaleX();
        child->setPosition(Point(x + w * 0.5f, 0.f));
        x += w + padding;
    }
}

void Menu::alignItemsVertically(float padding) {
    float height = -padding;
    for (Node* child : children())
        height += child->contentSize().height * child->scaleY() + padding;
    float y = height * 0.5f;
    for (Node* child : children()) {
        const float h = child->contentSize().height * child->scaleY();
        child->setPosition(Point(0.f, y - h * 0.5f));
        y -= h + padding;
    }
}

} // namespace engine
