#pragma once

#include "data/Hook.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "data/WindowRegistry.h"

#include <functional>
#include <new>
#include <string>
#include <utility>

namespace engine {
class MenuItem;
class Sprite;
class SpriteFrame;
class SystemFontLabel;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine

// The pieces every screen is built from: the builders of what a screen places (sprite, label, text
// button, two-panel backdrop) with one policy for a missing frame, the default font, the visible
// centre, the create helper, the registration of a screen under its function id, and the guide step
// a screen finishes when it is shown. Replies are answered through net/Replies.h, design rows read
// through data/DesignRows.h and texts through data/Texts.h.
namespace screenkit {

// The font of every label a screen places, and its usual size.
constexpr const char* kDefaultFont = "Arial";
constexpr float kDefaultFontSize = 28.f;
// The touch priority of the buttons of a full-screen window.
constexpr int kButtonPriority = 29;

// The game state and the player's role in it (read them where used: never keep them across a
// dispatch tick or a purge).
inline GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}
inline RoleObject* role() {
    return store()->mainRoleObject;
}

// The centre of the visible part of the design, from the director.
engine::Point visibleCentre();

// The one policy for a missing frame: the frame of the name, or null after the log line
// "no sprite frame <name>". The caller goes on without the picture.
engine::SpriteFrame* frameNamed(const std::string& name);

// A sprite of the frame, not placed yet; null without the frame (after the missing-frame line).
engine::Sprite* frameSprite(const std::string& frame);
// For a node that has to exist (a button face, the picture of a bar, a node a screen looks up
// later): the sprite of the frame, or an empty sprite in its place after the missing-frame line.
engine::Sprite* frameOrBlank(const std::string& frame);

// A sprite of a frame added to the parent at the position; null (nothing added) without the frame.
engine::Sprite* sprite(engine::Node* parent, const std::string& frame, const engine::Point& at, int z = 0,
                       float scale = 1.f);

// A sprite of a picture file ("ui/moneyicon/moneyicon_9.png") added to the parent at the position;
// null (nothing added) when the file cannot be read, after the engine's "file not found" line.
engine::Sprite* picture(engine::Node* parent, const std::string& path, const engine::Point& at, int z = 0,
                        float scale = 1.f);

// A vertical table filled from the top, added to the parent at the position and z; null (nothing
// added) when it cannot be made.
engine::TableView* topDownTable(engine::Node* parent, engine::TableViewDataSource* source,
                                engine::TableViewDelegate* delegate, const engine::Size& size, int touchPriority,
                                const engine::Point& at, int z = 1);

// How a label looks: size, colour and anchor (centred by default).
struct LabelStyle {
    float size = kDefaultFontSize;
    engine::Color3 colour = engine::Color3(255, 255, 255);
    engine::Point anchor = engine::Point(0.5f, 0.5f);
};
// The anchor of a label that starts at its position.
inline const engine::Point kLeft(0.f, 0.5f);

// A label in the default font added to the parent at the position.
engine::SystemFontLabel* label(engine::Node* parent, const std::string& text, const engine::Point& at,
                               const LabelStyle& style = LabelStyle(), int z = 0);

// The standard text button (the game's button pictures with the text on them) in a menu of its own,
// added to the parent; the tap calls `onTap` with the button. Null when the parent is null.
using Tap = std::function<void(engine::MenuItem* sender)>;
engine::MenuItem* textButton(engine::Node* parent, const std::string& text, const engine::Point& at, int tag, Tap onTap,
                             int touchPriority = kButtonPriority);
// The same, calling a member function of the screen.
template <class Screen>
engine::MenuItem* textButton(engine::Node* parent, const std::string& text, const engine::Point& at, int tag,
                             Screen* screen, void (Screen::*method)(engine::MenuItem*),
                             int touchPriority = kButtonPriority) {
    return textButton(
        parent, text, at, tag, [screen, method](engine::MenuItem* sender) { (screen->*method)(sender); },
        touchPriority);
}

// The backdrop of a two-part window: the panel "com_left_bg.png" left and right of the centre.
constexpr float kPanelOffset = 238.f;
void twoPanelBackdrop(engine::Node* parent, int z = 0);

// Makes a screen: constructs it, runs its init with the arguments and hands it back autoreleased;
// null (and nothing kept) when init fails. The screens' own `create...` functions call it.
template <class Screen, class... Args> Screen* create(Args&&... args) {
    return engine::createAutoreleased<Screen>(std::forward<Args>(args)...);
}

// The same for a screen whose own init function has another name (`initWithText`, `initData`, ...).
template <class Screen, class... Params, class... Args>
Screen* createWith(bool (Screen::*initialise)(Params...), Args&&... args) {
    Screen* made = new (std::nothrow) Screen();
    if (made && (made->*initialise)(std::forward<Args>(args)...)) {
        made->autorelease();
        return made;
    }
    delete made;
    return nullptr;
}

// Registers the screen's window (and its tab) under its own `kFunctionId`, made by its `create()`.
template <class Screen> void registerScreen(int frameKind = 0) {
    WindowRegistry::shared().registerWindow(
        Screen::kFunctionId, []() -> engine::Node* { return Screen::create(); }, frameKind);
}
template <class Screen> void registerTab() {
    WindowRegistry::shared().registerTab(Screen::kFunctionId, []() -> engine::Node* { return Screen::create(); });
}

// Finishes the guide step that leads to a screen: while a guide runs on a city map and its step
// leads to the function id, the step goes to the guide overlay, which counts it done and calls
// `finished` when the step wants the screen's own action. True when the step went to the overlay;
// false when no such step runs or (with one log line) the overlay is missing. Filled at start-up
// by the world's window registration.
extern Hook<bool(int functionId, std::function<void()> finished)> finishGuideStep;

// The guide-step block of a screen's onEnterTransitionDidFinish in one call: the step of the screen's
// `kFunctionId`, whose action is the screen's `TutorialFinish()` while the screen is still alive.
template <class Screen> bool guideStepOnEnter(Screen* screen) {
    engine::WeakNodeRef self(screen);
    return finishGuideStep(Screen::kFunctionId, [self]() {
        if (auto* alive = dynamic_cast<Screen*>(self.get()))
            alive->TutorialFinish();
    });
}

} // namespace screenkit
