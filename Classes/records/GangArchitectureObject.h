#pragma once

#include "data/XDataObject.h"

// One guild building: its kind (1 to 5) and level.
class GangArchitectureObject : public XDataObject {
public:
    // A building of that kind at level 1.
    explicit GangArchitectureObject(int id);
    GangArchitectureObject(int id, int level);

    int id = 0;
    int level = 1;
};
