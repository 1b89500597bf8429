/*
 * Steers one pointer node across the screen and closes guide steps, with the pending step held in
 * the shared store as TutorialButtonId. BackToMainUI turns that id into a target, and
 * pointToButton and pointToNode carry the pointer there. When a screen reports its step,
 * completeStep checks and counts it, endGuideIfLast may switch the guide off, and only then does
 * the caller clear the id. Other screens reach this path through the hook installed by
 * fillGuideStepHook, which looks up the current overlay at each call.
 */
#include "world/TutorialLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "world/QuestServices.h"
#include "world/TutorialNode.h"
#include "world/TutorialTalkLayer.h"

#include <cmath>
#include <cstdio>

namespace {

GlobalDataHelper* store() {
    return screenkit::store();
}

// The direction pointToButton uses for each anchor; any index above 5 points right.
int directionOfAnchor(int pos) {
    switch (pos) {
    case kTutorialBtnPosState_XunLu:
    case kTutorialBtnPosState_mijing:
    case kTutorialBtnPosState_welcome:
        return kTutorialNodeDirection_Left;
    case kTutorialBtnPosState_MainUi:
        return kTutorialNodeDirection_Right;
    case kTutorialBtnPosState_active:
        return kTutorialNodeDirection_UpRight;
    case kTutorialBtnPosState_zhongji:
        return kTutorialNodeDirection_Up;
    default:
        return kTutorialNodeDirection_Right;
    }
}

// Falls back to an empty sprite, so callers can place and animate the result without a null test.
engine::Sprite* picture(const char* path) {
    if (engine::Sprite* sprite = TextureHelper::shared()->getSpriteFromFile(path))
        return sprite;
    engine::log("TutorialLayer: no picture %s", path);
    return engine::Sprite::create();
}

} // namespace

// The cast yields null both when nothing is registered and when the registered object is of
// another type.
TutorialLayer* TutorialLayer::current() {
    return dynamic_cast<TutorialLayer*>(SceneManager::sharedSceneManager()->getTutorialLayer());
}

bool TutorialLayer::init() {
    if (!engine::Layer::init())
        return false;
    engine::Director& director = engine::Director::shared();
    const engine::Point o = director.visibleOrigin();
    const engine::Size s = director.visibleSize();
    const float cx = o.x + s.width / 2.f;
    const float cy = o.y + s.height / 2.f;
    // Anchors are offsets from the edges or centre of the visible area. Indexes 0 and 6 are not
    // set here and keep the default point until initButtonPos fills them.
    anchors_[kTutorialBtnPosState_MainUi] = engine::Point(o.x + s.width - 60.f, o.y + 90.f);
    anchors_[kTutorialBtnPosState_mijing] = engine::Point(o.x + 60.f, o.y + s.height - 290.f);
    anchors_[kTutorialBtnPosState_active] = engine::Point(o.x + s.width - 390.f, o.y + s.height - 60.f);
    anchors_[kTutorialBtnPosState_zhongji] = engine::Point(o.x + s.width - 410.f, o.y + s.height - 60.f);
    anchors_[kTutorialBtnPosState_welcome] = engine::Point(cx + 140.f, cy - 110.f);
    pointer_ = TutorialNode::create(1);
    pointer_->setPosition(cx, cy);
    addChild(pointer_, 2);
    return true;
}

// Clamps instead of failing: -3 reads anchor 0 and 9 reads anchor 6. initButtonPos, in contrast,
// refuses such an index.
const engine::Point& TutorialLayer::anchor(int pos) const {
    return anchors_[pos < 0 ? 0 : (pos >= kAnchorCount ? kAnchorCount - 1 : pos)];
}

void TutorialLayer::initButtonPos(int pos, const engine::Point& point) {
    if (pos < 0 || pos >= kAnchorCount) {
        engine::log("TutorialLayer: no anchor %d", pos);
        return;
    }
    anchors_[pos] = point;
}

void TutorialLayer::pointToButton(int pos, int mode) {
    pointToNode(anchor(pos > kAnchorCount - 1 ? kAnchorCount - 1 : pos), directionOfAnchor(pos), mode);
}

float TutorialLayer::DirectionTotargetRotate(int direction) {
    switch (direction) {
    case kTutorialNodeDirection_UpRight:
        return 45.f;
    case kTutorialNodeDirection_Right:
        return 90.f;
    case kTutorialNodeDirection_Down:
        return 180.f;
    case kTutorialNodeDirection_Left:
        return 270.f;
    default:
        return 0.f;
    }
}

// Stops running actions first, or an earlier move would keep pulling the pointer away. Mode 0
// jumps. Mode 1 moves at an average of 400 units a second and turns in 65% of that time, so 800
// units take 2 s and the turn 1.3 s. Mode 2 averages 300 units a second and turns for the whole
// move. Any other mode just stops the pointer.
void TutorialLayer::pointToNode(const engine::Point& point, int direction, int mode) {
    pointer_->stopAllActions();
    const float angle = DirectionTotargetRotate(direction);
    const engine::Point from = pointer_->position();
    const float distance = std::hypot(point.x - from.x, point.y - from.y);
    if (mode == 0) {
        direction_ = direction;
        pointer_->setPosition(point);
        pointer_->setRotation(angle);
    } else if (mode == 1) {
        const float time = distance / 400.f;
        pointer_->runAction(
            engine::EasedAction::create(engine::MoveAction::to(time, point), engine::Ease::ExponentialOut));
        pointer_->runAction(
            engine::EasedAction::create(engine::RotateAction::to(time * 0.65f, angle), engine::Ease::ExponentialOut));
        direction_ = direction;
    } else if (mode == 2) {
        const float time = distance / 300.f;
        pointer_->runAction(
            engine::EasedAction::create(engine::MoveAction::to(time, point), engine::Ease::ExponentialOut));
        pointer_->runAction(engine::RotateAction::to(time, angle));
    }
}

// `first` decides when it is 2, 3 or 4, and `second` counts only when `first` is 0: (3, 0) and (0,
// 3) both turn the pointer to 180 degrees. A deciding value of 1, or one outside 0 to 4, changes
// nothing.
void TutorialLayer::RotationFloat(int first, int second) {
    int direction = first;
    if (first == 0) {
        if (second != 0 && second != 2 && second != 3 && second != 4)
            return;
        direction = second;
    } else if (first != 2 && first != 3 && first != 4) {
        return;
    }
    pointer_->setRotation(DirectionTotargetRotate(direction));
}

void TutorialLayer::showPointNode() {
    pointer_->setVisible(true);
}

void TutorialLayer::hidePointNode() {
    pointer_->setVisible(false);
}

// On dungeon and world boss maps the pointer jumps to the XunLu anchor whatever step is pending.
// On a city map the pending id picks the target; other map kinds leave the overlay untouched.
void TutorialLayer::BackToMainUI(int mode) {
    const int kind = QuestServices::mapKind();
    if (kind == QuestServices::kDungeonMap || kind == QuestServices::kWorldBossMap) {
        setVisible(true);
        pointToButton(kTutorialBtnPosState_XunLu, 0);
        return;
    }
    if (kind != QuestServices::kCityMap)
        return;
    const int id = store()->TutorialButtonId;
    auto pointAtFunction = [&](int functionId) {
        engine::Point at;
        // Without a known position the pointer stays where it was, but the visibility update below
        // still runs.
        if (QuestServices::services().mainUIFunctionPosition(functionId, at))
            pointToNode(at, kTutorialNodeDirection_Up, mode);
        else
            engine::log("TutorialLayer: the main interface has no position for function %d", functionId);
    };
    // The single ids 3110, 4500, 4241 and 4110 lie inside 1000 to 4999, so they must be tested
    // before that range. For example, 4110 points at function 3600, 3200 at the MainUi anchor,
    // 7500 at function 4200, and 5500 falls through to XunLu.
    if (id <= 0)
        pointToButton(kTutorialBtnPosState_XunLu, mode);
    else if (id == 3110)
        pointToButton(kTutorialBtnPosState_mijing, mode);
    else if (id == 4500 || id == 4241)
        pointAtFunction(id);
    else if (id == 4110)
        pointAtFunction(3600);
    else if (id >= 1000 && id <= 4999)
        pointToButton(kTutorialBtnPosState_MainUi, mode);
    else if (id >= 7000 && id <= 9999)
        pointAtFunction(4200);
    else if (id == 101)
        pointToButton(kTutorialBtnPosState_MainUi, mode);
    else
        pointToButton(kTutorialBtnPosState_XunLu, mode);
    setVisible(true);
    RoleObject* role = store()->mainRoleObject;
    const int level = role ? role->level : 0;
    // A missing role counts as level 0 and so shows the pointer. At level 26 with no pending step
    // it is hidden.
    pointer_->setVisible(level < kPointerLevelLimit || id > 0);
}

// Null entries, and items without a parent, are skipped. An item's position is relative to its
// parent, hence the parent's conversion. If several items carry the tag, the last one wins, as
// each pointToNode call stops the one before.
void TutorialLayer::openFuncLayerMenu(const std::vector<engine::MenuItem*>& items, int id) {
    for (engine::MenuItem* item : items) {
        if (item && item->tag() == id && item->parent())
            pointToNode(item->parent()->localToWorld(item->position()), kTutorialNodeDirection_Down, 1);
    }
}

bool TutorialLayer::completeStep(int screenId) {
    GlobalDataHelper* data = store();
    // The test for 0 is needed on its own: with no step pending, a screenId of 0 would otherwise
    // match and be counted.
    if (data->TutorialButtonId == 0 || data->TutorialButtonId != screenId) {
        engine::log("TutorialLayer: no guide step pending for screen %d (the step leads to %d), nothing counted",
                    screenId, data->TutorialButtonId);
        return false;
    }
    data->finishGuideId += 1;
    char key[64];
    std::snprintf(key, sizeof key, "local_finishGuideId_%lld",
                  static_cast<long long>(data->mainRoleObject ? data->mainRoleObject->rid : 0));
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    defaults.setInteger(key, data->finishGuideId);
    defaults.flush();
    // TutorialButtonId is deliberately left set here; the callers still need it and clear it
    // themselves.
    data->guideId = 0;
    SocketHelper::sharedSocketHelper()->sendMessage(160, 8);
    hidePointNode();
    return true;
}

void TutorialLayer::endGuideIfLast() {
    GlobalDataHelper* data = store();
    if (data->NextTutorialButtonId == 0) {
        data->isTutorial = false;
        setVisible(false);
    }
}

// The guide is ended before the action runs, so the action already sees isTutorial as false after
// a last step, while TutorialButtonId still names the completed step. When the step does not
// match, the action is not called.
bool TutorialLayer::sendMsgWithCallBack(int screenId, std::function<void()> action) {
    if (!completeStep(screenId))
        return false;
    endGuideIfLast();
    if (action)
        action();
    store()->TutorialButtonId = 0;
    return true;
}

bool TutorialLayer::sendMsgWithCallBackForLua(int screenId) {
    return sendMsgWithCallBack(screenId, nullptr);
}

bool TutorialLayer::sendMsgFinishTutorial(int screenId) {
    if (!completeStep(screenId))
        return false;
    endGuideIfLast();
    // Must come before the id is cleared, because the id selects the talk text.
    openTutorialTalkLayer(store()->TutorialButtonId);
    store()->TutorialButtonId = 0;
    return true;
}

// An id of 0 or one without a row in guideArray opens nothing; a row without "d" opens a box with
// empty text.
void TutorialLayer::openTutorialTalkLayer(int id) {
    if (id == 0)
        return;
    ConfigDataHelper* config = design::config();
    XDataDictionary* row = design::findRow(config->guideArray, "b", id);
    if (!row)
        return;
    XDataDictElement* words = row->valueForKey("d");
    TutorialTalkLayer* talk = TutorialTalkLayer::create(words ? words->getString() : std::string());
    talk->setPosition(0.f, 0.f);
    addChild(talk);
}

engine::Node* TutorialLayer::createHandPointNode(int kind) {
    engine::Node* node = engine::Node::create();
    engine::Sprite* hand = picture("ui/task/click_hand.pvr.gz");
    hand->setPosition(25.f, -25.f);
    node->addChild(hand, 5);
    // The two moves cancel out, so the hand returns to its start every 2 s and does not drift
    // however long the loop runs.
    hand->runAction(engine::LoopAction::create(
        engine::SequenceAction::create({engine::MoveAction::by(1.f, engine::Point(15.f, 20.f)),
                                        engine::MoveAction::by(1.f, engine::Point(-15.f, -20.f))})));
    engine::Sprite* dot = picture("ui/task/dian.pvr.gz");
    node->addChild(dot, 1);
    // The scale is reset to 0.1 at the start of each round; without that, every round after the
    // first would begin at 1.1 and show no growth.
    dot->runAction(engine::LoopAction::create(engine::SequenceAction::create(
        {engine::CallAction::createWithNode([](engine::Node* target) { target->setScale(0.1f); }),
         engine::ScaleAction::to(1.f, 1.1f)})));
    if (kind == 2) {
        engine::Sprite* bubble = picture("ui/task/qipao_background.pvr.gz");
        bubble->setPosition(100.f, 10.f);
        bubble->setScale(0.8f);
        node->addChild(bubble, 3);
        engine::Sprite* words = picture("ui/task/qipao_shuangji.pvr.gz");
        words->setPosition(100.f, 15.f);
        node->addChild(words, 4);
    }
    return node;
}

engine::Node* TutorialLayer::createCharNode(int kind) {
    engine::Node* node = engine::Node::create();
    engine::Sprite* bubble = picture("ui/task/qipao_background.pvr.gz");
    bubble->setPosition(0.f, 0.f);
    node->addChild(bubble, 3);
    const char* text = kind == 1   ? "ui/task/qipao_huoqutianm.pvr.gz"
                       : kind == 2 ? "ui/task/qipao_xuexijineng.pvr.gz"
                                   : "ui/task/qipao_shuangji.pvr.gz";
    engine::Sprite* words = picture(text);
    words->setPosition(0.f, 10.f);
    node->addChild(words, 4);
    return node;
}

// Drops the pending step without counting it, so completeStep refuses it from then on.
void TutorialLayer::clearData() {
    store()->TutorialButtonId = 0;
}

// Only one earlier state is kept, and setting the same state twice overwrites it: 1, 2, 2 leaves
// previousState_ at 2.
void TutorialLayer::setNowState(int state) {
    previousState_ = state_;
    state_ = state;
}

void TutorialLayer::fillGuideStepHook() {
    // The function captures nothing, so it stays usable when the overlay is replaced. A false
    // result means `finished` was not run and the step was not counted.
    screenkit::finishGuideStep = [](int functionId, std::function<void()> finished) {
        GlobalDataHelper* data = screenkit::store();
        if (!data->isTutorial || QuestServices::mapKind() != QuestServices::kCityMap ||
            data->TutorialButtonId != functionId)
            return false;
        TutorialLayer* guide = current();
        if (!guide) {
            engine::log("guide step %d: no guide overlay, the step is left open", functionId);
            return false;
        }
        guide->sendMsgWithCallBack(functionId, std::move(finished));
        return true;
    };
}
