#pragma once

#include "engine/base/Geometry.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/GameHelper.h"

namespace engine {
class MenuItem;
class Node;
} // namespace engine
class MainUILayer;
class XDataArray;
class XDataDictionary;

// Shared helpers of the main interface's source files.
namespace mainui {

// The visible rectangle: left, right, bottom and top edges and the centre.
struct Edges {
    float L, R, B, T, Cx, Cy;
};
Edges edges();

inline GlobalDataHelper* global() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}
inline RoleObject* role() {
    return global()->mainRoleObject;
}
inline GameHelper::Services& services() {
    return GameHelper::sharedGameHelper()->services();
}

// The map kind shown: 1 city, 2 dungeon, 4 world boss, 0 when unknown.
int mapKind();
inline bool inCity() {
    return mapKind() == 1;
}
inline bool guideRunning() {
    return global()->isTutorial;
}
// The function id the running guide introduces, the guide step and the finished step.
inline int guideId() {
    return global()->TutorialButtonId;
}
inline int guideStep() {
    return global()->guideId;
}
inline int finishedGuide() {
    return global()->finishGuideId;
}

void stopAutoTask();
void stopMainRoleMove();
void showGuidePointer();
void hideGuidePointer();
void guideBackToMainUI();
void pointToButton(int anchor, int kind);
void pointToNode(const engine::Point& at, int direction, int kind);

// A script global as an int; `present` tells whether it is set.
int scriptInt(const char* name, bool* present = nullptr);
// The status of the first event award of award id 1 (the first recharge); -1 when there is none.
int firstRechargeAwardStatus();

// A menu item without pictures in a menu of the HUD's priority (when the toggle's frames are missing).
engine::MenuItem* plainToggle(engine::Node* parent, int tag, const engine::Point& at, GameHelper::MenuHandler handler);

// Fills and empties the GameHelper and global-handler hooks the interface owns.
void installMainUIHooks(MainUILayer* layer);
void removeMainUIHooks(MainUILayer* layer);
// The global-handler hooks of the lights and badges while no main interface exists (at start-up
// and after one goes): the interface reads those states from the store when it is made, so a call
// meanwhile loses nothing and logs that.
void installMainUIAbsentHooks();

} // namespace mainui
