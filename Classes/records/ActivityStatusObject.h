#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// The state of one daily activity: its id (column "c" of the design table "as_activeTask"), its
// status (0 to 4; 2 and 4 running) and the level it opens at (filled at login from column "e").
class ActivityStatusObject : public XDataObject {
public:
    ActivityStatusObject() = default;
    explicit ActivityStatusObject(const game::MActivityStatus& message);

    // Column "e" of the "as_activeTask" row whose column "c" is the type; 0 without a row.
    static int openLevelForType(int type);

    int type = 0;
    int status = 0;
    int openLevel = 0;
};
