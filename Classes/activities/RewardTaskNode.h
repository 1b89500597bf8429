#pragma once

#include "engine/scene/Node.h"

// A row of the bounty board: the task's quality frame, name, description with its progress, the
// bounty score and the experience it gives, from the design table "rewardTask". Without a row of
// the task the node stays empty.
class RewardTaskNode : public engine::Node {
public:
    static constexpr const char* kTaskTable = "rewardTask";
    static constexpr int kDescriptionTag = 1000;

    static RewardTaskNode* create(int taskId, int exp, int done);
    bool initRTPoint(int taskId, int exp, int done);
    void updateTaskDesc(int taskId, int done);
};
