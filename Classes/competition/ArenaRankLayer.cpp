/*
 * Shows a ranking list page by page on the left and the chosen player's card on the right, for
 * both the local and the cross-server arena. The entries are copied in at creation and don't
 * change; update() picks the current page's indices into pageEntries_, and the table callbacks and
 * the challenge go through those indices. selected_ is a row of the current page, so it is reset
 * before the page changes. In the local mode a row can also send a paid challenge, after which the
 * list closes itself.
 */
#include "competition/ArenaRankLayer.h"

#include "compete.pb.h"
#include "competition/KuaFuRoleInfoLayer.h"
#include "competition/RoleInfoLayer.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"

#include <algorithm>
#include <cstdlib>

namespace {

using engine::Point;
constexpr const char* kSheet = "rank";

// A missing key reads as an empty string, which idOf() and the level column then turn into 0.
std::string valueOf(const ArenaRankLayer::Entry& entry, const char* key) {
    const auto found = entry.find(key);
    return found == entry.end() ? std::string() : found->second;
}

long long idOf(const ArenaRankLayer::Entry& entry) {
    return std::strtoll(valueOf(entry, "id").c_str(), nullptr, 10);
}

engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& text, const Point& at) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, screenkit::kDefaultFont, 28.f);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Looks exactly two levels down, since the helper's buttons sit inside menu nodes and not directly
// on the layer. Gives null if the layer is absent or no menu has an item with that tag.
engine::MenuItem* itemIn(engine::Node* layer, int tag) {
    if (!layer)
        return nullptr;
    for (engine::Node* menu : layer->children())
        if (auto* item = dynamic_cast<engine::MenuItem*>(menu->childByTag(tag)))
            return item;
    return nullptr;
}

} // namespace

ArenaRankLayer* ArenaRankLayer::create(const Entries& entries) {
    return create(entries, false);
}

ArenaRankLayer* ArenaRankLayer::create(const Entries& entries, bool crossServer) {
    return screenkit::create<ArenaRankLayer>(entries, crossServer);
}

// The mode and the entries must be stored before update(0), which reads both, and OnUIDeal() must
// run before it because update() uses table_ and ownRank_.
bool ArenaRankLayer::init(const Entries& entries, bool crossServer) {
    if (!engine::Layer::init())
        return false;
    crossServer_ = crossServer;
    entries_ = entries;
    setPosition(screenkit::visibleCentre());
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    OnUIDeal();
    update(0);
    return true;
}

// Builds the parts that stay when the page changes. The list half is centred at x = -238 and the
// details half at x = 238, where the cards are placed too.
void ArenaRankLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_layer_bg.png", Point(0.f, 6.f), -2);
    screenkit::sprite(this, "com_left_bg.png", Point(-238.f, 0.f), -1);
    screenkit::sprite(this, "com_title_bg_short.png", Point(-238.f, 244.f));
    helper->addBMLabel(this, texts::get("Arena_26"), Point(-400.f, 245.f), 0.8f);
    helper->addBMLabel(this, texts::get("Arena_27"), Point(-250.f, 245.f), 0.8f);
    table_ =
        screenkit::topDownTable(this, this, this, engine::Size(500.f, 360.f), kTablePriority, Point(-500.f, -135.f), 1);
    ownRank_ = engine::SystemFontLabel::create("0", screenkit::kDefaultFont, 28.f);
    // Anchored at its left edge, so a longer number grows to the right, away from its caption.
    ownRank_->setAnchorPoint(Point(0.f, 0.5f));
    ownRank_->setPosition(-180.f, -160.f);
    addChild(ownRank_);
    helper->addBMLabel(this, texts::get("Arena_28"), Point(-270.f, -160.f), 0.8f);
    screenkit::sprite(this, "com_left_bg.png", Point(238.f, 0.f), -1);
}

void ArenaRankLayer::onEnter() {
    engine::Layer::onEnter();
}

void ArenaRankLayer::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Claims the touch wherever it lands. Together with the swallowing set in init(), this keeps
// touches from layers of lower precedence.
bool ArenaRankLayer::onTouchBegan(engine::Touch*) {
    return true;
}

// Looks the button up afresh each time, because update() throws the paging layer away; a pointer
// kept across a page change would be stale.
engine::MenuItem* ArenaRankLayer::previousButton() const {
    return itemIn(childByTag(kPagingTag), kPreviousTag);
}

engine::MenuItem* ArenaRankLayer::nextButton() const {
    return itemIn(childByTag(kPagingTag), kNextTag);
}

// Shows the given page, counted from 0. Negative values become 0, but there is no upper clamp: a
// page past the end gives an empty table.
void ArenaRankLayer::update(int page) {
    page_ = std::max(0, page);
    const int count = static_cast<int>(entries_.size());
    GameHelper* helper = GameHelper::sharedGameHelper();
    const auto handler = GameHelper::menuHandler(&ArenaRankLayer::menuCallBack);
    removeChildByTag(kPagingTag);
    engine::Layer* paging = engine::Layer::create();
    addChild(paging, 10, kPagingTag);
    if (engine::MenuItem* previous = helper->AddTextMenu(texts::get("GangAwardList_2"), kTablePriority, paging, this,
                                                         handler, -380, -220, kPreviousTag, 0))
        previous->setEnabled(page_ > 0);
    if (engine::MenuItem* next = helper->AddTextMenu(texts::get("GangAwardList_3"), kTablePriority, paging, this,
                                                     handler, -100, -220, kNextTag, 0))
        next->setEnabled(page_ < kLastPage && count >= (page_ + 1) * kRowsPerPage);
    if (engine::Sprite* back = screenkit::sprite(paging, "com_count_bg.png", Point(-240.f, -220.f)))
        back->setScaleX(0.5f);
    addLabel(paging, std::to_string(page_ + 1), Point(-240.f, -220.f));

    pageEntries_.clear();
    // pageEntries_ holds positions in entries_, not copies. If kRowsPerPage were 10, page 2 of 25
    // entries would hold 20 to 24, as the min() cuts the last page short.
    if (count > 0 && count >= page_ * kRowsPerPage)
        for (int i = page_ * kRowsPerPage; i < std::min(count, page_ * kRowsPerPage + kRowsPerPage); ++i)
            pageEntries_.push_back(i);
    table_->reloadData();
    table_->setReceivesTouches(!pageEntries_.empty());
    // The card on the right follows row 0, which agrees with the selected_ = 0 that menuCallBack()
    // sets before it turns the page.
    if (!pageEntries_.empty())
        showDetails(0);

    if (!crossServer_) {
        ownRank_->setString(std::to_string(screenkit::store()->roleBattleObject->competeOrder));
        return;
    }
    // The cross-server rank isn't taken from the store but from the player's place in the whole
    // list: found at index 4, it is 5. If the player isn't listed, place stays 0 and a text
    // replaces the number.
    const long long own = screenkit::store()->mainRoleObject->rid;
    int place = 0;
    for (int i = 0; i < count; ++i)
        if (idOf(entries_[i]) == own)
            place = i + 1;
    ownRank_->setString(place > 0 ? std::to_string(place) : texts::get("Arena_41"));
}

void ArenaRankLayer::showDetails(int row) {
    if (row < 0 || row >= pageCount())
        return;
    // The row is translated through pageEntries_ first. The cross-server panel is built from the
    // entry itself, while the local card needs nothing but the role id.
    const Entry& entry = entries_[pageEntries_[row]];
    if (crossServer_)
        kuaFuRightPlate(entry);
    else
        rightPlate(idOf(entry));
}

void ArenaRankLayer::rightPlate(long long roleId) {
    // The old card goes before the new one is made, so a failed creation leaves the half empty
    // instead of showing the wrong player.
    removeChildByTag(kDetailsTag);
    if (RoleInfoLayer* card = RoleInfoLayer::create(roleId, 2, 1, true)) {
        card->setPosition(238.f, 0.f);
        addChild(card, 20, kDetailsTag);
    }
}

void ArenaRankLayer::kuaFuRightPlate(const Entry& entry) {
    removeChildByTag(kDetailsTag);
    if (KuaFuRoleInfoLayer* panel = KuaFuRoleInfoLayer::create(entry)) {
        panel->setPosition(238.f, 0.f);
        addChild(panel, 20, kDetailsTag);
    }
}

// The first three rows of the first page have their own badges: row 1 on page 0 gives
// rank_btn_2_n.png, and the same row on page 1 gives rank_btn_4_n.png.
std::string ArenaRankLayer::badgeFrame(int row) const {
    const int medal = page_ == 0 && row <= 2 ? row + 1 : 4;
    return "rank_btn_" + std::to_string(medal) + "_n.png";
}

engine::Size ArenaRankLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(500.f, 70.f);
}

unsigned ArenaRankLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(pageEntries_.size());
}

engine::TableCell* ArenaRankLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A recycled cell still carries another row's children, so they are removed before anything is
    // added.
    cell->removeAllChildren();
    const int row = static_cast<int>(index);
    if (row >= pageCount())
        return cell;
    const Entry& entry = entries_[pageEntries_[row]];
    screenkit::sprite(cell, badgeFrame(row), Point(262.f, 32.f));
    // Tagged so that tableCellTouched() can swap the picture in place, without reloading the
    // table.
    if (engine::Sprite* overlay =
            screenkit::sprite(cell, row == selected_ ? "rank_btn_4_s.png" : "rank_btn_4_n.png", Point(262.f, 32.f)))
        overlay->setTag(kOverlayTag);
    // Ranks run on across pages: with 10 rows a page, row 3 of page 2 would be number 24.
    addLabel(cell, std::to_string(page_ * kRowsPerPage + row + 1), Point(100.f, 32.f));
    addLabel(cell, valueOf(entry, "name"), Point(250.f, 32.f));
    addLabel(cell, std::to_string(std::atoi(valueOf(entry, "level").c_str())), Point(400.f, 32.f));
    // Only the local list offers a challenge. The tag carries the row on to menuCallBack(), and
    // the button in the player's own row is disabled.
    if (!crossServer_)
        if (engine::MenuItem* challenge = GameHelper::sharedGameHelper()->AddTextMenu(
                texts::get("Arena_29"), kRowButtonPriority, cell, this,
                GameHelper::menuHandler(&ArenaRankLayer::menuCallBack), 400, 32, kChallengeTag + row, -1, 2))
            challenge->setEnabled(idOf(entry) != screenkit::store()->mainRoleObject->rid);
    return cell;
}

void ArenaRankLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!cell)
        return;
    const int row = static_cast<int>(cell->index());
    if (row < 0 || row >= pageCount())
        return;
    // Touching the selected row again changes nothing, so its card isn't rebuilt. Otherwise the
    // old row gets its badge back first; cellAtIndex() may give null for a row that has no cell at
    // the moment, and such a row is drawn from selected_ when it gets one.
    if (row != selected_) {
        if (engine::TableCell* old = table->cellAtIndex(static_cast<unsigned>(selected_)))
            if (auto* overlay = dynamic_cast<engine::Sprite*>(old->childByTag(kOverlayTag)))
                if (engine::SpriteFrame* frame =
                        TextureHelper::shared()->getSpriteFrameByName(badgeFrame(selected_).c_str()))
                    overlay->showFrame(frame);
        if (auto* overlay = dynamic_cast<engine::Sprite*>(cell->childByTag(kOverlayTag)))
            if (engine::SpriteFrame* frame = TextureHelper::shared()->getSpriteFrameByName("rank_btn_4_s.png"))
                overlay->showFrame(frame);
        showDetails(row);
    }
    // Must come last, since the code above needs the old value to find and restore the previous
    // row.
    selected_ = row;
}

void ArenaRankLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    // Division rounded up: 25 entries at 10 a page would make 3 pages, so page 2 is the last that
    // can be reached.
    const int pages = (static_cast<int>(entries_.size()) + kRowsPerPage - 1) / kRowsPerPage;
    if (tag == kPreviousTag) {
        if (page_ >= 1) {
            // Reset before update(), because the reload draws the highlight from selected_.
            selected_ = 0;
            update(page_ - 1);
        }
    } else if (tag == kNextTag) {
        if (page_ < pages - 1) {
            selected_ = 0;
            update(page_ + 1);
        }
    } else if (!crossServer_ && tag >= kChallengeTag && tag < kChallengeTag + 100) {
        const int price = GameHelper::sharedGameHelper()->getConstantPriceFromID(88);
        if (XYesNoTipDialog* dialog =
                XYesNoTipDialog::createYesNoDialog(texts::format("Arena_30", {price}), this,
                                                   YesNoDialog::action(&ArenaRankLayer::yesNoDialogClicked), 11)) {
            // The dialog takes over the button's tag, which is how yesNoDialogClicked() learns the
            // row.
            dialog->setTag(tag);
            dialog->show();
        }
    }
}

void ArenaRankLayer::yesNoDialogClicked(engine::Node* sender) {
    if (!sender || challengeDone_)
        return;
    // The row counts within the page shown now, so it is checked against that page before being
    // used as an index.
    const int row = sender->tag() - kChallengeTag;
    if (row < 0 || row >= pageCount())
        return;
    // The paid challenge goes once: the list closes behind it.
    challengeDone_ = true;
    game::GCompete::Msg_190_1 request;
    request.set_targetid(idOf(entries_[pageEntries_[row]]));
    request.set_isacctime(1);
    request.set_order(1);
    SocketHelper::sharedSocketHelper()->sendMessage(190, 1, request, Loading::Quick);
    // Lets the owner of the list note the challenge, so that it accepts the fight report. It has
    // to run before the list is removed below.
    if (challengeSent_)
        challengeSent_();
    // Removing the frame takes this list with it and may drop its last reference, so one is held
    // until the method returns.
    [[maybe_unused]] engine::Retained<ArenaRankLayer> keep(this);
    if (engine::Node* frame = parent())
        frame->removeFromParent();
}
