#pragma once

// PNG decoding and encoding of the image classes (internal to engine/render), through libpng.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngCodec {
public:
    // Decodes a PNG into 8-bit RGBA rows (top down, straight alpha). The size is read from the
    // header first: a side beyond `maxSide` or more than `maxPixels` pixels is refused before any
    // pixel memory is taken. False, with `error` set, when the data does not decode.
    static bool decodeRgba(const unsigned char* data, std::size_t size, int maxSide, std::size_t maxPixels, int& width,
                           int& height, std::vector<uint8_t>& rgba, std::string& error);

    // PNG file bytes of 8-bit RGBA rows (straight alpha); empty when encoding fails.
    static std::string encodeRgba(const uint8_t* rgba, int width, int height);
};

} // namespace engine
