#pragma once

#include <cstddef>
#include <string>

namespace engine {

// How the pixels of an image or a texture are laid out.
enum class PixelFormat {
    Unknown,
    RGBA8888,
    BGRA8888,
    RGB888,
    RGB565,
    RGBA4444,
    RGB5A1,
    A8,
    I8,   // grey (luminance) only
    AI88, // grey with alpha
    PVRTC2,
    PVRTC2A,
    PVRTC4,
    PVRTC4A,
    ETC1,
};

// A short stable name of the format ("RGBA8888", "PVRTC4A", ...), for log lines and tests.
const char* pixelFormatName(PixelFormat format);
// True for the formats that carry an alpha channel.
bool pixelFormatHasAlpha(PixelFormat format);

enum class ImageKind { Unknown, Png, Jpeg, Pvr };

// What the header of an image file says, read without decoding any pixel: PNG, JPEG (baseline and
// progressive), PVR containers of versions 2 and 3, and any of them gzip-compressed (".pvr.gz").
// The kind is recognised by the file's contents, not by its name. A file that is missing, of
// another kind, truncated or inconsistent gives an invalid result and one log line; the reader
// never looks past the bytes it has.
struct ImageInfo {
    bool valid = false;
    ImageKind kind = ImageKind::Unknown;
    bool gzipped = false;
    int width = 0;
    int height = 0;
    // The layout of the stored pixels: PNG and JPEG give what decoding yields (8 bits per
    // channel), PVR the layout of its pixel data.
    PixelFormat format = PixelFormat::Unknown;
    // Only PVR version 3 records it (version 2 leaves it to a setting of the texture cache).
    bool premultipliedAlpha = false;
    int mipmapCount = 1;

    // Reads the header of a file; relative names go through FileUtils' search paths.
    static ImageInfo readFile(const std::string& path);
    // Reads the header from the leading bytes of an image; `source` names it in log lines.
    static ImageInfo parse(const unsigned char* data, std::size_t size, const std::string& source);
    static ImageInfo parse(const std::string& bytes, const std::string& source) {
        return parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), source);
    }
};

} // namespace engine
