// The script archive ("loaddir/spt/spt.p" in the writable folder): a zip archive of encrypted
// entries with an order file; read with the default archive password.
#include "fuzz/FuzzSupport.h"
#include "script/ScriptArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeFile(kScriptArchivePath, data, size);
    const std::vector<LuaModule> modules = getDataFromZip();
    (void)modules;
    return 0;
}
