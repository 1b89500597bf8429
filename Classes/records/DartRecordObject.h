#pragma once

#include "data/XDataObject.h"

#include <cstdint>
#include <string>

namespace game::GDelivery {
class MRobRecord;
}

// One escort robbery: who robbed whom, the quality of the robbed cart (`color`, 1 to 4), whether
// it succeeded, what the robber gained and the stored fight report. For the player's own records
// `type` 1 means the player robbed, 2 the player was robbed.
class DartRecordObject : public XDataObject {
public:
    DartRecordObject() = default;
    explicit DartRecordObject(const game::GDelivery::MRobRecord& message);

    DartRecordObject* copy() const;

    const char* getRobberName() const { return robberName.c_str(); }
    const char* getRobbeeName() const { return robbeeName.c_str(); }

    std::string robberName;
    std::string robbeeName;
    std::int64_t robberId = 0;
    int type = 0;
    int battleResult = 0;
    std::int64_t battleFileId = 0;
    int exp = 0;
    int bindSilver = 0;
    int color = 0;
};
