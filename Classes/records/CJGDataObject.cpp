/*
 * Copies a floor number and its three guardian values from the message.
 */
#include "records/CJGDataObject.h"

CJGDataObject::CJGDataObject(const game::MCangJingGeDataObj& message)
    : layer(message.layer()), wuseng(message.wuseng()), shouzuo(message.shouzuo()), fangzhang(message.fangzhang()) {}
