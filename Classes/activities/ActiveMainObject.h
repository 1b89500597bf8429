#pragma once

#include "engine/base/RefCounted.h"

#include <string>

// One row of an activity list page: an "as_activeTask" row with the activity's status.
class ActiveMainObject : public engine::RefCounted {
public:
    static ActiveMainObject* create(int id, int openLevel, char const* desc);
    bool initWithObject(int id, int openLevel, char const* desc);

    int id = 0;
    int openLevel = 0;
    int status = 0;
    bool hasStatus = false;
    std::string desc;
    std::string statusText;
    int isLua = 0;
    std::string luaFunc;
};
