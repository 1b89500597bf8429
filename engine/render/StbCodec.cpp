/*
 * Turns PNG or JPEG bytes into RGBA pixels, and RGBA pixels into PNG bytes, by compiling the stb
 * libraries privately into this translation unit. Decoding reads the header before it spends
 * memory on pixels, then copies the result into the caller's vector. Encoding lets stb build the
 * PNG but sends its compression through zlib and gathers the output in a string.
 */
#include "engine/render/StbCodec.h"

#include <zlib.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The PNG writer compresses through zlib (smaller files than its own deflate).
unsigned char* zlibCompress(unsigned char* data, int length, int* outLength, int quality) {
    // `bound` goes in as the buffer's capacity and comes back as the bytes written. The buffer
    // must come from malloc because stb releases it with free.
    uLongf bound = compressBound(uLong(length));
    auto* out = static_cast<unsigned char*>(std::malloc(bound));
    if (!out)
        return nullptr;
    // A quality below 1 picks zlib's default level and one above 9 is capped: 0 gives the default,
    // 12 gives 9.
    const int level = quality < 1 ? Z_DEFAULT_COMPRESSION : (quality > 9 ? 9 : quality);
    if (compress2(out, &bound, data, uLong(length), level) != Z_OK || bound > uLongf(INT_MAX)) {
        std::free(out);
        return nullptr;
    }
    *outLength = int(bound);
    return out;
}

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STBIW_ZLIB_COMPRESS zlibCompress
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace stbcodec {

bool decodeRgba(const unsigned char* data, std::size_t size, int maxSide, int& width, int& height,
                std::vector<uint8_t>& rgba, std::string& error) {
    if (size == 0 || size > std::size_t(INT_MAX)) {
        error = "no data";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, int(size), &w, &h, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return false;
    }
    // Checked on the header alone, so an oversized picture is refused before its pixels are
    // allocated.
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        error = "size out of range";
        return false;
    }
    // The last argument forces four channels whatever the file holds, so a 2 by 3 picture yields
    // the 24 bytes copied below.
    unsigned char* pixels = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "undecodable";
        return false;
    }
    width = w;
    height = h;
    rgba.assign(pixels, pixels + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(pixels);
    return true;
}

namespace {
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
}
} // namespace

std::string encodePng(const uint8_t* rgba, int width, int height) {
    std::string out;
    if (!rgba || width <= 0 || height <= 0)
        return out;
    // Rows are tightly packed, hence the stride of `width * 4`; a failed write drops anything
    // already appended.
    if (!stbi_write_png_to_func(appendBytes, &out, width, height, 4, rgba, width * 4))
        out.clear();
    return out;
}

} // namespace stbcodec
} // namespace engine
