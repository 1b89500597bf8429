/*
 * Copies id, name, sex and job straight from a tower message.
 */
#include "records/RoleBazhuObject.h"

RoleBazhuObject::RoleBazhuObject(const game::MTower::MRoleBaZhu& message)
    : id(message.id()), name(message.name()), sex(message.sex()), job(message.job()) {}
