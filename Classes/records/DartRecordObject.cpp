/*
 * Fills a robbery record from its message and duplicates it. Strings and numbers are held by
 * value, so a copy shares nothing with its source.
 */
#include "records/DartRecordObject.h"

#include "delivery.pb.h"

DartRecordObject::DartRecordObject(const game::GDelivery::MRobRecord& message)
    : robberName(message.robbername()),
      robbeeName(message.robbeename()),
      robberId(message.robberid()),
      type(message.type()),
      battleResult(message.battleresult()),
      battleFileId(message.battlefileid()),
      exp(message.exp()),
      bindSilver(message.bindsilver()),
      color(message.color()) {}

DartRecordObject* DartRecordObject::copy() const {
    // Copying is done field by field, so a new field must be added here too, or copies would keep
    // its default.
    auto* made = new DartRecordObject();
    made->robberName = robberName;
    made->robbeeName = robbeeName;
    made->robberId = robberId;
    made->type = type;
    made->battleResult = battleResult;
    made->battleFileId = battleFileId;
    made->exp = exp;
    made->bindSilver = bindSilver;
    made->color = color;
    return made;
}
