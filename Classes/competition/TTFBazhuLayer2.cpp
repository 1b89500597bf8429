/*
 * Draws the five seat rows and turns a tap on a challenge button into a request. init empties the
 * given list into seats_, one slot per floor, and updateBazhu redraws from those slots and works
 * out ownSeatFloor_ on the way. A tap runs through menuCallback and challenge to sendSeize, with a
 * confirming dialog between when the player already has a seat. The answer arrives in onSeize,
 * which stores the won seat and, when another one was given up, asks for that too and leaves the
 * redraw to onSeat.
 */
#include "competition/TTFBazhuLayer2.h"

#include "competition/LayerBazhuObject.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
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
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

constexpr const char* kSheet = "pve";
// A frame of the sheet: when it is known the sheet was loaded by a screen below the board.
constexpr const char* kSheetMarker = "mui_zhan_bg.png";
constexpr const char* kEmptySeat = "ui/pack/box_bg.png";
const engine::Color3 kCaption(250, 200, 60);
const engine::Color3 kNameColour(255, 255, 0);
// The first seat of a row and the step to the next.
constexpr float kSeatX = -250.f;
constexpr float kSeatStep = 100.f;

// Height of a row relative to the panel's centre: rows 0 to 4 lie at 210, 105, 0, -105 and -210.
float rowY(int row) {
    return 210.f - 105.f * float(row);
}

void showTip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

// Whether every member of the held team holds the seat (a team without members holds nothing).
bool teamHolds(const LayerBazhuObject* seat) {
    const TeamDataObject* team = screenkit::store()->teamdata;
    // With equal counts, finding each member among the holders is enough to show that the two
    // groups match; a larger or smaller team fails here at once.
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

TTFBazhuLayer2* TTFBazhuLayer2::create(XDataArray* seats, int kind) {
    return screenkit::create<TTFBazhuLayer2>(seats, kind);
}

TTFBazhuLayer2::~TTFBazhuLayer2() = default;

// Floor 12 gives 0 and floor 60 gives 4; floors such as 30 or 72 give -1, so callers must test the
// result before indexing seats_.
int TTFBazhuLayer2::seatIndex(int floor) {
    if (floor < kFloorStep || floor > kFloorStep * kSeatFloors || floor % kFloorStep != 0)
        return -1;
    return floor / kFloorStep - 1;
}

const LayerBazhuObject* TTFBazhuLayer2::seat(int floor) const {
    const int index = seatIndex(floor);
    return index < 0 ? nullptr : seats_[index].get();
}

// Replaces what the slot held, so a pointer got earlier from seat() for that floor is dead
// afterwards. An entry for another floor is destroyed on return. The argument must not be null.
void TTFBazhuLayer2::setSeat(std::unique_ptr<LayerBazhuObject> seat) {
    const int index = seatIndex(seat->layer);
    if (index < 0) {
        engine::log("TTFBazhuLayer2: no overlord seat on floor %d", seat->layer);
        return;
    }
    seats_[index] = std::move(seat);
}

bool TTFBazhuLayer2::init(XDataArray* seats, int kind) {
    // The list is taken over whatever happens next.
    if (seats) {
        while (seats->count() > 0) {
            XDataObject* object = seats->objectAtIndex(0);
            // The entry leaves the list undeleted, because ownership passes to the unique_ptr
            // below or, for an object of another type, to the delete.
            seats->removeObjectAtIndex(0, false);
            auto* entry = dynamic_cast<LayerBazhuObject*>(object);
            if (!entry) {
                delete object;
                continue;
            }
            setSeat(std::unique_ptr<LayerBazhuObject>(entry));
        }
        delete seats;
    }
    if (!engine::Layer::init())
        return false;
    kind_ = kind;
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    // This must be asked before the sheet is loaded, as the marker would be found afterwards in
    // either case. The answer decides whether onExit may unload the sheet or has to leave it to
    // the screen below.
    loadedSheet_ = engine::FrameAtlas::shared().frameNamed(kSheetMarker) == nullptr;
    if (loadedSheet_)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);

    const engine::Director& director = engine::Director::shared();
    const engine::Size size = director.visibleSize();
    const Point origin = director.visibleOrigin();
    GameHelper* helper = GameHelper::sharedGameHelper();
    auto forward = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* board = dynamic_cast<TTFBazhuLayer2*>(target))
            board->menuCallback(sender);
    };

    engine::Node* panel = engine::Node::create();
    panel->setPosition(screenkit::visibleCentre());
    addChild(panel, 0);
    helper->addTitleLayerBgWithTitle(panel, "通,天,峰", Point(0.f, 13.f), 1.f, -1, 0);
    screenkit::sprite(panel, "com_bottom_bg.png", Point(0.f, 0.f));
    helper->AddSpriteFrameMenu("com_btn_back_n.png", "com_btn_back_s.png", kMenuPriority, this, this, forward,
                               Point(origin.x + size.width - 60.f, origin.y + 90.f), kBackTag, kBackTag, 1);
    for (int row = 0; row < kSeatFloors; ++row) {
        const float y = rowY(row);
        if (row < kSeatFloors - 1)
            screenkit::sprite(panel, "com_line_short.png", Point(0.f, y - 60.f), 0, 2.2f);
        screenkit::label(panel, texts::format("TTFBazhuLayer2_1", {floorOfRow(row)}), Point(-380.f, y),
                         {32.f, kCaption});
        screenkit::sprite(panel, "mui_zhan_bg.png", Point(180.f, y), 0, 1.5f);
        // Button tags count down the rows while floors fall: row 0 gets tag 110 and
        // floorOfChallengeTag(110) is 1380 - 1320 = 60, row 4 gets 114 and floor 12. Changing the
        // first tag breaks that formula.
        if (kind_ == kWithChallenge)
            helper->AddTextMenu(texts::get("TTFBazhuLayer2_2"), kMenuPriority, panel, this, forward, 400,
                                int(y), kFirstChallengeTag + row, kFirstChallengeTag + row);
    }
    replies_.on(240, 2, this, &TTFBazhuLayer2::onSeize);
    replies_.on(240, 6, this, &TTFBazhuLayer2::onSeat);
    // Needs kind_ and seats_ in place, and gives ownSeatFloor_ its first real value before a
    // button can be pressed.
    updateBazhu();
    return true;
}

void TTFBazhuLayer2::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->hideCloseBtn(true);
}

void TTFBazhuLayer2::onExit() {
    replies_.exit();
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->hideCloseBtn(false);
    // Unloads only what init loaded itself; the flag is cleared so that a second exit does not
    // remove the sheet again.
    if (loadedSheet_) {
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
        loadedSheet_ = false;
    }
    engine::Layer::onExit();
}

// Claims each touch it is offered, and with swallowing switched on the layers below the board do
// not get it.
bool TTFBazhuLayer2::onTouchBegan(engine::Touch*) {
    return true;
}

// Throws the old row node away and builds a new one, so no head survives from an earlier state.
// The captions and buttons stay, since they hang on the panel made in init.
void TTFBazhuLayer2::updateBazhu() {
    removeChildByTag(kRowsTag);
    auto* rows = engine::Node::create();
    rows->setPosition(screenkit::visibleCentre());
    rows->setTag(kRowsTag);
    addChild(rows, 2);
    ownSeatFloor_ = 0;
    const std::int64_t self = screenkit::role()->rid;
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    for (int row = 0; row < kSeatFloors; ++row) {
        const float y = rowY(row);
        const LayerBazhuObject* entry = seat(floorOfRow(row));
        const int holders = entry ? entry->roleBazhuList->count() : 0;
        for (int j = 0; j < kSeatsPerRow; ++j) {
            const Point at(kSeatX + kSeatStep * float(j), y);
            // Places past the holder count, and the whole row when the floor has no seat entry,
            // fall through to the empty box.
            const auto* holder = j < holders ? recordlists::at<RoleBazhuObject>(entry->roleBazhuList, j) : nullptr;
            if (!holder) {
                if (engine::Sprite* box = engine::Sprite::createFromFile(kEmptySeat)) {
                    box->setPosition(at);
                    box->setScale(0.9f);
                    rows->addChild(box, 2);
                }
                continue;
            }
            // Rows run from floor 60 down, so if two stored seats list the player, the lower floor
            // wins. That is why a seat given up has to be refreshed before redrawing.
            if (holder->id == self)
                ownSeatFloor_ = entry->layer;
            char frame[64];
            std::snprintf(frame, sizeof frame, "friend_head_%d_%d.png", holder->job, holder->sex);
            engine::Node* head = screenkit::sprite(rows, frame, at, 2, 0.9f);
            // A missing head picture is replaced by an empty node, so the holder's name still has
            // a parent and a place.
            if (!head) {
                head = engine::Node::create();
                head->setPosition(at);
                head->setScale(0.9f);
                rows->addChild(head, 2);
            }
            if (StrokeLabel* name = StrokeLabel::create(holder->name, screenkit::kDefaultFont, 24.f, 1.8f,
                                                        engine::Color3(0, 0, 0))) {
                name->setPosition(head->contentSize().width / 2.f, 13.f);
                name->setColor(kNameColour);
                head->addChild(name, 1);
            }
        }
        if (holders > 0)
            screenkit::label(rows, std::to_string(entry->strength), Point(yinni ? 200.f : 160.f, y), {40.f, kCaption});
    }
}

// Buttons and dialogs share this entry, so their tags must not overlap: 100 goes back, 110 to 114
// challenge, and 132 to 180 confirm.
void TTFBazhuLayer2::menuCallback(engine::Node* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kBackTag) {
        // The board may be destroyed by this call, so nothing may touch it afterwards.
        removeFromParent();
        return;
    }
    if (kind_ != kWithChallenge)
        return;
    if (tag >= kFirstChallengeTag && tag < kFirstChallengeTag + kSeatFloors) {
        challenge(floorOfChallengeTag(tag));
        return;
    }
    // The confirmation of a challenge that gives up the own seat: its tag is the floor plus 120.
    const int floor = tag - 120;
    if (seatIndex(floor) >= 0)
        sendSeize(floor);
}

void TTFBazhuLayer2::challenge(int floor) {
    // Reaching the floor is enough: with progress 36 the seats of 12, 24 and 36 can be challenged,
    // but not 48.
    if (screenkit::store()->roleBattleObject->tongTianCurLayer < floor) {
        showTip(texts::get("TTFBazhuLayer2_3"));
        return;
    }
    if (teamHolds(seat(floor))) {
        showTip(texts::get("TTFBazhuLayer2_4"));
        return;
    }
    // The dialog carries the wanted floor in its tag, for example 156 for floor 36, and
    // menuCallback takes the 120 off again. Nothing is sent until it is confirmed.
    if (ownSeatFloor_ != 0) {
        if (YesNoDialog* dialog = YesNoDialog::create(texts::format("TTFBazhuLayer2_5", {ownSeatFloor_}),
                                                      texts::get("TTFBazhuLayer2_6"), texts::get("TTFBazhuLayer2_7"),
                                                      this, YesNoDialog::action(&TTFBazhuLayer2::menuCallback),
                                                      nullptr)) {
            dialog->setTag(floor + 120);
            dialog->show();
        }
        return;
    }
    sendSeize(floor);
}

void TTFBazhuLayer2::sendSeize(int floor) {
    game::MTower::Msg_240_2 request;
    request.set_layer(floor);
    request.set_replace(1);
    SocketHelper::sharedSocketHelper()->sendMessage(240, 2, request, Loading::Quick);
}

void TTFBazhuLayer2::onSeize(const game::MTower::Msg_240_2_& reply) {
    if (reply.issuccess() != 1)
        return;
    setSeat(std::make_unique<LayerBazhuObject>(reply.layerbazhu()));
    // ownSeatFloor_ still names the old seat here. With seat 24 held and 36 won, slot 36 is
    // already new but slot 24 still lists the player, so the redraw waits for the reply about 24.
    if (ownSeatFloor_ != 0 && ownSeatFloor_ != reply.layerbazhu().layer()) {
        askedSeatFloor_ = ownSeatFloor_;
        game::MTower::Msg_240_6 request;
        request.set_layer(ownSeatFloor_);
        SocketHelper::sharedSocketHelper()->sendMessage(240, 6, request, Loading::Quick);
        return;
    }
    updateBazhu();
}

void TTFBazhuLayer2::onSeat(const game::MTower::Msg_240_6_& reply) {
    // A seat entry with layer 0 does not name its floor, so the floor beside it in the reply is
    // used instead.
    const int floor = reply.layerbazhu().layer() != 0 ? reply.layerbazhu().layer() : reply.layer();
    // Zero means that no request is open. Other replies of this kind, such as those the fight
    // scene asks for, end here.
    if (askedSeatFloor_ == 0 || floor != askedSeatFloor_) {
        engine::log("TTFBazhuLayer2: the seat of floor %d was not asked for here", floor);
        return;
    }
    askedSeatFloor_ = 0;
    auto seat = std::make_unique<LayerBazhuObject>(reply.layerbazhu());
    // setSeat picks the slot by this field and would drop a seat whose layer is still 0.
    seat->layer = floor;
    setSeat(std::move(seat));
    updateBazhu();
}
