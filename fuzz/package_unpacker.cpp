// A downloaded package: the zip archive that XDownload unpacks into the storage folder. Each run
// unpacks into a fresh folder with small caps, and nothing may be written outside it.
#include "app/XDownload.h"
#include "fuzz/FuzzSupport.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string archive = fuzzsupport::writeFile("package.zip", data, size);
    const std::string target = fuzzsupport::folder() + "unpacked/";
    std::error_code ignored;
    std::filesystem::remove_all(target, ignored);
    std::filesystem::create_directories(target, ignored);
    XDownload::uncompress(archive, target, 4u * 1024 * 1024, 256);
    std::filesystem::remove_all(target, ignored);
    return 0;
}
