/*
 * Checks that ImageInfo reads kind, size, pixel format and alpha flag from the opening bytes of
 * PNG, JPEG and PVR images. One table of valid headers drives two tests: the first writes each
 * header to a file, plain and gzipped, and reads it back with readFile; the second hands parse
 * growing prefixes of the same bytes. Further tests cover mipmap counts, malformed headers with
 * the text their log line must contain, and a path with no file. Where log lines are counted, a
 * new capture is opened for each parse, so one case's lines cannot count towards the next.
 */
#include "engine/image/ImageInfo.h"

#include "tests/engine/image/ImageHeaderFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ImageInfo;
using engine::ImageKind;
using engine::PixelFormat;
namespace fx = imagefixtures;

struct HeaderCase {
    const char* name;
    std::string bytes;
    // The bytes a reader needs; every shorter prefix must read as invalid.
    std::size_t headerLength;
    ImageKind kind;
    int width;
    int height;
    PixelFormat format;
    bool premultiplied;
};

std::vector<HeaderCase> validHeaders() {
    // A JPEG frame header lists three bytes per component after the component count. The table
    // therefore takes 9 bytes off for the three components here and 3 for the single grey one,
    // besides the 2 bytes at the very end.
    const std::string jpegBaseline = fx::jpeg(640, 480);
    const std::string jpegProgressive = fx::jpeg(33, 17, 1, 0xC2);
    return {
        {"png_rgba", fx::png(100, 50), 29, ImageKind::Png, 100, 50, PixelFormat::RGBA8888, false},
        {"png_rgb", fx::png(3, 4, 2), 29, ImageKind::Png, 3, 4, PixelFormat::RGB888, false},
        {"png_palette", fx::png(8, 8, 3, 4), 29, ImageKind::Png, 8, 8, PixelFormat::RGB888, false},
        {"png_palette_transparent", fx::png(8, 8, 3, 8, fx::pngTransparencyChunk()), 29, ImageKind::Png, 8, 8,
         PixelFormat::RGBA8888, false},
        {"png_grey_alpha_16bit", fx::png(2, 2, 4, 16), 29, ImageKind::Png, 2, 2, PixelFormat::AI88, false},
        // The header ends with the frame header's component count.
        {"jpeg_baseline", jpegBaseline, jpegBaseline.size() - 2 - 9, ImageKind::Jpeg, 640, 480, PixelFormat::RGB888,
         false},
        {"jpeg_progressive_grey", jpegProgressive, jpegProgressive.size() - 2 - 3, ImageKind::Jpeg, 33, 17,
         PixelFormat::I8, false},
        {"pvr2_rgba4444", fx::pvr2(256, 128, 0x10), 52, ImageKind::Pvr, 256, 128, PixelFormat::RGBA4444, false},
        {"pvr2_pvrtc4_alpha", fx::pvr2(512, 512, 0x19, 0xFF), 52, ImageKind::Pvr, 512, 512, PixelFormat::PVRTC4A,
         false},
        {"pvr3_rgba8888", fx::pvr3(64, 32, fx::pvr3Layout("rgba", 8, 8, 8, 8)), 52, ImageKind::Pvr, 64, 32,
         PixelFormat::RGBA8888, false},
        {"pvr3_rgb565", fx::pvr3(64, 32, fx::pvr3Layout("rgb", 5, 6, 5)), 52, ImageKind::Pvr, 64, 32,
         PixelFormat::RGB565, false},
        {"pvr3_pvrtc4a_premultiplied", fx::pvr3(1024, 1024, 3, 0x02), 52, ImageKind::Pvr, 1024, 1024,
         PixelFormat::PVRTC4A, true},
    };
}

// Copies the first `length` bytes, which must not exceed the size of `bytes`. A prefix read
// straight from the string would still have the rest of the image behind it, so an overrun would
// go unnoticed.
std::vector<unsigned char> exactCopy(const std::string& bytes, std::size_t length) {
    return std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

TEST(ImageInfoTest, ReadsSizeAndFormatFromHeadersWrittenToFiles) {
    testsupport::TempFolder folder;
    for (const HeaderCase& c : validHeaders()) {
        // Both rounds expect the same kind, size and format; just the gzipped flag may differ, so
        // compression must not leak into the other fields.
        for (bool gzipped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (gzipped ? " gzipped" : ""));
            const std::string path =
                folder.write(std::string(c.name) + (gzipped ? ".gz" : ""), gzipped ? fx::gzip(c.bytes) : c.bytes);
            const ImageInfo info = ImageInfo::readFile(path);
            ASSERT_TRUE(info.valid);
            EXPECT_EQ(info.kind, c.kind);
            EXPECT_EQ(info.gzipped, gzipped);
            EXPECT_EQ(info.width, c.width);
            EXPECT_EQ(info.height, c.height);
            // Comparing names makes a failure print readable formats instead of bare enum numbers.
            EXPECT_STREQ(engine::pixelFormatName(info.format), engine::pixelFormatName(c.format));
            EXPECT_EQ(info.premultipliedAlpha, c.premultiplied);
        }
    }
}

TEST(ImageInfoTest, MipmapCountsOfBothPvrVersions) {
    EXPECT_EQ(ImageInfo::parse(fx::pvr2(8, 8, 0x12, 0, 3), "v2").mipmapCount, 4) << "version 2 counts extra levels";
    // Version 3 stores the total, so 4 stays 4, while the 3 extra levels of version 2 gain the
    // base level: 3 + 1 = 4. That is the full chain for 8 by 8: 8, 4, 2, 1.
    EXPECT_EQ(ImageInfo::parse(fx::pvr3(8, 8, 6, 0, 4), "v3").mipmapCount, 4);
}

TEST(ImageInfoTest, EveryTruncatedHeaderIsInvalidWithOneLogLineAndNoReadPastTheData) {
    for (const HeaderCase& c : validHeaders()) {
        SCOPED_TRACE(c.name);
        // Starts at length 0, where the vector's data pointer may be null, so parse has to cope
        // with that too.
        for (std::size_t length = 0; length < c.headerLength; ++length) {
            // An exactly sized heap copy: a read past its end is caught by the address sanitizer.
            const std::vector<unsigned char> prefix = exactCopy(c.bytes, length);
            testsupport::LogCapture log;
            const ImageInfo info = ImageInfo::parse(prefix.data(), prefix.size(), "cut");
            EXPECT_FALSE(info.valid) << "length " << length;
            EXPECT_EQ(log.lines().size(), 1u) << "length " << length;
        }
        // Pins headerLength from the other side: a value too large fails in the loop above,
        // because some prefix would already be valid, and a value too small fails here.
        const std::vector<unsigned char> whole = exactCopy(c.bytes, c.headerLength);
        EXPECT_TRUE(ImageInfo::parse(whole.data(), whole.size(), "whole").valid) << "the header alone suffices";
    }
}

TEST(ImageInfoTest, BrokenHeadersAreInvalidWithTheReasonLogged) {
    std::string pngBadChunk = fx::png(4, 4);
    // The first chunk's type follows the 8-byte signature and the 4-byte chunk length, hence
    // offset 12.
    pngBadChunk.replace(12, 4, "IDAT");
    // The length is given because the literal holds a zero byte, at which the plain constructor
    // would stop. A scan marker comes directly after the start marker, with no frame header
    // between them.
    std::string jpegNoFrame("\xFF\xD8\xFF\xDA\x00\x02", 6);
    std::string jpegNoMarker("\xFF\xD8\x12\x34\x56\x78", 6);
    const std::string fullGzip = fx::gzip(fx::pvr3(4, 4, 3));
    const struct {
        const char* name;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"text", "just some text, not a picture", "not a PNG, JPEG or PVR image"},
        {"empty", "", "empty file"},
        {"png_chunk_order", pngBadChunk, "IHDR"},
        {"png_colour_type", fx::png(4, 4, 5), "colour type"},
        {"png_depth", fx::png(4, 4, 2, 4), "bit depth"},
        {"png_zero_width", fx::png(0, 4), "out of range"},
        {"png_huge", fx::png(0x80000000u, 4), "out of range"},
        {"jpeg_scan_first", jpegNoFrame, "no frame header"},
        {"jpeg_garbage", jpegNoMarker, "marker"},
        {"jpeg_components", fx::jpeg(4, 4, 2), "component count"},
        {"pvr2_pixel_type", fx::pvr2(4, 4, 0x14), "pixel type"},
        {"pvr3_layout", fx::pvr3(4, 4, fx::pvr3Layout("rgba", 16, 16, 16, 16)), "pixel format"},
        {"pvr3_big_endian", std::string("\x03RVP", 4) + std::string(48, '\0'), "big-endian"},
        {"gzip_garbage", std::string("\x1F\x8B\x08\x00garbage-garbage-garbage", 27), "gzip"},
        {"gzip_cut", fullGzip.substr(0, fullGzip.size() / 2), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        const ImageInfo info = ImageInfo::parse(c.bytes, "broken.img");
        EXPECT_FALSE(info.valid);
        // Asserted rather than expected, since the messages below index the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("broken.img")) << log.lines()[0];
        EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
    }
}

// An absent file yields an invalid result like malformed data does, but here the number of log
// lines is left open.
TEST(ImageInfoTest, MissingFileIsInvalid) {
    testsupport::TempFolder folder;
    testsupport::LogCapture log;
    EXPECT_FALSE(ImageInfo::readFile(folder.path() + "absent.png").valid);
    EXPECT_FALSE(log.lines().empty());
}

} // namespace
