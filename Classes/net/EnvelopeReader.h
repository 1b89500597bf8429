#pragma once

#include <cstdint>

// The envelope of one received frame (module, command, body and server time, each with whether the frame carried it)
// read in place: the body points into the frame's bytes.
struct EnvelopeFields {
    bool hasModule = false;
    bool hasCommand = false;
    bool hasServerTime = false;
    int module = 0;
    int command = 0;
    std::int64_t serverTime = 0;
    const char* body = nullptr;
    int bodyLength = 0;
};

// Reads an envelope that holds only its four fields, each in the wire form the server writes (a field given twice
// keeps its last value, as the protocol-buffer library does). False for anything else (an unknown field, a field in
// another wire type, a varint longer than the value needs room for, bytes cut short): the caller then parses the
// frame with the library, which has the last word on what it holds and whether it is an envelope at all.
bool readEnvelopeInPlace(const char* bytes, int length, EnvelopeFields& out);
