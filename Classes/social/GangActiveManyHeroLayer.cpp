/*
 * Draws a room of seats from the list seats_ and lets the player take an empty seat or, once
 * seated, pay to have another filled. Entering the page asks for the guild and the room, and
 * leaving it sends 120/33. The replies for the room, a taken seat and a hire each carry the seat
 * list, which seatsFrom copies into seats_ before Update draws the whole seat layer anew. A tap
 * goes through menuCallBack, which chooses between the invitation, the seat request and the hire
 * dialog. When the meeting ends, onOver empties the room.
 */
#include "social/GangActiveManyHeroLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GangArchitectureObject.h"
#include "records/GangRecords.h"
#include "records/RecordLists.h"
#include "records/RoleOneDayObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"

#include "chat.pb.h"

#include <cstdio>

namespace {

using screenkit::store;

constexpr const char* kSheet = "gang_manyhero";
const engine::Color3 kOrange(255, 127, 0);
const engine::Color3 kRed(255, 0, 0);
constexpr float kRowSpacing = 150.f;
constexpr float kColumnSpacing = 150.f;
constexpr float kSeatsTop = 200.f;
constexpr float kHeroHeadWidth = 92.f;

// Seats fill two columns centred on x 0, row by row downwards. Seat 3 is row 1, column 1, so it
// lands at x 150 * 0.5 = 75 and y 200 - 150 = 50.
engine::Point seatPosition(int seat) {
    const int row = seat / 2;
    const int column = seat % 2;
    return engine::Point(kColumnSpacing * (float(column) - 0.5f), kSeatsTop - kRowSpacing * float(row));
}

// Returns null, after logging the path, when the picture cannot be had; Update then draws the seat
// with its name only.
engine::Sprite* heroHead() {
    char path[40];
    std::snprintf(path, sizeof path, "ui/npchead/%d.pvr.gz", GangActiveManyHeroLayer::kHeroHead);
    engine::Sprite* head = TextureHelper::shared()->getSpriteFromFile(path);
    if (!head)
        engine::log("GangActiveManyHeroLayer: no picture %s", path);
    return head;
}

// Read from the store at each call, so a redraw picks up a count that has changed since the page
// was opened.
int meetingsLeft() {
    return store()->roleOneDayObject->familyMeetingCount;
}

} // namespace

bool GangActiveManyHeroLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    const GangArchitectureObject* hall =
        recordlists::findFirst(store()->gangBuildLevelArray, &GangArchitectureObject::id, kHall);
    // Without a hall record the level is taken as 1. It selects the row of rewards that Update
    // shows.
    hallLevel_ = hall ? hall->level : 1;
    // Update indexes seats_ up to kSeats, so the list must have its full length before the first
    // drawing.
    clearSeats();

    screenkit::sprite(this, "com_layer_bg.png", engine::Point(0.f, 0.f), -3);
    engine::Sprite* bottom = screenkit::sprite(this, "com_bottom_bg.png", engine::Point(0.f, -10.f), -2);
    screenkit::sprite(this, "gang_manyhero_bg.png", engine::Point(0.f, 0.f), -1, 2.f);
    screenkit::sprite(this, "com_title_bg_short.png", engine::Point(0.f, 330.f), 1);
    // If the background is missing, a size of 1000 by 600 stands in for it, which puts the help
    // button at (460, 250).
    const engine::Size bottomSize = bottom ? bottom->contentSize() : engine::Size(1000.f, 600.f);
    GameHelper::sharedGameHelper()->addHelpButton(
        this, kHelpId, engine::Point(bottomSize.width / 2.f - 40.f, bottomSize.height / 2.f - 50.f), kButtonPriority,
        3);

    // This is only a notice: the page opens all the same, and Update replaces the reward line with
    // a text.
    if (meetingsLeft() == 0)
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("GangActManyHero_1"));

    replies_.on(120, 2, this, &GangActiveManyHeroLayer::onGuild);
    // A refused room or seat request keeps the seats as they are shown.
    replies_.on(120, 28, this, &GangActiveManyHeroLayer::onRoom).whenRefused("GangActiveManyHeroLayer: the room was refused");
    replies_.on(120, 29, this, &GangActiveManyHeroLayer::onSat).whenRefused("GangActiveManyHeroLayer: the seat was refused");
    // A refusal must also clear hirePending_, or hire would turn down each later attempt on this
    // page.
    replies_.on(120, 31, this, &GangActiveManyHeroLayer::onHired)
        .whenRefused("GangActiveManyHeroLayer: the hire was refused", [this] { hirePending_ = false; });
    replies_.on(120, 32, this, &GangActiveManyHeroLayer::onOver);
    // Shows an empty room at once; the reply to 120/28 redraws it with the real seats.
    Update();
    return true;
}

void GangActiveManyHeroLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    socket->sendMessage(120, 2, Loading::Long);
    socket->sendMessage(120, 28, Loading::Long);
}

void GangActiveManyHeroLayer::onExit() {
    // Listening stops first, so that late answers no longer reach a page that is being taken down.
    replies_.exit();
    SocketHelper::sharedSocketHelper()->sendMessage(120, 33, Loading::None);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Fills the list with fresh records rather than leaving it short, so the other methods can index a
// seat and read its rid without checking for null. The seats show as empty because a fresh record
// is expected to carry the rid kEmptySeat.
void GangActiveManyHeroLayer::clearSeats() {
    seats_.clear();
    for (int seat = 0; seat < kSeats; ++seat)
        seats_.push_back(std::make_unique<GangMemberObject>());
}

bool GangActiveManyHeroLayer::isSeated() const {
    const long long self = screenkit::role()->rid;
    for (const auto& seat : seats_)
        if (seat->rid == self)
            return true;
    return false;
}

// Everything that depends on the seats hangs under one tagged layer, so a redraw drops that layer
// and builds a new one, with no single label or button to update. The first call, from init, finds
// nothing to remove.
void GangActiveManyHeroLayer::Update() {
    removeChildByTag(kSeatLayerTag);
    engine::Layer* layer = engine::Layer::create();
    addChild(layer, 2, kSeatLayerTag);
    const bool seated = isSeated();
    auto onTap = [this](engine::MenuItem* sender) { menuCallBack(sender); };

    std::vector<engine::MenuItem*> buttons;
    int empty = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const GangMemberObject& member = *seats_[std::size_t(seat)];
        const engine::Point at = seatPosition(seat);
        engine::SpriteMenuItem* button = nullptr;
        if (member.rid == kEmptySeat) {
            ++empty;
            // The picture follows the same split as menuCallBack: a seated player sees the call
            // button and gets the hire dialog, anyone else sees the join button and asks for the
            // seat.
            const char* normal = seated ? "gang_manyhero_call_n.png" : "gang_manyhero_join_n.png";
            const char* pressed = seated ? "gang_manyhero_call_s.png" : "gang_manyhero_join_s.png";
            button = engine::SpriteMenuItem::create(screenkit::frameOrBlank(normal), screenkit::frameOrBlank(pressed),
                                                    nullptr, onTap);
        } else {
            button = engine::SpriteMenuItem::create(screenkit::frameOrBlank("gang_manyhero_head.png"), nullptr, nullptr,
                                                    onTap);
            std::string name;
            engine::Sprite* face = nullptr;
            // This rid marks a hired hero and not a player, so the face comes from a fixed picture
            // and the name from the texts instead of the record.
            if (member.rid == kHiredHero) {
                face = heroHead();
                // Scales the head to a width of 92, so a picture 184 wide is halved. The check on
                // the width avoids a division by zero.
                if (face && face->contentSize().width > 0.f)
                    face->setScale(kHeroHeadWidth / face->contentSize().width);
                name = texts::get("GangActManyHero_5");
            } else {
                char frame[48];
                // The portrait is chosen by job and sex: job 2 with sex 1 asks for
                // mui_role_ava_2_1.png.
                std::snprintf(frame, sizeof frame, "mui_role_ava_%d_%d.png", member.job, member.sex);
                face = screenkit::frameSprite(frame);
                name = member.name;
            }
            if (face) {
                face->setPosition(at.x, at.y + 15.f);
                layer->addChild(face, 3);
            }
            screenkit::label(layer, name, engine::Point(at.x, at.y - 45.f), {24.f}, 3);
        }
        if (!button)
            continue;
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(at);
        // The tag holds the seat number and not the place in the buttons list, so a button that
        // could not be made does not shift the others. Taken seats get a tag too, but menuCallBack
        // ignores taps on them.
        button->setTag(kSeatTag + seat);
        buttons.push_back(button);
    }
    if (engine::Menu* menu = engine::Menu::create(buttons)) {
        menu->setPosition(0.f, 0.f);
        menu->setTouchPriority(kButtonPriority);
        layer->addChild(menu, 1);
    }

    // Only a seated player gets the invitation button. It vanishes by itself once the player has
    // no seat, since each redraw decides anew.
    if (seated) {
        const float x = GameHelper::sharedGameHelper()->isYinni() ? -340.f : -380.f;
        screenkit::textButton(layer, texts::get("GangActManyHero_6"), engine::Point(x, -250.f), kInviteTag, this,
                              &GangActiveManyHeroLayer::menuCallBack, kButtonPriority);
    }

    const float rewardY = -210.f;
    if (meetingsLeft() > 0) {
        screenkit::label(layer, texts::get("GangActManyHero_7"), engine::Point(-60.f, rewardY), {24.f, kOrange}, 3);
        screenkit::picture(layer, "ui/moneyicon/moneyicon_5.png", engine::Point(60.f, rewardY), 3, 0.6f);
        screenkit::picture(layer, "ui/moneyicon/moneyicon_9.png", engine::Point(180.f, rewardY), 3, 0.6f);
        // The amounts stand 25 to the right of their icons, 60 to 85 and 180 to 205. Without a row
        // for the hall's level the icons stay without numbers.
        if (XDataDictionary* row = design::findRow(design::config()->gangBuildingArray, "a", hallLevel_)) {
            screenkit::label(layer, design::cellText(row, "l"), engine::Point(85.f, rewardY),
                             {24.f, {255, 255, 255}, screenkit::kLeft}, 3);
            screenkit::label(layer, design::cellText(row, "m"), engine::Point(205.f, rewardY),
                             {24.f, {255, 255, 255}, screenkit::kLeft}, 3);
        }
    } else {
        screenkit::label(layer, texts::get("GangActManyHero_8"), engine::Point(60.f, rewardY), {24.f, kOrange}, 3);
    }
    const float countY = GameHelper::sharedGameHelper()->isYinni() ? -240.f : -260.f;
    screenkit::label(layer, texts::format("GangActManyHero_9", {empty}), engine::Point(60.f, countY), {24.f, kRed}, 3);
}

void GangActiveManyHeroLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (tag == kInviteTag) {
        // Row 1 of the invitation table supplies both the chat type and the text, so without it
        // nothing is sent.
        XDataDictionary* row = design::findRow(design::config()->funcInviteArray, "a", 1);
        if (!row) {
            engine::log("GangActiveManyHeroLayer: no function invitation row 1");
            return;
        }
        game::GChat::Msg_60_1 request;
        request.set_type(design::cellInt(row, "c"));
        request.set_chatdata(design::cellText(row, "b"));
        socket->sendMessage(60, 1, request, Loading::None);
        return;
    }
    const int seat = tag - kSeatTag;
    // The range is tested before the seat is read, because any other tag would index outside the
    // list. A tap on a taken seat ends here.
    if (seat < 0 || seat >= kSeats || seats_[std::size_t(seat)]->rid != kEmptySeat)
        return;
    if (!isSeated()) {
        game::GFamily::Msg_120_29 request;
        request.set_index(seat);
        socket->sendMessage(120, 29, request, Loading::Quick);
        return;
    }
    // The price only fills the question in the dialog; the request that hire sends carries just
    // the seat.
    const int price = GameHelper::sharedGameHelper()->getConstantPriceFromID(kHirePriceConstant);
    XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
        texts::format("GangActManyHero_2", {price}), this,
        [seat](engine::Node* target, engine::Node*) {
            // The dialog hands back its target as a plain node, and the cast turns it into this
            // page again or does nothing. The seat was captured by value when the dialog was made.
            if (auto* screen = dynamic_cast<GangActiveManyHeroLayer*>(target))
                screen->hire(seat);
        },
        kHireTipKind);
    if (!dialog)
        return;
    dialog->setTag(tag);
    dialog->show();
}

// Lets one hire through at a time. The flag is raised here after sending and lowered by onHired or
// by a refusal, so confirming a second dialog in between sends nothing.
void GangActiveManyHeroLayer::hire(int seat) {
    if (hirePending_) {
        engine::log("GangActiveManyHeroLayer: a hire is still being answered");
        return;
    }
    game::GFamily::Msg_120_31 request;
    request.set_index(seat);
    SocketHelper::sharedSocketHelper()->sendMessage(120, 31, request, Loading::Quick);
    hirePending_ = true;
}

void GangActiveManyHeroLayer::seatsFrom(const google::protobuf::RepeatedPtrField<game::GFamily::MFamilyMember>& list) {
    if (list.size() > kSeats)
        engine::log("GangActiveManyHeroLayer: %d seats in the reply, %d shown", list.size(), kSeats);
    // Entry i of the list belongs to seat i. Clearing first means that a shorter list leaves the
    // remaining seats empty, while entries beyond kSeats are logged and dropped.
    clearSeats();
    for (int i = 0; i < list.size() && i < kSeats; ++i)
        seats_[std::size_t(i)] = std::make_unique<GangMemberObject>(list.Get(i));
    Update();
}

// Updates the guild's data only. The seats do not depend on it, so nothing is redrawn.
void GangActiveManyHeroLayer::onGuild(const game::GFamily::Msg_120_2_& reply) {
    gangrecords::mergeGuildInfo(reply);
}

void GangActiveManyHeroLayer::onRoom(const game::GFamily::Msg_120_28_& reply) {
    seatsFrom(reply.rolelist());
}

void GangActiveManyHeroLayer::onSat(const game::GFamily::Msg_120_29_& reply) {
    seatsFrom(reply.rolelist());
}

void GangActiveManyHeroLayer::onHired(const game::GFamily::Msg_120_31_& reply) {
    hirePending_ = false;
    seatsFrom(reply.rolelist());
}

void GangActiveManyHeroLayer::onOver(const game::GFamily::Msg_120_32_& reply, const ResponseData& response) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The raw buffer is tested because an empty message still parses, with both numbers reading as
    // 0. The tip with the amounts is therefore shown only when the reply had a body.
    if (!response.getBuffer().empty())
        scenes->showQuickTip(texts::format("GangActManyHero_3", {reply.shengwang(), reply.contribute()}));
    else
        scenes->showQuickTip(texts::get("GangActManyHero_4"));
    // With the seats emptied the player no longer counts as seated, so the redraw offers the join
    // buttons again and reads the number of meetings left afresh.
    clearSeats();
    Update();
}
