/*
 * Builds a team member together with a pet record that it owns until its destructor deletes it.
 */
#include "records/TeamRoleObject.h"

#include "records/TeamPetObject.h"

TeamRoleObject::TeamRoleObject() : teampet(new TeamPetObject()) {}

// Both branches of the has_pet test allocate a record, so teampet is not null after construction
// and a member without a pet reads as default values.
TeamRoleObject::TeamRoleObject(const game::MTeamRole& message)
    : rid(message.rid()), name(message.name()), job(message.job()), sex(message.sex()), level(message.level()),
      formationLocation(message.formationlocation()), onlineStatus(message.onlinestatus()),
      fashionId(message.fashionid()),
      teampet(message.has_pet() ? new TeamPetObject(message.pet()) : new TeamPetObject()),
      readyTime(message.readytime()), applyTime(message.applytime()), xiayiValue(message.xiayi()),
      wingLevel(message.winglevel()), strength(message.strength()), soulLevel(message.soullevel()) {}

TeamRoleObject::~TeamRoleObject() {
    delete teampet;
}
