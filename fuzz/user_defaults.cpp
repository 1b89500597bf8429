// The user-defaults store file ("userdefaults.xml" in the writable folder), read as the next
// start of the game would, then read and written through.
#include "engine/base/UserDefaults.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeFile(engine::UserDefaults::kFileName, data, size);
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    defaults.reloadFromFile();
    for (const char* key : {"a", "userName", "volume", "lastServer", ""}) {
        defaults.getInteger(key);
        defaults.getString(key);
        defaults.getBool(key);
        defaults.getFloat(key);
        defaults.getDouble(key);
    }
    defaults.setString("written", "value");
    defaults.flush();
    defaults.reloadFromFile();
    if (defaults.getString("written") != "value")
        __builtin_trap();
    return 0;
}
