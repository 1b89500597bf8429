#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "magic.pb.h"

class MagicGiftObject;

// The diamond-privilege state of one 360/2 reply: the gifts in reply order (an owned list of
// MagicGiftObject; position 0 is the newbie gift) and the privilege pet's status (2 claimable,
// 3 claimed).
class DiamondDataObject : public XDataObject {
public:
    static constexpr int kPetClaimable = 2;
    static constexpr int kPetClaimed = 3;

    DiamondDataObject();
    explicit DiamondDataObject(const game::GMagic::Msg_360_2_& message);
    ~DiamondDataObject() override;
    DiamondDataObject(const DiamondDataObject&) = delete;
    DiamondDataObject& operator=(const DiamondDataObject&) = delete;

    // The first gift of the id; null when there is none.
    MagicGiftObject* giftWithId(int giftId) const;
    MagicGiftObject* giftAt(int index) const;

    XDataArray* gifts;
    int petStatus = 0;
};
