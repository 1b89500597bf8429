/*
 * Forwards simulated typing and keyboard moves to the shared engine input method. Each keyboard
 * move sends its "will" report and then its "did" report with the same data, at once and without
 * waiting for the duration. The only state kept here is the last shown height, which hiding needs.
 */
#include "tests/support/InputMethodInjector.h"

#include "engine/input/InputMethod.h"
#include "engine/scene/Director.h"

namespace testsupport {

InputMethodInjector::InputMethodInjector() {
    engine::InputMethod::shared().resetForTests();
}

InputMethodInjector::~InputMethodInjector() {
    engine::InputMethod::shared().resetForTests();
}

void InputMethodInjector::type(const std::string& text) {
    engine::InputMethod::shared().deliverText(text);
}

// Return is delivered as a newline text, not as a separate key event.
void InputMethodInjector::pressReturn() {
    engine::InputMethod::shared().deliverText("\n");
}

void InputMethodInjector::deleteBackward(int times) {
    // Zero bytes leaves the amount to remove to the input method.
    for (int i = 0; i < times; ++i)
        engine::InputMethod::shared().deliverDeleteBackward(0);
}

void InputMethodInjector::deleteBackwardBytes(std::size_t bytes) {
    engine::InputMethod::shared().deliverDeleteBackward(bytes);
}

engine::Rect InputMethodInjector::keyboardRect(float height) {
    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    return engine::Rect(origin.x, origin.y, director.visibleSize().width, height);
}

void InputMethodInjector::showKeyboard(float height, float duration) {
    engine::KeyboardInfo info;
    info.end = keyboardRect(height);
    info.begin = info.end;
    // The slide starts one height below its end: with the visible origin at y 0 and height 200, it
    // runs from -200 to 0.
    info.begin.origin.y -= height;
    info.duration = duration;
    shownHeight_ = height;
    engine::InputMethod::shared().reportKeyboardWillShow(info);
    engine::InputMethod::shared().reportKeyboardDidShow(info);
}

void InputMethodInjector::hideKeyboard(float duration) {
    engine::KeyboardInfo info;
    // Hiding without an earlier show reports a rectangle of height 0. The height is not cleared,
    // so hiding twice reports the same move.
    info.begin = keyboardRect(shownHeight_);
    info.end = info.begin;
    info.end.origin.y -= shownHeight_;
    info.duration = duration;
    engine::InputMethod::shared().reportKeyboardWillHide(info);
    engine::InputMethod::shared().reportKeyboardDidHide(info);
}

bool InputMethodInjector::isKeyboardRequested() const {
    return engine::InputMethod::shared().isKeyboardRequested();
}

} // namespace testsupport
