/*
 * Builds a page with two halves: on the left a scrolling list with one join button per design row,
 * on the right a plate of four reward rows with three items each. init sets the fixed progress
 * texts before it creates either half, because the cell callback and rightPlate index them.
 * rightPlate works in two passes, first making twelve tagged slots and then finding them by tag to
 * place the item pictures. The buttons made here end in menuCallBack, which tells them apart by
 * tag alone.
 */
#include "activities/ActiveTodayLayer.h"

#include "activities/GoodsRecords.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"

#include <cstdio>

namespace {

constexpr int kButtonPriority = 28;

// snprintf cuts a result longer than 63 characters instead of writing past the buffer.
std::string fraction(const std::string& done, int of) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s/%d", done.c_str(), of);
    return buffer;
}

} // namespace

// Picks one of three interleaved sets of reward rows. Level 45 gives 1, for which rightPlate reads
// rows 1, 4, 7 and 10.
int ActivenessPage::bracketOf(int level) {
    if (level >= 1 && level <= 29)
        return 0;
    if (level >= 30 && level <= 59)
        return 1;
    if (level >= 61 && level <= 89)
        return 2;
    return 0;
}

bool ActivenessPage::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    activitypictures::file(this, "ui/com/com_layer_bg.png", engine::Point(0.f, 6.f));
    screenkit::sprite(this, "com_left_bg.png", engine::Point(-238.f, 0.f));
    screenkit::sprite(this, "com_left_bg.png", engine::Point(238.f, 0.f));
    // One text per reward row; rightPlate reads indexes 0 to 3 without a size check, so four must
    // stay.
    pointValues_ = {"0", "30", "45", "79"};
    counterValues_ = {"1", "3", "4", "7", "7", "7", "7", "1", "3", "4", "7", "7", "7", "7"};
    tableView_ = SliderTableViewNode::create(this, engine::Size(450.f, 530.f), 29, 0, this,
                                             kSliderTableViewDirectionVertical);
    if (!tableView_)
        return false;
    if (engine::TableView* table = tableView_->getTableView())
        table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView_->setPosition(-450.f, -260.f);
    addChild(tableView_, 1);
    rightPlate(kPlateLevel);
    Update();
    return true;
}

engine::MenuItem* ActivenessPage::ImageMenu(const char* normal, const char* selected, float x, float y, int tag,
                                            engine::Node* parent) {
    return GameHelper::sharedGameHelper()->AddImageMenu(normal, selected, kButtonPriority, parent, this,
                                                        GameHelper::menuHandler(&ActivenessPage::menuCallBack),
                                                        engine::Point(x, y), tag, 0);
}

void ActivenessPage::rightPlate(int level) {
    activitypictures::file(this, "ui/assistant/active_bg.png", engine::Point(238.f, 45.f));
    const float xs[] = {70.f, 180.f, 290.f};
    const float ys[] = {210.f, 100.f, -10.f, -120.f};
    for (int slot = 0; slot < 12; ++slot) {
        // Slots run left to right, then down: slot 7 is column 1, row 2, at (180, -10).
        const engine::Point at(xs[slot % 3], ys[slot / 3]);
        activitypictures::file(this, "ui/shop/head_bg.png", at);
        // The upper copy has to exist: the plate puts the reward pictures into it.
        engine::Sprite* upper = activitypictures::file(this, "ui/shop/head_bg.png", at, 1);
        if (!upper) {
            upper = engine::Sprite::create();
            upper->setPosition(at);
            addChild(upper, 1);
        }
        // The second pass finds the slot by this tag as 3 * r + k.
        upper->setTag(kSlotTagBase + slot);
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, texts::get("ActTime_2"), engine::Point(105.f, -200.f), 0.7f);
    if (ProgressBar* bar = ProgressBar::create("pro_280_red.png", 100.f, 200.f, true)) {
        bar->setPosition(160.f, -240.f);
        addChild(bar);
    }
    screenkit::textButton(this, texts::get("Diamond_7"), engine::Point(400.f, -220.f), kClaimTag, this,
                          &ActivenessPage::menuCallBack, kButtonPriority);

    const int bracket = bracketOf(level);
    XDataArray* rewards = design::config()->asActiveRewardArray;
    for (int r = 0; r < 4; ++r) {
        // Same step of 110 as the slot rows, 25 lower: for r = 2 the slots are at -10 and the text
        // at -35.
        const float y = 185.f - 110.f * float(r);
        // A reward table shorter than the bracket's rows leaves the plate row empty.
        XDataDictionary* row = design::rowAt(rewards, bracket + 3 * r);
        if (!row)
            continue;
        // The texts are compared as strings: "0" selects the picture, while "30" is shown as
        // progress against the row's column b.
        if (pointValues_[std::size_t(r)] != "0") {
            helper->addBMLabel(this, fraction(pointValues_[std::size_t(r)], design::cellInt(row, "b")).c_str(),
                               engine::Point(400.f, y), 0.7f);
            helper->addBMLabel(this, texts::get("ActTime_3"), engine::Point(400.f, y + 55.f), 0.7f);
        } else {
            activitypictures::file(this, "ui/assistant/get_bg.png", engine::Point(400.f, y + 25.f));
        }
        const char* columns[] = {"d", "f", "h"};
        for (int k = 0; k < 3; ++k) {
            // Columns d, f and h hold item ids; an id without an item row leaves the slot frame
            // empty.
            XDataDictionary* item = design::findRow(design::config()->itemArray, "a", design::cellInt(row, columns[k]));
            engine::Node* slot = childByTag(kSlotTagBase + 3 * r + k);
            if (!item || !slot)
                continue;
            const std::string picture = "ui/item/" + std::to_string(design::cellInt(item, "b")) + ".png";
            if (engine::Sprite* icon = engine::Sprite::createFromFile(picture)) {
                // The icon is a child of the slot, so it is centred by the slot's own size and not
                // by page coordinates.
                icon->setPosition(slot->contentSize().width / 2.f, slot->contentSize().height / 2.f);
                slot->addChild(icon);
            }
        }
    }
}

engine::Size ActivenessPage::cellSizeForTable(engine::TableView*) {
    return engine::Size(450.f, 76.f);
}

unsigned ActivenessPage::numberOfCellsInTableView(engine::TableView*) {
    XDataArray* entries = design::config()->asActiveInfoArray;
    // A missing table gives an empty list.
    return entries ? unsigned(entries->count()) : 0u;
}

engine::TableCell* ActivenessPage::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A reused cell comes with the previous row's nodes, button tag included, so it is emptied
    // first.
    cell->removeAllChildren(true);
    XDataDictionary* row = design::rowAt(design::config()->asActiveInfoArray, int(index));
    if (!row)
        return cell;
    activitypictures::file(cell, "ui/assistant/active_item_bg.png", engine::Point(200.f, 35.f));
    activitypictures::file(cell, "ui/assistant/icon_" + std::to_string(design::cellInt(row, "c")) + ".png",
                      engine::Point(50.f, 35.f));
    GameHelper::sharedGameHelper()->addBMLabel(cell, texts::get("ActTime_1"), engine::Point(150.f, 35.f), 0.7f);
    // Rows beyond the fixed counters show no count.
    if (index < counterValues_.size())
        screenkit::label(cell, fraction(counterValues_[index], design::cellInt(row, "d")), engine::Point(250.f, 35.f),
                         {25.f});
    // The tag carries the row index, so row 3 has kJoinTagBase + 3.
    ImageMenu("ui/assistant/btn_canyu_n.png", "ui/assistant/btn_canyu_s.png", 380.f, 35.f,
              kJoinTagBase + int(index), cell);
    return cell;
}

void ActivenessPage::menuCallBack(engine::MenuItem* sender) {
    if (!sender || !isTodayPage())
        return;
    // Removing the function layer can release this page and with it the button; the reference
    // keeps sender readable for the tag test.
    engine::Retained<ActivenessPage> keep(this);
    SceneManager* manager = SceneManager::sharedSceneManager();
    manager->removeFuncLayer();
    // The function layer is gone by now whichever button was clicked, but only the bare base tag,
    // that of row 0's join button, goes on to open the window.
    if (sender->tag() != kJoinTagBase)
        return;
    if (engine::Node* escort = WindowRegistry::shared().createWindow(kEscortWindow))
        manager->openFullScreenLayer(escort, 0);
}
