#pragma once

// JPEG decoding of the image classes (internal to engine/render), through libjpeg-turbo.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class JpegCodec {
public:
    // The most scans a progressive JPEG may have; real pictures have about ten. Each scan makes
    // the decoder pass over the whole picture again, so a crafted file of thousands of tiny scans
    // would take seconds to decode.
    static constexpr int kMaxScans = 100;

    // Decodes a baseline or progressive JPEG into 8-bit RGBA rows (top down, opaque). The size
    // is read from the header first: a side beyond `maxSide` or more than `maxPixels` pixels is
    // refused before any pixel memory is taken. Data that ends before the picture does is an
    // error, not grey filling. False, with `error` set, when the data does not decode.
    static bool decodeRgba(const unsigned char* data, std::size_t size, int maxSide, std::size_t maxPixels, int& width,
                           int& height, std::vector<uint8_t>& rgba, std::string& error);
};

} // namespace engine
