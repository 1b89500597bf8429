#pragma once

#include "data/XDataObject.h"

#include "tower.pb.h"

#include <cstdint>
#include <string>

// The overlord of one floor of the tower ladder: role id, name, sex and job.
class RoleBazhuObject : public XDataObject {
public:
    RoleBazhuObject() = default;
    explicit RoleBazhuObject(const game::MTower::MRoleBaZhu& message);

    std::int64_t id = 0;
    std::string name;
    int sex = 1;
    int job = 1;
};
