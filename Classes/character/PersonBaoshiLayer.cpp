#include "character/PersonBaoshiLayer.h"

#include "bag.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/RoleBuffObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StrokeLabel.h"
#include "ui/XItemView.h"

#include <cstdio>
#include <string>

namespace {

constexpr float kCellWidth = 460.f;
constexpr float kCellHeight = 110.f;
const engine::Color3 kGrey(100, 100, 100);
const engine::Color3 kWhite(255, 255, 255);
constexpr int kShopBar = 3100;
constexpr int kShopFunction = 3110;

// The buff slot of the player's record that feeds a row, or null for a row of none.
RoleBuffObject::Slot* slotOf(int row) {
    RoleBuffObject* buffs = screenkit::store()->roleBuffObject;
    if (!buffs)
        return nullptr;
    if (row >= 0 && row <= 3)
        return &buffs->expDan;
    if (row >= 4 && row <= 6)
        return &buffs->atkDan;
    if (row >= 7 && row <= 9)
        return &buffs->defDan;
    if (row >= 10 && row <= 12)
        return &buffs->hpDan;
    if (row == 13)
        return &buffs->hangBaby;
    if (row >= 14 && row <= 17)
        return &buffs->hangDan;
    return nullptr;
}

std::string clock(long long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace

int getKeyValue(int row, int buffId) {
    RoleBuffObject::Slot* slot = slotOf(row);
    if (!slot || slot->key != buffId)
        return 0;
    const int value = slot->value;
    if (value < 0) {
        slot->key = 0;
        slot->value = 0;
    }
    return value;
}

int PersonBaoshiLayer::getItemTypeByIndex(int row) {
    const RoleBuffObject::Slot* slot = slotOf(row);
    return slot ? slot->type : 0;
}

XDataDictionary* PersonBaoshiLayer::bufferRow(int row) {
    if (row < 0 || row >= kRows)
        return nullptr;
    return design::findRow(design::config()->bufferArray, "p", kItemIds[row]);
}

bool PersonBaoshiLayer::init() {
    if (!engine::Layer::init())
        return false;
    table_ = SliderTableViewNode::create(this, {kCellWidth, 530.f}, kTablePriority, 0, nullptr,
                                         kSliderTableViewDirectionVertical);
    if (!table_)
        return false;
    table_->setPosition(-230.f, -265.f);
    table_->setSliderOffset({10.f, 0.f});
    addChild(table_);
    schedule(kTickKey, [this](float) { tick(); }, 1.0f);
    replies_.on(80, 9, this, &PersonBaoshiLayer::onUse);
    return true;
}

void PersonBaoshiLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PersonBaoshiLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

engine::Size PersonBaoshiLayer::cellSizeForTable(engine::TableView*) {
    return {kCellWidth, kCellHeight};
}

unsigned PersonBaoshiLayer::numberOfCellsInTableView(engine::TableView*) {
    return kRows;
}

engine::TableCell* PersonBaoshiLayer::tableCellAtIndex(engine::TableView*, unsigned row) {
    engine::TableCell* cell = engine::TableCell::create();
    if (row < unsigned(kRows))
        cellItem(cell, int(row));
    return cell;
}

void PersonBaoshiLayer::cellItem(engine::TableCell* cell, int row) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const int itemId = kItemIds[row];
    const int held = helper->getItemNum(itemId);
    screenkit::sprite(cell, "com_line_short.png", {kCellWidth / 2.f + 10.f, 0.f});
    XItemView* item = XItemView::create(itemId, held);
    if (item) {
        item->setBindSpVisible(false);
        item->setPosition(50.f, kCellHeight / 2.f);
        cell->addChild(item);
    }
    if (XDataDictionary* buffer = bufferRow(row)) {
        std::string bonus;
        if (row <= 3)
            bonus = texts::format("PersonBaoshiLayer_3", {design::cellText(buffer, "f")});
        else if (row >= 13) {
            char text[48];
            std::snprintf(text, sizeof text, "+%.0f\xef\xbc\x85", double(design::cellFloat(buffer, "f")) * 100.0);
            bonus = text;
        } else
            bonus = "+" + std::to_string(design::cellInt(buffer, "f"));
        if (StrokeLabel* text = StrokeLabel::create(bonus, screenkit::kDefaultFont, 24.f, 1.8f, {0, 0, 0})) {
            text->setAnchorPoint({1.f, 0.5f});
            text->setPosition(95.f, 25.f);
            text->setTag(kBonusTag);
            cell->addChild(text, 2);
        }
        engine::SystemFontLabel* state = screenkit::label(cell, texts::get("PersonBaoshiLayer_2"), {115.f, 30.f},
                                                          {24.f, kGrey, screenkit::kLeft}, 1);
        state->setTag(kStateTag);
        applyState(state, row, design::cellInt(buffer, "a"));
    }
    screenkit::label(cell, helper->getItemNameById(itemId), {115.f, 75.f}, {28.f, kWhite, screenkit::kLeft});
    auto onTap = [this](engine::MenuItem* sender) { menuCallback(sender); };
    if (held >= 1)
        helper->AddTextMenu(texts::get("PersonBaoshiLayer_5"), kTablePriority, cell, nullptr,
                            [onTap](engine::Node*, engine::MenuItem* sender) { onTap(sender); }, 390, 55,
                            kUseTagBase + row, kUseTagBase + row);
    else
        helper->AddGreenTextMenu(texts::get("PersonBaoshiLayer_4"), kTablePriority, cell, nullptr,
                                 [onTap](engine::Node*, engine::MenuItem* sender) { onTap(sender); }, 390, 55, kGetTag,
                                 kGetTag);
}

void PersonBaoshiLayer::applyState(engine::SystemFontLabel* label, int row, int buffId) {
    if (!label)
        return;
    const int value = getKeyValue(row, buffId);
    if (value <= 0) {
        label->setString(texts::get("PersonBaoshiLayer_2"));
        label->setColor(kGrey);
        return;
    }
    switch (getItemTypeByIndex(row)) {
    case 1:
        label->setString(texts::format("PersonBaoshiLayer_1", {value}));
        break;
    case 2: {
        const long long left = static_cast<long long>(value) - screenkit::store()->serverTime.value() / 1000;
        if (left <= 0) {
            label->setString(texts::get("PersonBaoshiLayer_2"));
            label->setColor(kGrey);
            return;
        }
        label->setString(clock(left));
        break;
    }
    case 3:
        label->setString(clock(value));
        break;
    default:
        return;
    }
    label->setColor(kWhite);
}

void PersonBaoshiLayer::tick() {
    engine::TableView* view = table_ ? table_->getTableView() : nullptr;
    if (!view)
        return;
    for (int row = 0; row < kRows; ++row) {
        engine::TableCell* cell = view->cellAtIndex(unsigned(row));
        XDataDictionary* buffer = bufferRow(row);
        if (!cell || !buffer)
            continue;
        applyState(dynamic_cast<engine::SystemFontLabel*>(cell->childByTag(kStateTag)), row,
                   design::cellInt(buffer, "a"));
    }
}

void PersonBaoshiLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kGetTag) {
        SceneManager* scenes = SceneManager::sharedSceneManager();
        scenes->closeFullScreenLayer();
        scenes->gotoFunctionLayer(kShopBar, kShopFunction);
        return;
    }
    const int row = tag - kUseTagBase;
    if (row < 0 || row >= kRows)
        return;
    pending_ = row;
    game::GBag::Msg_80_9 request;
    request.set_goodid(kItemIds[row]);
    request.set_num(1);
    SocketHelper::sharedSocketHelper()->sendMessage(80, 9, request, Loading::Quick);
}

void PersonBaoshiLayer::onUse(const ResponseData&) {
    if (pending_ < 0)
        return;
    const int row = pending_;
    pending_ = -1;
    if (engine::TableView* view = table_ ? table_->getTableView() : nullptr)
        view->updateCellAtIndex(unsigned(row));
}
