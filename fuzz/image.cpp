// Image files of every kind (PNG, JPEG, PVR versions 2 and 3, gzip-compressed ones): the header
// reader and the decoder.
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageInfo.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    engine::ImageInfo::parse(data, size, "fuzz");
    auto image = engine::ImageDecoder::decode(data, size, "fuzz");
    if (image && !image->empty()) {
        // Every pixel the decoder says it made must be there.
        volatile uint8_t last = image->pixels()[image->byteCount() - 1];
        (void)last;
    }
    return 0;
}
