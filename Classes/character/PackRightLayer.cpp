/*
 * Shows the bag as pages of cells that can be filtered by tabs, with buttons to tidy and to sell.
 * loadScrollLayerData rebuilds the whole grid from the store whenever the filter changes or an
 * update notification arrives. It fills displayed_, which maps a cell's position to a bag index,
 * and the cell lookups go through that map. The tabs, the filter and the two buttons must change
 * together, which function_RightTag takes care of.
 */
#include "character/PackRightLayer.h"

#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/SceneManager.h"
#include "data/XDataArray.h"
#include "character/PackSellGoodsLayer.h"
#include "character/PackSupport.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/SocketHelper.h"
#include "ui/DragDropSprite.h"
#include "ui/LittlePointNode.h"
#include "ui/ScreenKit.h"
#include "world/TutorialLayer.h"

#include <algorithm>

namespace {

// Kinds for filters 2 and 3. The two lists must share no number, and a kind in neither falls to
// filter 4. The search is linear, so their order does not matter.
constexpr int kMedicineKinds[] = {1, 101, 102, 103, 104, 105, 106, 107, 108, 344, 345};
constexpr int kMaterialKinds[] = {190, 210, 220, 230, 240, 250, 310, 370, 385, 386, 387, 388};
// Below the background's -1, so the tabs are drawn behind its edge.
constexpr int kTabsZ = -3;
constexpr int kUnknownIcon = 41001;

bool among(int kind, const int* first, const int* last) {
    return std::find(first, last, kind) != last;
}

// A missing frame is replaced by an empty sprite, so the label always has a parent. Each call
// makes a new node, as the off and on faces of a tab cannot share one.
engine::Sprite* tabFace(const char* frame, const char* text) {
    engine::Sprite* face = engine::Sprite::createFromFrameName(frame);
    if (!face)
        face = engine::Sprite::create();
    auto* label = engine::SystemFontLabel::create(text, "Helvetica-Bold", 28.f, engine::Size(40.f, 80.f),
                                                  engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    label->setColor(engine::Color3(0, 0, 0));
    label->setPosition(face->contentSize().width / 2.f, face->contentSize().height / 2.f);
    face->addChild(label);
    return face;
}

} // namespace

PackRightLayer* PackRightLayer::create(int mode) {
    return screenkit::create<PackRightLayer>(mode);
}

bool PackRightLayer::init(int mode) {
    if (!RightDragBaseLayer::init())
        return false;
    mode_ = mode;
    pack::addSprite(this, "com_left_bg.png", 238.f, 0.f, -1);

    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < kFilters; ++i) {
        const std::string key = "PackRightLayer_" + std::to_string(i + 1);
        engine::MenuItem* off = engine::SpriteMenuItem::create(tabFace("com_tab_right_n.png", texts::get(key.c_str())));
        engine::MenuItem* on = engine::SpriteMenuItem::create(tabFace("com_tab_right_s.png", texts::get(key.c_str())));
        // The order fixes the meaning of the selected index: 0 is the off face, 1 the on face.
        engine::ToggleMenuItem* toggle =
            engine::ToggleMenuItem::create({off, on}, [this](engine::MenuItem* sender) { function_RightTag(sender); });
        if (!toggle)
            return false;
        // The tag is the filter number and also the toggle's index in tabs_. tab and
        // function_RightTag depend on both being equal.
        toggle->setTag(i);
        toggle->setPosition(0.f, -100.f * float(i));
        toggle->setSelectedIndex(i == 0 ? 1 : 0);
        tabs_.emplace_back(toggle);
        items.push_back(toggle);
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setTouchPriority(kButtonPriority);
    menu->setPosition(490.f, 206.f);
    addChild(menu, kTabsZ);

    GameHelper* helper = GameHelper::sharedGameHelper();
    const auto handler = GameHelper::menuHandler(&PackRightLayer::menuCallBack);
    tidy_ = helper->AddTextMenu(texts::get("PackRightLayer_6"), kButtonPriority, this, this, handler, 130, -230,
                                kTidyTag, 0);
    sell_ = helper->AddTextMenu(texts::get("PackRightLayer_7"), kButtonPriority, this, this, handler, 338, -230,
                                kSellTag, 0);
    // Has to follow the creation of both buttons, because it skips those that are still null.
    updateButtons();
    scrollView_->setPosition(19.f, -179.f);
    loadScrollLayerData(0);
    return true;
}

void PackRightLayer::onEnter() {
    RightDragBaseLayer::onEnter();
    // An update from outside passes 0 and so returns the grid to its first page.
    engine::NotificationCenter::shared().addObserver(this, pack::kUpdateRightLayer,
                                                     [this](engine::RefCounted*) { loadScrollLayerData(0); });
}

void PackRightLayer::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, pack::kUpdateRightLayer);
    RightDragBaseLayer::onExit();
}

engine::ToggleMenuItem* PackRightLayer::tab(int filter) const {
    return filter >= 0 && filter < int(tabs_.size()) ? tabs_[std::size_t(filter)].get() : nullptr;
}

// Filter 0 accepts empty records too, so empty cells keep their place in the full view. Every
// other record passes exactly one of filters 1 to 4: equipment goes to 1, kind 344 to 2, kind 250
// to 3, and kind 109 or an item without a row to 4.
bool PackRightLayer::passes(int filter, const BagObject& record) {
    if (filter == 0)
        return true;
    if (record.sysId == 0)
        return false;
    if (pack::isEquipment(record.sysId))
        return filter == 1;
    const bool hasRow = pack::itemRow(record.sysId) != nullptr;
    const int kind = pack::itemKind(record.sysId);
    const bool medicine = hasRow && among(kind, std::begin(kMedicineKinds), std::end(kMedicineKinds));
    const bool material = hasRow && among(kind, std::begin(kMaterialKinds), std::end(kMaterialKinds));
    switch (filter) {
    case 2:
        return medicine;
    case 3:
        return material;
    case 4:
        return !medicine && !material;
    default:
        return false;
    }
}

// Takes a cell position, not a bag index. With displayed_ holding 3 and 7, position 1 gives bag
// record 7 and position 2 gives null. The record is read from the store on each call, so it can be
// newer than the icon drawn.
BagObject* PackRightLayer::displayedRecord(int n) const {
    if (n < 0 || n >= int(displayed_.size()))
        return nullptr;
    return pack::bagRecord(displayed_[std::size_t(n)]);
}

// A non-zero keepPage tries to stay on the current page; 0 goes back to the first. Pointers to
// cells, icons, the selection marker or the guide hand are not valid across this call.
void PackRightLayer::loadScrollLayerData(int keepPage) {
    GlobalDataHelper* state = screenkit::store();
    // The list and the hand pointer are cleared along with the container's children, so neither
    // refers to sprites of the old grid.
    items_->clear();
    hand_ = nullptr;
    // Offset and dot are read before the rebuild, which resizes the container and replaces the
    // dots.
    const engine::Point oldOffset = scrollView_->contentOffset();
    const int oldDot = dots_ ? dots_->currentIndex() : 0;
    container_->removeAllChildren(true);

    open_ = state->bagSum > 0 ? state->bagSum : kDefaultOpen;
    displayed_.clear();
    XDataArray* bag = state->bagDataArray;
    for (int i = 0; bag && i < bag->count(); ++i) {
        const BagObject* record = pack::bagRecord(i);
        if (record && passes(filter_, *record))
            displayed_.push_back(i);
    }
    // The full view has a page for every full group of cells up to bagMax, used or not. A filtered
    // view rounds up: with P cells per page, P + 1 records give 2P / P = 2 pages. No records give
    // 0, which is raised to 1 below.
    int pages = filter_ == 0 ? state->bagMax / pack::kCellsPerPage
                             : (int(displayed_.size()) + pack::kCellsPerPage - 1) / pack::kCellsPerPage;
    if (pages > kMaxPages) {
        engine::log("PackRightLayer: %d pages asked for, %d shown", pages, kMaxPages);
        pages = kMaxPages;
    }
    pages = std::max(pages, 1);
    pageCount_ = pages;
    container_->setContentSize(engine::Size(kPage * float(pages), kPage));

    for (int n = 0; n < pages * pack::kCellsPerPage; ++n) {
        const engine::Point centre = pack::gridCellCentre(n);
        // Locking goes by position under every filter: with open_ at 30, cells 0 to 29 are open
        // and 30 is the first locked one. Locked cells never get an icon.
        if (n >= open_) {
            if (DragDropSprite* locked = DragDropSprite::create("ui/pack/box_bg_lock.png", kDragDropLockedSlot)) {
                locked->setIndex(n);
                locked->setPosition(centre);
                container_->addChild(locked, 1, kCellTagBase + n);
                items_->add(locked);
            }
            continue;
        }
        DragDropSprite* cell = DragDropSprite::create("ui/pack/box_bg.png", kDragDropEmptySlot);
        if (!cell)
            continue;
        cell->setIndex(n);
        cell->setPosition(centre);
        container_->addChild(cell, 1, kCellTagBase + n);
        items_->add(cell);
        const BagObject* record = displayedRecord(n);
        if (!record || record->sysId == 0)
            continue;
        // The role changes as soon as a record is found, so the cell counts as filled even if its
        // icon cannot be made.
        cell->setRole(kDragDropSlot);
        if (DragDropSprite* icon = pack::itemSprite(*record, pack::lookOf(record->sysId, kUnknownIcon), true)) {
            // Icon and cell carry the same index, the cell's position. Their tags differ: the cell
            // has kCellTagBase + n, the icon the item's sysId.
            icon->setIndex(n);
            icon->setPosition(centre);
            container_->addChild(icon, 2, record->sysId);
            items_->add(icon);
        }
    }

    scrollView_->setScrollContentSize(container_->contentSize());
    // The row of dots gets its page count at creation, so it is replaced rather than updated.
    if (dots_)
        dots_->removeFromParent(true);
    dots_ = LittlePointNode::create(0, pages, 25);
    if (dots_) {
        dots_->setPosition(240.f, -188.f);
        addChild(dots_, 2);
    }
    // Keeping the offset is possible only if the page still exists. From page 3 with 2 pages left,
    // the branch below moves to page 1, since pages count from 0.
    if (keepPage && currentPage_ < pages) {
        scrollView_->setContentOffset(oldOffset);
        if (dots_ && oldDot < pages)
            dots_->showPoint(oldDot);
    } else if (keepPage) {
        // The page shown is gone: show the last one.
        currentPage_ = pages - 1;
        scrollView_->setContentOffset(pageOffset(currentPage_));
        if (dots_)
            dots_->showPoint(currentPage_);
    } else {
        currentPage_ = 0;
        scrollView_->setContentOffset(pageOffset(0));
    }
    // Taken after all three branches, so that it matches the offset finally set.
    startOffset_ = scrollView_->contentOffset();
}

// The marker is found by tag, not held in a field, because each reload removes it with the other
// children. It is then made again on the next call.
void PackRightLayer::setSelectedSpPosition(int n) {
    engine::Node* marker = container_->childByTag(kSelectedTag);
    if (!marker)
        marker = pack::addSprite(container_.get(), "item_selected.png", 0.f, 0.f, 5, kSelectedTag);
    if (marker)
        marker->setPosition(pack::gridCellCentre(n));
}

// Puts the hand on the first displayed cell holding the role's starter weapon, as a child of the
// container so that it scrolls with the cell. If the weapon is not displayed or no hand can be
// made, a hand already shown stays.
void PackRightLayer::showTutorialNode(bool shown) {
    if (!shown) {
        if (hand_)
            hand_->removeFromParent(true);
        hand_ = nullptr;
        return;
    }
    // The id depends on the job: job 2 gives kStarterWeaponBase + 200.
    const int weapon = 100 * screenkit::store()->mainRoleObject->job + kStarterWeaponBase;
    for (int n = 0; n < displayedCount(); ++n) {
        const BagObject* record = displayedRecord(n);
        if (!record || record->sysId != weapon)
            continue;
        TutorialLayer* guide = TutorialLayer::current();
        engine::Node* hand = guide ? guide->createHandPointNode(2) : nullptr;
        if (!hand) {
            engine::log("PackRightLayer: no guide hand to show");
            return;
        }
        if (hand_)
            hand_->removeFromParent(true);
        hand->setPosition(pack::gridCellCentre(n));
        container_->addChild(hand, kHandZ);
        hand_ = hand;
        return;
    }
}

// Activates the toggle instead of setting filter_, so the change takes the same path as a tap. A
// filter without a tab does nothing.
void PackRightLayer::selectFilter(int filter) {
    if (engine::ToggleMenuItem* toggle = tab(filter))
        toggle->activate();
}

void PackRightLayer::function_RightTag(engine::MenuItem* sender) {
    auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(sender);
    if (!toggle)
        return;
    const int chosen = toggle->tag();
    // A tap flips the toggle, so tapping the chosen tab would switch it off. Setting the on face
    // before the early return keeps it lit.
    toggle->setSelectedIndex(1);
    if (chosen == filter_)
        return;
    // Needs the old filter_, so it must run before the assignment below; updateButtons and the
    // reload need the new one.
    if (engine::ToggleMenuItem* old = tab(filter_))
        old->setSelectedIndex(0);
    filter_ = chosen;
    updateButtons();
    loadScrollLayerData(0);
}

// Both buttons work only in mode 0 with the unfiltered view; in any other mode they stay disabled
// under every filter.
void PackRightLayer::updateButtons() {
    const bool enabled = mode_ == 0 && filter_ == 0;
    if (tidy_)
        tidy_->setEnabled(enabled);
    if (sell_)
        sell_->setEnabled(enabled);
}

void PackRightLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kTidyTag) {
        // Sends only the request; the grid stays as it is until a later reload.
        SocketHelper::sharedSocketHelper()->sendMessage(80, 5, Loading::Quick);
        return;
    }
    if (sender->tag() != kSellTag)
        return;
    PackSellGoodsLayer* sell = PackSellGoodsLayer::create();
    if (!sell)
        return;
    engine::Point at = sell->position() + engine::Point(0.f, -6.f);
    // The two shifts add up: on a view 640 high the layer moves by (-3, -1) in total, on one 768
    // or higher by (0, -6).
    if (engine::Director::shared().visibleSize().height < 768.f)
        at = at + engine::Point(-3.f, 5.f);
    sell->setPosition(at);
    SceneManager::sharedSceneManager()->openFuncFullScreenLayer(sell);
}
