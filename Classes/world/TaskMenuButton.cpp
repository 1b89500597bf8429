/*
 * Builds two button faces, a label and a set of marks once in init, then only shows, hides or
 * moves them. tanhaoSpriteAtIndex picks the visible marks, while setMenuImage moves the whole mark
 * group in or out of view, so the two can be called in either order. Both faces lead to
 * function_XunLu, where a one-second lock drops repeated presses. The guide arrow and the list
 * button are instead added and removed on demand.
 */
#include "world/TaskMenuButton.h"

#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "world/QuestServices.h"
#include "world/TaskManager.h"
#include "world/TaskUIListLayer.h"
#include "world/TutorialNode.h"

#include <cstdio>

namespace {

constexpr const char* kAtlas = "ui/task/taskBtn.plist";
// Index i here matches index i of kindMarks_, because init fills that array in this order; kind 4
// is therefore kindMark(2).
const int kKinds[] = {1, 3, 4, 6};

// A sprite of the frame, or an empty sprite (with a log line) when the frame is not loaded.
engine::Sprite* frameSprite(const std::string& name) {
    if (engine::Sprite* sprite = screenkit::frameSprite(name))
        return sprite;
    engine::log("TaskMenuButton: no frame %s", name.c_str());
    return engine::Sprite::create();
}

engine::MenuItem* face(const char* normal, const char* pressed, TaskMenuButton* owner) {
    engine::MenuItem* item =
        engine::SpriteMenuItem::create(frameSprite(normal), frameSprite(pressed), nullptr,
                                       [owner](engine::MenuItem* sender) { owner->function_XunLu(sender); });
    item->setScale(1.8f);
    item->setPosition(0.f, 0.f);
    return item;
}

} // namespace

bool TaskMenuButton::init() {
    if (!engine::Node::init())
        return false;
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    atlas.loadAtlas(kAtlas);

    label_ = engine::SystemFontLabel::create("", screenkit::kDefaultFont, 30.f);
    label_->setPosition(-30.f, -40.f);
    label_->setColor(engine::Color3(255, 255, 0));
    addChild(label_, 3);

    marks_ = engine::Node::create();
    marks_->setPosition(0.f, 0.f);
    addChild(marks_, 2);

    // The menu items call back into this button; they are its children, so they never outlive it.
    questFace_ = face("taskBtn_bg_n1.png", "taskBtn_bg_s1.png", this);
    dungeonFace_ = face("taskBtn_fuben_n.png", "taskBtn_fuben_s.png", this);
    faceMenu_ = engine::Menu::create({questFace_, dungeonFace_});
    faceMenu_->setTouchPriority(kTouchPriority);
    faceMenu_->setPosition(-20.f, 0.f);
    addChild(faceMenu_, 1);

    stateMarks_.reset(engine::ObjectArray::create());
    for (int state = 1; state <= 3; ++state) {
        char name[40];
        std::snprintf(name, sizeof name, "taskBtn_tanhao%d.png", state);
        engine::Sprite* mark = frameSprite(name);
        mark->setPosition(15.f, 45.f);
        mark->setScale(1.8f);
        mark->setVisible(false);
        marks_->addChild(mark, 10);
        stateMarks_->add(mark);
    }
    kindMarks_.reset(engine::ObjectArray::create());
    for (int kind : kKinds) {
        char name[40];
        std::snprintf(name, sizeof name, "taskBtn_type_%d.png", kind);
        engine::Sprite* mark = frameSprite(name);
        mark->setPosition(-20.f, 0.f);
        mark->setScale(1.6f);
        mark->setVisible(false);
        marks_->addChild(mark, 9);
        kindMarks_->add(mark);
    }
    levelMark_ = frameSprite("taskBtn_type_100.png");
    levelMark_->setPosition(-20.f, 0.f);
    levelMark_->setScale(1.5f);
    marks_->addChild(levelMark_, 9);

    // Has to follow the last frameSprite call above: those find frames by name, and the names are
    // dropped here.
    atlas.removeFramesOfAtlas(kAtlas);
    // Sets a defined first look, with the marks of state 1 and kind 1 on. It also hides
    // levelMark_, which the code above leaves visible.
    tanhaoSpriteAtIndex(1, 1, true);
    return true;
}

engine::Sprite* TaskMenuButton::stateMark(int index) const {
    return stateMarks_->atAs<engine::Sprite>(std::size_t(index));
}

engine::Sprite* TaskMenuButton::kindMark(int index) const {
    return kindMarks_->atAs<engine::Sprite>(std::size_t(index));
}

void TaskMenuButton::setLableString(const std::string& text) {
    label_->setString(text);
}

// Clears the old marks first, so none from the previous quest stays on. With (2, 4, true) it shows
// stateMark(1) and kindMark(2). A kind missing from kKinds, or a state outside 1 to 3, shows no
// mark of that sort.
void TaskMenuButton::tanhaoSpriteAtIndex(int state, int kind, bool levelReached) {
    for (std::size_t i = 0; i < kindMarks_->count(); ++i)
        kindMark(int(i))->setVisible(false);
    for (std::size_t i = 0; i < stateMarks_->count(); ++i)
        stateMark(int(i))->setVisible(false);
    if (!levelReached) {
        levelMark_->setVisible(true);
        return;
    }
    levelMark_->setVisible(false);
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (kKinds[i] == kind)
            kindMark(int(i))->setVisible(true);
    if (state >= 1 && state <= 3)
        stateMark(state - 1)->setVisible(true);
}

// Faces and marks are hidden by moving them to (2000, 2000) in their parent, not by setVisible, so
// the marks keep the visibility that tanhaoSpriteAtIndex gave them and are right again when they
// return.
void TaskMenuButton::setMenuImage(int mapKind) {
    const engine::Point away(2000.f, 2000.f);
    const engine::Point here(0.f, 0.f);
    const bool city = mapKind == QuestServices::kCityMap;
    marks_->setPosition(city ? here : away);
    questFace_->setPosition(city ? here : away);
    dungeonFace_->setPosition(city ? away : here);
    label_->setVisible(city);
}

void TaskMenuButton::setTutorialNodeShow(bool show) {
    if (!show) {
        removeChildByTag(kGuideArrowTag);
        return;
    }
    // The tag is the only record of the arrow; without this test a repeated show would stack a
    // second one.
    if (childByTag(kGuideArrowTag))
        return;
    TutorialNode* arrow = TutorialNode::create(0);
    arrow->setRotation(45.f);
    arrow->setPosition(-40.f, -40.f);
    addChild(arrow, 20, kGuideArrowTag);
}

void TaskMenuButton::setSelectTask(bool show) {
    if (!show) {
        // listMenu_ doubles as the "shown" flag, so it is cleared together with the removal;
        // otherwise the next show would return early and the pointer would dangle.
        if (listMenu_) {
            listMenu_->removeFromParent(true);
            listMenu_ = nullptr;
        }
        return;
    }
    if (listMenu_)
        return;
    engine::MenuItem* item =
        engine::SpriteMenuItem::create(frameSprite("funcbtn_btn_bg.png"), frameSprite("funcbtn_btn_bg.png"), nullptr,
                                       [this](engine::MenuItem* sender) { function_SelectTask(sender); });
    engine::SystemFontLabel* list = engine::SystemFontLabel::create("List", screenkit::kDefaultFont, 22.f);
    list->setPosition(20.f, 20.f);
    item->addChild(list);
    listMenu_ = engine::Menu::create({item});
    listMenu_->setTouchPriority(kTouchPriority);
    listMenu_->setPosition(-80.f, -80.f);
    addChild(listMenu_, 2);
}

void TaskMenuButton::function_XunLu(engine::MenuItem*) {
    if (clickLock_)
        return;
    // Set before the calls below, so that a press arriving while they run is dropped too.
    clickLock_ = true;
    // Holds the button until this method returns, even if a call below takes it out of the scene,
    // since scheduleOnce still uses it.
    engine::Retained<TaskMenuButton> keep(this);
    TaskManager::sharedTask()->functionButton();
    QuestServices::services().closeMainUIFunctionMenu();
    scheduleOnce(
        "TaskMenuButton.unlock", [this](float) { UnLock(); }, 1.0f);
}

void TaskMenuButton::function_SelectTask(engine::MenuItem*) {
    if (TaskUIListLayer* list = TaskUIListLayer::create())
        SceneManager::sharedSceneManager()->addMainUILayer(list, 12);
}
