/*
 * Decodes PVR, PNG and JPEG pictures with ImageDecoder and compares the pixels with those the
 * files were built from. A table of layouts supplies colours that survive their format unchanged,
 * which allows exact comparison for PVR, plain or gzip-compressed. Pictures are flattened row by
 * row and turned into text, so a failed check shows the differing colours. Damaged files have to
 * give null and one log line with the source name, and the last test takes the route through the
 * FileUtils search paths instead of bytes in memory.
 */
#include "engine/image/ImageDecoder.h"

#include "engine/base/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Color4;
using engine::Image;
using engine::ImageDecoder;
using engine::PixelFormat;
namespace pf = picturefiles;

// A committed JPEG (32 x 16: the left half (200, 60, 20), the right half (20, 60, 200)).
std::string jpegFixture() {
    // The environment variable overrides a path relative to the working directory. A missing file
    // yields an empty string, which the truncation test asserts against.
    const char* fixtures = std::getenv("GAME_FIXTURES");
    std::ifstream in(std::string(fixtures ? fixtures : "tests/fixtures") + "/render/two_colours.jpg", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Goes row by row from the top, the order in which the table below lists its pixels.
std::vector<Color4> pixelsOf(const Image& image) {
    std::vector<Color4> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixelAt(x, y));
    return out;
}

std::string describe(const std::vector<Color4>& pixels) {
    std::string out;
    // The channels are small integers, which to_string prints as numbers; streaming them as bytes
    // could print characters.
    for (const Color4& c : pixels)
        out += "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a) + ")";
    return out;
}

// Six pixels (3 x 2) per layout, each exactly representable in it, so that a decoded picture
// must give them back unchanged.
struct LayoutCase {
    const char* name;
    PixelFormat format;
    std::vector<Color4> pixels;
};

const std::vector<LayoutCase>& layoutCases() {
    // Narrow channels are widened by repeating their upper bits, so only certain values survive.
    // In 4 bits the value 1 becomes 0x11 = 17, so RGBA4444 uses multiples of 17. In 5 bits 16
    // becomes 128 + 4 = 132, and in 6 bits 32 becomes 128 + 2 = 130. Formats without alpha list
    // 255, and A8, which has no colour, lists black.
    static const std::vector<LayoutCase> cases = {
        {"RGBA8888",
         PixelFormat::RGBA8888,
         {{1, 2, 3, 4}, {250, 128, 0, 255}, {0, 0, 0, 0}, {10, 20, 30, 40}, {255, 255, 255, 255}, {99, 1, 200, 17}}},
        {"RGBA4444",
         PixelFormat::RGBA4444,
         {{17, 34, 51, 68},
          {255, 0, 136, 255},
          {0, 0, 0, 0},
          {238, 221, 204, 187},
          {255, 255, 255, 255},
          {102, 119, 85, 17}}},
        {"RGB565",
         PixelFormat::RGB565,
         {{255, 0, 0, 255},
          {0, 255, 0, 255},
          {0, 0, 255, 255},
          {132, 130, 132, 255},
          {255, 255, 255, 255},
          {0, 0, 0, 255}}},
        {"RGB5A1",
         PixelFormat::RGB5A1,
         {{255, 0, 0, 255},
          {0, 255, 0, 0},
          {132, 132, 132, 255},
          {0, 0, 255, 0},
          {255, 255, 255, 255},
          {8, 16, 33, 255}}},
        {"A8",
         PixelFormat::A8,
         {{0, 0, 0, 0}, {0, 0, 0, 255}, {0, 0, 0, 128}, {0, 0, 0, 1}, {0, 0, 0, 77}, {0, 0, 0, 200}}},
        {"I8",
         PixelFormat::I8,
         {{0, 0, 0, 255},
          {255, 255, 255, 255},
          {128, 128, 128, 255},
          {1, 1, 1, 255},
          {77, 77, 77, 255},
          {200, 200, 200, 255}}},
        {"AI88",
         PixelFormat::AI88,
         {{0, 0, 0, 0},
          {255, 255, 255, 128},
          {128, 128, 128, 255},
          {1, 1, 1, 2},
          {77, 77, 77, 99},
          {200, 200, 200, 0}}},
    };
    return cases;
}

TEST(ImageDecoderTest, PvrFilesOfEveryLayoutDecodePlainAndCompressed) {
    for (const LayoutCase& c : layoutCases()) {
        // The third file puts 15 bytes of metadata between header and pixels. The decoder must
        // skip precisely that many, and the odd count leaves the pixels at an uneven offset.
        const struct {
            const char* container;
            std::string bytes;
        } files[] = {
            {"v2", pf::pvr2(c.format, 3, 2, c.pixels)},
            {"v3", pf::pvr3(c.format, 3, 2, c.pixels)},
            {"v3 with metadata", pf::pvr3(c.format, 3, 2, c.pixels, false, std::string(15, '\x7f'))},
        };
        for (const auto& file : files)
            for (bool gzipped : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " " + file.container + (gzipped ? " gzip" : ""));
                // The name is the same for both variants, so compression has to be recognised from
                // the bytes and not from an ending.
                auto image = ImageDecoder::decode(gzipped ? pf::gzip(file.bytes) : file.bytes, "test.pvr");
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(image->width(), 3);
                EXPECT_EQ(image->height(), 2);
                EXPECT_EQ(describe(pixelsOf(*image)), describe(c.pixels));
                EXPECT_FALSE(image->premultipliedAlpha());
            }
    }
}

TEST(ImageDecoderTest, PvrVersion3ReportsPremultipliedAlpha) {
    // The colours do not reveal premultiplication; the flag set by the last argument of pvr3 is
    // what the decoder has to report.
    const std::vector<Color4> pixels(4, Color4(64, 64, 64, 128));
    auto image = ImageDecoder::decode(pf::pvr3(PixelFormat::RGBA8888, 2, 2, pixels, true), "premultiplied.pvr");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->premultipliedAlpha());
}

TEST(ImageDecoderTest, BrokenAndTruncatedFilesGiveNullAndOneLogLine) {
    const std::vector<Color4> pixels(64 * 64, Color4(10, 200, 30, 255));
    // With its 52-byte header this file has 52 + 64 * 64 * 4 = 16436 bytes, which the cuts below
    // shorten.
    const std::string v2 = pf::pvr2(PixelFormat::RGBA8888, 64, 64, pixels);
    // The 8 bytes of metadata follow the 52-byte header, so a cut at 56 lands in the middle of
    // them.
    const std::string v3 = pf::pvr3(PixelFormat::RGB565, 64, 64, pixels, false, std::string(8, 'm'));
    Image picture(16, 16);
    picture.fill(Color4(200, 100, 50, 255));
    const std::string png = picture.encodePng();
    const std::string jpg = jpegFixture();
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpg.empty());
    const std::string v3Gz = pf::gzip(v3);

    std::string compressed = v2;
    // The byte lies in the pixel type field; the rest of the file stays intact, so the layout
    // alone is the reason for refusal.
    compressed[16] = 0x18; // PVRTC 2 bits per pixel
    // Some cuts leave the pixels whole and must still be refused. A gzip trailer is 8 bytes,
    // checksum then length, so dropping 4 removes the length. The last 12 bytes of the PNG are its
    // empty end chunk. In "gzip of a truncated file" the stream is sound and the picture inside it
    // is 100 bytes short.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"pvr2 inside the header", v2.substr(0, 30)},
        {"pvr2 header only", v2.substr(0, 52)},
        {"pvr2 one byte short", v2.substr(0, v2.size() - 1)},
        {"pvr3 inside the metadata", v3.substr(0, 56)},
        {"pvr3 half the pixels", v3.substr(0, v3.size() / 2)},
        {"gzip stream cut", v3Gz.substr(0, v3Gz.size() / 2)},
        {"gzip stream without its trailer", v3Gz.substr(0, v3Gz.size() - 4)},
        {"gzip of a truncated file", pf::gzip(v2.substr(0, v2.size() - 100))},
        {"compressed pvr layout", compressed},
        {"png cut in its data", png.substr(0, png.size() / 2)},
        {"png without its end", png.substr(0, png.size() - 12)},
        {"jpeg cut", jpg.substr(0, jpg.size() * 2 / 3)},
        {"not a picture", std::string(200, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created per case, so the count below covers a single decode.
        testsupport::LogCapture log;
        EXPECT_EQ(ImageDecoder::decode(c.bytes, "broken-source"), nullptr);
        EXPECT_EQ(log.count("broken-source"), 1u);
    }
}

TEST(ImageDecoderTest, PngAndJpegDecodeToStraightRgba) {
    Image picture(5, 3);
    // The factors keep the channels within a byte: at x = 4, y = 2 the colour is (240, 240, 55,
    // 240). Alpha runs from 40 to 240, so multiplying colours by it would show up in the
    // comparison.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y,
                             Color4(uint8_t(x * 60), uint8_t(y * 120), uint8_t(255 - x * 50), uint8_t(40 + x * 50)));

    auto png = ImageDecoder::decode(picture.encodePng(), "picture.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(describe(pixelsOf(*png)), describe(pixelsOf(picture)));
    EXPECT_FALSE(png->premultipliedAlpha());

    auto jpg = ImageDecoder::decode(jpegFixture(), "two_colours.jpg");
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->width(), 32);
    EXPECT_EQ(jpg->height(), 16);
    // Both points lie well away from the seam at x = 16, where compression blends the two halves;
    // the tolerance of 6 covers the remaining loss.
    const Color4 left = jpg->pixelAt(4, 8), right = jpg->pixelAt(27, 8);
    EXPECT_NEAR(left.r, 200, 6);
    EXPECT_NEAR(left.g, 60, 6);
    EXPECT_NEAR(left.b, 20, 6);
    EXPECT_NEAR(right.r, 20, 6);
    EXPECT_NEAR(right.b, 200, 6);
    EXPECT_EQ(left.a, 255);
}

TEST(ImageDecoderTest, FilesAreFoundThroughTheSearchPaths) {
    testsupport::TempFolder folder;
    engine::FileUtils& files = engine::FileUtils::shared();
    // Clears what earlier tests may have left in the shared object before this test sets its own
    // search path.
    files.resetForTests();
    files.setSearchPaths({folder.path()});
    const std::vector<Color4> pixels(2, Color4(0, 0, 0, 9));
    folder.write("ui/pvr/atlas.pvr.gz", pf::gzip(pf::pvr2(PixelFormat::A8, 2, 1, pixels)));

    auto image = ImageDecoder::decodeFile("ui/pvr/atlas.pvr.gz");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelAt(1, 0), Color4(0, 0, 0, 9));

    // Starts after the successful decode, so the single line counted can only come from the
    // missing file.
    testsupport::LogCapture log;
    EXPECT_EQ(ImageDecoder::decodeFile("ui/pvr/missing.pvr.gz"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    files.resetForTests();
}

} // namespace
