/*
 * Builds one row of the board from the design row found by task id, and later rewrites its
 * progress text in place. Creation tags the description label and updateTaskDesc finds it again by
 * that tag; both take their wording from the same helper, so a redraw keeps the format.
 */
#include "activities/RewardTaskNode.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

XDataDictionary* taskRow(int taskId) {
    return design::findRow(ConfigDataHelper::sharedConfigDataHelper()->rewardTaskArray, "a", taskId);
}

// The count is always out of one: done 0 appends "(0/1)", done 1 appends "(1/1)". The buffer has
// room for the longest int.
std::string description(XDataDictionary* row, int done) {
    const std::string text = design::cellText(row, "e");
    char progress[24];
    std::snprintf(progress, sizeof progress, "(%d/1)", done);
    return text + progress;
}

} // namespace

RewardTaskNode* RewardTaskNode::create(int taskId, int exp, int done) {
    return screenkit::createWith(&RewardTaskNode::initRTPoint, taskId, exp, done);
}

bool RewardTaskNode::initRTPoint(int taskId, int exp, int done) {
    if (!engine::Node::init())
        return false;
    XDataDictionary* row = taskRow(taskId);
    // An unknown task still counts as success: the node has no children, and updateTaskDesc then
    // finds no label to change.
    if (!row)
        return true;
    const screenkit::LabelStyle left{28.f, {255, 255, 255}, screenkit::kLeft};
    screenkit::picture(this, "ui/com/box_bg.png", Point(-410.f, 2.f), 0, 0.8f);
    char frame[40];
    // Column "i" picks both this frame and the name's colour below, so the two agree.
    std::snprintf(frame, sizeof frame, "rewardtask_ling%d.png", design::cellInt(row, "i"));
    screenkit::sprite(this, frame, Point(-410.f, 2.f), 1, 0.72f);
    engine::SystemFontLabel* name = screenkit::label(this, design::cellText(row, "d"), Point(-360.f, 20.f), left);
    GameHelper::sharedGameHelper()->setTextColor(name, design::cellInt(row, "i"));
    screenkit::label(this, description(row, done), Point(-360.f, -20.f), {24.f, {255, 255, 255}, screenkit::kLeft})
        ->setTag(kDescriptionTag);
    screenkit::sprite(this, "rewardtask_icon_scroe.png", Point(-30.f, 20.f));
    screenkit::label(this, std::to_string(design::cellInt(row, "g")), Point(0.f, 20.f), left);
    screenkit::sprite(this, "rewardtask_icon_exp.png", Point(-30.f, -20.f));
    screenkit::label(this, std::to_string(exp), Point(0.f, -20.f), left);
    return true;
}

// Frame, name, score and experience stay as created, even if taskId names another task.
void RewardTaskNode::updateTaskDesc(int taskId, int done) {
    XDataDictionary* row = taskRow(taskId);
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kDescriptionTag)); label && row)
        label->setString(description(row, done));
}
