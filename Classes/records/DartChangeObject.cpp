/*
 * Picks the player's cart from the list and works out how far it has travelled. The constructor
 * finds the speed row by cart type, then derives the seconds and the progress from it with the
 * static helpers. The minute methods read these stored results, so a snapshot does not advance
 * with time.
 */
#include "records/DartChangeObject.h"

#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "records/DartListObject.h"

#include <algorithm>
#include <cstdint>

DartChangeObject::DartChangeObject(XDataArray* carts, XDataArray* speedTable, std::int64_t roleId,
                                   std::int64_t serverTime) {
    const DartListObject* own = nullptr;
    for (int i = 0; carts && i < carts->count(); ++i) {
        const auto* cart = dynamic_cast<const DartListObject*>(carts->objectAtIndex(i));
        if (cart && cart->rid == roleId)
            own = cart;
    }
    if (!own)
        return;
    type = own->type;
    insurance = own->insurance;
    state = own->state;
    winExpReward = own->winExpReward;
    winBindSilverReward = own->winBindSilverReward;
    speedRow = design::findRow(speedTable, "a", own->type);
    // The cart's type, state and rewards are already filled at this point, although hasCart will
    // report false.
    if (!speedRow)
        return;
    totalSeconds = design::cellInt(speedRow, "b") * 60;
    const std::int64_t left = secondsLeft(own->arrivalTime, serverTime);
    // Clamping before the cast keeps a very distant arrival from wrapping round in the int.
    leftSeconds = static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
    progress = static_cast<float>(share(totalSeconds, leftSeconds));
}

int DartChangeObject::remainingMinutes() const {
    // For example, 125 seconds left give 125 / 60 + 1 = 3 minutes.
    return leftSeconds > 0 ? leftSeconds / 60 + 1 : 0;
}

int DartChangeObject::elapsedMinutes() const {
    return design::cellInt(speedRow, "b") - remainingMinutes();
}

double DartChangeObject::share(int total, std::int64_t left) {
    // Guards the division below. With 600 seconds in total and 150 left the share is 0.75; a
    // negative `left` gives more than 1.
    if (total <= 0)
        return 1.0;
    return (static_cast<double>(total) - static_cast<double>(left)) / static_cast<double>(total);
}

std::int64_t DartChangeObject::secondsLeft(std::int64_t arrivalTime, std::int64_t serverTime) {
    // Both times are in milliseconds, hence the division by 1000.
    return (arrivalTime - serverTime) / 1000;
}
