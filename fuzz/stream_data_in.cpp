// The big-endian reader of design data and map files, driven by a script of reads: the first
// bytes choose the reads, the rest is the data read.
#include "fuzz/FuzzSupport.h"
#include "net/StreamDataIn.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Input input(data, size);
    const std::size_t steps = input.byte() % 32;
    std::string script = input.take(steps * 3);
    const std::string bytes = input.rest();
    StreamDataIn in(bytes.data(), int(bytes.size()));
    std::vector<char> out(256);
    for (std::size_t i = 0; i + 2 < script.size(); i += 3) {
        const int length = int(int8_t(script[i + 1])) * 2; // negative lengths too
        const int start = int(int8_t(script[i + 2]));
        switch (uint8_t(script[i]) % 5) {
        case 0:
            in.readByte();
            break;
        case 1:
            in.readShort();
            break;
        case 2:
            in.readInt();
            break;
        case 3:
            in.readString(out.data(), length);
            break;
        default:
            in.readDataWithRange(out.data(), start, length);
            break;
        }
        if (in.position() < 0 || in.position() > in.length())
            __builtin_trap();
    }
    return 0;
}
