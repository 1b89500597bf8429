/*
 * Shows the blessings received from friends, with the list on the left and the selected one's
 * text, rewards and two answer buttons on the right. The shared store owns the list; selected_ is
 * a position in it, and Update brings that position back into range before redrawing both sides. A
 * button press sends 50/10 and notes the blessing in pending_, and the reply is matched against
 * that note, not against the selection, which may have moved meanwhile. The matching blessing is
 * then taken from the store, and the window closes when none is left.
 */
#include "social/FriendsBlessingLayer.h"

#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/FriendsBlessObject.h"
#include "records/GlobalDataHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include "friend.pb.h"

#include <algorithm>
#include <string>

namespace {

XDataArray* blessings() {
    return screenkit::store()->friendsBlessArray;
}

// Returns null and adds nothing when the picture cannot be loaded, so a caller that hangs children
// on the result must test it.
engine::Sprite* pictureAt(engine::Node* parent, const char* file, const engine::Point& at, int z = 1) {
    engine::Sprite* picture = engine::Sprite::createFromFile(file);
    if (!picture)
        return nullptr;
    picture->setPosition(at);
    parent->addChild(picture, z);
    return picture;
}

} // namespace

FriendsBlessingLayer* FriendsBlessingLayer::create() {
    return screenkit::create<FriendsBlessingLayer>();
}

int FriendsBlessingLayer::count() {
    XDataArray* list = blessings();
    return list ? list->count() : 0;
}

// Reads the store on each call. A null result covers a missing list, a position out of range and
// an entry of another type, so callers need this one test.
FriendsBlessObject* FriendsBlessingLayer::blessingAt(int position) {
    if (position < 0 || position >= count())
        return nullptr;
    return dynamic_cast<FriendsBlessObject*>(blessings()->objectAtIndex(position));
}

bool FriendsBlessingLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    selected_ = 0;
    screenkit::sprite(this, "com_layer_bg.png", {0.f, 6.f});
    leftPanel_ = screenkit::frameOrBlank("com_left_bg.png");
    leftPanel_->setPosition(-screenkit::kPanelOffset, 0.f);
    addChild(leftPanel_);
    table_ =
        SliderTableViewNode::create(this, {kRowWidth, 520.f}, kPriority, 1, this, kSliderTableViewDirectionVertical);
    if (!table_)
        return false;
    table_->setPosition(15.f, 10.f);
    table_->setSliderOffset({14.f, 0.f});
    leftPanel_->addChild(table_);
    replies_.on(50, 11, this, &FriendsBlessingLayer::onNewBlessings);
    // A refused answer clears pending_, which lets the player press again; the blessing itself
    // stays in the list.
    replies_.on(50, 10, this, &FriendsBlessingLayer::onAnswered)
        .whenRefused("FriendsBlessingLayer: the blessing answer was refused", [this] { pending_ = Answer(); });
    Update();
    return true;
}

void FriendsBlessingLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void FriendsBlessingLayer::onExit() {
    replies_.exit();
    // The tip row's blessing tip follows what is left.
    GlobalHandlerViews::shared().updateTipsUI();
    engine::Layer::onExit();
}

void FriendsBlessingLayer::Update() {
    const int blessingCount = count();
    // With 4 blessings left, a selection of 4 becomes 3. With none left it becomes 0, for which
    // blessingAt returns null.
    if (selected_ >= blessingCount)
        selected_ = std::max(0, blessingCount - 1);
    engine::TableView* view = table_->getTableView();
    view->reloadData();
    // The selected row about the middle of the view, within the list's range.
    if (blessingCount > 0)
        view->setContentOffset(view->clampedOffset({0.f, 260.f - kRowHeight * float(blessingCount - 1 - selected_)}),
                               false);
    // This relies on selected_ having been brought into range above.
    RightPlate();
    removeChildByTag(kEmptyTag, true);
    // The layer is added even when there are blessings, and then stays without children. Removing
    // it by tag at each update clears the old note in one step.
    engine::Layer* empty = engine::Layer::create();
    addChild(empty, 1, kEmptyTag);
    const bool hasBlessings = blessingCount > 0;
    view->setReceivesTouches(hasBlessings);
    table_->setSliderVisiable(hasBlessings);
    if (hasBlessings)
        return;
    screenkit::sprite(empty, "com_lost.png", {-350.f, 0.f});
    screenkit::LabelStyle note;
    note.size = 32.f;
    screenkit::label(empty, texts::get("FriBless_8"), {-200.f, 0.f}, note);
}

// The panel is thrown away and built anew for each selection, so nothing may be kept in it or
// point into it between calls. Without a selected blessing the rewards and buttons are still
// drawn, and menuCallBack ignores the press.
void FriendsBlessingLayer::RightPlate() {
    removeChildByTag(kPanelTag, true);
    engine::Sprite* panel = screenkit::frameOrBlank("com_left_bg.png");
    panel->setPosition(screenkit::kPanelOffset, 0.f);
    addChild(panel, 1, kPanelTag);
    const engine::Size size = panel->contentSize();
    const float x = size.width / 2.f;

    if (FriendsBlessObject* blessing = blessingAt(selected_)) {
        // The friend's name is the player's own text: escaped before it enters the mark-up.
        const std::string name = RichTextHelper::escapeText(blessing->name);
        // A blessing that carries a gift is described by its blessLevel. Any other names the level
        // and both outcomes: the plain exp and the exp times kGiftFactor, the same product
        // onAnswered reports for a paid answer.
        const std::string text =
            blessing->blessGift != 0
                ? texts::format("FriBless_1", {name, blessing->blessLevel})
                : texts::format("FriBless_2", {name, blessing->level, static_cast<long long>(blessing->exp),
                                               static_cast<long long>(blessing->exp * kGiftFactor)});
        if (XColorText* rich = XColorText::create(text, 28, 420)) {
            rich->setPosition(x, size.height - 80.f);
            panel->addChild(rich, 1);
        }
    } else if (XColorText* none = XColorText::create(texts::get("FriBless_3"), 28, 420)) {
        none->setPosition(x, size.height - 50.f);
        panel->addChild(none, 1);
    }

    screenkit::LabelStyle caption;
    caption.colour = engine::Color3(255, 255, 0);
    caption.anchor = screenkit::kLeft;
    screenkit::label(panel, texts::get("FriBless_4"), {x - 180.f, 350.f}, caption);

    // The reward box lies under the price and the buttons drawn after it.
    if (engine::Sprite* box = pictureAt(panel, "ui/func/friends/friendsbless_bg.png", {x, 210.f}, 0)) {
        // The two rewards sit at x 90 and 215 inside the box; they are its children, so they move
        // with it.
        for (int i = 0; i < 2; ++i) {
            if (XItemView* item = XItemView::create(kRewardItems[i], -1)) {
                item->setPosition(90.f + 125.f * float(i), 60.f);
                box->addChild(item, 1);
                item->TouchToShowInfo(this, kPriority, kBaseTipLeft);
            }
        }
        pictureAt(box, "ui/com/box_bg.png", {340.f, 60.f});
    }

    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(panel, texts::get("FriBless_5"), {x, 270.f}, 0.8f);
    pictureAt(panel, "ui/com/icon_yuanbao.png", {x + 80.f, 270.f});
    if (engine::SystemFontLabel* price = screenkit::label(panel, std::to_string(kGiftPrice), {x + 110.f, 270.f}))
        price->setScale(0.6f);

    // Both buttons share one handler, and the tag given to each tells the paid answer from the
    // plain one.
    const auto handler = GameHelper::menuHandler(&FriendsBlessingLayer::menuCallBack);
    helper->AddTextMenu(texts::get("FriBless_5"), kPriority, panel, this, handler, 120, 50, kGiftTag, kGiftTag);
    helper->AddTextMenu(texts::get("FriBless_6"), kPriority, panel, this, handler, 345, 50, kPlainTag, kPlainTag);
}

void FriendsBlessingLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || (sender->tag() != kGiftTag && sender->tag() != kPlainTag))
        return;
    // The blessing is looked up at the moment of the press, since a push may have changed the list
    // after the panel was drawn.
    FriendsBlessObject* blessing = blessingAt(selected_);
    if (!blessing)
        return;
    // One answer at a time: a second press before the reply would pay the gift twice.
    if (pending_.waiting) {
        engine::log("FriendsBlessingLayer: an answer waits for its reply, the press is ignored");
        return;
    }
    const bool gift = sender->tag() == kGiftTag;
    game::GFriend::Msg_50_10 request;
    request.set_rid(blessing->rid);
    request.set_level(blessing->level);
    request.set_gift(gift ? 1 : 0);
    SocketHelper::sharedSocketHelper()->sendMessage(50, 10, request, Loading::Quick);
    pending_.waiting = true;
    // The values are copied, not the pointer, because the list can change before the reply comes.
    // Role id and level find the blessing again, and exp and gift give the amount for the tip.
    pending_.rid = blessing->rid;
    pending_.level = blessing->level;
    pending_.exp = blessing->exp;
    pending_.gift = gift;
}

void FriendsBlessingLayer::onNewBlessings(const ResponseData&) {
    // The global handler has appended the new blessings before the window hears of the push.
    Update();
}

void FriendsBlessingLayer::onAnswered(const ResponseData&) {
    if (!pending_.waiting) {
        engine::log("FriendsBlessingLayer: a blessing answer came that this window did not send");
        return;
    }
    // The note is copied and cleared before anything else, so the window takes the next answer
    // even if the blessing is no longer in the list.
    const Answer answered = pending_;
    pending_ = Answer();
    // The amount comes from the exp saved at the press: an exp of 100 is shown as 100 for a plain
    // answer and as 100 times kGiftFactor for a gift.
    const long long gained = answered.gift ? answered.exp * kGiftFactor : answered.exp;
    SceneManager::sharedSceneManager()->showQuickTip(texts::format("FriBless_7", {gained}));
    for (int i = 0; i < count(); ++i) {
        FriendsBlessObject* blessing = blessingAt(i);
        // One friend can have several blessings, say for levels 20 and 21, so the role id alone is
        // not enough to pick the answered one.
        if (!blessing || blessing->rid != answered.rid || blessing->level != answered.level)
            continue;
        // Later entries move down by one, so the loop must end after the removal. With selected_
        // at 3, removing entry 1 makes it 2. Removing entry 3 itself leaves 3, which is now the
        // following blessing, or is pulled back by Update if it was the last.
        blessings()->removeObjectAtIndex(i, true);
        // The selection stays on its blessing when an earlier one left.
        if (i < selected_)
            --selected_;
        break;
    }
    Update();
    // Closing comes last, after the redraw, so nothing in this method uses the window afterwards.
    if (count() == 0)
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
}

engine::Size FriendsBlessingLayer::cellSizeForTable(engine::TableView*) {
    return {kRowWidth, kRowHeight};
}

unsigned FriendsBlessingLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(count());
}

engine::TableCell* FriendsBlessingLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    FriendsBlessObject* blessing = blessingAt(int(index));
    if (!blessing)
        return cell;
    screenkit::sprite(cell, "tableview_cell_bg_n.png", {219.f, 61.f});
    screenkit::LabelStyle style;
    style.size = 32.f;
    style.anchor = screenkit::kLeft;
    // A blessing with a gift has its name and level in a colour of its own.
    if (blessing->blessGift != 0)
        style.colour = engine::Color3(222, 69, 199);
    // This is a plain label, not mark-up, so the name goes in without the escaping RightPlate
    // needs.
    screenkit::label(cell, blessing->name, {20.f, 61.f}, style);
    screenkit::label(cell, "Lv" + std::to_string(blessing->level), {280.f, 61.f}, style);
    // Cells are created anew as the table asks for them, so the mark is put back here from
    // selected_.
    if (int(index) == selected_)
        if (engine::Sprite* highlight = screenkit::sprite(cell, "tableview_cell_bg2_s.png", {219.f, 61.f}))
            highlight->setTag(kHighlightTag);
    return cell;
}

void FriendsBlessingLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    // Touching the row already selected does nothing, which avoids a second highlight on it and a
    // needless rebuild of the panel.
    if (!cell || int(cell->index()) == selected_ || !blessingAt(int(cell->index())))
        return;
    // The old row may have no cell at the moment, hence the test; when it is drawn again it gets
    // no mark, as selected_ has moved on.
    if (engine::TableCell* old = table->cellAtIndex(unsigned(selected_)))
        old->removeChildByTag(kHighlightTag, true);
    if (engine::Sprite* highlight = screenkit::sprite(cell, "tableview_cell_bg2_s.png", {219.f, 61.f}))
        highlight->setTag(kHighlightTag);
    // selected_ changes after the old cell was looked up with it and before RightPlate reads it;
    // moving this line either way would clear the wrong row or show the previous blessing.
    selected_ = int(cell->index());
    RightPlate();
}
