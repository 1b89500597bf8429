// The settings file ("settings.json" in the writable folder).
#include "data/GameSettings.h"
#include "fuzz/FuzzSupport.h"

// Stores the input as the settings file, reloads the shared settings and reads several keys
// through every typed getter, whatever type the value has.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeFile(GameSettings::kFileName, data, size);
    GameSettings* settings = GameSettings::shared();
    // Must follow the write, or the getters could see an earlier input's values.
    settings->reload();
    for (const char* key : {GameSettings::kScriptArchivePasswordKey, "serverListUrl", "a", ""}) {
        settings->has(key);
        settings->getString(key, "");
        settings->getInt(key, 0);
        settings->getBool(key, false);
        settings->getDouble(key, 0.0);
    }
    return 0;
}
