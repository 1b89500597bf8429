#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class MoveNode;
namespace engine {
class Node;
}

// What the two climbs (the tower floor scene and the sect-master ladder) share: the tip lines of one
// swept floor and the walk of a figure followed by an action once it has arrived.
namespace climb {

// The text keys of the reward tips of one climb.
struct RewardTipKeys {
    const char* expWithRate; // experience and the rate above 100 %, when a rate is given
    const char* exp;         // experience alone
    const char* item;        // colour tag, item name and count
};

// The tip lines of one swept floor, in order: the experience line when `exp` is above 0 (with the
// rate `expValue` - 100 when `expValue` is at least 1), one line per amount above 0 (its key
// formatted with it), then one line per "id_count" record of `itemReward` whose id has a row in
// "401Item" (quality column "n") or, with `equipmentToo`, in "901Equipment" (quality column "j");
// an id in neither table adds no line.
std::vector<std::string> rewardTips(const RewardTipKeys& keys, int exp, int expValue,
                                    std::initializer_list<std::pair<const char*, int>> amounts,
                                    const std::string& itemReward, bool equipmentToo);

// Seconds a figure walking at `speed` takes from `from` to `to` (0 for a speed that is not positive).
float walkSeconds(const engine::Point& from, const engine::Point& to, float speed);

// The figure walks to `to` (a one-point path at its own speed) and, after distance / speed seconds,
// `then` runs as an action of `runner` (so it stops with the runner). Nothing runs when `then` is
// empty. The walking time.
float walkThen(engine::Node* runner, MoveNode* figure, const engine::Point& to, std::function<void()> then);

// `then` runs as an action of `runner` after `seconds`.
void after(engine::Node* runner, float seconds, std::function<void()> then);

} // namespace climb
