/*
 * Builds a log line by copying three fields of its message.
 */
#include "records/FishLogObject.h"

#include "fishing.pb.h"

FishLogObject::FishLogObject(const game::GFishing::MFishingLog& message)
    : name(message.name()), fishId(message.fishid()), type(message.type()) {}
