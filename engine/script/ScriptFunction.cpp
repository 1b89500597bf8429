#include "engine/script/ScriptFunction.h"

#include "engine/script/ScriptEngine.h"

namespace engine {

ScriptFunction::ScriptFunction(int handler) : holder_(handler ? std::make_shared<Holder>(handler) : nullptr) {}

ScriptFunction::Holder::~Holder() {
    ScriptEngine::removeScriptHandler(handler);
}

void ScriptFunction::callWithObject(void* object, const char* type) const {
    ScriptEngine* engine = ScriptEngine::existing();
    if (!engine || !holder_)
        return;
    // The holder stays alive for the call, even when the function drops the widget that keeps it.
    const std::shared_ptr<Holder> keep = holder_;
    if (object)
        engine->pushObject(object, type);
    else
        engine->pushNil();
    engine->executeFunctionByHandler(keep->handler, 1);
}

void ScriptFunction::call() const {
    ScriptEngine* engine = ScriptEngine::existing();
    if (!engine || !holder_)
        return;
    const std::shared_ptr<Holder> keep = holder_;
    engine->executeFunctionByHandler(keep->handler, 0);
}

} // namespace engine
