/*
 * Copies a team member's pet data out of its protobuf message.
 */
#include "records/TeamPetObject.h"

TeamPetObject::TeamPetObject(const game::MTeamPet& message)
    : rid(message.rid()), name(message.name()), level(message.level()), model(message.model()),
      formationLocation(message.formationlocation()) {}
