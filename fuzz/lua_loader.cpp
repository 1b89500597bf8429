// The engine's script loader: a chunk compiled (not run) as a module of the archive would be.
#include "engine/script/ScriptEngine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    engine::ScriptEngine* scripts = engine::ScriptEngine::shared();
    std::string error;
    if (scripts->loadChunk(reinterpret_cast<const char*>(data), size, "@fuzz", &error) == 0)
        scripts->clearStack();
    // A fresh state now and then, so that interned strings do not pile up.
    static unsigned runs = 0;
    if (++runs % 4096 == 0)
        engine::ScriptEngine::purgeSharedEngine();
    return 0;
}
