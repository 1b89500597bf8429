/*
 * Reads an activity's type and status from the message, leaving openLevel at 0, and looks up
 * opening levels in the design table.
 */
#include "records/ActivityStatusObject.h"

#include "data/ConfigDataHelper.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"

ActivityStatusObject::ActivityStatusObject(const game::MActivityStatus& message)
    : type(message.type()), status(message.status()) {}

int ActivityStatusObject::openLevelForType(int type) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* row = config->findDictWithInt(config->asActiveTaskArray, "c", type);
    // A missing row and a missing cell both give level 0.
    XDataDictElement* cell = row ? row->valueForKey("e") : nullptr;
    return cell ? cell->intValue() : 0;
}
