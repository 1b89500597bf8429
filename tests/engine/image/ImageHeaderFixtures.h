#pragma once

// Builders of the leading bytes of image files (headers only, no pixel data), for tests of the
// image header reader and of images whose data is missing.

#include <zlib.h>

#include <cstdint>
#include <string>

namespace imagefixtures {

inline void putBigEndian32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((v >> shift) & 0xFF));
}

inline void putBigEndian16(std::string& out, uint32_t v) {
    out.push_back(char((v >> 8) & 0xFF));
    out.push_back(char(v & 0xFF));
}

inline void putLittleEndian32(std::string& out, uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8)
        out.push_back(char((v >> shift) & 0xFF));
}

inline void putLittleEndian64(std::string& out, uint64_t v) {
    putLittleEndian32(out, uint32_t(v));
    putLittleEndian32(out, uint32_t(v >> 32));
}

inline void pngChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian32(out, uint32_t(data.size()));
    out += type;
    out += data;
    putBigEndian32(out, 0); // CRC (not checked by a header reader)
}

// Signature, IHDR, optional chunks, then the start of an IDAT chunk.
inline std::string png(uint32_t width, uint32_t height, int colourType = 6, int depth = 8,
                       const std::string& chunksBeforeData = std::string()) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    putBigEndian32(ihdr, width);
    putBigEndian32(ihdr, height);
    ihdr.push_back(char(depth));
    ihdr.push_back(char(colourType));
    ihdr.append(3, '\0');
    pngChunk(out, "IHDR", ihdr);
    out += chunksBeforeData;
    pngChunk(out, "IDAT", std::string(4, '\0'));
    return out;
}

inline std::string pngTransparencyChunk() {
    std::string chunk;
    pngChunk(chunk, "tRNS", std::string(2, '\0'));
    return chunk;
}

// SOI, an APP0 segment and a fill byte, the frame header of `sofMarker`, then the scan start.
inline std::string jpeg(uint32_t width, uint32_t height, int components = 3, int sofMarker = 0xC0) {
    std::string out("\xFF\xD8", 2);
    out += std::string("\xFF\xE0", 2);
    putBigEndian16(out, 16);
    out += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    out.push_back('\xFF'); // a fill byte before the next marker
    out.push_back('\xFF');
    out.push_back(char(sofMarker));
    putBigEndian16(out, uint32_t(8 + 3 * components));
    out.push_back(8);
    putBigEndian16(out, height);
    putBigEndian16(out, width);
    out.push_back(char(components));
    for (int i = 0; i < components; ++i)
        out += std::string("\x01\x11\x00", 3);
    out += std::string("\xFF\xDA", 2);
    return out;
}

// A version 2 PVR header (52 bytes): pixel type in the low byte of the flags.
inline std::string pvr2(uint32_t width, uint32_t height, uint32_t pixelType, uint32_t alphaMask = 0,
                        uint32_t mipmaps = 0) {
    std::string out;
    putLittleEndian32(out, 52);
    putLittleEndian32(out, height);
    putLittleEndian32(out, width);
    putLittleEndian32(out, mipmaps);
    putLittleEndian32(out, pixelType);
    putLittleEndian32(out, 0);  // data length
    putLittleEndian32(out, 16); // bits per pixel
    putLittleEndian32(out, 0);
    putLittleEndian32(out, 0);
    putLittleEndian32(out, 0);
    putLittleEndian32(out, alphaMask);
    out += "PVR!";
    putLittleEndian32(out, 1);
    return out;
}

// Uncompressed layouts of version 3: channel names and bit counts.
inline uint64_t pvr3Layout(const char* channels, uint8_t b0, uint8_t b1 = 0, uint8_t b2 = 0, uint8_t b3 = 0) {
    uint64_t v = 0;
    for (int i = 0; i < 4 && channels[i]; ++i)
        v |= uint64_t(uint8_t(channels[i])) << (8 * i);
    const uint8_t bits[4] = {b0, b1, b2, b3};
    for (int i = 0; i < 4; ++i)
        v |= uint64_t(bits[i]) << (32 + 8 * i);
    return v;
}

// A version 3 PVR header (52 bytes); flag 2 marks premultiplied alpha.
inline std::string pvr3(uint32_t width, uint32_t height, uint64_t pixelFormat, uint32_t flags = 0,
                        uint32_t mipmaps = 1) {
    std::string out("PVR\x03", 4);
    putLittleEndian32(out, flags);
    putLittleEndian64(out, pixelFormat);
    putLittleEndian32(out, 0); // colour space
    putLittleEndian32(out, 0); // channel type
    putLittleEndian32(out, height);
    putLittleEndian32(out, width);
    putLittleEndian32(out, 1); // depth
    putLittleEndian32(out, 1); // surfaces
    putLittleEndian32(out, 1); // faces
    putLittleEndian32(out, mipmaps);
    putLittleEndian32(out, 0); // metadata size
    return out;
}

// The bytes gzip-compressed, as in ".pvr.gz" files.
inline std::string gzip(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, uLong(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

} // namespace imagefixtures
