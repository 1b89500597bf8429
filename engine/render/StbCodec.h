#pragma once

// The PNG and JPEG codec of the image classes (internal to engine/render).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace stbcodec {

// Decodes a PNG or JPEG into 8-bit RGBA rows (top down). False, with `error` set, when the data
// does not decode; `maxSide` bounds each side.
bool decodeRgba(const unsigned char* data, std::size_t size, int maxSide, int& width, int& height,
                std::vector<uint8_t>& rgba, std::string& error);

// PNG file bytes of 8-bit RGBA rows (straight alpha); empty when encoding fails.
std::string encodePng(const uint8_t* rgba, int width, int height);

} // namespace stbcodec
} // namespace engine
