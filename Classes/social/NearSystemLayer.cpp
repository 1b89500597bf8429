/*
 * Builds a two-column table from a snapshot of the city map's NPCs and jump points, and turns a
 * tap on one into a walk across that map. init takes the snapshot before it fills the table,
 * because the row count, the cells and the taps all index the same entry list. The map itself is
 * looked up again at each tap, so an entry can outlive the map it came from. Every tap that hits
 * an entry ends by closing the window around the page.
 */
#include "social/NearSystemLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "social/FriendsListLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"

#include <string>

namespace {

// Null when there is no map layer or when the current one is of another class, so both callers
// test the result before use.
BigMapLayer* cityMap() {
    return dynamic_cast<BigMapLayer*>(MapManager::sharedMapManager()->mapLayer());
}

// Cuts toward zero instead of rounding: 153.9 becomes 153.
int truncated(float value) {
    return static_cast<int>(value);
}

// Closes the window that holds the page, whichever host it stands in (the full-screen frame or the
// function bar): the page's ancestor right under the running scene.
void closeWindowOf(engine::Node* page) {
    engine::Node* scene = engine::Director::shared().runningScene();
    engine::Node* window = page;
    // Climbs until the parent is the running scene. With scene > frame > page it stops at the
    // frame, so the whole window goes and not just the page.
    while (window->parent() && window->parent() != scene)
        window = window->parent();
    // A chain that ends without reaching the scene leaves a node without a parent, and then
    // nothing is removed.
    if (window->parent())
        window->removeFromParent(true);
}

} // namespace

NearSystemLayer* NearSystemLayer::create() {
    return screenkit::create<NearSystemLayer>();
}

bool NearSystemLayer::init() {
    if (!engine::Layer::init())
        return false;
    // The page's origin goes to the visible centre, so the background's (0, 0) counts from there.
    setPosition(screenkit::visibleCentre());
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f});
    collectEntries();
    table_ = friendrows::addTable(this, kTablePriority, -21.f);
    if (!table_)
        return false;
    // An empty list is never loaded into the table; its touches are turned off and the slider is
    // hidden instead.
    if (entries_.empty()) {
        table_->getTableView()->setReceivesTouches(false);
        table_->setSliderVisiable(false);
    } else {
        table_->getTableView()->reloadData();
    }
    return true;
}

void NearSystemLayer::collectEntries() {
    BigMapLayer* map = cityMap();
    if (!map) {
        engine::log("NearSystemLayer: no city map, nothing nearby");
        return;
    }
    for (const engine::Retained<NPCRole>& npc : map->getNpcRoleArray()) {
        if (!npc)
            continue;
        entries_.push_back(
            {npc->getID(), npc->getHeadID(), npc->name(), truncated(npc->positionX()), truncated(npc->positionY())});
    }
    // Portals follow all NPCs in the list. Their two zeros are what tells them apart later: a cell
    // draws the door picture for hid 0, and go sets no NPC target for an id below 1.
    for (const engine::Retained<JumpPoint>& portal : map->getJumpPointArray()) {
        if (!portal)
            continue;
        entries_.push_back(
            {0, 0, portal->getLableName(), truncated(portal->positionX()), truncated(portal->positionY())});
    }
}

engine::Size NearSystemLayer::cellSizeForTable(engine::TableView*) {
    return {friendrows::kRowWidth, friendrows::kRowHeight};
}

unsigned NearSystemLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(friendrows::rowsFor(int(entries_.size())));
}

engine::TableCell* NearSystemLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    for (int column = 0; column < 2; ++column) {
        // One table cell holds two entries. A negative position means that this half of the row
        // has none, as on the right of the last row when the number of entries is odd.
        const int position = friendrows::positionAt(int(index), column, int(entries_.size()));
        if (position < 0)
            continue;
        const Entry& entry = entries_[std::size_t(position)];
        const float x0 = friendrows::kRightHalfX * float(column);
        friendrows::drawBackground(cell, column, false);
        engine::Sprite* icon = nullptr;
        if (entry.hid != 0) {
            const std::string file = "ui/npchead/" + std::to_string(entry.hid) + ".pvr.gz";
            icon = TextureHelper::shared()->getSpriteFromFile(file.c_str());
            if (icon)
                icon->setScale(0.5f);
        } else {
            icon = engine::Sprite::createFromFile("ui/door0_0.png");
        }
        // A head picture that cannot be loaded leaves the entry with its name alone; it can still
        // be tapped.
        if (icon) {
            icon->setPosition(x0 + 110.f, 70.f);
            cell->addChild(icon, 1, kIconTag);
        }
        if (engine::SystemFontLabel* name =
                engine::SystemFontLabel::create(entry.name, screenkit::kDefaultFont, 32.f)) {
            name->setAnchorPoint({0.f, 0.f});
            // In this mode the name is drawn at 0.8 of its size and starts 40 further left, which
            // leaves more room for long text.
            if (yinni) {
                name->setScale(0.8f);
                name->setPosition(x0 + 190.f, 79.f);
            } else {
                name->setPosition(x0 + 230.f, 79.f);
            }
            cell->addChild(name, 1, kNameTag);
        }
    }
    return cell;
}

void NearSystemLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!cell)
        return;
    // go removes the window that holds this page, which can drop the last reference to it. The
    // extra one keeps the page and its entries alive until the handler returns.
    engine::Retained<NearSystemLayer> keep(this);
    for (int column = 0; column < 2; ++column) {
        const int position = friendrows::positionAt(int(cell->index()), column, int(entries_.size()));
        if (position < 0 || !friendrows::touchesBackground(table, cell, column))
            continue;
        friendrows::highlight(table, 0, cell, column);
        go(entries_[std::size_t(position)]);
        return;
    }
}

void NearSystemLayer::go(const Entry& entry) {
    if (BigMapLayer* map = cityMap()) {
        // The NPC target is set before the walk starts. The stored y is flipped for the walk: on a
        // map 2000 high, an entry at y 500 is sent as 1500.
        if (entry.id >= 1)
            map->findAndRunToNpcSchedule(entry.id);
        // The walk takes file coordinates, measured from the map's top edge.
        map->mainRoleMoveActionWithTarget(engine::Point(float(entry.x), map->mapSize().height - float(entry.y)));
    } else {
        engine::log("NearSystemLayer: no city map to walk on");
    }
    // Runs without a map too, so the tap closes the window even when no walk was possible.
    closeWindowOf(this);
}
