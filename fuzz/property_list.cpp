// Property lists (atlases, particle descriptions, animations are written in them).
#include "engine/base/PropertyList.h"
#include "engine/base/RefCounted.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    engine::ReleasePool::shared().drain();
    return 0;
}
