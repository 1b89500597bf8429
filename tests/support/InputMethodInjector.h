#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>
#include <string>

namespace testsupport {

// Plays the device's input method and keyboard as the host would: typed text, the return and
// backspace keys, and the keyboard's moves. Creating an injector detaches whatever is attached
// to the engine's input method and forgets the keyboard state; so does destroying it.
class InputMethodInjector {
public:
    InputMethodInjector();
    ~InputMethodInjector();
    InputMethodInjector(const InputMethodInjector&) = delete;
    InputMethodInjector& operator=(const InputMethodInjector&) = delete;

    // Text typed into the attached delegate (UTF-8; any bytes are passed on as they are).
    void type(const std::string& text);
    void pressReturn();
    // Backspace, `times` times (one character each).
    void deleteBackward(int times = 1);
    // One backspace with which the input method removes `bytes` bytes.
    void deleteBackwardBytes(std::size_t bytes);

    // The keyboard slides in (will show, then did show) or out (will hide, then did hide); its
    // rectangle spans the visible width at the bottom of the visible area.
    void showKeyboard(float height, float duration = 0.25f);
    void hideKeyboard(float duration = 0.25f);
    // The rectangle of a shown keyboard of that height, in design units.
    static engine::Rect keyboardRect(float height);

    // Whether the engine asks for the keyboard now (a delegate is attached).
    bool isKeyboardRequested() const;

private:
    float shownHeight_ = 0.f;
};

} // namespace testsupport
