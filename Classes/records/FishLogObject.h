#pragma once

#include "data/XDataObject.h"

#include <string>

namespace game::GFishing {
class MFishingLog;
}

// One line of the player's fishing log: the fish (an item id of "401Item"), the kind of line (0 a
// catch, 1 and 2 a grab between the player and the other player named) and that player's name.
class FishLogObject : public XDataObject {
public:
    FishLogObject() = default;
    explicit FishLogObject(const game::GFishing::MFishingLog& message);

    std::string name;
    int fishId = 0;
    int type = 0;
};
