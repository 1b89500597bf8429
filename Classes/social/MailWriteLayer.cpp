/*
 * Builds a mail form beside a list of friends and keeps the form in step with the picked row. The
 * friends' names are copied into entries_ before the table is loaded, because the table calls back
 * into this object for its row count and cells. A touch on a row goes through tableCellTouched to
 * updateValues, which finds the form's labels by tag and rewrites them. Taps on the slot, the two
 * toggles and the send button meet in ButtonSelector, which tells them apart by the sender's tag.
 */
#include "social/MailWriteLayer.h"

#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SwitchControl.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/FriendObject.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <string>

namespace {

// Returns null and adds nothing when the file yields no sprite, so a missing picture leaves a gap
// and the rest of the page still builds.
engine::Sprite* pictureAt(engine::Node* parent, const char* file, const engine::Point& at, int z = 1, int tag = -1) {
    engine::Sprite* picture = engine::Sprite::createFromFile(file);
    if (!picture)
        return nullptr;
    picture->setPosition(at);
    parent->addChild(picture, z, tag);
    return picture;
}

// Follows the same null rule as pictureAt. The z order is fixed at 1, which keeps row text above
// the row background added at 0.
engine::SystemFontLabel* fontLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                                   const engine::Point& at, int tag) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, font, size);
    if (!label)
        return nullptr;
    label->setPosition(at);
    parent->addChild(label, 1, tag);
    return label;
}

// A toggle of the two switch pictures (index 0 "on", index 1 "off").
engine::ToggleMenuItem* makeKindToggle(int tag, float x, engine::ToggleMenuItem::Callback onTap) {
    engine::ImageMenuItem* on = engine::ImageMenuItem::create("ui/func/mail/switch-on.png");
    engine::ImageMenuItem* off = engine::ImageMenuItem::create("ui/func/mail/switch-off.png");
    std::vector<engine::MenuItem*> items;
    // A picture that fails to load is replaced by a plain MenuItem, so the list keeps two entries
    // and the indexes 0 and 1 stay valid for setSelectedIndex.
    for (engine::MenuItem* item : {static_cast<engine::MenuItem*>(on), static_cast<engine::MenuItem*>(off)})
        items.push_back(item ? item : engine::MenuItem::create());
    engine::ToggleMenuItem* toggle = engine::ToggleMenuItem::create(items, std::move(onTap));
    if (!toggle)
        return nullptr;
    // The tag is what ButtonSelector switches on. The y is 0 because the parent menu sets the
    // height: with the menu at x 70, a toggle at x 250 lands at 320 on the layer.
    toggle->setTag(tag);
    toggle->setPosition(x, 0.f);
    return toggle;
}

} // namespace

MailWriteLayer* MailWriteLayer::create() {
    return screenkit::create<MailWriteLayer>();
}

bool MailWriteLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Without a friend list entries_ stays empty: the page still opens, with no rows and with the
    // labels keeping their first texts.
    if (XDataArray* friends = screenkit::store()->friendsList) {
        for (int i = 0; i < friends->count(); ++i) {
            // Records of another type are skipped, so a row number is an index into entries_ and
            // not into friendsList. With a friend, a foreign object and a friend, the last one
            // becomes row 1.
            auto* record = dynamic_cast<FriendObject*>(friends->objectAtIndex(i));
            if (!record)
                continue;
            mailpages::Entry entry;
            entry.name = record->name;
            entries_.push_back(entry);
        }
    }
    // A page without its table is refused here, which lets the code further down use table_
    // without a check.
    table_ = mailpages::buildPage(this, this, this);
    if (!table_)
        return false;
    mailpages::cornerLabel(this, "发件人:     系统", {20.f, 240.f}, 25.f, mailpages::kSenderTag);

    // One handler serves the item slot and both toggles. ButtonSelector ignores its second
    // argument, so the 0 carries no meaning.
    auto onTap = [this](engine::MenuItem* sender) { ButtonSelector(sender, 0); };
    engine::Menu* slotMenu = engine::Menu::create();
    slotMenu->setTouchPriority(20);
    slotMenu->setPosition(70.f, -100.f);
    addChild(slotMenu, 1);
    if (engine::ImageMenuItem* slot = engine::ImageMenuItem::create("ui/pack/box_bg.png", "", "", onTap)) {
        slot->setTag(kItemSlotTag);
        slotMenu->addChild(slot);
    }
    // Lies at the same place as the slot menu, with z 2 against the menu's 1, so the goods picture
    // is drawn over the slot's box.
    pictureAt(this, "ui/pack/10521.png", {70.f, -100.f}, 2, mailpages::kGoodsTag);

    engine::Sprite* mask = engine::Sprite::createFromFile("ui/func/mail/switch-mask.png");
    engine::Sprite* onSprite = engine::Sprite::createFromFile("ui/func/mail/switch-on.png");
    engine::Sprite* offSprite = engine::Sprite::createFromFile("ui/func/mail/switch-off.png");
    engine::Sprite* thumb = engine::Sprite::createFromFile("ui/func/mail/switch-thumb.png");
    engine::SystemFontLabel* silver = engine::SystemFontLabel::create("银两", "Arial-BoldMT", 16.f);
    engine::SystemFontLabel* ingots = engine::SystemFontLabel::create("元宝", "Arial-BoldMT", 16.f);
    if (engine::SwitchControl* currency =
            engine::SwitchControl::create(mask, onSprite, offSprite, thumb, silver, ingots)) {
        currency->setPosition(190.f, -100.f);
        addChild(currency, 1);
    }
    mailpages::cornerLabel(this, "10000000", {230.f, -115.f}, 25.f, mailpages::kMoneyTag);

    engine::Menu* kinds = engine::Menu::create();
    kinds->setTouchPriority(24);
    kinds->setPosition(70.f, -180.f);
    addChild(kinds, 1);
    // Either toggle may come back null; the loop below then leaves it out of the menu, and
    // ButtonSelector checks both pointers again.
    ordinary_ = makeKindToggle(kOrdinaryTag, 0.f, onTap);
    paid_ = makeKindToggle(kPaidTag, 250.f, onTap);
    for (engine::ToggleMenuItem* toggle : {ordinary_, paid_})
        if (toggle)
            kinds->addChild(toggle);
    mailpages::cornerLabel(this, "普通邮件", {100.f, -190.f}, 20.f);
    mailpages::cornerLabel(this, "付费邮件", {350.f, -190.f}, 20.f);
    mailpages::cornerLabel(this, "邮费:  1000", {0.f, -250.f}, 30.f, kPostageTag);
    mailpages::button(this, "发送", 396.f, -250.f, kSendTag,
                      [this](engine::Node* sender) { ButtonSelector(sender, 0); });

    // Has to follow the filling of entries_, which the row callbacks read. The first friend is
    // shown last, once the sender and postage labels exist, since updateValues passes over a label
    // it can't find.
    table_->reloadData();
    if (!entries_.empty())
        updateValues(0);
    return true;
}

// An index outside entries_ leaves the form as it was: with three friends, 0 to 2 are accepted.
// Each label is looked up by tag and cast, so one that is absent or of another type is skipped
// while the others are still updated.
void MailWriteLayer::updateValues(int i) {
    if (i < 0 || i >= int(entries_.size()))
        return;
    const mailpages::Entry& entry = entries_[std::size_t(i)];
    if (auto* sender = dynamic_cast<engine::SystemFontLabel*>(childByTag(mailpages::kSenderTag)))
        sender->setString("发件人:   " + entry.name);
    mailpages::showDetails(this, entry, i);
    const std::string postage = "邮费:   " + entry.mailmoney + std::to_string(i);
    engine::log("%s", postage.c_str());
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kPostageTag)))
        label->setString(postage);
}

void MailWriteLayer::ButtonSelector(engine::Node* sender, unsigned) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kSendTag:
        engine::log("发送%d", selected_);
        break;
    case kItemSlotTag:
        engine::log("物品%d", selected_);
        break;
    case kOrdinaryTag:
    case kPaidTag: {
        // The two kinds are one choice: the touched one shows its second picture, the other its first.
        const bool paid = sender->tag() == kPaidTag;
        // Both indexes are set outright and not flipped, so tapping the chosen kind again keeps
        // the pair as it is. A tap on the paid toggle gives ordinary_ 0 and paid_ 1; a tap on the
        // ordinary one gives 1 and 0.
        if (ordinary_)
            ordinary_->setSelectedIndex(paid ? 0 : 1);
        if (paid_)
            paid_->setSelectedIndex(paid ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

void MailWriteLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!cell)
        return;
    // selected_ takes the row even when the touch misses the row background, while the form is
    // refilled on a hit alone. The log lines of the slot and the send button print this number.
    selected_ = int(cell->index());
    if (mailpages::touchOnBackground(table, cell))
        updateValues(selected_);
}

engine::Size MailWriteLayer::cellSizeForTable(engine::TableView*) {
    return {mailpages::kRowWidth, mailpages::kRowHeight};
}

unsigned MailWriteLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(entries_.size());
}

// Makes a new cell on each call instead of reusing one. An index past the entries gives an empty
// cell rather than null.
engine::TableCell* MailWriteLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    if (index >= entries_.size())
        return cell;
    pictureAt(cell, mailpages::kRowBackground, {265.f, 70.f}, 0, mailpages::kRowBackgroundTag);
    pictureAt(cell, "ui/func/friends/friend_head.png", {110.f, 70.f}, 1, kHeadTag);
    fontLabel(cell, entries_[index].name, "Marker Felt", 30.f, {260.f, 100.f}, kNameTag);
    fontLabel(cell, "100000", "Marker Felt", 30.f, {260.f, 40.f}, 203);
    pictureAt(cell, "ui/func/friends/friend_attack.png", {190.f, 40.f});
    pictureAt(cell, "ui/func/friends/friend_icon.png", {470.f, 120.f});
    return cell;
}
