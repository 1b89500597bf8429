#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "records/GangMemberObject.h"
#include "ui/ScreenKit.h"

#include "family.pb.h"

#include <memory>
#include <vector>

namespace engine {
class MenuItem;
}

// The guild's many-heroes gathering (function 9900): a room of six seats that members take
// (120, 29); a seated player invites others through the chat or hires a hero for an empty seat
// (120, 31); when the room is full the server pays every participant. Leaving the screen leaves
// the room (120, 33).
class GangActiveManyHeroLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 9900;
    static constexpr int kSeats = 6;
    static constexpr int kSeatLayerTag = 10000;
    static constexpr int kSeatTag = 100;
    static constexpr int kInviteTag = 200;
    static constexpr int kButtonPriority = 18;
    static constexpr int kHelpId = 7;
    static constexpr int kHall = 2;
    static constexpr int kHireTipKind = 24;
    static constexpr int kHirePriceConstant = 67;
    static constexpr int kHeroHead = 52406;
    // A seat's member id: 0 empty, 1 a hired hero, any other a member.
    static constexpr long long kEmptySeat = 0;
    static constexpr long long kHiredHero = 1;

    static GangActiveManyHeroLayer* create() { return screenkit::create<GangActiveManyHeroLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Rebuilds the seat layer from the seats.
    void Update();
    void menuCallBack(engine::MenuItem* sender);

    int hallLevel() const { return hallLevel_; }
    const std::vector<std::unique_ptr<GangMemberObject>>& seats() const { return seats_; }
    bool isSeated() const;

private:
    void hire(int seat);
    void seatsFrom(const google::protobuf::RepeatedPtrField<game::GFamily::MFamilyMember>& list);
    void onGuild(const game::GFamily::Msg_120_2_& reply);
    void onRoom(const game::GFamily::Msg_120_28_& reply);
    void onSat(const game::GFamily::Msg_120_29_& reply);
    void onHired(const game::GFamily::Msg_120_31_& reply);
    void onOver(const game::GFamily::Msg_120_32_& reply, const ResponseData& response);

    Replies replies_;
    void clearSeats();

    std::vector<std::unique_ptr<GangMemberObject>> seats_;
    int hallLevel_ = 1;
    // A hire sent and not yet answered.
    bool hirePending_ = false;
};
