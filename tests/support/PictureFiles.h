/*
 * Builds picture files byte by byte in strings, so render tests need no stored samples. Pixels are
 * packed by packPixels, pvr2 or pvr3 puts a header before them, and gzip can wrap the result;
 * pvrGz chains these steps. PNG files go through engine::Image instead. A format that a writer has
 * no case for throws std::logic_error.
 */
#pragma once

// Writers of whole picture files for the render tests: PVR containers (versions 2 and 3) in the
// uncompressed layouts, gzip compression, and PNG through the engine's encoder.

#include "engine/base/Color.h"
#include "engine/image/Image.h"
#include "engine/image/ImageInfo.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace picturefiles {

// Lowest byte first, whatever the host's byte order: 0x03525650 is written as 50 56 52 03, which
// reads "PV", "R" and 3.
inline void put32(std::string& out, uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8)
        out.push_back(char((v >> shift) & 0xFF));
}

inline void put16(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

// One pixel in the stored layout of `format`.
inline void packPixel(std::string& out, engine::PixelFormat format, const engine::Color4& c) {
    using engine::PixelFormat;
    switch (format) {
    case PixelFormat::RGBA8888:
        out.push_back(char(c.r));
        out.push_back(char(c.g));
        out.push_back(char(c.b));
        out.push_back(char(c.a));
        break;
    // Each channel keeps its top four bits, red highest. (255, 128, 0, 255) packs to 0xF80F and is
    // stored as 0F F8.
    case PixelFormat::RGBA4444:
        put16(out, uint32_t((c.r >> 4) << 12 | (c.g >> 4) << 8 | (c.b >> 4) << 4 | (c.a >> 4)));
        break;
    case PixelFormat::RGB565:
        // Green keeps six bits, the others five: (255, 128, 0) packs to 0xFC00.
        put16(out, uint32_t((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3)));
        break;
    case PixelFormat::RGB5A1:
        // Alpha shrinks to one bit, set from 128 upwards.
        put16(out, uint32_t((c.r >> 3) << 11 | (c.g >> 3) << 6 | (c.b >> 3) << 1 | (c.a >> 7)));
        break;
    case PixelFormat::A8:
        out.push_back(char(c.a));
        break;
    case PixelFormat::I8:
        // The intensity is taken from red alone, so tests should pass grey colours if the other
        // channels are to agree with it.
        out.push_back(char(c.r));
        break;
    case PixelFormat::AI88:
        out.push_back(char(c.r));
        out.push_back(char(c.a));
        break;
    default:
        throw std::logic_error("no packing for this format");
    }
}

// Pixels are written in the order given, and their number is not checked against a width and
// height; the callers must pass width times height of them.
inline std::string packPixels(engine::PixelFormat format, const std::vector<engine::Color4>& pixels) {
    std::string out;
    for (const engine::Color4& c : pixels)
        packPixel(out, format, c);
    return out;
}

// Version 2: the 52-byte header with the pixel type in the low byte of the flags.
inline std::string pvr2(engine::PixelFormat format, int width, int height, const std::vector<engine::Color4>& pixels) {
    using engine::PixelFormat;
    // The mask tells where alpha sits in the stored pixel. It stays 0 for RGB565 and I8, which
    // have no alpha.
    uint32_t type = 0, bpp = 0, alphaMask = 0;
    switch (format) {
    case PixelFormat::RGBA4444:
        type = 0x10;
        bpp = 16;
        alphaMask = 0xF;
        break;
    case PixelFormat::RGB5A1:
        type = 0x11;
        bpp = 16;
        alphaMask = 1;
        break;
    case PixelFormat::RGBA8888:
        type = 0x12;
        bpp = 32;
        // Alpha is the fourth byte, hence the top byte of a little-endian 32-bit value.
        alphaMask = 0xFF000000u;
        break;
    case PixelFormat::RGB565:
        type = 0x13;
        bpp = 16;
        break;
    case PixelFormat::I8:
        type = 0x16;
        bpp = 8;
        break;
    case PixelFormat::AI88:
        type = 0x17;
        bpp = 16;
        // Intensity is written first and alpha second, so alpha is the high byte of the 16-bit
        // value.
        alphaMask = 0xFF00;
        break;
    case PixelFormat::A8:
        type = 0x1B;
        bpp = 8;
        alphaMask = 0xFF;
        break;
    default:
        throw std::logic_error("no PVR 2 type for this format");
    }
    // The pixels are packed before the header because the header states their size.
    const std::string data = packPixels(format, pixels);
    std::string out;
    // Thirteen fields of four bytes make up the 52 announced here. Height comes before width.
    put32(out, 52);
    put32(out, uint32_t(height));
    put32(out, uint32_t(width));
    put32(out, 0); // mipmaps beyond the first
    put32(out, type);
    put32(out, uint32_t(data.size()));
    put32(out, bpp);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, alphaMask);
    out += "PVR!";
    put32(out, 1);
    return out + data;
}

// Version 3: channel names in the low four bytes of the pixel format, bit counts in the high four.
inline std::string pvr3(engine::PixelFormat format, int width, int height, const std::vector<engine::Color4>& pixels,
                        bool premultiplied = false, const std::string& metadata = std::string()) {
    using engine::PixelFormat;
    // Names and bit counts must run in the same order, as they are paired by position in the
    // layout below.
    const char* channels = "";
    std::vector<uint8_t> bits;
    switch (format) {
    case PixelFormat::RGBA8888:
        channels = "rgba";
        bits = {8, 8, 8, 8};
        break;
    case PixelFormat::RGBA4444:
        channels = "rgba";
        bits = {4, 4, 4, 4};
        break;
    case PixelFormat::RGB5A1:
        channels = "rgba";
        bits = {5, 5, 5, 1};
        break;
    case PixelFormat::RGB565:
        channels = "rgb";
        bits = {5, 6, 5};
        break;
    case PixelFormat::A8:
        channels = "a";
        bits = {8};
        break;
    case PixelFormat::I8:
        channels = "l";
        bits = {8};
        break;
    case PixelFormat::AI88:
        channels = "la";
        bits = {8, 8};
        break;
    default:
        throw std::logic_error("no PVR 3 layout for this format");
    }
    std::string out;
    put32(out, 0x03525650); // "PVR\3"
    // This sets the flag alone; the colours are stored as given, so the caller supplies them
    // already multiplied.
    put32(out, premultiplied ? 2u : 0u);
    // Unused places stay zero: RGB565 becomes r, g, b, 0, 5, 6, 5, 0.
    std::string layout(8, '\0');
    for (std::size_t i = 0; i < 4 && channels[i]; ++i)
        layout[i] = channels[i];
    for (std::size_t i = 0; i < bits.size(); ++i)
        layout[4 + i] = char(bits[i]);
    out += layout;
    put32(out, 0); // colour space
    put32(out, 0); // channel type
    put32(out, uint32_t(height));
    put32(out, uint32_t(width));
    put32(out, 1); // depth
    put32(out, 1); // surfaces
    put32(out, 1); // faces
    put32(out, 1); // mipmaps
    // The metadata's length closes the 52-byte header, and the metadata itself lies between header
    // and pixels, so a reader must skip that many bytes.
    put32(out, uint32_t(metadata.size()));
    return out + metadata + packPixels(format, pixels);
}

inline std::string gzip(const std::string& data) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete;
    // anything but Z_STREAM_END counts as a failure.
    std::string out(deflateBound(&stream, uLong(data.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = uInt(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    // Cuts the buffer from its worst-case size to the bytes produced.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Every pixel of a picture of the size in one colour.
inline std::vector<engine::Color4> solid(int width, int height,
                                         const engine::Color4& color = engine::Color4(255, 255, 255, 255)) {
    // Both sides are widened before multiplying, so the product is not computed in int.
    return std::vector<engine::Color4>(std::size_t(width) * std::size_t(height), color);
}

// A PNG file of the size in one colour, through the engine's encoder.
inline std::string png(int width, int height, const engine::Color4& color = engine::Color4(255, 255, 255, 255)) {
    engine::Image picture(width, height);
    picture.fill(color);
    return picture.encodePng();
}

// A gzip-compressed version 3 PVR file of the size in one colour, stored as RGBA8888.
inline std::string pvrGz(int width, int height, bool premultiplied = false) {
    // The premultiplied flag does not alter the pixels, which are opaque white either way.
    return gzip(pvr3(engine::PixelFormat::RGBA8888, width, height, solid(width, height), premultiplied));
}

} // namespace picturefiles
