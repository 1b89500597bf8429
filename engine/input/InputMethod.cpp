/*
 * Routes typed text to one attached delegate and keyboard moves to every registered one. Delegates
 * register through their constructor and destructor, and attaching picks one of them. Callbacks
 * may change the attachment or destroy delegates, so the code updates its state before calling out
 * and checks it again afterwards. The host's request handler is called after such a change, by
 * comparing the request before and after.
 */
#include "engine/input/InputMethod.h"

#include <algorithm>

namespace engine {

InputMethodDelegate::InputMethodDelegate() {
    InputMethod::shared().add(this);
}

InputMethodDelegate::~InputMethodDelegate() {
    InputMethod::shared().remove(this);
}

bool InputMethodDelegate::isAttachedWithInputMethod() const {
    return InputMethod::shared().attachedDelegate() == this;
}

InputMethod& InputMethod::shared() {
    static InputMethod method;
    return method;
}

void InputMethod::add(InputMethodDelegate* delegate) {
    if (!isRegistered(delegate))
        delegates_.push_back(delegate);
}

// Runs from the base destructor, when the derived part is already gone, so the delegate is neither
// asked nor told about losing the attachment.
void InputMethod::remove(InputMethodDelegate* delegate) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
    if (attached_ == delegate) {
        attached_ = nullptr;
        requestChanged(true);
    }
}

bool InputMethod::isRegistered(const InputMethodDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void InputMethod::requestChanged(bool wasRequested) {
    // Moving from one delegate to another leaves the request true on both sides, so the handler is
    // not called and the keyboard stays up.
    if (wasRequested != isKeyboardRequested() && requestHandler_) {
        // The handler runs from a copy, so it may replace itself through
        // setKeyboardRequestHandler() while running.
        auto handler = requestHandler_;
        handler(isKeyboardRequested());
    }
}

bool InputMethod::attach(InputMethodDelegate* delegate) {
    if (!delegate || !isRegistered(delegate))
        return false;
    if (attached_ == delegate)
        return true;
    if (!delegate->canAttachWithInputMethod())
        return false;
    const bool wasRequested = isKeyboardRequested();
    if (InputMethodDelegate* previous = attached_) {
        if (!previous->canDetachWithInputMethod())
            return false;
        // Cleared before the callback, so the old delegate already sees itself as detached and may
        // attach another one from there.
        attached_ = nullptr;
        previous->didDetachWithInputMethod();
        // The old delegate may have attached something else meanwhile, or the new one may be gone.
        if (attached_ || !isRegistered(delegate))
            return attached_ == delegate;
    }
    attached_ = delegate;
    delegate->didAttachWithInputMethod();
    requestChanged(wasRequested);
    // Read again because didAttachWithInputMethod() or the request handler may have detached the
    // delegate.
    return attached_ == delegate;
}

bool InputMethod::detach(InputMethodDelegate* delegate) {
    if (!delegate || attached_ != delegate)
        return false;
    if (!delegate->canDetachWithInputMethod())
        return false;
    attached_ = nullptr;
    delegate->didDetachWithInputMethod();
    requestChanged(true);
    return true;
}

void InputMethod::deliverText(const std::string& text) {
    if (attached_ && !text.empty())
        attached_->insertText(text);
}

// A count of 0 is passed on, since it stands for one character.
void InputMethod::deliverDeleteBackward(std::size_t bytes) {
    if (attached_)
        attached_->deleteBackward(bytes);
}

void InputMethod::notify(void (InputMethodDelegate::*hook)(KeyboardInfo&), KeyboardInfo& info) {
    // Hooks may create or destroy delegates, which changes the list, so a copy is walked and each
    // pointer is checked before use. A delegate created by a hook does not hear this notification.
    // All hooks share one `info`, so a change made by one is seen by the next.
    const std::vector<InputMethodDelegate*> snapshot = delegates_;
    for (InputMethodDelegate* delegate : snapshot)
        if (isRegistered(delegate))
            (delegate->*hook)(info);
}

void InputMethod::reportKeyboardWillShow(KeyboardInfo info) {
    notify(&InputMethodDelegate::keyboardWillShow, info);
}

void InputMethod::reportKeyboardDidShow(KeyboardInfo info) {
    // Set before the hooks run, so they read the new state from isKeyboardShown(). The "will"
    // reports leave it alone.
    keyboardShown_ = true;
    notify(&InputMethodDelegate::keyboardDidShow, info);
}

void InputMethod::reportKeyboardWillHide(KeyboardInfo info) {
    notify(&InputMethodDelegate::keyboardWillHide, info);
}

void InputMethod::reportKeyboardDidHide(KeyboardInfo info) {
    keyboardShown_ = false;
    notify(&InputMethodDelegate::keyboardDidHide, info);
}

// Calls neither the delegate nor the request handler. The delegate list is kept, because living
// delegates stay registered until they are destroyed.
void InputMethod::resetForTests() {
    attached_ = nullptr;
    keyboardShown_ = false;
    requestHandler_ = nullptr;
}

} // namespace engine
