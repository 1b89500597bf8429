#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "ui/ScreenKit.h"

#include <string>

namespace engine {
class Menu;
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The quest button: the current quest's text with marks for its kind and state (or the level-too-low mark), a second
// face for dungeon maps, an optional guide arrow and an optional "List" button that opens the quest list. Pressing it
// starts automatic questing, at most once per second.
class TaskMenuButton : public engine::Node {
public:
    static constexpr int kTouchPriority = 59;
    static constexpr int kGuideArrowTag = 27;
    // Its z order on the main interface.
    static constexpr int kZOrder = 5;

    static TaskMenuButton* create() { return screenkit::create<TaskMenuButton>(); }
    bool init() override;

    void setLableString(const std::string& text);
    // The marks of the quest's state and kind when the level is reached, else the level mark alone.
    void tanhaoSpriteAtIndex(int state, int kind, bool levelReached);
    // Map kind 1 shows the quest face and the label; any other kind the dungeon face.
    void setMenuImage(int mapKind);
    void setTutorialNodeShow(bool show);
    void setSelectTask(bool show);
    void function_XunLu(engine::MenuItem* sender);
    void UnLock() { clickLock_ = false; }
    void function_SelectTask(engine::MenuItem* sender);

    engine::SystemFontLabel* label() const { return label_; }
    engine::Node* marksNode() const { return marks_; }
    engine::MenuItem* questFace() const { return questFace_; }
    engine::MenuItem* dungeonFace() const { return dungeonFace_; }
    engine::Menu* faceMenu() const { return faceMenu_; }
    engine::Menu* listMenu() const { return listMenu_; }
    // State marks of states 1 to 3 and kind marks of kinds 1, 3, 4, 6.
    engine::Sprite* stateMark(int index) const;
    engine::Sprite* kindMark(int index) const;
    engine::Sprite* levelMark() const { return levelMark_; }
    bool isLocked() const { return clickLock_; }

private:
    engine::SystemFontLabel* label_ = nullptr;
    engine::Node* marks_ = nullptr;
    engine::MenuItem* questFace_ = nullptr;
    engine::MenuItem* dungeonFace_ = nullptr;
    engine::Menu* faceMenu_ = nullptr;
    engine::Menu* listMenu_ = nullptr;
    engine::Retained<engine::ObjectArray> stateMarks_;
    engine::Retained<engine::ObjectArray> kindMarks_;
    engine::Sprite* levelMark_ = nullptr;
    bool clickLock_ = false;
};
