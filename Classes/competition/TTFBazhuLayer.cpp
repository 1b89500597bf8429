/*
 * Shows the overlord seats of the tower on five platforms and lets the player challenge for them.
 * seats_, figures_ and buttons_ are indexed alike by seatIndex; the seats are owned here, while
 * figures and buttons are weak references to nodes the scene holds. A press runs through
 * tiaozhanCallback, possibly a confirming dialog and tiaozhan, to sendSeize. Nothing on the board
 * changes until the 240/2 reply reaches onSeize, which updates the seats and has updateBazhu
 * redraw the floors concerned.
 */
#include "competition/TTFBazhuLayer.h"

#include "competition/LayerBazhuObject.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "records/RecordLists.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBazhuObject.h"
#include "records/TeamDataObject.h"
#include "records/TeamRoleObject.h"
#include "tower.pb.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"
#include "world/BaseRoleDataSource.h"
#include "world/MainRole.h"

namespace {

using engine::Point;

constexpr const char* kSheet = "bazhu_bg";
// The platforms' offsets from the visible origin, seat index 0 (floor 12) to 4 (floor 60).
const Point kPlatformOffsets[TTFBazhuLayer::kSeatFloors] = {Point(-385, -320), Point(270, -115), Point(-355, 20),
                                                            Point(330, 155), Point(-340, 265)};

// Tells whether the player's own team is the one on the seat: both lists must be equally long and
// every member must be among the holders. Two members facing three holders give false, as does
// having no team or an empty one.
bool teamHolds(const LayerBazhuObject* seat) {
    const TeamDataObject* team = screenkit::store()->teamdata;
    if (!seat || !team || team->menberList->count() == 0 || team->menberList->count() != seat->roleBazhuList->count())
        return false;
    for (int i = 0; i < team->menberList->count(); ++i) {
        const auto* member = recordlists::at<TeamRoleObject>(team->menberList, i);
        if (!member || !seat->heldBy(member->rid))
            return false;
    }
    return true;
}

} // namespace

TTFBazhuLayer* TTFBazhuLayer::create(XDataArray* seats, int ownSeatFloor) {
    return screenkit::create<TTFBazhuLayer>(seats, ownSeatFloor);
}

// Defined here, where LayerBazhuObject is a complete type, because destroying the owned seats
// needs its destructor.
TTFBazhuLayer::~TTFBazhuLayer() = default;

// An index outside the five platforms yields the zero point.
Point TTFBazhuLayer::rolePoint(int index) {
    if (index < 0 || index >= kSeatFloors)
        return Point();
    return engine::Director::shared().visibleOrigin() + kPlatformOffsets[index];
}

// Seats exist on each twelfth floor up to 60. Floor 24 gives 24 / 12 - 1 = 1; floor 30 leaves a
// remainder and floor 72 is too high, so both give -1. Callers use the -1 as their range check
// before indexing the arrays.
int TTFBazhuLayer::seatIndex(int floor) {
    if (floor < kFloorStep || floor > kFloorStep * kSeatFloors || floor % kFloorStep != 0)
        return -1;
    return floor / kFloorStep - 1;
}

const LayerBazhuObject* TTFBazhuLayer::seat(int floor) const {
    const int index = seatIndex(floor);
    return index < 0 ? nullptr : seats_[index].get();
}

MainRole* TTFBazhuLayer::figure(int floor, int holder) const {
    const int index = seatIndex(floor);
    if (index < 0 || holder < 0 || holder >= kHolders)
        return nullptr;
    return figures_[index][holder].as<MainRole>();
}

engine::MenuItem* TTFBazhuLayer::challengeButton(int floor) const {
    const int index = seatIndex(floor);
    return index < 0 ? nullptr : buttons_[index].as<engine::MenuItem>();
}

// Takes over the seat list: its entries move into seats_ and the list is deleted, even when the
// base init then fails. The caller must not use it afterwards.
bool TTFBazhuLayer::initWithBazhuList(XDataArray* seats, int ownSeatFloor) {
    if (seats) {
        while (seats->count() > 0) {
            XDataObject* object = seats->objectAtIndex(0);
            // The false argument takes the object out without deleting it, as it is used and owned
            // below.
            seats->removeObjectAtIndex(0, false);
            std::unique_ptr<LayerBazhuObject> entry(dynamic_cast<LayerBazhuObject*>(object));
            // After a failed cast the unique_ptr is empty and does not own the object, so it is
            // deleted by hand.
            if (!entry) {
                delete object;
                continue;
            }
            const int index = seatIndex(entry->layer);
            if (index < 0) {
                engine::log("TTFBazhuLayer: no overlord seat on floor %d", entry->layer);
                // The rejected entry is freed by its unique_ptr as the loop goes on.
                continue;
            }
            // If two entries name the same floor, the later one replaces and frees the earlier.
            seats_[index] = std::move(entry);
        }
        delete seats;
    }
    if (!engine::Layer::init())
        return false;
    ownSeatFloor_ = ownSeatFloor;
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);

    const engine::Director& director = engine::Director::shared();
    const engine::Size size = director.visibleSize();
    const Point origin = director.visibleOrigin();
    // Screens narrower than the design width shrink the board in proportion, and wider ones keep
    // 1. At half the design width the factor is 0.5 and the background is drawn at 2 * 0.5 = 1.
    screenScale_ = size.width < float(kDesignWidth) ? size.width / float(kDesignWidth) : 1.f;
    container_ = engine::Node::create();
    container_->setPosition(screenkit::visibleCentre());
    addChild(container_, 0);
    screenkit::sprite(container_, "bazhu_bg.jpg", Point(0.f, 0.f), 0, 2.f * screenScale_);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addHelpButton(this, kHelpId, Point(origin.x + 40.f, origin.y + size.height - 80.f), kMenuPriority, 10);
    // The seats, container_ and screenScale_ must be set by now, since updateBazhu places its
    // nodes with them.
    showBazhu();
    helper->AddSpriteFrameMenu(
        "com_btn_back_n.png", "com_btn_back_s.png", kMenuPriority, this, this,
        [](engine::Node* target, engine::MenuItem* sender) {
            if (auto* board = dynamic_cast<TTFBazhuLayer*>(target))
                board->closeLayer(sender);
        },
        Point(origin.x + size.width - 60.f, origin.y + 90.f), kBackTag, kBackTag, 100);
    replies_.on(240, 2, this, &TTFBazhuLayer::onSeize);
    return true;
}

void TTFBazhuLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The surrounding full-screen frame hides its close button while this board is shown, and
    // onExit brings it back. Without such a frame the cast gives null and nothing happens.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->hideCloseBtn(true);
}

void TTFBazhuLayer::onExit() {
    replies_.exit();
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->hideCloseBtn(false);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Claiming every touch, together with the swallowing set in init, keeps touches from reaching what
// lies beneath the board.
bool TTFBazhuLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void TTFBazhuLayer::showBazhu() {
    for (int index = 0; index < kSeatFloors; ++index)
        if (seats_[index])
            updateBazhu(seats_[index]->layer);
}

// Redraws one platform from seats_: the old figures and button are removed first, then the present
// holders are added. It can be called repeatedly for the same floor.
void TTFBazhuLayer::updateBazhu(int floor) {
    const int index = seatIndex(floor);
    if (index < 0)
        return;
    for (engine::WeakNodeRef& ref : figures_[index]) {
        if (engine::Node* old = ref.get())
            old->removeFromParent();
        ref.reset();
    }
    // The button sits inside a menu node, so the parent is removed, taking the button along and
    // leaving no empty menu behind.
    if (engine::Node* old = buttons_[index].get())
        if (engine::Node* menu = old->parent())
            menu->removeFromParent();
    buttons_[index].reset();
    const LayerBazhuObject* entry = seats_[index].get();
    // An emptied seat stops here with its nodes already gone, which is how onSeize clears a
    // platform that was given up.
    if (!entry)
        return;
    const Point platform = rolePoint(index);
    for (int i = 0; i < kHolders && i < entry->roleBazhuList->count(); ++i) {
        const auto* holder = recordlists::at<RoleBazhuObject>(entry->roleBazhuList, i);
        if (!holder)
            continue;
        MainRole* role = MainRole::create(holder->job, holder->sex, holder->name.c_str(), 0, 0, 0, 0);
        if (!role)
            continue;
        // Only the height follows screenScale_; x keeps its full offset. With a visible origin of
        // 0 and a factor of 0.5, seat index 1 stands at y -115 * 0.5 = -57.5.
        role->setPosition(Point(platform.x + holderOffset(i), platform.y * screenScale_));
        container_->addChild(role, 1);
        role->setDirection(Direction(6));
        role->playAnimation();
        // Stored under the position in the holder list, so a skipped holder leaves its own slot
        // empty and does not shift the others.
        figures_[index][i].reset(role);
    }
    // Only floors strictly below the player's current one can be challenged: at floor 24 the seat
    // on 12 has a button and the one on 24 has none.
    if (floor < screenkit::store()->roleBattleObject->tongTianCurLayer) {
        // The button carries the floor as its tag, and tiaozhanCallback reads it back from there.
        engine::MenuItem* button = GameHelper::sharedGameHelper()->AddTextMenu(
            texts::get("TTFBazhuLayer_1"), kMenuPriority, container_, this,
            [](engine::Node* target, engine::MenuItem* sender) {
                if (auto* board = dynamic_cast<TTFBazhuLayer*>(target))
                    board->tiaozhanCallback(sender);
            },
            int(platform.x - 190.f), int(platform.y * screenScale_), floor, floor);
        buttons_[index].reset(button);
    }
}

// Ends in one of three ways: a hint when the team already holds the seat, a question when the
// player has a seat on some floor, or the request at once.
void TTFBazhuLayer::tiaozhanCallback(engine::Node* sender) {
    if (!sender)
        return;
    const int floor = sender->tag();
    if (seatIndex(floor) < 0)
        return;
    if (teamHolds(seat(floor))) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("TTFBazhuLayer_2"));
        return;
    }
    if (ownSeatFloor_ != 0) {
        if (YesNoDialog* dialog = YesNoDialog::create(texts::format("TTFBazhuLayer_3", {ownSeatFloor_}),
                                                      texts::get("TTFBazhuLayer_4"), texts::get("TTFBazhuLayer_4"),
                                                      this, YesNoDialog::action(&TTFBazhuLayer::tiaozhan),
                                                      YesNoDialog::action(&TTFBazhuLayer::closeDialog))) {
            // The floor travels as the dialog's tag, because tiaozhan gets only a node and takes
            // the floor from its tag.
            dialog->setTag(floor);
            dialog->show();
        }
        return;
    }
    sendSeize(floor);
}

void TTFBazhuLayer::tiaozhan(engine::Node* sender) {
    if (sender && seatIndex(sender->tag()) >= 0)
        sendSeize(sender->tag());
}

void TTFBazhuLayer::sendSeize(int floor) {
    game::MTower::Msg_240_2 request;
    request.set_layer(floor);
    request.set_replace(1);
    SocketHelper::sharedSocketHelper()->sendMessage(240, 2, request, Loading::Quick);
}

void TTFBazhuLayer::closeLayer(engine::Node*) {
    removeFromParent();
}

void TTFBazhuLayer::onSeize(const game::MTower::Msg_240_2_& reply) {
    // An unsuccessful attempt leaves the seats, the own floor and the figures as they were.
    if (reply.issuccess() != 1)
        return;
    const int won = reply.layerbazhu().layer();
    const int index = seatIndex(won);
    if (index < 0) {
        engine::log("TTFBazhuLayer: no overlord seat on floor %d", won);
        return;
    }
    seats_[index] = std::make_unique<LayerBazhuObject>(reply.layerbazhu());
    // This plain pointer refers into seats_ and is valid only until that seat is replaced or
    // reset.
    lastWon_ = seats_[index].get();
    const int left = ownSeatFloor_;
    ownSeatFloor_ = won;
    // Winning a new seat gives up the old one: going from floor 12 to 36 empties index 0 and
    // redraws it, then floor 36 is drawn. With no earlier seat the floor is 0 and seatIndex
    // rejects it; winning the same floor again must not clear the entry just stored.
    if (left != won && seatIndex(left) >= 0) {
        seats_[seatIndex(left)].reset();
        updateBazhu(left);
    }
    updateBazhu(won);
}
