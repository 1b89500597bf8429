#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

class FamilyTaskEveryObj;
class XDataArray;

// The player's guild quests: one FamilyTaskObject per quest (owned, each with its owned step records), the time value
// of the list, and the quest that automatic questing follows (set by the guild quest screen).
class BangTaskData : public engine::RefCounted {
public:
    // A talk step of a guild quest.
    static constexpr int kTalkStep = 82;

    static BangTaskData* create() { return engine::createAutoreleased<BangTaskData>(); }
    BangTaskData();
    ~BangTaskData() override;
    BangTaskData(const BangTaskData&) = delete;
    BangTaskData& operator=(const BangTaskData&) = delete;
    // Empties the list and zeroes the two values.
    virtual bool init();

    // The index of the first quest in state 2 or 3; -1 when there is none.
    int selectCanJieShou() const;
    // Updates every record of the message's quest id; a quest going from 2 to 3 shows the quick tip "TaskBaseData_1".
    void changeBangTaskArray(const game::MFamilyTaskData& data);
    // Replaces the whole list.
    void refill(const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>& tasks, std::int64_t finishTime);
    // (quest index, step index) of the first open talk step with this NPC; (-1, -1) when there is none.
    engine::Point isNPCinBangTask(int npcId) const;
    // What the NPC of that step says (column "d" of its "帮派任务目标表" row); empty without a row or step.
    std::string bangNpcTalk(const engine::Point& step) const;
    // Whether the followed guild quest has an open step on this dungeon.
    bool isNowfubenIdInBang(int fubenId) const;
    // The step at (quest index, step index); null outside the lists.
    FamilyTaskEveryObj* stepAt(const engine::Point& step) const;

    XDataArray* BangTaskArray;
    std::int64_t finishtime = 0;
    int bangTaskId = 0;
};
