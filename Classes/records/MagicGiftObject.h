#pragma once

#include "data/XDataObject.h"

#include "magic.pb.h"

// One diamond-privilege gift as the server reports it: its id (column "a" of "钻石特权礼包") and
// its status (1 not yet reachable, 2 claimed, 3 claimable).
class MagicGiftObject : public XDataObject {
public:
    static constexpr int kUnreachable = 1;
    static constexpr int kClaimed = 2;
    static constexpr int kClaimable = 3;

    MagicGiftObject() = default;
    explicit MagicGiftObject(const game::GMagic::MMagicGift& message)
        : giftId(message.id()), status(message.status()) {}

    int giftId = 0;
    int status = 0;
};
