/*
 * Shows players received in the 50/13 reply as a two-column table and offers one button under it.
 * Entering the layer sends 50/13; onRecommended rebuilds players_ from the reply, reloads the
 * table and lets zeroDeal choose the button for the new list. The table callbacks read players_ by
 * position, so the list must change before the reload. Pressing the button comes back through
 * menuCallBack, which tells the two buttons apart by tag and closes the window in both cases.
 */
#include "social/FriendsOnekeyAdd.h"

#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/FriendObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "world/QuestServices.h"
#include "world/TaskManager.h"
#include "world/TutorialLayer.h"

#include "friend.pb.h"

#include <string>

namespace {

// Shared by the bottom button and the guide's hand pointer, so the pointer lands on the button.
constexpr float kBottomY = -220.f;

// Returns null when no label could be made, and sets the tag only on a real one.
engine::SystemFontLabel* rowLabel(engine::Node* cell, const std::string& text, const engine::Point& at, int tag,
                                  bool leftAnchored = false) {
    screenkit::LabelStyle style;
    style.size = 32.f;
    if (leftAnchored)
        style.anchor = screenkit::kLeft;
    engine::SystemFontLabel* label = screenkit::label(cell, text, at, style);
    if (label)
        label->setTag(tag);
    return label;
}

} // namespace

FriendsOnekeyAdd* FriendsOnekeyAdd::create() {
    return screenkit::create<FriendsOnekeyAdd>();
}

FriendsOnekeyAdd::FriendsOnekeyAdd() = default;
FriendsOnekeyAdd::~FriendsOnekeyAdd() = default;

bool FriendsOnekeyAdd::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    GameHelper::sharedGameHelper()->addTitleLayerBgWithTitle(this, "添,加,好,友", {0.f, 13.f}, 1.f, 0, 0);
    engine::Sprite* background = screenkit::frameOrBlank("com_bottom_bg.png");
    background->setPosition(0.f, 0.f);
    addChild(background, 0, kBackgroundTag);
    // Failing here when there is no table lets onRecommended and zeroDeal use table_ without a
    // check.
    table_ = screenkit::topDownTable(this, this, this, {kRowWidth, 420.f}, kTablePriority, {-500.f, -160.f});
    if (!table_)
        return false;
    replies_.on(50, 13, this, &FriendsOnekeyAdd::onRecommended);
    return true;
}

void FriendsOnekeyAdd::onEnter() {
    engine::Layer::onEnter();
    // Listening starts before the request goes out, so the handler registered in init is ready for
    // the reply.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(50, 13, Loading::Quick);
}

void FriendsOnekeyAdd::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The hand pointer is added only when the guide step applies to this entry.
    if (!screenkit::guideStepOnEnter(this))
        return;
    if (engine::Node* pointer = SceneManager::sharedSceneManager()->createHandPointNode(0)) {
        pointer->setPosition(0.f, kBottomY);
        addChild(pointer, kHandZ);
        hand_.reset(pointer);
    }
}

void FriendsOnekeyAdd::onExit() {
    replies_.exit();
    // During the tutorial on the city map, leaving this window brings back the guide layer and its
    // pointer, if a guide layer exists.
    if (screenkit::store()->isTutorial && QuestServices::mapKind() == QuestServices::kCityMap) {
        if (TutorialLayer* guide = TutorialLayer::current()) {
            guide->pointToButton(0, 0);
            guide->showPointNode();
            guide->setVisible(true);
        }
    }
    TaskManager::sharedTask()->startAutoTask();
    engine::Layer::onExit();
}

// Each reply replaces the whole list rather than adding to it, so a repeated reply cannot show a
// player twice.
void FriendsOnekeyAdd::onRecommended(const game::GFriend::Msg_50_13_& reply) {
    players_.clear();
    for (const game::MFriendData& data : reply.friendlist())
        players_.push_back(std::make_unique<FriendObject>(data));
    table_->reloadData();
    zeroDeal();
}

// Can be called again for each new list: both possible buttons are removed first, so at most one
// is on screen whichever kind was there before.
void FriendsOnekeyAdd::zeroDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    removeChildByTag(kAddTag, true);
    removeChildByTag(kCloseTag, true);
    engine::Node* background = childByTag(kBackgroundTag);
    // The empty-list picture and note are children of the background, so clearing its children
    // removes them when players arrive.
    if (background)
        background->removeAllChildren();
    const auto handler = GameHelper::menuHandler(&FriendsOnekeyAdd::menuCallBack);
    if (!players_.empty()) {
        // Undoes the touch block that an earlier empty list may have left on the table.
        table_->setReceivesTouches(true);
        // The tag is used twice later: removeChildByTag finds the old button by it, and
        // menuCallBack switches on it.
        helper->AddTextMenu(texts::get("FriOnekeyAdd_3"), kButtonPriority, this, this, handler, 0, int(kBottomY),
                            kAddTag, kAddTag);
        return;
    }
    table_->setReceivesTouches(false);
    if (background) {
        const engine::Size size = background->contentSize();
        screenkit::sprite(background, "com_lost.png", {size.width / 2.f - 200.f, size.height / 2.f});
        screenkit::LabelStyle note;
        note.size = 32.f;
        screenkit::label(background, texts::get("FriOnekeyAdd_1"), {size.width / 2.f, size.height / 2.f}, note);
    }
    helper->AddTextMenu(texts::get("FriOnekeyAdd_2"), kButtonPriority, this, this, handler, 0, int(kBottomY), kCloseTag,
                        kCloseTag);
}

void FriendsOnekeyAdd::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kAddTag: {
        // Puts the rid of every listed player into one request, including those on rows not
        // scrolled into view. It is built before the window is closed, while players_ is certainly
        // still there.
        game::GFriend::Msg_50_14 request;
        for (const auto& player : players_)
            request.add_rid(player->rid);
        SocketHelper::sharedSocketHelper()->sendMessage(50, 14, request, Loading::None);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        break;
    }
    case kCloseTag:
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        break;
    default:
        break;
    }
}

engine::Size FriendsOnekeyAdd::cellSizeForTable(engine::TableView*) {
    return {kRowWidth, kRowHeight};
}

unsigned FriendsOnekeyAdd::numberOfCellsInTableView(engine::TableView*) {
    // Rounds up so that an odd last player gets a row: 5 players give (5 + 1) / 2 = 3 rows, and an
    // empty list gives 1 / 2 = 0.
    return unsigned((players_.size() + 1) / 2);
}

engine::TableCell* FriendsOnekeyAdd::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    for (int half = 0; half < 2; ++half) {
        // Row 2 covers positions 4 and 5. With 5 players position 5 is out of range, so the right
        // half of that row stays empty.
        const std::size_t position = 2 * std::size_t(index) + std::size_t(half);
        if (position < players_.size())
            cellItem(cell, *players_[position], half);
    }
    return cell;
}

// Draws one player into half of a row. Both halves use the same offsets from x0, so the background
// centre is at 265 on the left and 470 + 265 = 735 on the right. The tags differ per half because
// both players share one cell.
void FriendsOnekeyAdd::cellItem(engine::TableCell* cell, const FriendObject& player, int half) {
    const bool left = half == 0;
    const float x0 = left ? 0.f : 470.f;
    if (engine::Sprite* background = screenkit::sprite(cell, "tableview_cell_bg_n.png", {x0 + 265.f, 70.f}))
        background->setTag(left ? kLeftBackgroundTag : kRightBackgroundTag);
    // The file name is built from job and sex, for example friend_head_2_1.png for job 2 and sex
    // 1. A combination without a picture leaves the head out and the rest of the half is still
    // drawn.
    const std::string head =
        "ui/func/friends/friend_head_" + std::to_string(player.job) + "_" + std::to_string(player.sex) + ".png";
    if (engine::Sprite* picture = engine::Sprite::createFromFile(head)) {
        picture->setPosition(x0 + 110.f, 70.f);
        // Greyed unless online (1), as every friend page draws its players.
        if (player.online != 1)
            picture->setColor(engine::Color3(100, 100, 100));
        cell->addChild(picture, 1, left ? kLeftHeadTag : kRightHeadTag);
    }
    rowLabel(cell, player.name, {x0 + 260.f, 100.f}, left ? 102 : 105);
    GameHelper::sharedGameHelper()->addBMLabel(cell, "Lv", {x0 + 380.f, 98.f}, 0.8f, left ? 203 : 204);
    rowLabel(cell, std::to_string(player.level), {x0 + 410.f, 100.f}, left ? 201 : 202, true);
    rowLabel(cell, std::to_string(player.strength), {x0 + 260.f, 40.f}, left ? 103 : 106);
    if (left) {
        if (engine::Sprite* icon = engine::Sprite::createFromFile("ui/func/friends/friend_attack.png")) {
            icon->setPosition(x0 + 190.f, 40.f);
            cell->addChild(icon, 1);
        }
    } else if (engine::Sprite* icon = screenkit::sprite(cell, "zhanli.png", {x0 + 190.f, 40.f})) {
        icon->setTag(110);
    }
}
