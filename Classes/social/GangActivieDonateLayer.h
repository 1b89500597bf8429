#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include "family.pb.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}

// The guild's incense donation (function 9000): three grades of incense, each with its cost and
// its stamina, contribution and prestige for the blessing room's level, offered once per daily
// allowance (120, 12), and the latest donations of the guild's members.
class GangActivieDonateLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 9000;
    static constexpr int kGrades = 3;
    static constexpr int kBlessingRoom = 4;
    static constexpr int kContentTag = 1000;
    static constexpr int kLevelCaptionTag = 1500;
    static constexpr int kButtonPriority = 18;
    static constexpr int kHelpId = 8;
    static constexpr int kSilverKind = 18;
    static constexpr int kGoldKind = 16;

    static GangActivieDonateLayer* create() { return screenkit::create<GangActivieDonateLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // A grade's button (tag 1 to 3): the guards, then the confirmation.
    void menuCallBack(engine::MenuItem* sender);
    // The confirmation's text of a grade button's tag.
    static std::string confirmationText(int grade);

    int roomLevel() const { return roomLevel_; }
    engine::Node* content() const { return childByTag(kContentTag); }
    // The amount of a reward column ("h", "k", "i") of "帮会基础表" for the level and grade index;
    // empty without a row.
    static std::string rewardAmount(int level, const char* column, int index);

private:
    void rebuild();
    void drawGrade(engine::Node* content, int index, float top);
    void drawLog(const google::protobuf::RepeatedPtrField<game::GFamily::MBlessLog>& lines);
    void donate(int grade);
    void onGuild(const game::GFamily::Msg_120_2_& reply);
    void onRoom(const game::GFamily::Msg_120_27_& reply);
    void onDonated(const game::GFamily::Msg_120_12_& reply);

    Replies replies_;
    int roomLevel_ = 1;
    // A paid donation sent and not yet answered.
    bool paidPending_ = false;
};
