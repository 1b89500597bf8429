#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Where the on-screen keyboard is: its rectangle in design units (y up) before and after the
// move, and how long the move takes.
struct KeyboardInfo {
    Rect begin;
    Rect end;
    float duration = 0.f;
};

// Receives text from the input method while it is attached, and hears of every keyboard move.
// A delegate registers itself with the input method when constructed and unregisters when
// destroyed, so every living delegate hears the keyboard notifications.
class InputMethodDelegate {
public:
    InputMethodDelegate();
    virtual ~InputMethodDelegate();
    InputMethodDelegate(const InputMethodDelegate&) = delete;
    InputMethodDelegate& operator=(const InputMethodDelegate&) = delete;

    // Whether the delegate may become (or stop being) the one that receives text.
    virtual bool canAttachWithInputMethod() { return false; }
    virtual void didAttachWithInputMethod() {}
    virtual bool canDetachWithInputMethod() { return false; }
    virtual void didDetachWithInputMethod() {}
    // Text typed (UTF-8); the return key arrives as "\n".
    virtual void insertText(const std::string&) {}
    // The backspace key. `bytes` is how many bytes of the text the input method removes; 0 means
    // one character.
    virtual void deleteBackward(std::size_t) {}
    // The text the delegate holds (the input method shows it in its own edit line).
    virtual std::string contentText() const { return std::string(); }

    virtual void keyboardWillShow(KeyboardInfo&) {}
    virtual void keyboardDidShow(KeyboardInfo&) {}
    virtual void keyboardWillHide(KeyboardInfo&) {}
    virtual void keyboardDidHide(KeyboardInfo&) {}

    bool isAttachedWithInputMethod() const;
};

// The device's input method, as the engine sees it. At most one delegate is attached at a time
// and receives what is typed; attaching one asks the host to show the keyboard, detaching the
// last one asks it to hide it. The host reports typed text, the backspace key and the
// keyboard's moves through the `deliver...` and `report...` entry points. Main thread only;
// delegates may attach, detach or be destroyed from inside their callbacks.
class InputMethod {
public:
    static InputMethod& shared();

    // Makes the delegate the one that receives text. False when it refuses, or when the attached
    // one refuses to let go.
    bool attach(InputMethodDelegate* delegate);
    // False when the delegate is not attached or refuses to let go.
    bool detach(InputMethodDelegate* delegate);
    InputMethodDelegate* attachedDelegate() const { return attached_; }

    // Whether the engine wants the keyboard shown now (the host follows it).
    bool isKeyboardRequested() const { return attached_ != nullptr; }
    // Called with true or false whenever that request changes.
    void setKeyboardRequestHandler(std::function<void(bool show)> handler) { requestHandler_ = std::move(handler); }

    // Host entry points.
    void deliverText(const std::string& text);
    void deliverDeleteBackward(std::size_t bytes = 0);
    void reportKeyboardWillShow(KeyboardInfo info);
    void reportKeyboardDidShow(KeyboardInfo info);
    void reportKeyboardWillHide(KeyboardInfo info);
    void reportKeyboardDidHide(KeyboardInfo info);
    bool isKeyboardShown() const { return keyboardShown_; }

    std::size_t delegateCount() const { return delegates_.size(); }
    // Detaches without asking and forgets the keyboard state and the request handler.
    void resetForTests();

private:
    friend class InputMethodDelegate;
    InputMethod() = default;
    void add(InputMethodDelegate* delegate);
    void remove(InputMethodDelegate* delegate);
    bool isRegistered(const InputMethodDelegate* delegate) const;
    void notify(void (InputMethodDelegate::*hook)(KeyboardInfo&), KeyboardInfo& info);
    void requestChanged(bool wasRequested);

    std::vector<InputMethodDelegate*> delegates_;
    InputMethodDelegate* attached_ = nullptr;
    bool keyboardShown_ = false;
    std::function<void(bool)> requestHandler_;
};

} // namespace engine
