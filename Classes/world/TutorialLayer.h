#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "ui/ScreenKit.h"

#include <functional>
#include <vector>

namespace engine {
class MenuItem;
}

class TutorialNode;

enum TutorialNodeDirection {
    kTutorialNodeDirection_Up = 0,
    kTutorialNodeDirection_UpRight = 1,
    kTutorialNodeDirection_Right = 2,
    kTutorialNodeDirection_Down = 3,
    kTutorialNodeDirection_Left = 4,
};

enum TutorialBtnPosState {
    kTutorialBtnPosState_XunLu = 0,
    kTutorialBtnPosState_MainUi = 1,
    kTutorialBtnPosState_mijing = 2,
    kTutorialBtnPosState_active = 3,
    kTutorialBtnPosState_zhongji = 4,
    kTutorialBtnPosState_welcome = 5,
};

enum TutorialNodeState {
    kTutorialNodeState_NULL = 0,
    kTutorialNodeState_MainUi = 1,
    kTutorialNodeState_inFuncLayer = 2,
    kTutorialNodeState_ActiveLayer = 3,
};

// The guide overlay on the game scene (tag and z 7): a pointer that moves to the button the player should press next,
// seven anchor points of the main interface, and the completion of guide steps. A step is completed by the screen
// the step leads to (its function id): the completion counts the step, persists the count per role under
// "local_finishGuideId_<role id>", tells the server with (160, 8) and hides the pointer. It takes no touches.
class TutorialLayer : public engine::Layer {
public:
    static constexpr int kTag = 7;
    static constexpr int kAnchorCount = 7;
    // The pointer is shown after BackToMainUI below this level (or while a step is pending).
    static constexpr int kPointerLevelLimit = 26;

    static TutorialLayer* create() { return screenkit::create<TutorialLayer>(); }
    bool init() override;

    void initButtonPos(int pos, const engine::Point& point);
    void pointToButton(int pos, int mode);
    void pointToNode(const engine::Point& point, int direction, int mode);
    static float DirectionTotargetRotate(int direction);
    void RotationFloat(int first, int second);
    void showPointNode();
    void hidePointNode();
    void BackToMainUI(int mode);
    void openFuncLayerMenu(const std::vector<engine::MenuItem*>& items, int id);

    // Completions of the step that leads to the screen `screenId`. Each counts only while a step is pending
    // (TutorialButtonId not 0) and leads to that screen, and returns whether it counted; a step whose
    // NextTutorialButtonId is 0 ends the guide. The first calls the screen's action, the last opens the step's talk
    // box.
    bool sendMsgWithCallBack(int screenId, std::function<void()> action);
    bool sendMsgWithCallBackForLua(int screenId);
    bool sendMsgFinishTutorial(int screenId);

    void openTutorialTalkLayer(int id);
    engine::Node* createHandPointNode(int kind);
    engine::Node* createCharNode(int kind);
    void clearData();
    void setNowState(int state);
    int getNowState() const { return state_; }
    int previousState() const { return previousState_; }
    void printInfo() {}

    TutorialNode* pointer() const { return pointer_; }
    const engine::Point& anchor(int pos) const;
    int pointerDirection() const { return direction_; }

    // The overlay registered with the scene manager, or null.
    static TutorialLayer* current();
    // Fills the screen kit's guide-step hook: while a guide runs on a city map and its step leads to
    // the screen, the step goes to the current overlay (sendMsgWithCallBack).
    static void fillGuideStepHook();

private:
    // The common part of the three completions; false when no step for the screen is pending.
    bool completeStep(int screenId);
    void endGuideIfLast();

    TutorialNode* pointer_ = nullptr;
    int direction_ = kTutorialNodeDirection_Up;
    engine::Point anchors_[kAnchorCount];
    int state_ = kTutorialNodeState_MainUi;
    int previousState_ = kTutorialNodeState_MainUi;
};
