/*
 * Converts between PNG data in memory and 8-bit RGBA rows through libpng, with callbacks in place
 * of files. Decoding pulls bytes from a ReadState, checks the size, sets up the conversions to
 * RGBA and only then allocates and reads the pixels; encoding appends to a string through a
 * WriteState. In both directions an error inside libpng jumps back to the setjmp of the running
 * method, which frees the libpng structs and returns a failure with empty output.
 */
#include "engine/image/PngCodec.h"

#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstring>

namespace engine {

namespace {

// Where a decoder reads from and why it failed. libpng reports errors by a long jump back to
// the setjmp of the caller; the message is kept here first.
struct ReadState {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // Read position; never greater than `size`, which readBytes depends on.
    std::size_t at = 0;
    char message[128] = "";
};

// libpng requires that an error handler does not return. The text is copied, cut to 127 characters
// if need be, because it may sit in a stack frame that the jump discards.
void readError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message ? message : "unreadable");
    png_longjmp(png, 1);
}

// Given to both structs; without a handler libpng would print its warnings to stderr.
void ignoreWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    // Comparing with what remains cannot wrap, whereas at + length could. png_error does not
    // return, so the copy below is reached only with enough data.
    if (length > state->size - state->at)
        png_error(png, "truncated data");
    std::memcpy(out, state->data + state->at, length);
    state->at += length;
}

struct WriteState {
    std::string* out = nullptr;
};

void writeError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<WriteState*>(png_get_io_ptr(png))->out->append(reinterpret_cast<const char*>(data), length);
}

// Appending to a string needs no flush, but a null callback would make libpng use its default one,
// which treats the io pointer as a FILE.
void flushNothing(png_structp) {}

// Ancillary chunks (text, profiles) are skipped rather than held beyond this size.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;

} // namespace

bool PngCodec::decodeRgba(const unsigned char* data, std::size_t size, int maxSide, std::size_t maxPixels, int& width,
                          int& height, std::vector<uint8_t>& rgba, std::string& error) {
    ReadState state;
    state.data = data;
    state.size = size;
    std::vector<png_bytep> rows;
    rgba.clear();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, readError, ignoreWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    // Must be set before the first call that can fail by png_error; from here on, errors in
    // decoding land in this branch.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        rgba.clear();
        error = state.message[0] ? state.message : "undecodable";
        return false;
    }
    png_set_read_fn(png, &state, readBytes);
    // Makes libpng itself refuse larger sides while it reads the header. The product of the sides
    // is checked separately below.
    png_set_user_limits(png, png_uint_32(maxSide), png_uint_32(maxSide));
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_read_info(png, info);

    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > png_uint_32(maxSide) || h > png_uint_32(maxSide) ||
        std::size_t(w) * std::size_t(h) > maxPixels)
        png_error(png, "size out of range");

    // Whatever the stored layout, 8-bit RGBA comes out: palettes and low bit depths widened,
    // transparency chunks turned into alpha, 16-bit channels cut to 8, grey copied to RGB.
    const int colourType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Opaque images have three channels at this point and get a constant alpha of 255. With a
    // transparency chunk, png_set_expand already adds the alpha, and a filler as well would be
    // wrong.
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to follow the conversions above: only after it does png_get_rowbytes tell the size of
    // the converted rows.
    png_read_update_info(png, info);
    // The rows below are spaced w * 4 bytes apart, so a longer row from libpng would write over
    // its neighbour and, at the last row, past the buffer.
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4)
        png_error(png, "unexpected pixel layout");

    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = rgba.data() + std::size_t(y) * std::size_t(w) * 4;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    width = int(w);
    height = int(h);
    return true;
}

// Expects rows without padding, top row first. Null pixels, a side of zero or less, a row whose
// byte count exceeds int, or a libpng error give an empty string.
std::string PngCodec::encodeRgba(const uint8_t* rgba, int width, int height) {
    std::string out;
    if (!rgba || width <= 0 || height <= 0 || std::size_t(width) > std::size_t(INT_MAX) / 4)
        return out;
    WriteState state{&out};
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // libpng's interface takes non-const row pointers, though writing only reads from them.
    for (int y = 0; y < height; ++y)
        rows[std::size_t(y)] = const_cast<png_bytep>(rgba + std::size_t(y) * std::size_t(width) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, writeError, ignoreWarning);
    if (!png)
        return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &state, writeBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace engine
