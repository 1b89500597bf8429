/*
 * Turns the bytes of a PNG, JPEG or PVR picture, plain or gzipped, into an RGBA Image.
 * decodeFile() reads the file and passes its bytes to decode(), which unpacks gzip, has ImageInfo
 * read the header, and checks the size before choosing a decoder. PVR pixels are widened here one
 * by one, while PNG and JPEG go to their codecs. A null result means failure at any of these
 * stages.
 */
#include "engine/image/ImageDecoder.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/ImageInfo.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Put together byte by byte, so neither the alignment of p nor the byte order of the machine
// matters: 34 00 00 00 in hex gives 52.
uint32_t littleEndian32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Logs and returns null in one step, so that callers can write return failure(...).
std::shared_ptr<Image> failure(const std::string& source, const char* reason) {
    logAt(LogLevel::Error, "image %s: %s", source.c_str(), reason);
    return nullptr;
}

// Inflates a whole gzip stream; false when it is broken, truncated or inflates beyond the limit.
bool inflateAll(const unsigned char* data, std::size_t size, std::string& out, const char*& reason) {
    // Zeroed fields make zlib use its own allocator, and avail_in of 0 makes the first turn of the
    // loop feed input.
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        reason = "cannot start inflating";
        return false;
    }
    out.clear();
    std::size_t fed = 0;
    int result = Z_OK;
    char buffer[64 * 1024];
    while (result == Z_OK) {
        if (stream.avail_in == 0 && fed < size) {
            // avail_in is narrower than size_t on many platforms, so large input is fed in pieces.
            const std::size_t chunk = std::min<std::size_t>(size - fed, UINT_MAX);
            stream.next_in = const_cast<unsigned char*>(data + fed);
            stream.avail_in = static_cast<uInt>(chunk);
            fed += chunk;
        }
        stream.next_out = reinterpret_cast<unsigned char*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
        // Checked after each buffer, so the output passes the limit by at most 64 KiB before the
        // work stops, however much the data would inflate to.
        if (out.size() > ImageDecoder::kMaxInflatedSize) {
            inflateEnd(&stream);
            reason = "gzip data inflates beyond the limit";
            return false;
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && fed >= size)
            break; // ran out of input before the end of the stream
        // Z_BUF_ERROR only means that this call made no progress, so the loop goes on as long as
        // there is input left.
        if (result == Z_BUF_ERROR)
            result = Z_OK;
    }
    inflateEnd(&stream);
    // Only Z_STREAM_END shows that the stream was complete and its checksum matched.
    if (result != Z_STREAM_END) {
        reason = "broken or truncated gzip data";
        return false;
    }
    return true;
}

// Bytes that one stored pixel takes; 0 marks a layout that decodePvr() refuses. A layout added
// here needs a case in widenPixel() too, or its pixels stay transparent black.
int bytesPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
    case PixelFormat::BGRA8888:
        return 4;
    case PixelFormat::RGB888:
        return 3;
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1:
    case PixelFormat::RGB565:
    case PixelFormat::AI88:
        return 2;
    case PixelFormat::A8:
    case PixelFormat::I8:
        return 1;
    default:
        return 0;
    }
}

// Multiplying by 17 repeats the four bits: 8 gives 136 and 15 gives 255.
inline uint8_t widen4(unsigned v) {
    return uint8_t(v * 17);
}
// Fills the low bits with the high ones, so that 31 gives 255 and not 248; 16 gives 132.
inline uint8_t widen5(unsigned v) {
    return uint8_t((v << 3) | (v >> 2));
}
inline uint8_t widen6(unsigned v) {
    return uint8_t((v << 2) | (v >> 4));
}

// One pixel of the stored layout to RGBA8888.
void widenPixel(PixelFormat format, const unsigned char* s, uint8_t* d) {
    // Only the 2-byte layouts have a 16-bit value; the 1-byte ones must not read a second byte.
    const unsigned v16 = bytesPerPixel(format) >= 2 ? unsigned(s[0]) | (unsigned(s[1]) << 8) : s[0];
    // The 2-byte colour layouts are read low byte first, with red in the top bits. For RGBA4444,
    // the bytes 8F F0 make F08F: red 255, green 0, blue 136, alpha 255.
    switch (format) {
    case PixelFormat::RGBA8888:
        std::memcpy(d, s, 4);
        break;
    case PixelFormat::BGRA8888:
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
        d[3] = s[3];
        break;
    case PixelFormat::RGB888:
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = 255;
        break;
    case PixelFormat::RGBA4444:
        d[0] = widen4((v16 >> 12) & 15);
        d[1] = widen4((v16 >> 8) & 15);
        d[2] = widen4((v16 >> 4) & 15);
        d[3] = widen4(v16 & 15);
        break;
    case PixelFormat::RGB5A1:
        d[0] = widen5((v16 >> 11) & 31);
        d[1] = widen5((v16 >> 6) & 31);
        d[2] = widen5((v16 >> 1) & 31);
        d[3] = (v16 & 1) ? 255 : 0;
        break;
    case PixelFormat::RGB565:
        d[0] = widen5((v16 >> 11) & 31);
        d[1] = widen6((v16 >> 5) & 63);
        d[2] = widen5(v16 & 31);
        d[3] = 255;
        break;
    // Not treated as a 16-bit value: the first byte is the grey, the second the alpha.
    case PixelFormat::AI88:
        d[0] = d[1] = d[2] = s[0];
        d[3] = s[1];
        break;
    // Colour is black and only the alpha is kept, the same result as Image::reduceTo() gives for
    // A8.
    case PixelFormat::A8:
        d[0] = d[1] = d[2] = 0;
        d[3] = s[0];
        break;
    case PixelFormat::I8:
        d[0] = d[1] = d[2] = s[0];
        d[3] = 255;
        break;
    default:
        break;
    }
}

// Expects the info that ImageInfo::parse() gave for these same bytes and found valid, since the
// header fields are read here without a length check of their own.
std::shared_ptr<Image> decodePvr(const unsigned char* data, std::size_t size, const ImageInfo& info,
                                 const std::string& source) {
    const int bpp = bytesPerPixel(info.format);
    if (bpp == 0)
        return failure(
            source, (std::string("PVR pixel format ") + pixelFormatName(info.format) + " is not supported for drawing")
                        .c_str());
    if (info.width > Image::kMaxSide || info.height > Image::kMaxSide)
        return failure(source, "PVR picture too large");
    // Where the pixels start: after the header (version 2 states its length) or after the header
    // and the metadata block (version 3).
    std::size_t offset = 0;
    if (std::memcmp(data, "PVR\x03", 4) == 0) {
        const uint64_t metadata = littleEndian32(data + 48);
        // Compared before the addition, so that a huge stated length cannot wrap the offset around
        // where size_t has 32 bits.
        if (metadata > size)
            return failure(source, "truncated PVR metadata");
        // The version 3 header takes 52 bytes, so 15 bytes of metadata put the pixels at offset
        // 67.
        offset = 52 + std::size_t(metadata);
    } else {
        offset = littleEndian32(data);
    }
    const std::size_t needed = std::size_t(info.width) * std::size_t(info.height) * std::size_t(bpp);
    // The order matters: size - offset is unsigned and would wrap to a huge number if offset were
    // larger. A 4 x 4 RGB565 picture needs 32 bytes, and data beyond what is needed is left
    // unread.
    if (offset > size || size - offset < needed)
        return failure(source, "truncated PVR pixel data");
    auto image = std::make_shared<Image>(info.width, info.height);
    if (image->empty())
        return nullptr;
    const unsigned char* s = data + offset;
    uint8_t* d = image->pixels();
    const std::size_t count = std::size_t(info.width) * std::size_t(info.height);
    for (std::size_t i = 0; i < count; ++i, s += bpp, d += 4)
        widenPixel(info.format, s, d);
    // The pixels are kept as stored; the flag only passes on what the header says about them.
    image->setPremultipliedAlpha(info.premultipliedAlpha);
    return image;
}

} // namespace

std::shared_ptr<Image> ImageDecoder::decode(const unsigned char* data, std::size_t size, const std::string& source) {
    if (!data || size == 0)
        return failure(source, "empty file");
    // Declared outside the block because data points into it until decoding is done.
    std::string inflated;
    // The two bytes that open every gzip stream. One layer is unpacked; what comes out has to be a
    // picture.
    if (size >= 2 && data[0] == 0x1F && data[1] == 0x8B) {
        const char* reason = "";
        if (!inflateAll(data, size, inflated, reason))
            return failure(source, reason);
        data = reinterpret_cast<const unsigned char*>(inflated.data());
        size = inflated.size();
    }
    const ImageInfo info = ImageInfo::parse(data, size, source);
    if (!info.valid)
        return nullptr; // the header reader has logged why
    // The header's size decides before any pixel memory is taken.
    if (info.width > Image::kMaxSide || info.height > Image::kMaxSide ||
        std::size_t(info.width) * std::size_t(info.height) > Image::kMaxPixels) {
        logAt(LogLevel::Error, "image %s: a picture of %d x %d is beyond the %zu pixels allowed", source.c_str(),
              info.width, info.height, Image::kMaxPixels);
        return nullptr;
    }
    if (info.kind == ImageKind::Pvr)
        return decodePvr(data, size, info, source);
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    // PVR has returned above, so whatever is not PNG goes to the JPEG codec. Both get the same
    // limits as the header check.
    const bool decoded =
        info.kind == ImageKind::Png
            ? PngCodec::decodeRgba(data, size, Image::kMaxSide, Image::kMaxPixels, width, height, rgba, error)
            : JpegCodec::decodeRgba(data, size, Image::kMaxSide, Image::kMaxPixels, width, height, rgba, error);
    if (!decoded)
        return failure(source, ("cannot decode (" + error + ")").c_str());
    auto image = std::make_shared<Image>(width, height);
    // The copy below takes its length from rgba, so the two sizes must agree.
    if (image->empty() || image->byteCount() != rgba.size())
        return nullptr;
    std::memcpy(image->pixels(), rgba.data(), rgba.size());
    // The image keeps its default of straight alpha, unlike a PVR picture, whose header decides.
    return image;
}

std::shared_ptr<Image> ImageDecoder::decodeFile(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    if (!files.exists(path))
        return failure(path, "no such file");
    // From here on the log names the resolved path instead of the one asked for.
    const std::string full = files.fullPathFor(path);
    std::string bytes;
    if (!files.readAll(full, bytes))
        return nullptr; // FileUtils has logged why
    return decode(bytes, full);
}

} // namespace engine
