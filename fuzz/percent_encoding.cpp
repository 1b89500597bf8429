// Percent-encoding of texts put into request addresses: only unreserved characters and escapes
// may come out, and decoding the escapes gives the input back.
#include "engine/net/PercentEncoding.h"
#include "fuzz/FuzzSupport.h"

#include <cctype>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string encoded = engine::percentEncode(text);
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            if (i + 2 >= encoded.size() || !std::isxdigit(uint8_t(encoded[i + 1])) ||
                !std::isxdigit(uint8_t(encoded[i + 2])))
                __builtin_trap();
            decoded.push_back(char(std::stoi(encoded.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else if (std::isalnum(uint8_t(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
            decoded.push_back(c);
        } else {
            __builtin_trap();
        }
    }
    if (decoded != text)
        __builtin_trap();
    return 0;
}
