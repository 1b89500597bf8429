#pragma once

#include <memory>

namespace engine {

// A script function that a native callback holds: the handler id a bound member received for a
// function argument (see ScriptBindingSupport.h). Copies share the id, which is released through
// the script support when the last copy goes, so a std::function that captures one frees the
// script function together with the widget that keeps the callback.
class ScriptFunction {
public:
    explicit ScriptFunction(int handler);

    int handler() const { return holder_ ? holder_->handler : 0; }
    // Calls the function with the object pushed as the bound type (nil for null); nothing when the
    // script engine is gone. An error inside the function is logged by the engine.
    void callWithObject(void* object, const char* type) const;
    // The same with no argument.
    void call() const;

private:
    struct Holder {
        explicit Holder(int id) : handler(id) {}
        ~Holder();
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        int handler;
    };
    std::shared_ptr<Holder> holder_;
};

} // namespace engine
