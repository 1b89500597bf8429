// The design-data file ("loaddir/config" in the writable folder): every table read in turn
// until the file ends or a damaged table stops the loading.
#include "data/ConfigDataHelper.h"
#include "engine/base/RefCounted.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeFile("loaddir/config", data, size);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    const int count = config->startOpenConfigFile();
    for (int i = 0; i < count && !config->loadingStopped(); ++i)
        config->readNextFile();
    config->endOpenConfigFile();
    config->resetForTests();
    engine::ReleasePool::shared().drain();
    return 0;
}
