/*
 * Fills a ranking line from its message; construction and later refills share copyFrom.
 */
#include "records/BossDamageObject.h"

BossDamageObject::BossDamageObject(const game::MBoss::MDamageOrder& message) {
    copyFrom(message);
}

void BossDamageObject::copyFrom(const game::MBoss::MDamageOrder& message) {
    name = message.name();
    damage = message.damage();
}
