/*
 * Fills a seat record from its message, which the header only forward-declares.
 */
#include "records/LingQiObject.h"

#include "object.pb.h"

LingQiObject::LingQiObject(const game::MLingQiObj& message)
    : rid(message.rid()),
      roleName(message.rolename()),
      strength(message.strength()),
      gangName(message.gangname()),
      indexState(message.indexstate()) {}
