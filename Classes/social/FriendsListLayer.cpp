/*
 * Draws players two to a table row and runs the friend list on top of those row helpers. Update
 * turns the global friends list into an ordered list of role ids, the table callbacks map a row
 * and half to a position in it, and friendAt looks the record up again each time it is needed.
 * Because row count, cells and button tags all come from the ids, a rebuild of the ids has to be
 * followed by a table reload and zeroDeal. A fight button sends 50/21, and the 70/8 report that
 * follows changes the scene while a request is outstanding.
 */
#include "social/FriendsListLayer.h"

#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "social/FriendsOperateLayer.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/XNameLabel.h"

#include "friend.pb.h"
#include "scene.pb.h"

#include <string>

namespace friendrows {

// Adding one before halving rounds up: 5 players give (5 + 1) / 2 = 3 rows, 4 give 2. Zero or a
// negative count gives no rows.
int rowsFor(int players) {
    return players > 0 ? (players + 1) / 2 : 0;
}

int positionAt(int row, int half, int players, int firstRows) {
    if (row < firstRows || (half != 0 && half != 1))
        return -1;
    // With one leading row, row 3 and half 1 give 2 * (3 - 1) + 1 = 5. That is a player when there
    // are 6, but with 5 the half is empty and the result is -1.
    const int position = 2 * (row - firstRows) + half;
    return position < players ? position : -1;
}

// The boundary belongs to the right half: x = 470 gives 1. Nothing is clamped, so a point beyond
// either edge still yields a half, and the caller has to check that a player is there.
int halfAt(float x) {
    return x < kRightHalfX ? 0 : 1;
}

SliderTableViewNode* addTable(engine::Layer* page, engine::TableViewDataSource* source,
                              engine::TableViewDelegate* delegate, int touchPriority, float sliderOffsetX) {
    SliderTableViewNode* table = SliderTableViewNode::create(source, {kRowWidth, 520.f}, touchPriority, 1, delegate,
                                                             kSliderTableViewDirectionVertical);
    if (!table)
        return nullptr;
    table->setPosition(-500.f, -262.f);
    table->setSliderOffset({sliderOffsetX, 0.f});
    page->addChild(table);
    return table;
}

engine::Sprite* drawBackground(engine::TableCell* cell, int half, bool selected) {
    const float x0 = half == 0 ? 0.f : kRightHalfX;
    engine::Sprite* background =
        screenkit::sprite(cell, selected ? "tableview_cell_bg_s.png" : "tableview_cell_bg_n.png",
                          {x0 + 265.f, 70.f});
    // highlight and touchesBackground find the sprite again by this tag, so a half drawn without
    // it can be neither recoloured nor hit.
    if (background)
        background->setTag(half == 0 ? kLeftBackgroundTag : kRightBackgroundTag);
    return background;
}

void drawNameAndPower(engine::TableCell* cell, int half, const std::string& name, int magicStatus, int strength) {
    const float x0 = half == 0 ? 0.f : kRightHalfX;
    XNameLabel* label = XNameLabel::create(name, 0, magicStatus, 32);
    label->setPosition(x0 + 260.f, 100.f);
    cell->addChild(label);
    screenkit::sprite(cell, "mui_zhan_bg.png", {x0 + 290.f, 40.f});
    // The character map starts at '0' with glyphs 20 by 26, so the power is passed as its decimal
    // digits.
    if (engine::CharMapLabel* power =
            engine::CharMapLabel::create(std::to_string(strength), "fonts/zl_num_small.png", 20, 26, '0')) {
        power->setAnchorPoint({0.f, 0.5f});
        power->setPosition(x0 + 230.f, 40.f);
        cell->addChild(power);
    }
}

bool touchesBackground(engine::TableView* table, engine::TableCell* cell, int half) {
    auto* background =
        dynamic_cast<engine::Sprite*>(cell->childByTag(half == 0 ? kLeftBackgroundTag : kRightBackgroundTag));
    if (!background)
        return false;
    const engine::Size size = background->contentSize();
    const engine::Point at = background->position();
    // The sprite's position is taken as its centre, so half the size is subtracted to get the
    // rectangle's corner. The touch point must be in the same cell coordinates.
    return engine::Rect(at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height)
        .containsPoint(table->touchPointInCell());
}

void drawPlayer(engine::TableCell* cell, const FriendObject& player, int half, bool selected, bool onlineCaption,
                bool knownLooksOnly) {
    const float x0 = half == 0 ? 0.f : friendrows::kRightHalfX;
    drawBackground(cell, half, selected);
    const bool knownLooks = player.job >= 1 && player.job <= 3 && (player.sex == 1 || player.sex == 2);
    // Without knownLooksOnly this is true for any class and sex, and a picture is attempted
    // whatever the values. With it, class 4 or sex 0 leaves out both head and caption.
    const bool looks = !knownLooksOnly || knownLooks;
    const std::string head =
        "ui/func/friends/friend_head_" + std::to_string(player.job) + "_" + std::to_string(player.sex) + ".png";
    // A head file that cannot be loaded leaves the head out, and the rest of the half is still
    // drawn.
    engine::Sprite* picture = looks ? engine::Sprite::createFromFile(head) : nullptr;
    if (picture) {
        picture->setPosition(x0 + 110.f, 70.f);
        // Any online value other than 1 counts as offline and greys the head, matching the split
        // made in FriendsListLayer::Update.
        if (player.online != 1)
            picture->setColor(engine::Color3(100, 100, 100));
        cell->addChild(picture);
    }
    if (looks && onlineCaption && player.online == 1) {
        screenkit::LabelStyle green;
        green.size = 28.f;
        green.colour = engine::Color3(0, 255, 0);
        screenkit::label(cell, texts::get("GangMember_7"), {x0 + 440.f, 40.f}, green);
    }
    drawNameAndPower(cell, half, player.name, player.magicStatus, player.strength);
    if (GameHelper::sharedGameHelper()->getFriendType(player.rid) == 1)
        screenkit::picture(cell, "ui/func/friends/friend_icon1.png", {x0 + 450.f, 97.f});
}

// Works in two steps that can be used apart: a null cell or a negative half only clears, and rows
// = 0 skips the clearing and only marks. tableCellTouched uses both forms. It changes pictures on
// existing cells without a reload, so the selection must also be stored for cells drawn later.
void highlight(engine::TableView* table, int rows, engine::TableCell* cell, int half, int leftTag, int rightTag) {
    for (int row = 0; row < rows; ++row) {
        engine::TableCell* shown = table->cellAtIndex(unsigned(row));
        // The table may have no cell for a row at the moment; such a row has nothing to reset.
        if (!shown)
            continue;
        for (int tag : {leftTag, rightTag})
            if (auto* background = dynamic_cast<engine::Sprite*>(shown->childByTag(tag)))
                if (engine::SpriteFrame* frame = screenkit::frameNamed("tableview_cell_bg_n.png"))
                    background->showFrame(frame);
    }
    if (!cell || half < 0)
        return;
    if (auto* background =
            dynamic_cast<engine::Sprite*>(cell->childByTag(half == 0 ? leftTag : rightTag)))
        if (engine::SpriteFrame* frame = screenkit::frameNamed("tableview_cell_bg_s.png"))
            background->showFrame(frame);
}

void openCard(engine::Node* page, FriendObject* player, int half, int z) {
    if (!page || !player)
        return;
    // The card goes on the side away from the touched player, so that player's half of the row is
    // not the one it is placed over.
    const tBaseTipPosition side = half == 0 ? kBaseTipRight : kBaseTipLeft;
    BaseTipLayer* frame = BaseTipLayer::create(kCardFramePriority, side, true);
    if (!frame)
        return;
    if (FriendsOperateLayer* card = FriendsOperateLayer::create(player, side))
        frame->addSubLayer(card);
    page->addChild(frame, z);
}

engine::NineSliceButton* nineSliceButton(const std::string& text, float fontSize, const char* normal,
                                         const char* pressed, const engine::Size& size, int touchPriority, int tag,
                                         std::function<void(engine::Node* sender)> onClick) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, screenkit::kDefaultFont, fontSize);
    if (!label)
        return nullptr;
    // Without its picture the button is its label alone, and still answers.
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(normal);
    if (!background)
        engine::log("friend screens: no button picture %s", normal);
    label->setColor(engine::Color3(255, 255, 255));
    engine::NineSliceButton* button = engine::NineSliceButton::create(label, background);
    if (!button)
        return nullptr;
    // The held picture is optional: if it cannot be loaded, the button is still made and keeps its
    // normal look when pressed.
    if (engine::NineSliceSprite* held = engine::NineSliceSprite::create(pressed)) {
        held->setPreferredSize(size);
        button->setBackgroundForState(held, engine::ControlState::Highlighted);
    }
    button->setAdjustsBackgroundToTitle(false);
    button->setPreferredSize(size);
    button->setTouchPriority(touchPriority);
    button->setTag(tag);
    button->addHandler(engine::kControlTouchUpInside,
                       [onClick](engine::Control* sender, engine::ControlEvent) { onClick(sender); });
    return button;
}

} // namespace friendrows

namespace {

XDataArray* friends() {
    return GlobalDataHelper::sharedGlobalDataHelper()->friendsList;
}

// A linear search that returns the list's own record, not a copy. Callers look it up again by id
// instead of storing the pointer, since the list can change between pushes.
FriendObject* friendWithId(std::int64_t rid) {
    XDataArray* list = friends();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count(); ++i) {
        auto* entry = dynamic_cast<FriendObject*>(list->objectAtIndex(i));
        // Entries of another type come out of the cast as null and are skipped; the first match
        // wins.
        if (entry && entry->rid == rid)
            return entry;
    }
    return nullptr;
}

} // namespace

FriendsListLayer* FriendsListLayer::create() {
    return screenkit::create<FriendsListLayer>();
}

bool FriendsListLayer::init() {
    if (!engine::Layer::init())
        return false;
    engine::Sprite* background = screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f});
    table_ = friendrows::addTable(this, kTablePriority);
    // Failing here lets the other methods use table_ without a null check.
    if (!table_)
        return false;
    // The help button is placed at half the background's size in the background's own coordinates;
    // without a background it hangs on the page itself at (0, 0).
    const engine::Point helpAt = background ? engine::Point(background->contentSize().width / 2.f,
                                                            background->contentSize().height / 2.f)
                                            : engine::Point(0.f, 0.f);
    GameHelper::sharedGameHelper()->addHelpButton(background ? static_cast<engine::Node*>(background) : this, kHelpId,
                                                  helpAt, kButtonPriority, 1);
    replies_.on(50, 8, this, &FriendsListLayer::onFriends);
    replies_.on(70, 8, this, &FriendsListLayer::onBattle);
    // The ids must exist before the reload, which asks for the row count and cells, and before
    // zeroDeal, which tests whether they are empty.
    Update();
    table_->getTableView()->reloadData();
    zeroDeal();
    return true;
}

void FriendsListLayer::onEnter() {
    engine::Layer::onEnter();
    // A fight asked for before the page was left no longer counts, so a late report does not pull
    // the player into a battle.
    fightRequested_ = false;
    replies_.enter();
}

void FriendsListLayer::onExit() {
    fightRequested_ = false;
    replies_.exit();
    engine::Layer::onExit();
}

void FriendsListLayer::Update() {
    ids_.clear();
    std::vector<std::int64_t> offline;
    if (XDataArray* list = friends()) {
        for (int i = 0; i < list->count(); ++i) {
            auto* entry = dynamic_cast<FriendObject*>(list->objectAtIndex(i));
            if (!entry)
                continue;
            if (entry->online == 1)
                ids_.insert(ids_.begin(), entry->rid);
            else
                offline.push_back(entry->rid);
        }
    }
    ids_.insert(ids_.end(), offline.begin(), offline.end());
    rows_ = friendrows::rowsFor(int(ids_.size()));
}

int FriendsListLayer::selected() const {
    // Without a selection the loop does not run. A selected friend who has left the list is not
    // found either, and both cases give -1.
    for (std::size_t i = 0; selectedRid_ && i < ids_.size(); ++i)
        if (ids_[i] == *selectedRid_)
            return int(i);
    return -1;
}

FriendObject* FriendsListLayer::friendAt(int position) const {
    if (position < 0 || position >= int(ids_.size()))
        return nullptr;
    // Can be null even for a valid position, when the friend was removed from the store after the
    // last Update.
    return friendWithId(ids_[position]);
}

void FriendsListLayer::zeroDeal() {
    const bool empty = ids_.empty();
    table_->getTableView()->setReceivesTouches(!empty);
    table_->setSliderVisiable(!empty);
    // The old note goes first, so repeated calls with an empty list never stack a second one.
    removeChildByTag(kEmptyTag, true);
    if (!empty)
        return;
    engine::Node* note = engine::Node::create();
    addChild(note, 1, kEmptyTag);
    screenkit::sprite(note, "com_lost.png", {-150.f, 0.f});
    screenkit::label(note, texts::get("FriList_1"), {0.f, 0.f});
}

void FriendsListLayer::onFriends(const ResponseData&) {
    // The global handler has brought `friendsList` up to date before the page hears of the push.
    Update();
    // Rows and fight button tags are positions in the old ids until this reload redraws them.
    table_->getTableView()->reloadData();
    zeroDeal();
}

engine::Size FriendsListLayer::cellSizeForTable(engine::TableView*) {
    return {friendrows::kRowWidth, friendrows::kRowHeight};
}

unsigned FriendsListLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(rows_);
}

engine::TableCell* FriendsListLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int half = 0; half < 2; ++half) {
        // In a last row with one player the right half gets -1 and stays blank.
        const int position = friendrows::positionAt(int(index), half, int(ids_.size()));
        if (position >= 0)
            cellItem(cell, position, half);
    }
    return cell;
}

void FriendsListLayer::cellItem(engine::TableCell* cell, int position, int half) {
    FriendObject* player = friendAt(position);
    if (!player)
        return;
    // An empty selectedRid_ equals no id, so nothing is drawn selected at first. The online
    // caption is off; it would sit at x 440, where the fight button is drawn at x 450.
    friendrows::drawPlayer(cell, *player, half, selectedRid_ == player->rid, false);
    const float x0 = half == 0 ? 0.f : friendrows::kRightHalfX;
    // The position travels as the button's tag, and friendFightBtn reads it back to find the
    // player.
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu("com_friendsFight_n.png", "com_friendsFight_s.png",
                                                       kButtonPriority, cell, this,
                                                       GameHelper::menuHandler(&FriendsListLayer::friendFightBtn),
                                                       {x0 + 450.f, 37.f}, position, 0);
}

void FriendsListLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    // Clears the highlight in the rows on screen before the new half is marked.
    friendrows::highlight(table, rows_, nullptr, -1);
    const int half = friendrows::halfAt(table->touchPointInCell().x);
    const int position = friendrows::positionAt(int(cell->index()), half, int(ids_.size()));
    if (position < 0 || !friendAt(position))
        return;
    selectedRid_ = ids_[std::size_t(position)];
    // Zero rows, because the clearing has already been done above.
    friendrows::highlight(table, 0, cell, half);
    friendrows::openCard(this, friendAt(position), half, kCardZ);
}

void FriendsListLayer::friendFightBtn(engine::MenuItem* sender) {
    // A missing sender becomes position -1, which friendAt turns into null, so one check covers
    // both a bad sender and a friend who is gone.
    FriendObject* player = friendAt(sender ? sender->tag() : -1);
    if (!player)
        return;
    game::GFriend::Msg_50_21 request;
    request.set_rid(player->rid);
    SocketHelper::sharedSocketHelper()->sendMessage(50, 21, request, Loading::Quick);
    fightRequested_ = true;
}

void FriendsListLayer::onBattle(const game::GScene::Msg_70_8_& report) {
    // Battle reports that this page did not ask for are ignored.
    if (!fightRequested_)
        return;
    // Cleared before the scene change, so one request is used up by one report even if the change
    // fails.
    fightRequested_ = false;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The function layer is removed only once the battle scene has been entered; otherwise the
    // player stays where he was.
    if (scenes->changeToBaFightScene(report))
        scenes->removeFuncLayer();
}
