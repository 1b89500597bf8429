#pragma once

#include "data/XDataObject.h"

// The status of one dungeon: the scene it belongs to (from the design table "CopyMap"), the
// dungeon id and its status.
class CopyStatusObj : public XDataObject {
public:
    CopyStatusObj() = default;
    CopyStatusObj(int sceneId, int id, int status);

    int sceneId = 0;
    int id = 0;
    int status = 0;
};
