/*
 * Builds the reward lines of a swept floor and times follow-up actions to the end of a figure's
 * walk. The walk is not watched for arrival: its duration is worked out beforehand from distance
 * and speed, and a delay of that length on the runner stands in for it.
 */
#include "competition/ClimbSteps.h"

#include "ui/GameHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PointArray.h"
#include "engine/base/Values.h"
#include "world/MoveNode.h"

#include <cmath>

namespace climb {
namespace {

// Reads one number out of the cut reward string; a missing list, record or field, or an entry of
// another type, gives 0 instead of failing.
int field(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->intValue() : 0;
}

} // namespace

std::vector<std::string> rewardTips(const RewardTipKeys& keys, int exp, int expValue,
                                    std::initializer_list<std::pair<const char*, int>> amounts,
                                    const std::string& itemReward, bool equipmentToo) {
    std::vector<std::string> lines;
    // An expValue of 150 is shown as a rate of 50; one below 1 means no rate was given, and the
    // line shows the experience alone.
    if (exp > 0)
        lines.push_back(expValue < 1 ? texts::format(keys.exp, {exp}) : texts::format(keys.expWithRate, {exp, expValue - 100}));
    for (const auto& [key, amount] : amounts)
        if (amount > 0)
            lines.push_back(texts::format(key, {amount}));
    if (itemReward.empty())
        return lines;
    GameHelper* helper = GameHelper::sharedGameHelper();
    // A record "1001_3" gives id 1001 in field 0 and count 3 in field 1.
    engine::ObjectArray* records = helper->cutStringToArray(itemReward);
    for (std::size_t i = 0; records && i < records->count(); ++i) {
        const int id = field(records, i, 0);
        int quality = 0;
        // The item table is searched first, so an id found in both tables takes its quality from
        // the item row.
        if (XDataDictionary* item = design::findRow(design::config()->itemArray, "a", id))
            quality = design::cellInt(item, "n");
        else if (XDataDictionary* equipment =
                     equipmentToo ? design::findRow(design::config()->equipArray, "a", id) : nullptr)
            quality = design::cellInt(equipment, "j");
        else
            continue;
        lines.push_back(texts::format(keys.item, {helper->getItemColorStr(quality), helper->getItemNameById(id),
                                                  field(records, i, 1)}));
    }
    return lines;
}

// From (0, 0) to (300, 400) at speed 100 the distance is 500, which takes 5 seconds.
float walkSeconds(const engine::Point& from, const engine::Point& to, float speed) {
    if (speed <= 0.f)
        return 0.f;
    return std::hypot(to.x - from.x, to.y - from.y) / speed;
}

void after(engine::Node* runner, float seconds, std::function<void()> then) {
    // Without a runner the action is dropped, not run at once.
    if (!runner || !then)
        return;
    runner->runAction(engine::SequenceAction::create(
        {engine::DelayAction::create(seconds), engine::CallAction::create(std::move(then))}));
}

float walkThen(engine::Node* runner, MoveNode* figure, const engine::Point& to, std::function<void()> then) {
    if (!figure) {
        // With no figure to walk, the action still goes through the runner with no delay, so the
        // caller's chain of steps carries on.
        after(runner, 0.f, std::move(then));
        return 0.f;
    }
    // Measured before the walk starts, while the figure still stands at its starting point; the
    // target must be in the same coordinates as its position.
    const float seconds = walkSeconds(figure->position(), to, figure->speed);
    figure->MoveToTarget(engine::PointArray::createWith({to}));
    after(runner, seconds, std::move(then));
    return seconds;
}

} // namespace climb
