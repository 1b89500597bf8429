#pragma once

#include "engine/image/Image.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// Turns image files into pixels: PNG and JPEG, and PVR containers of versions 2 and 3 with the
// uncompressed layouts RGBA8888, BGRA8888, RGB888, RGBA4444, RGB565, RGB5A1, A8, I8 and AI88 (the
// first mipmap level), each also gzip-compressed (".pvr.gz"). The kind is told by the contents.
// A missing, broken, truncated or unsupported image gives null and one log line; the decoder
// never reads past the bytes it has.
//
// PNG and JPEG pixels come out straight; PVR pixels as stored, with `premultipliedAlpha` as a
// version 3 header says (version 2 does not say; the caller decides).
class ImageDecoder {
public:
    // Relative names go through FileUtils' search paths.
    static std::shared_ptr<Image> decodeFile(const std::string& path);
    // `source` names the image in log lines.
    static std::shared_ptr<Image> decode(const unsigned char* data, std::size_t size, const std::string& source);
    static std::shared_ptr<Image> decode(const std::string& bytes, const std::string& source) {
        return decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), source);
    }

    // The most a gzip-compressed image may inflate to.
    static constexpr std::size_t kMaxInflatedSize = Image::kMaxPixels * 6 + 65536;
};

} // namespace engine
