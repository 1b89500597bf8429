// The receive path of the game connection: bytes cut into frames by the reassembly buffer, each
// frame's envelope decoded into a queued response. The input arrives in pieces whose sizes the
// first bytes choose.
#include "fuzz/FuzzSupport.h"
#include "net/DataBuffer.h"
#include "net/MessageCenter.h"
#include "net/SocketHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    fuzzsupport::Input input(data, size);
    const uint8_t pieces[4] = {input.byte(), input.byte(), input.byte(), input.byte()};
    const std::string stream = input.rest();
    DataBuffer buffer;
    std::size_t at = 0;
    for (int i = 0; at < stream.size(); ++i) {
        std::size_t piece = std::size_t(pieces[i % 4]) * 16 + 1;
        piece = piece < stream.size() - at ? piece : stream.size() - at;
        if (!SocketHelper::receiveBytes(buffer, stream.data() + at, int(piece)))
            break; // a protocol error closes the connection
        at += piece;
    }
    MessageCenter::shared()->removeAllMessage();
    return 0;
}
