/*
 * Copies one open-team row out of its protobuf message.
 */
#include "records/TeamObject.h"

TeamObject::TeamObject(const game::MTeamSimple& message)
    : teamId(message.teamid()), name(message.name()), level(message.level()), memberCount(message.membercount()) {}
