/*
 * Shows a list of sample mails beside a detail area for one of them. The helpers in mailpages
 * build the widgets and give them tags, and later updates look the widgets up by tag instead of
 * keeping pointers. Touching a row records its index and can refill the detail area, while the
 * action buttons read that index when tapped. The entries must be filled before the table loads,
 * since the table takes its row count and row contents from them.
 */
#include "social/MailLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include <string>

namespace mailpages {

// Returns null when the parent, the label or the button itself is missing, and adds nothing to the
// parent in that case. onTap must hold a callable, because the handler calls it unchecked.
engine::NineSliceButton* button(engine::Node* parent, const std::string& text, float x, float y, int tag,
                                std::function<void(engine::Node* sender)> onTap) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, screenkit::kDefaultFont, 30.f);
    if (!parent || !label)
        return nullptr;
    label->setColor(engine::Color3(255, 255, 255));
    engine::NineSliceSprite* normal = engine::NineSliceSprite::create("ui/func/friends/friend_search_normal.png");
    engine::NineSliceButton* made = engine::NineSliceButton::create(label, normal);
    if (!made)
        return nullptr;
    // The pressed picture is optional: without it the button is still made, only with no separate
    // background for the highlighted state.
    if (engine::NineSliceSprite* pressed = engine::NineSliceSprite::create("ui/func/friends/friend_search_press.png")) {
        pressed->setPreferredSize(engine::Size(100.f, 50.f));
        made->setBackgroundForState(pressed, engine::ControlState::Highlighted);
    }
    // Keeps the background from following the title's size, so the buttons stay 100 x 50 whatever
    // the length of their text.
    made->setAdjustsBackgroundToTitle(false);
    made->setPreferredSize(engine::Size(100.f, 50.f));
    made->setTouchPriority(kButtonPriority);
    made->setTag(tag);
    made->setPosition(x, y);
    // The closure holds its own copy of onTap, so the caller's function object need not outlive
    // this call. The event is dropped, as the handler is registered for one kind only.
    made->addHandler(engine::kControlTouchUpInside,
                     [onTap](engine::Control* sender, engine::ControlEvent) { onTap(sender); });
    parent->addChild(made, 1);
    return made;
}

// Only the table decides the result. A missing background or rich text is skipped, and after a
// null return the background may already be on the page.
engine::TableView* buildPage(engine::Layer* page, engine::TableViewDataSource* source,
                             engine::TableViewDelegate* delegate) {
    if (engine::Sprite* background = engine::Sprite::createFromFile("ui/com/com_layer_bg.png")) {
        background->setPosition(0.f, 6.f);
        page->addChild(background);
    }
    engine::TableView* table =
        screenkit::topDownTable(page, source, delegate, {kRowWidth, 560.f}, kTablePriority, {-500.f, -280.f});
    if (!table)
        return nullptr;
    // The starting text is a placeholder. showDetails finds this node by kContentTag and replaces
    // the text.
    if (XColorText* content = XColorText::create("ssssssbhbhhasdgjugjugjj", 30, 450)) {
        content->setAnchorPoint({0.f, 0.f});
        content->setPosition(250.f, 180.f);
        page->addChild(content, 1, kContentTag);
    }
    return table;
}

// The parent must not be null. A null return means that no label was made and nothing was added.
engine::SystemFontLabel* cornerLabel(engine::Node* parent, const std::string& text, const engine::Point& at, float size,
                                     int tag) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, screenkit::kDefaultFont, size);
    if (!label)
        return nullptr;
    label->setAnchorPoint({0.f, 0.f});
    label->setPosition(at);
    parent->addChild(label, 1, tag);
    return label;
}

// The sprite's position is taken as its centre, so half the size is subtracted to get the corner:
// a 500 x 120 picture at (265, 70) covers x 15 to 515 and y 10 to 130. A missing cell or
// background counts as no hit, but the table itself must not be null.
bool touchOnBackground(engine::TableView* table, engine::TableCell* cell) {
    auto* background = cell ? dynamic_cast<engine::Sprite*>(cell->childByTag(kRowBackgroundTag)) : nullptr;
    if (!background)
        return false;
    const engine::Size size = background->contentSize();
    const engine::Point at = background->position();
    return engine::Rect(at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height)
        .containsPoint(table->touchPointInCell());
}

// The index is appended as text, not added: for i = 3 the money "10000000000" becomes
// "100000000003". Each node is looked up on its own, so a page that lacks one still gets the
// others filled.
void showDetails(engine::Node* page, const Entry& entry, int i) {
    const std::string suffix = std::to_string(i);
    if (auto* content = dynamic_cast<XColorText*>(page->childByTag(kContentTag)))
        content->setColorText(entry.content + suffix);
    if (auto* goods = dynamic_cast<engine::Sprite*>(page->childByTag(kGoodsTag))) {
        // The new sprite only lends its frame. The node on the page keeps its place, tag and
        // order, and if the picture cannot be made it goes on showing the previous item.
        if (engine::Sprite* picture = engine::Sprite::createFromFile(entry.goods))
            goods->showFrame(picture->shownFrame());
    }
    if (auto* money = dynamic_cast<engine::SystemFontLabel*>(page->childByTag(kMoneyTag)))
        money->setString(entry.money + suffix);
}

} // namespace mailpages

MailLayer* MailLayer::create(int kind) {
    return screenkit::create<MailLayer>(kind);
}

bool MailLayer::init(int kind) {
    engine::log("type:%d", kind);
    if (!engine::Layer::init())
        return false;
    // Only time, event and name are set; content, goods and money keep the defaults of Entry, so
    // the samples differ on screen by their index alone.
    for (int i = 0; i < kSampleMails; ++i) {
        mailpages::Entry entry;
        entry.time = "01-02-21:30";
        entry.event = texts::get("MailLayer_1");
        entry.name = texts::get("MailLayer_2");
        entries_.push_back(entry);
    }
    // The layer is parent, data source and delegate at once. Without a table init fails, so after
    // a successful init table_ is not null.
    table_ = mailpages::buildPage(this, this, this);
    if (!table_)
        return false;
    mailpages::cornerLabel(this, texts::get("MailLayer_3"), {20.f, 240.f}, 25.f, mailpages::kSenderTag);
    if (engine::Sprite* frame = engine::Sprite::createFromFile("ui/pack/box_bg.png")) {
        frame->setPosition(70.f, -150.f);
        addChild(frame, 1);
    }
    if (engine::Sprite* goods = engine::Sprite::createFromFile("ui/pack/10521.png")) {
        goods->setPosition(70.f, -150.f);
        // Placed at the same point as the frame but one z higher, so the item is drawn inside its
        // box. The tag lets showDetails swap the picture.
        addChild(goods, 2, mailpages::kGoodsTag);
    }
    if (engine::Sprite* ingot = engine::Sprite::createFromFile("ui/com/icon_yuanbao.png")) {
        ingot->setPosition(190.f, -150.f);
        addChild(ingot, 1);
    }
    mailpages::cornerLabel(this, "10000000", {210.f, -165.f}, 25.f, mailpages::kMoneyTag);
    // The x values are 112 apart, which leaves a gap of 12 between buttons 100 wide.
    const struct {
        const char* key;
        float x;
        int tag;
    } buttons[] = {{"MailLayer_4", 60.f, kClaimTag},
                   {"MailLayer_5", 172.f, kReturnTag},
                   {"MailLayer_6", 284.f, kReplyTag},
                   {"MailLayer_7", 396.f, kFourthTag}};
    // The closure captures only the layer, not b, which is gone once init returns. ButtonSelector
    // learns which button was tapped from the sender's tag.
    for (const auto& b : buttons)
        mailpages::button(this, texts::get(b.key), b.x, -250.f, b.tag,
                          [this](engine::Node* sender) { ButtonSelector(sender, engine::kControlTouchUpInside); });
    table_->reloadData();
    // Fills the detail area with row 0, in agreement with the initial value of selected_.
    if (!entries_.empty())
        updateValues(0);
    return true;
}

// An index outside the list leaves the detail area as it is. The sender line is set here because
// its text is formatted from the name and the index, while showDetails fills the parts shared by
// the mail pages.
void MailLayer::updateValues(int i) {
    if (i < 0 || i >= int(entries_.size()))
        return;
    const mailpages::Entry& entry = entries_[std::size_t(i)];
    if (auto* sender = dynamic_cast<engine::SystemFontLabel*>(childByTag(mailpages::kSenderTag)))
        sender->setString(texts::format("MailLayer_10", {entry.name, i}));
    mailpages::showDetails(this, entry, i);
}

// The sender's tag alone decides; the event argument is ignored, and an unknown tag does nothing.
void MailLayer::ButtonSelector(engine::Node* sender, unsigned) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kClaimTag:
        engine::log("领取%d", selected_);
        break;
    case kReturnTag:
        engine::log("退回%d", selected_);
        break;
    case kReplyTag:
        engine::log("回复%d", selected_);
        break;
    case kFourthTag:
        engine::log("成长%d", selected_);
        break;
    default:
        break;
    }
}

// A touch anywhere on a cell makes its row the one the buttons log. The detail area follows only
// when the touch lands on the row's background picture.
void MailLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!cell)
        return;
    selected_ = int(cell->index());
    if (mailpages::touchOnBackground(table, cell))
        updateValues(selected_);
}

engine::Size MailLayer::cellSizeForTable(engine::TableView*) {
    return {mailpages::kRowWidth, mailpages::kRowHeight};
}

unsigned MailLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(entries_.size());
}

// Makes a new cell for each request. An index past the end yields an empty cell, not null, so the
// caller always has something to place.
engine::TableCell* MailLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    if (index >= entries_.size())
        return cell;
    const mailpages::Entry& entry = entries_[index];
    if (engine::Sprite* background = engine::Sprite::createFromFile(mailpages::kRowBackground)) {
        // Half the row height of 140 puts the picture in the vertical middle. touchOnBackground
        // finds it by this tag and reads its position and size, so the touch area moves with it.
        background->setPosition(265.f, 70.f);
        cell->addChild(background, 0, mailpages::kRowBackgroundTag);
    }
    mailpages::cornerLabel(cell, texts::format("MailLayer_9", {entry.time}), {70.f, 95.f}, 20.f, 3);
    mailpages::cornerLabel(cell, entry.event, {70.f, 25.f}, 25.f, 4);
    return cell;
}
