/*
 * Lists the design rows that belong to one topic and suit the player's level, and acts on the one
 * touched. initGuide filters the table once into targets_, and OnUIDeal then builds the list or,
 * if nothing matched, a notice. Cells and touches go through target(), which turns a list index
 * back into a design row. A touched row leads to a screen by its link id or to a walk on the city
 * map, and both routes close the full-screen window.
 */
#include "main/AssistantGuideRightLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/MainUILayerSupport.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StartPointNode.h"
#include "ui/UILinkHelper.h"
#include "world/BigMapLayer.h"
#include "world/JumpPoint.h"
#include "world/MapManager.h"

namespace {

XDataArray* targetTable() {
    return design::config()->as_activeTargetArray;
}

// Gives null for a missing table, an index out of range or an entry that is not a dictionary, so
// callers need just one check.
XDataDictionary* tableRow(int index) {
    XDataArray* rows = targetTable();
    if (!rows || index < 0 || index >= rows->count())
        return nullptr;
    return dynamic_cast<XDataDictionary*>(rows->objectAtIndex(index));
}

} // namespace

AssistantGuideRightLayer* AssistantGuideRightLayer::create(int topic) {
    return screenkit::createWith(&AssistantGuideRightLayer::initGuide, topic);
}

bool AssistantGuideRightLayer::initGuide(int topic) {
    if (!engine::Layer::init())
        return false;
    topic_ = topic;
    targets_.clear();
    const int level = screenkit::role()->level;
    XDataArray* rows = targetTable();
    for (int i = 0; rows && i < rows->count(); ++i) {
        XDataDictionary* row = tableRow(i);
        // Column "b" holds the topic and "f" the lowest level. For topic 2 at level 30, a row with
        // b = 2 and f = 30 is kept, and one with f = 31 is left out.
        if (row && design::cellInt(row, "b") == topic && design::cellInt(row, "f") <= level)
            targets_.push_back(i);
    }
    OnUIDeal();
    return true;
}

// Must run after targets_ is filled, because it chooses between list and notice by whether that is
// empty.
void AssistantGuideRightLayer::OnUIDeal() {
    list_ = SliderTableViewNode::create(this, engine::Size(kCellWidth, 530.f), kTouchPriority, 0, this,
                                        kSliderTableViewDirectionVertical);
    if (!list_)
        return;
    list_->setSliderOffset(engine::Point(14.f, 0.f));
    list_->setPosition(15.f, 10.f);
    addChild(list_, kListZ);
    if (!targets_.empty())
        return;
    // An empty list stays in place but takes no touches and shows no slider, and the picture and
    // notice are laid over the same area.
    list_->getTableView()->setReceivesTouches(false);
    list_->setSliderVisiable(false);
    if (engine::Sprite* lost = screenkit::frameSprite("com_lost.png")) {
        lost->setPosition(150.f, 300.f);
        addChild(lost);
    }
    engine::SystemFontLabel* notice =
        engine::SystemFontLabel::create(texts::get("AssistantGui_11"), screenkit::kDefaultFont, 32.f);
    notice->setPosition(260.f, 300.f);
    addChild(notice);
}

XDataDictionary* AssistantGuideRightLayer::target(unsigned index) const {
    // With targets_ = {4, 7}, list index 1 gives design row 7 and index 2 gives null.
    return index < targets_.size() ? tableRow(targets_[index]) : nullptr;
}

engine::Size AssistantGuideRightLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned AssistantGuideRightLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(targets_.size());
}

engine::TableCell* AssistantGuideRightLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    XDataDictionary* row = target(index);
    if (engine::Sprite* line = screenkit::frameSprite("com_line_short.png")) {
        line->setPosition(215.f, 0.f);
        cell->addChild(line);
    }
    // A missing row or a row without "c" gives an empty label instead of a null access.
    XDataDictElement* words = row ? row->valueForKey("c") : nullptr;
    engine::SystemFontLabel* label =
        engine::SystemFontLabel::create(words ? words->getString() : std::string(), screenkit::kDefaultFont, 28.f);
    label->setAnchorPoint({0.f, 0.5f});
    label->setPosition(30.f, 38.f);
    cell->addChild(label);
    if (StartPointNode* stars = StartPointNode::create(2, 5, 40, design::cellInt(row, "d"))) {
        stars->setPosition(230.f, 38.f);
        cell->addChild(stars);
    }
    return cell;
}

void AssistantGuideRightLayer::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    if (!cell)
        return;
    // An index without a row arrives as null, which openTarget ignores.
    openTarget(target(cell->index()));
}

void AssistantGuideRightLayer::openTarget(XDataDictionary* row) {
    if (!row)
        return;
    // Closing the full-screen window takes this pane with it: it stays alive until the touch is done.
    engine::Retained<AssistantGuideRightLayer> keep(this);
    const int link = design::cellInt(row, "e");
    if (link == 0) {
        walkToDungeonPortal();
        return;
    }
    // The window is closed before the link is followed, so a link that cannot be resolved leaves
    // the player with the window gone and a line in the log.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    if (UILinkHelper::shared()->gotoTheLayer(link) == 0)
        engine::log("AssistantGuideRightLayer: link %d has no row", link);
}

void AssistantGuideRightLayer::walkToDungeonPortal() {
    // The cast fails when the current map is not a city map. The window then stays open, as it
    // does when no portal is found.
    auto* city = dynamic_cast<BigMapLayer*>(MapManager::sharedMapManager()->mapLayer());
    if (!city) {
        engine::log("AssistantGuideRightLayer: no city map to walk on");
        return;
    }
    // With several dungeon portals the last one is where the walk goes.
    const JumpPoint* last = nullptr;
    for (const engine::Retained<JumpPoint>& portal : city->getJumpPointArray())
        if (portal && portal->getType() == JumpPoint::kDungeonPortal)
            last = portal.get();
    const bool walked = last != nullptr;
    if (last)
        city->mainRoleMoveActionWithTarget(
            engine::Point(last->position().x, city->mapSize().height - last->position().y));
    if (walked)
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
    else
        engine::log("AssistantGuideRightLayer: the map has no dungeon portal");
}
