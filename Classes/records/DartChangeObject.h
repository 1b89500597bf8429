#pragma once

#include "data/XDataObject.h"

#include <cstdint>

class XDataArray;
class XDataDictionary;

// A snapshot of the player's own escort cart, built afresh for every use from the cart list: the
// speed-up row of its quality (null when the player has no cart on the road, or its quality has
// no row), the travel time, the seconds left, the share travelled and what the panel shows.
class DartChangeObject : public XDataObject {
public:
    DartChangeObject() = default;

    // The snapshot of the player's (role id) cart among the carts (`DartListObject`) at the server
    // time; the last cart of that id wins. Without one, or without a speed-up row for its quality,
    // the snapshot has no cart.
    DartChangeObject(XDataArray* carts, XDataArray* speedTable, std::int64_t roleId, std::int64_t serverTime);

    bool hasCart() const { return speedRow != nullptr; }
    // The minutes still to travel as the speed-up windows count them: one more than the whole
    // minutes left (a trip of an hour or more keeps its hours), 0 once nothing is left.
    int remainingMinutes() const;
    // The whole minutes travelled: the travel minutes less the minutes still to travel.
    int elapsedMinutes() const;

    // The share of a trip of `totalSeconds` travelled with `leftSeconds` to go; a trip without a
    // length counts as arrived.
    static double share(int totalSeconds, std::int64_t leftSeconds);
    // The seconds from the server time to the arrival, truncated toward zero.
    static std::int64_t secondsLeft(std::int64_t arrivalTime, std::int64_t serverTime);

    XDataDictionary* speedRow = nullptr;
    int totalSeconds = 0;
    int leftSeconds = 0;
    float progress = 0.f;
    int type = 0;
    int state = 0;
    int insurance = 0;
    int winExpReward = 0;
    int winBindSilverReward = 0;
};
