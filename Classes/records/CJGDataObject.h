#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One floor of the scripture pavilion: the floor number and the states of its three guardians.
class CJGDataObject : public XDataObject {
public:
    CJGDataObject() = default;
    explicit CJGDataObject(const game::MCangJingGeDataObj& message);

    int layer = 0;
    int wuseng = 0;
    int shouzuo = 0;
    int fangzhang = 0;
};
