/*
 * Builds picture files in memory whose size, layout or length is unusual and hands them to
 * ImageDecoder. Small PVR files are placed directly before an unreadable page, so that reading too
 * far stops the program. PNG and JPEG files with altered headers claim more pixels than are
 * allowed or than their data holds, and must give null and one log line that names the source.
 * Further files written by libpng and libjpeg cover stored layouts that have to be expanded to
 * RGBA. The helpers return an empty string on failure, and tests assert against that before or by
 * decoding.
 */
#include "engine/image/ImageDecoder.h"

#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"

#include <gtest/gtest.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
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

// Without GAME_FIXTURES the path is relative to the working directory. A file that cannot be
// opened gives an empty string, not an error.
std::string fixture(const std::string& name) {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    std::ifstream in(std::string(fixtures ? fixtures : "tests/fixtures") + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The bytes copied to the very end of a readable page that an unreadable page follows, so that
// reading one byte past them faults in every build.
class GuardedBytes {
public:
    explicit GuardedBytes(const std::string& bytes) {
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        // Rounds the size up to whole pages: with pages of 4096 bytes, 53 bytes need one page, and
        // 4097 bytes need two.
        pages_ = ((bytes.size() + page - 1) / page) * page;
        // One page more than the data needs is mapped, and that last page becomes the guard.
        base_ = static_cast<unsigned char*>(
            mmap(nullptr, pages_ + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        mprotect(base_ + pages_, page, PROT_NONE);
        // The data ends exactly where the guard begins. For 53 bytes in a 4096-byte page it starts
        // at offset 4043, so its start may be unaligned.
        data_ = base_ + pages_ - bytes.size();
        std::memcpy(data_, bytes.data(), bytes.size());
        size_ = bytes.size();
        guard_ = page;
    }
    // The length must cover the guard page too, which pages_ leaves out.
    ~GuardedBytes() { munmap(base_, pages_ + guard_); }
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    unsigned char* base_ = nullptr;
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0, pages_ = 0, guard_ = 0;
};

// A single pixel leaves no slack after it: a decoder that loads two or four bytes for a one-byte
// pixel runs into the guard page. Such an overrun ends the whole test program instead of failing
// one check.
TEST(ImageDecoderBoundsTest, OneBytePvrLayoutsReadNoFurtherThanTheirPixels) {
    const struct {
        PixelFormat format;
        Color4 stored, decoded;
    } cases[] = {
        {PixelFormat::I8, Color4(77, 77, 77, 255), Color4(77, 77, 77, 255)},
        {PixelFormat::A8, Color4(0, 0, 0, 200), Color4(0, 0, 0, 200)},
        {PixelFormat::AI88, Color4(90, 90, 90, 30), Color4(90, 90, 90, 30)},
    };
    for (const auto& c : cases)
        for (bool version3 : {false, true}) {
            SCOPED_TRACE(std::string(engine::pixelFormatName(c.format)) + (version3 ? " v3" : " v2"));
            const std::vector<Color4> pixel{c.stored};
            // The object owns the mapping, so it has to outlive the decode call that reads from
            // it.
            const GuardedBytes file(version3 ? pf::pvr3(c.format, 1, 1, pixel) : pf::pvr2(c.format, 1, 1, pixel));
            auto image = ImageDecoder::decode(file.data(), file.size(), "one-pixel.pvr");
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->pixelAt(0, 0), c.decoded);
        }
}

// Frames data as a PNG chunk: a big-endian length, the four-letter type, the data and a CRC. The
// length counts the data alone, whereas the CRC covers the type as well, which is why the two are
// joined in body first.
std::string chunk(const char* type, const std::string& data) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((data.size() >> shift) & 0xFF));
    const std::string body = std::string(type, 4) + data;
    out += body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((crc >> shift) & 0xFF));
    return out;
}

std::string bigEndian32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG whose header states the size and whose data holds a few compressed rows only.
std::string pngClaiming(uint32_t width, uint32_t height) {
    // The explicit length of 5 is needed because the literal contains zero bytes, at which a plain
    // conversion to a string would stop.
    std::string header = bigEndian32(width) + bigEndian32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // Even the 64 x 64 claim needs 1 + 64 * 4 = 257 bytes for a row of 8-bit RGBA with its filter
    // byte, so these 64 bytes run out within the first row.
    const std::string rows(64, '\0');
    std::string packed(compressBound(uLong(rows.size())), '\0');
    // Goes in as the room available and comes back as the bytes written, so packed has to be cut
    // to it afterwards.
    uLongf packedSize = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             uLong(rows.size()));
    packed.resize(packedSize);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

// The committed 32 x 16 JPEG with the size in its frame header changed.
std::string jpegClaiming(uint16_t width, uint16_t height) {
    std::string jpeg = fixture("render/two_colours.jpg");
    // Looks for a baseline or progressive frame header, starting after the two bytes of the start
    // marker. From the marker on, two bytes of marker, two of length and one of precision come
    // first, so the height sits at offset 5 and the width at 7. The loop bound keeps these writes
    // inside the string.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (uint8_t(jpeg[i]) == 0xFF && (uint8_t(jpeg[i + 1]) == 0xC0 || uint8_t(jpeg[i + 1]) == 0xC2)) {
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xFF);
            return jpeg;
        }
    // Reached when the fixture is missing or has no such header; the test then stops at its check
    // for empty bytes.
    return {};
}

TEST(ImageDecoderBoundsTest, PicturesBeyondThePixelBudgetOrCutShortAreRefused) {
    const std::vector<Color4> pixels(1, Color4());
    std::string pvrHuge = pf::pvr2(PixelFormat::RGBA8888, 1, 1, pixels);
    // Bytes 4 to 11 are height and width in little-endian order: 0x2001 is 8193. The pixel data
    // stays that of a 1 x 1 picture.
    pvrHuge.replace(4, 8, std::string("\x01\x20\x00\x00\x01\x20\x00\x00", 8)); // 8193 x 8193
    // The budget counts pixels, not sides: 4096 * 4096 is 16,777,216, which 4097 * 4097 =
    // 16,785,409 and 16384 * 1025 = 16,793,600 both just exceed. 60000 * 60000 is 3,600,000,000,
    // too much for a signed 32-bit product. The 4000 x 4000 JPEG has 16,000,000 pixels and is
    // within the budget, so it must fail for lack of data.
    const struct {
        const char* name;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"png of 4097 x 4097", pngClaiming(4097, 4097), "beyond"},
        {"png of 16384 x 1025", pngClaiming(16384, 1025), "beyond"},
        {"png of 60000 x 60000", pngClaiming(60000, 60000), "image"},
        {"png of 64 x 64 with one row", pngClaiming(64, 64), "cannot decode"},
        {"jpeg of 4097 x 4097", jpegClaiming(4097, 4097), "beyond"},
        {"jpeg of 4000 x 4000 with 32 x 16 of data", jpegClaiming(4000, 4000), "cannot decode"},
        {"pvr of 8193 x 8193", pvrHuge, "image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty file would be refused as well, but for the wrong reason, and would hide a
        // broken helper.
        ASSERT_FALSE(c.bytes.empty());
        testsupport::LogCapture log;
        EXPECT_EQ(ImageDecoder::decode(c.bytes, "claimed-size"), nullptr);
        EXPECT_EQ(log.count("claimed-size"), 1u);
        EXPECT_TRUE(log.contains(c.logged));
    }
    // The budget itself is allowed: a 4096 x 4096 picture decodes.
    Image largest(4096, 4096);
    largest.fill(Color4(1, 2, 3, 4));
    auto decoded = ImageDecoder::decode(largest.encodePng(), "largest.png");
    ASSERT_NE(decoded, nullptr);
    // The last pixel is checked because it is right only if the whole picture was decoded.
    EXPECT_EQ(decoded->pixelAt(4095, 4095), Color4(1, 2, 3, 4));
}

// A PNG in one of the stored layouts, written by libpng from rows of packed samples.
std::string pngOf(int width, int height, int bitDepth, int colourType, const std::vector<std::string>& rows,
                  const std::vector<png_color>& palette = {}, const std::string& transparency = {},
                  bool interlaced = false) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point with a nonzero result, so the cleanup
    // for failures in the calls below sits here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // libpng hands over the output in pieces, and the callback appends them to out, which it gets
    // back through the io pointer. The lambda captures nothing, as it must to convert to a plain
    // function pointer.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bitDepth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes the chunks that
    // precede the image data.
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!transparency.empty())
        png_set_tRNS(png, info, reinterpret_cast<png_const_bytep>(transparency.data()), int(transparency.size()),
                     nullptr);
    png_write_info(png, info);
    // The pointers refer to the caller's strings without copying. png_write_image needs the full
    // set at once, because an interlaced picture is written in several passes over the rows.
    std::vector<png_bytep> pointers;
    for (const std::string& row : rows)
        pointers.push_back(reinterpret_cast<png_bytep>(const_cast<char*>(row.data())));
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(ImageDecoderBoundsTest, EveryPngLayoutDecodesToStraightRgba) {
    const std::vector<png_color> palette{{255, 0, 0}, {0, 0, 255}};
    // Samples are expanded to 8 bits: in the 1-bit row 0x40 is binary 01000000, so the first pixel
    // is 0 and the second 1, giving 0 and 255. 16-bit samples come down to their high byte, 0x3400
    // to 0x34. The palette has one transparency entry, 0x40 = 64, for index 0; index 1 has none
    // and is opaque. In the interlaced file the two checked pixels belong to different passes.
    const struct {
        const char* name;
        std::string file;
        Color4 first, second;
    } cases[] = {
        {"grey", pngOf(2, 1, 8, PNG_COLOR_TYPE_GRAY, {"\x10\xF0"}), Color4(16, 16, 16, 255),
         Color4(240, 240, 240, 255)},
        {"grey of 1 bit", pngOf(2, 1, 1, PNG_COLOR_TYPE_GRAY, {"\x40"}), Color4(0, 0, 0, 255),
         Color4(255, 255, 255, 255)},
        {"grey with alpha", pngOf(2, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {std::string("\x10\x80\xF0\x00", 4)}),
         Color4(16, 16, 16, 128), Color4(240, 240, 240, 0)},
        {"palette with transparency",
         pngOf(2, 1, 8, PNG_COLOR_TYPE_PALETTE, {std::string("\x00\x01", 2)}, palette, "\x40"), Color4(255, 0, 0, 64),
         Color4(0, 0, 255, 255)},
        {"16-bit RGB",
         pngOf(2, 1, 16, PNG_COLOR_TYPE_RGB, {std::string("\x12\x00\x34\x00\x56\x00\xFF\xFF\x00\x00\x80\x00", 12)}),
         Color4(0x12, 0x34, 0x56, 255), Color4(255, 0, 0x80, 255)},
        {"interlaced RGBA",
         pngOf(2, 2, 8, PNG_COLOR_TYPE_RGB_ALPHA,
               {"\x01\x02\x03\x04\x05\x06\x07\x08", "\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10"}, {}, {}, true),
         Color4(1, 2, 3, 4), Color4(5, 6, 7, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.empty());
        auto image = ImageDecoder::decode(c.file, c.name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pixelAt(0, 0), c.first);
        EXPECT_EQ(image->pixelAt(1, 0), c.second);
        EXPECT_FALSE(image->premultipliedAlpha());
    }
}

// A JPEG of one flat colour written by libjpeg: grey or colour, baseline or progressive.
std::string jpegOf(int width, int height, bool grey, bool progressive, uint8_t value) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // The library allocates the buffer itself, and the pointer and length are final only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set before this call; quality and
    // progression adjust the defaults and come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // One row serves for the whole picture, since every sample has the same value.
    std::vector<unsigned char> row(std::size_t(width) * std::size_t(cinfo.input_components), value);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string out(reinterpret_cast<char*>(buffer), length);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the memory buffer; that is left to the caller,
    // after the bytes have been copied.
    std::free(buffer);
    return out;
}

TEST(ImageDecoderBoundsTest, GreyAndProgressiveJpegsDecodeToOpaqueRgba) {
    for (bool grey : {false, true})
        for (bool progressive : {false, true}) {
            SCOPED_TRACE(std::string(grey ? "grey" : "colour") + (progressive ? " progressive" : " baseline"));
            // 17 rows are not a multiple of the 8 rows in a JPEG block, so the last row comes from
            // a padded block. The pixel checked below lies in it.
            const std::string file = jpegOf(24, 17, grey, progressive, 120);
            auto image = ImageDecoder::decode(file, "flat.jpg");
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->width(), 24);
            EXPECT_EQ(image->height(), 17);
            const Color4 c = image->pixelAt(23, 16);
            // JPEG is lossy, so colours may be off by a few steps, while alpha is not stored and
            // must be exactly 255.
            EXPECT_NEAR(c.r, 120, 3);
            EXPECT_NEAR(c.g, 120, 3);
            EXPECT_NEAR(c.b, 120, 3);
            EXPECT_EQ(c.a, 255);
        }
}

} // namespace
