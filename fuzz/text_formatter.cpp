// The checked formatter of downloaded texts: the input is the format, applied to one argument of
// each kind in the order the first byte chooses.
#include "data/TextFormatter.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    fuzzsupport::Input input(data, size);
    const uint8_t order = input.byte();
    const std::string format = input.rest();
    std::string out;
    switch (order % 4) {
    case 0:
        TextFormatter::tryFormat(format, {42, 2.5, "text", -7LL}, out);
        break;
    case 1:
        TextFormatter::tryFormat(format, {"text", 1e300, 0, "\xE4\xB8\xAD"}, out);
        break;
    case 2:
        TextFormatter::tryFormat(format, {-1.0 / 0.0, 9223372036854775807LL, ""}, out);
        break;
    default:
        TextFormatter::tryFormat(format, {}, out);
        break;
    }
    return 0;
}
