// The test server's script (the demo world and every scripted test server): parsed, and every
// frame and split of a parsed script within its bytes.
#include "fuzz/FuzzSupport.h"
#include "tools/testserver/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    testserver::Script script;
    std::string error;
    if (!testserver::Script::parse(text, script, error)) {
        if (error.rfind("line ", 0) != 0)
            __builtin_trap();
        return 0;
    }
    for (const testserver::Step& step : script.steps()) {
        if (step.kind == testserver::Step::Kind::Pause &&
            (step.milliseconds < 0 || step.milliseconds > testserver::Script::kMaxPauseMs))
            __builtin_trap();
        for (size_t split : step.splits)
            if (split > step.bytes.size())
                __builtin_trap();
    }
    return 0;
}
