/*
 * Draws the guide page in two halves, a topic list on the left and a pane of targets on the right,
 * and keeps them in step through selected_. That index counts from 0, while the pane and the
 * design table count topics from 1, so it is raised by one whenever a pane is made. A touch moves
 * the highlight, stores the new index and replaces the pane inside the panel that OnUIDeal added.
 */
#include "main/AssistantGuideLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/AssistantGuideRightLayer.h"
#include "main/MainUILayerSupport.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "world/TaskManager.h"

#include <string>

namespace {

std::string key(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

} // namespace

AssistantGuideLayer* AssistantGuideLayer::create() {
    return screenkit::create<AssistantGuideLayer>();
}

bool AssistantGuideLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    sheetLoaded_ = true;
    setPosition(screenkit::visibleCentre());
    // A player whose level is too low for the next main quest starts on the second topic.
    const MainTaskData* quest = TaskManager::sharedTask()->nowMainTask;
    // Set before the list is loaded, because tableCellAtIndex reads it to place the highlight.
    // Without a main quest the page starts on topic 0.
    selected_ = quest && !quest->isReachLevel ? 1 : 0;

    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f});
    topics_ =
        screenkit::topDownTable(this, this, this, engine::Size(450.f, 520.f), kTouchPriority, {-456.f, -260.f}, 0);
    topics_->reloadData();
    OnUIDeal();
    return true;
}

void AssistantGuideLayer::OnUIDeal() {
    engine::Sprite* panel = screenkit::frameOrBlank("com_left_bg.png");
    panel->setPosition(238.f, 0.f);
    addChild(panel, 0, kRightPanelTag);
    if (AssistantGuideRightLayer* pane = AssistantGuideRightLayer::create(selected_ + 1)) {
        pane->setPosition(0.f, -5.f);
        panel->addChild(pane, 0, kRightPaneTag);
    }
}

engine::Size AssistantGuideLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(450.f, 104.f);
}

unsigned AssistantGuideLayer::numberOfCellsInTableView(engine::TableView*) {
    return kTopicCount;
}

// The tag is what lets tableCellTouched find this sprite again and take it off the old cell.
void AssistantGuideLayer::addSelection(engine::Node* cell) {
    if (engine::Sprite* selection = screenkit::sprite(cell, kSelectionFrame, {222.f, 52.f}))
        selection->setTag(kSelectionTag);
}

engine::TableCell* AssistantGuideLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A reused cell still carries the sprites and labels of its former topic, perhaps the
    // highlight too, so it is emptied first.
    cell->removeAllChildren(true);
    const int topic = int(index);
    screenkit::sprite(cell, "assistant_guide_n.png", {215.f, 52.f});
    screenkit::sprite(cell, key("assistant_guide_", topic) + ".png", {50.f, 52.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    const engine::Point titleAt(helper->isYinni() ? 235.f : 165.f, 70.f);
    // Titles use text numbers 1 to 5 and subtitles 6 to 10: topic 2 shows the icon
    // assistant_guide_2.png, AssistantGui_3 and AssistantGui_8.
    helper->addBMLabel(cell, texts::get(key("AssistantGui_", topic + 1).c_str()), titleAt, 0.8f);
    engine::SystemFontLabel* subtitle = engine::SystemFontLabel::create(
        texts::get(key("AssistantGui_", topic + 6).c_str()), screenkit::kDefaultFont, 24.f);
    subtitle->setAnchorPoint({0.f, 0.5f});
    subtitle->setPosition(110.f, 25.f);
    cell->addChild(subtitle);
    if (topic == selected_)
        addSelection(cell);
    return cell;
}

void AssistantGuideLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!table || !cell)
        return;
    const int touched = int(cell->index());
    if (touched < 0 || touched >= kTopicCount)
        return;
    if (touched != selected_) {
        // The old topic may have no cell at the moment. Nothing needs removing then, since its
        // cell is drawn from selected_ when it is next built.
        if (engine::TableCell* old = table->cellAtIndex(unsigned(selected_)))
            old->removeChildByTag(kSelectionTag, true);
        addSelection(cell);
    }
    selected_ = touched;
    // The pane is built again also for the topic already shown: its list starts at the top again.
    engine::Node* panel = rightPanel();
    if (!panel)
        return;
    panel->removeChildByTag(kRightPaneTag, true);
    if (AssistantGuideRightLayer* pane = AssistantGuideRightLayer::create(touched + 1)) {
        pane->setPosition(0.f, 0.f);
        panel->addChild(pane, 0, kRightPaneTag);
    }
}

void AssistantGuideLayer::onEnter() {
    // init has already loaded the sheet before the first entry, so the flag prevents a second
    // load; after onExit it is false and the frames are fetched again.
    if (!sheetLoaded_) {
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
        sheetLoaded_ = true;
    }
    engine::Layer::onEnter();
}

void AssistantGuideLayer::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    sheetLoaded_ = false;
    engine::Layer::onExit();
}
