#include "engine/image/JpegCodec.h"

#include <cstdio>
// The library's header needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>

namespace engine {

namespace {

// libjpeg reports errors through its error manager; ours keeps the message and jumps back to
// the setjmp of the decoder.
struct ErrorState {
    jpeg_error_mgr manager{};
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
    long warnings = 0;
};

// Corrupt entropy data makes the library warn once per damaged stretch; past this many the
// data is given up on.
constexpr long kMaxWarnings = 100;
// What the library may take for a progressive picture's coefficients (a picture within the
// pixel budget needs about a hundred megabytes at most).
constexpr long kMaxMemory = 256L << 20;

[[noreturn]] void failWithMessage(j_common_ptr cinfo) {
    auto* state = reinterpret_cast<ErrorState*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, state->message);
    std::longjmp(state->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return; // trace messages
    auto* state = reinterpret_cast<ErrorState*>(cinfo->err);
    // Data that stops early (at the end of the file or at a marker inside a scan) would be filled
    // with grey; a picture with it is broken.
    const int code = cinfo->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || ++state->warnings > kMaxWarnings)
        failWithMessage(cinfo);
}

void watchScans(j_common_ptr cinfo) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decoder->input_scan_number > JpegCodec::kMaxScans) {
        auto* state = reinterpret_cast<ErrorState*>(cinfo->err);
        std::snprintf(state->message, sizeof state->message, "more than %d scans", JpegCodec::kMaxScans);
        std::longjmp(state->jump, 1);
    }
}

} // namespace

bool JpegCodec::decodeRgba(const unsigned char* data, std::size_t size, int maxSide, std::size_t maxPixels, int& width,
                           int& height, std::vector<uint8_t>& rgba, std::string& error) {
    rgba.clear();
    if (!data || size == 0 || size > std::size_t(~0ul >> 1)) {
        error = "no data";
        return false;
    }
    jpeg_decompress_struct cinfo{};
    ErrorState errors;
    jpeg_progress_mgr progress{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failWithMessage;
    errors.manager.emit_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        rgba.clear();
        error = errors.message[0] ? errors.message : "undecodable";
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxMemory;
    progress.progress_monitor = watchScans;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);

    const JDIMENSION w = cinfo.image_width, h = cinfo.image_height;
    if (w == 0 || h == 0 || w > JDIMENSION(maxSide) || h > JDIMENSION(maxSide) ||
        std::size_t(w) * std::size_t(h) > maxPixels) {
        std::snprintf(errors.message, sizeof errors.message, "size out of range");
        std::longjmp(errors.jump, 1);
    }
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(errors.message, sizeof errors.message, "CMYK pictures are not supported");
        std::longjmp(errors.jump, 1);
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != w || cinfo.output_height != h || cinfo.output_components != 4) {
        std::snprintf(errors.message, sizeof errors.message, "unexpected pixel layout");
        std::longjmp(errors.jump, 1);
    }
    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    while (cinfo.output_scanline < h) {
        JSAMPROW row = rgba.data() + std::size_t(cinfo.output_scanline) * std::size_t(w) * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    width = int(w);
    height = int(h);
    return true;
}

} // namespace engine
