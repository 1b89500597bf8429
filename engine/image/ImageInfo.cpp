/*
 * Works out an image's kind, size and pixel layout from its leading bytes, without decoding
 * pixels. ImageInfo::readFile loads the file and hands it to ImageInfo::parse, which unpacks the
 * start of a gzip stream if there is one and then runs a Reader over the plain bytes.
 * Reader::parse picks a format parser by signature; that parser ends in `finish` with a valid
 * result or in `fail` with a log line and an invalid one. Each parser checks `size` before it
 * reads an offset, as the byte readers do no checking of their own.
 */
#include "engine/image/ImageInfo.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// The most of a gzip-compressed image that is inflated to find its header.
constexpr std::size_t kMaxInflatedHeader = 1024 * 1024;

// The caller must have made sure that four bytes are there. Each byte is widened to uint32_t
// before the shift, since a plain byte is promoted to int and one of 0x80 or more shifted by 24
// would not fit it.
uint32_t readBigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint16_t readBigEndian16(const unsigned char* p) {
    return uint16_t((p[0] << 8) | p[1]);
}

// Assembled byte by byte, so the result depends neither on the host's byte order nor on the
// alignment of `p`. The bytes 34 00 00 00 give 52.
uint32_t readLittleEndian32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The low half comes first, so the bytes at p + 4 end up in bits 32 to 63.
uint64_t readLittleEndian64(const unsigned char* p) {
    return uint64_t(readLittleEndian32(p)) | (uint64_t(readLittleEndian32(p + 4)) << 32);
}

// Collects the outcome of one parse; `fail` logs the reason once and leaves the result invalid.
struct Reader {
    // Borrowed, like `source`: the caller's bytes and name must outlive the Reader.
    const unsigned char* data;
    std::size_t size;
    const std::string& source;
    // Filled in step by step while parsing; it reaches the caller only through `finish`.
    ImageInfo info;

    // Starts from a fresh ImageInfo, so a size, format or mipmap count gathered before the failure
    // does not leak out. Only the kind and the gzip flag are kept, which still tell the caller
    // what sort of file was refused.
    ImageInfo fail(const char* reason) {
        logAt(LogLevel::Error, "image %s: %s", source.c_str(), reason);
        ImageInfo invalid;
        invalid.kind = info.kind;
        invalid.gzipped = info.gzipped;
        return invalid;
    }

    // The last step of every successful parse. The range is checked while the values are still
    // unsigned: 0xFFFFFFFF cast to int first would turn into a negative side.
    ImageInfo finish(uint32_t width, uint32_t height, PixelFormat format) {
        if (width == 0 || height == 0 || width > uint32_t(INT_MAX) || height > uint32_t(INT_MAX))
            return fail("width or height out of range");
        info.valid = true;
        info.width = int(width);
        info.height = int(height);
        info.format = format;
        return info;
    }

    // Relies on `parse` having matched the eight signature bytes. The reported format is the one
    // after decoding, so palette images count as RGB and 16-bit channels are reported as 8-bit
    // formats.
    ImageInfo parsePng() {
        info.kind = ImageKind::Png;
        // Signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
        if (size < 8 + 8 + 13)
            return fail("truncated PNG header");
        // The length field is at offset 8, the type at 12 and the chunk's data at 16, so width,
        // height, depth and colour type can be read at fixed offsets once this holds.
        if (readBigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
            return fail("PNG does not start with its IHDR chunk");
        const uint32_t width = readBigEndian32(data + 16);
        const uint32_t height = readBigEndian32(data + 20);
        const int depth = data[24];
        const int colourType = data[25];
        auto depthIs = [depth](std::initializer_list<int> allowed) {
            for (int d : allowed)
                if (d == depth)
                    return true;
            return false;
        };
        bool depthOk = false;
        // Each colour type permits its own set of bit depths; a depth of 4 is fine for a palette
        // (3) but not for RGB (2).
        switch (colourType) {
        case 0:
            depthOk = depthIs({1, 2, 4, 8, 16});
            break;
        case 3:
            depthOk = depthIs({1, 2, 4, 8});
            break;
        case 2:
        case 4:
        case 6:
            depthOk = depthIs({8, 16});
            break;
        default:
            return fail("unknown PNG colour type");
        }
        if (!depthOk)
            return fail("PNG bit depth does not fit its colour type");
        // A transparency chunk before the image data gives palette, grey and RGB images alpha.
        bool transparency = false;
        // The first chunk after IHDR: 8 signature bytes, 8 of length and type, 13 of data and 4 of
        // CRC make 33.
        std::size_t pos = 8 + 8 + 13 + 4;
        // Only chunks whose length and type are both within the data are looked at. Running out of
        // data is no error here; the image then simply counts as having no transparency chunk.
        while (pos + 8 <= size) {
            const uint32_t length = readBigEndian32(data + pos);
            const unsigned char* type = data + pos + 4;
            if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0)
                break;
            if (std::memcmp(type, "tRNS", 4) == 0) {
                transparency = true;
                break;
            }
            // Written as a subtraction because the loop condition guarantees pos + 8 <= size,
            // while adding an arbitrary 32-bit length to `pos` could wrap where size_t has 32
            // bits.
            if (length > size - pos - 8)
                break; // the rest is missing; the header itself is complete
            // Length and type, data, CRC. A 4-byte chunk at 33 puts the next one at 33 + 8 + 4 + 4
            // = 49. `pos` may pass the end by up to the 4 CRC bytes, which ends the loop.
            pos += 8 + std::size_t(length) + 4;
        }
        PixelFormat format = PixelFormat::Unknown;
        // Types 4 and 6 store alpha themselves, so `transparency` makes no difference to them.
        switch (colourType) {
        case 0:
            format = transparency ? PixelFormat::AI88 : PixelFormat::I8;
            break;
        case 2:
        case 3:
            format = transparency ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
            break;
        case 4:
            format = PixelFormat::AI88;
            break;
        default:
            format = PixelFormat::RGBA8888;
            break;
        }
        return finish(width, height, format);
    }

    // Walks from marker to marker until a frame header gives the size. After the two start bytes,
    // FF E0 00 10 at offset 2 leaves `pos` at 4 with a length of 16, so the next marker is
    // expected at 20.
    ImageInfo parseJpeg() {
        info.kind = ImageKind::Jpeg;
        std::size_t pos = 2;
        for (;;) {
            if (pos >= size)
                return fail("truncated JPEG header");
            if (data[pos] != 0xFF)
                return fail("broken JPEG marker");
            // A marker may be preceded by any number of FF bytes; the first other byte is its
            // code.
            while (pos < size && data[pos] == 0xFF)
                ++pos; // fill bytes
            if (pos >= size)
                return fail("truncated JPEG header");
            const int marker = data[pos++];
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
                continue; // markers without a length
            if (marker == 0xD9 || marker == 0xDA)
                return fail("JPEG has no frame header before its image data");
            if (pos + 2 > size)
                return fail("truncated JPEG header");
            const std::size_t length = readBigEndian16(data + pos);
            // The length counts its own two bytes, so less than 2 is impossible. Refusing it also
            // keeps the walk moving forward, as a length of 0 would leave `pos` where it is.
            if (length < 2)
                return fail("broken JPEG segment length");
            // C0 to CF are frame headers for the various coding processes, except C4 (Huffman
            // tables), C8 (reserved) and CC (arithmetic coding conditions). Reading one of those
            // as a frame would yield a nonsense size.
            const bool frameHeader =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frameHeader) {
                // Length, precision, height, width, component count.
                if (length < 8 || pos + 8 > size)
                    return fail("truncated JPEG frame header");
                // Height comes before width. `pos` is still at the length field, so the precision
                // byte is at pos + 2 and the height starts at pos + 3.
                const uint32_t height = readBigEndian16(data + pos + 3);
                const uint32_t width = readBigEndian16(data + pos + 5);
                const int components = data[pos + 7];
                if (components != 1 && components != 3 && components != 4)
                    return fail("unsupported JPEG component count");
                return finish(width, height, components == 1 ? PixelFormat::I8 : PixelFormat::RGB888);
            }
            // May go beyond the data; the check at the top of the loop then reports truncation.
            pos += length;
        }
    }

    // Version 2 keeps the pixel type in the low byte of its flags; the higher bits are ignored
    // here.
    ImageInfo parsePvr2() {
        info.kind = ImageKind::Pvr;
        if (size < 52)
            return fail("truncated PVR header");
        const uint32_t height = readLittleEndian32(data + 4);
        const uint32_t width = readLittleEndian32(data + 8);
        const uint32_t mipmaps = readLittleEndian32(data + 12);
        const uint32_t flags = readLittleEndian32(data + 16);
        const uint32_t alphaMask = readLittleEndian32(data + 40);
        PixelFormat format = PixelFormat::Unknown;
        switch (flags & 0xFF) {
        case 0x10:
            format = PixelFormat::RGBA4444;
            break;
        case 0x11:
            format = PixelFormat::RGB5A1;
            break;
        case 0x12:
            format = PixelFormat::RGBA8888;
            break;
        case 0x13:
            format = PixelFormat::RGB565;
            break;
        case 0x15:
            format = PixelFormat::RGB888;
            break;
        case 0x16:
            format = PixelFormat::I8;
            break;
        case 0x17:
            format = PixelFormat::AI88;
            break;
        // The type number alone does not tell whether a PVRTC picture has alpha; a nonzero alpha
        // mask does.
        case 0x18:
            format = alphaMask ? PixelFormat::PVRTC2A : PixelFormat::PVRTC2;
            break;
        case 0x19:
            format = alphaMask ? PixelFormat::PVRTC4A : PixelFormat::PVRTC4;
            break;
        case 0x1A:
            format = PixelFormat::BGRA8888;
            break;
        case 0x1B:
            format = PixelFormat::A8;
            break;
        default:
            return fail("unsupported PVR pixel type");
        }
        // Version 2 counts the levels below the full-size one, so 0 means one level and 3 means
        // four. The bound keeps the + 1 from overflowing int; a count beyond it falls back to 1.
        info.mipmapCount = mipmaps < uint32_t(INT_MAX) ? int(mipmaps) + 1 : 1;
        return finish(width, height, format);
    }

    // The 64-bit pixel format is either a number, when its high half is zero, or a description of
    // the channels. Whatever matches neither list stays Unknown and is refused.
    ImageInfo parsePvr3() {
        info.kind = ImageKind::Pvr;
        if (size < 52)
            return fail("truncated PVR header");
        const uint32_t flags = readLittleEndian32(data + 4);
        const uint64_t pixelFormat = readLittleEndian64(data + 8);
        const uint32_t height = readLittleEndian32(data + 24);
        const uint32_t width = readLittleEndian32(data + 28);
        const uint32_t mipmaps = readLittleEndian32(data + 44);
        PixelFormat format = PixelFormat::Unknown;
        if ((pixelFormat >> 32) == 0) {
            // Compressed formats are numbered.
            switch (pixelFormat) {
            case 0:
                format = PixelFormat::PVRTC2;
                break;
            case 1:
                format = PixelFormat::PVRTC2A;
                break;
            case 2:
                format = PixelFormat::PVRTC4;
                break;
            case 3:
                format = PixelFormat::PVRTC4A;
                break;
            case 6:
                format = PixelFormat::ETC1;
                break;
            default:
                break;
            }
        } else {
            // Channel names in the low four bytes, their bit counts in the high four.
            auto layout = [](const char* channels, std::initializer_list<uint8_t> bits) {
                // For "rgb" with 5, 6, 5 the names give 0x00626772 in the low half and the counts
                // 0x00050605 in the high half, together 0x0005060500626772. Names shorter than
                // four leave zero bytes, which the file must have too.
                uint64_t value = 0;
                for (int i = 0; i < 4 && channels[i]; ++i)
                    value |= uint64_t(uint8_t(channels[i])) << (8 * i);
                int i = 0;
                for (uint8_t b : bits)
                    value |= uint64_t(b) << (32 + 8 * i++);
                return value;
            };
            const struct {
                uint64_t layout;
                PixelFormat format;
            } layouts[] = {
                {layout("rgba", {8, 8, 8, 8}), PixelFormat::RGBA8888},
                {layout("bgra", {8, 8, 8, 8}), PixelFormat::BGRA8888},
                {layout("rgba", {4, 4, 4, 4}), PixelFormat::RGBA4444},
                {layout("rgba", {5, 5, 5, 1}), PixelFormat::RGB5A1},
                {layout("rgb", {5, 6, 5}), PixelFormat::RGB565},
                {layout("rgb", {8, 8, 8}), PixelFormat::RGB888},
                {layout("a", {8}), PixelFormat::A8},
                {layout("l", {8}), PixelFormat::I8},
                {layout("la", {8, 8}), PixelFormat::AI88},
            };
            // Names, order and bit counts must all match exactly, so "rgba" and "bgra" stay apart.
            // The entries differ from one another, so at most one fits.
            for (const auto& entry : layouts)
                if (entry.layout == pixelFormat)
                    format = entry.format;
        }
        if (format == PixelFormat::Unknown)
            return fail("unsupported PVR pixel format");
        info.premultipliedAlpha = (flags & 0x02) != 0;
        // Version 3 includes the full-size level in its count, hence no + 1 as in version 2. A
        // count of 0 is taken as 1.
        info.mipmapCount = mipmaps == 0 || mipmaps > uint32_t(INT_MAX) ? 1 : int(mipmaps);
        return finish(width, height, format);
    }

    // Every test checks `size` before touching `data`, so empty input falls through to its own
    // message without a read.
    ImageInfo parse() {
        static const unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (size >= 8 && std::memcmp(data, pngSignature, 8) == 0)
            return parsePng();
        if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8)
            return parseJpeg();
        if (size >= 4 && std::memcmp(data, "PVR\x03", 4) == 0)
            return parsePvr3();
        // The version 3 signature in reversed byte order. Recognising it gives a precise message
        // instead of the general one at the end.
        if (size >= 4 && std::memcmp(data, "\x03RVP", 4) == 0) {
            info.kind = ImageKind::Pvr;
            return fail("big-endian PVR files are not supported");
        }
        // A version 2 file starts with its own header size, 52, and carries its tag only at offset
        // 44. With 48 to 51 bytes the tag can be seen, but parsePvr2 still refuses the header as
        // too short.
        if (size >= 4 && readLittleEndian32(data) == 52)
            return size >= 48 && std::memcmp(data + 44, "PVR!", 4) == 0 ? parsePvr2() : fail("truncated PVR header");
        if (size == 0)
            return fail("empty file");
        if (size < 8)
            return fail("too short for an image header");
        return fail("not a PNG, JPEG or PVR image");
    }
};

// Inflates the leading part of a gzip stream (at most kMaxInflatedHeader bytes). False when not
// even the start of the stream decompresses.
bool inflateLeadingBytes(const unsigned char* data, std::size_t size, std::string& out) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip wrapper rather than its own.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = const_cast<unsigned char*>(data);
    // zlib counts input in uInt, so a larger size is capped; the leading bytes are all that is
    // needed.
    stream.avail_in = static_cast<uInt>(size > UINT_MAX ? UINT_MAX : size);
    out.resize(kMaxInflatedHeader);
    stream.next_out = reinterpret_cast<unsigned char*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    int result = Z_OK;
    // Stops at the end of the stream, on an error, or when either buffer is used up. A cut-off
    // stream thus still delivers what it held.
    while (result == Z_OK && stream.avail_out > 0 && stream.avail_in > 0)
        result = inflate(&stream, Z_NO_FLUSH);
    // Cut to what was really written; otherwise the zero bytes from the first resize would pass
    // for image data.
    out.resize(stream.total_out);
    inflateEnd(&stream);
    // A full output buffer or exhausted input is fine as long as something came out; corrupt data
    // is not.
    return !out.empty() && (result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR);
}

} // namespace

// Has no default label, so a compiler can warn when a new format is missing here. The strings are
// literals and need no freeing.
const char* pixelFormatName(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
        return "RGBA8888";
    case PixelFormat::BGRA8888:
        return "BGRA8888";
    case PixelFormat::RGB888:
        return "RGB888";
    case PixelFormat::RGB565:
        return "RGB565";
    case PixelFormat::RGBA4444:
        return "RGBA4444";
    case PixelFormat::RGB5A1:
        return "RGB5A1";
    case PixelFormat::A8:
        return "A8";
    case PixelFormat::I8:
        return "I8";
    case PixelFormat::AI88:
        return "AI88";
    case PixelFormat::PVRTC2:
        return "PVRTC2";
    case PixelFormat::PVRTC2A:
        return "PVRTC2A";
    case PixelFormat::PVRTC4:
        return "PVRTC4";
    case PixelFormat::PVRTC4A:
        return "PVRTC4A";
    case PixelFormat::ETC1:
        return "ETC1";
    case PixelFormat::Unknown:
        break;
    }
    return "unknown";
}

// Formats not listed count as opaque, so a new format with alpha has to be added here. A8 is
// included although it has no colour.
bool pixelFormatHasAlpha(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
    case PixelFormat::BGRA8888:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1:
    case PixelFormat::A8:
    case PixelFormat::AI88:
    case PixelFormat::PVRTC2A:
    case PixelFormat::PVRTC4A:
        return true;
    default:
        return false;
    }
}

// Gzip is peeled off once only: the inflated bytes go straight to Reader::parse, which does not
// know gzip, so a doubly compressed file is refused as no image.
ImageInfo ImageInfo::parse(const unsigned char* data, std::size_t size, const std::string& source) {
    if (size >= 2 && data[0] == 0x1F && data[1] == 0x8B) {
        std::string inflated;
        if (!inflateLeadingBytes(data, size, inflated)) {
            logAt(LogLevel::Error, "image %s: broken gzip data", source.c_str());
            ImageInfo invalid;
            invalid.gzipped = true;
            return invalid;
        }
        // The Reader points into `inflated`, which lives until the result has been returned by
        // value.
        Reader reader{reinterpret_cast<const unsigned char*>(inflated.data()), inflated.size(), source, {}};
        reader.info.gzipped = true;
        return reader.parse();
    }
    return Reader{data, size, source, {}}.parse();
}

// When the file cannot be read, the default result is returned: invalid, of unknown kind and not
// marked as gzipped.
ImageInfo ImageInfo::readFile(const std::string& path) {
    std::string bytes;
    if (!FileUtils::shared().readAll(path, bytes))
        return ImageInfo(); // FileUtils has logged why (unless its notice is off)
    return parse(bytes, path);
}

} // namespace engine
