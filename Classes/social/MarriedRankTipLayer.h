#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "net/Replies.h"

#include "marry.pb.h"

#include <cstdint>

// Another player's couple tip, the content of a side popup frame: it asks the server for the
// player's marriage (270/16) and shows the ring, the partner, the current and the next marriage
// level with their bonuses. A reply without a ring draws nothing.
class MarriedRankTipLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kRingTipPriority = 28;

    static MarriedRankTipLayer* create(long long rid);
    using engine::Layer::init;
    bool init(long long rid);

    void AllInterFace(const game::GMarry::Msg_270_16_& message);

    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override;

    std::int64_t roleId() const { return rid_; }

private:
    std::int64_t rid_ = 0;
    Replies replies_;
};
