// The pictures a player meets first: the dialog frame and its title glyphs on the loading screen
// (the retry question of a failed version check comes before the shared sheets are loaded), the
// cross of the close buttons, and the short sound of the city's music.
#include "tools/demopack/NewcomerPictures.h"

#include "tools/demopack/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace demopack {

namespace {

const engine::Color4 kGoldDark(150, 100, 30, 255), kIvory(250, 240, 215, 255);

} // namespace

void drawDialogFrame(Canvas& atlas, const Frame& f) {
    Painter p(atlas, f);
    p.roundBox(0, 0, f.w, f.h, 20, kGoldDark, kGoldDark);
    p.roundBox(5, 5, f.w - 10, f.h - 10, 16, engine::Color4(60, 36, 26, 245), engine::Color4(30, 18, 12, 245));
}

void drawTitleGlyph(Canvas& atlas, const Frame& f, const std::string& glyph) {
    Painter(atlas, f).text(glyph, f.w / 2.0, f.h / 2.0, float(f.h) * 0.8f, engine::Color4(255, 220, 120, 255), true, 2,
                           engine::Color4(70, 35, 10, 255));
}

std::vector<Frame> drawStartDialogPictures(Canvas& atlas, Shelf& shelf) {
    std::vector<Frame> frames;
    const Frame dialog = shelf.take(atlas, "dialog_bg.png", 564, 290);
    drawDialogFrame(atlas, dialog);
    frames.push_back(dialog);
    for (const char* glyph : {"提", "示"}) {
        const Frame frame = shelf.take(atlas, std::string(glyph) + "1.png", 48, 48);
        drawTitleGlyph(atlas, frame, glyph);
        frames.push_back(frame);
    }
    return frames;
}

void drawRibbonWords(Canvas& atlas, const Frame& f, const std::string& words, double cx, double cy) {
    Painter(atlas, f).text(words, cx, cy, 30.f, kIvory, true, 2, engine::Color4(80, 20, 10, 255));
}

void drawCloseCross(Canvas& atlas, const Frame& f, bool pressed) {
    Painter p(atlas, f);
    const double size = std::min(f.w, f.h), cx = f.w / 2.0, cy = f.h / 2.0, arm = size * 0.24;
    const engine::Color4 ink = pressed ? engine::Color4(215, 200, 175, 255) : kIvory;
    // A dark shadow under the cross keeps it readable on the red plate.
    for (int pass = 0; pass < 2; ++pass) {
        const double width = size * (pass == 0 ? 0.16 : 0.1), shift = pass == 0 ? 1.5 : 0.0;
        const engine::Color4 colour = pass == 0 ? engine::Color4(60, 10, 10, 200) : ink;
        p.line(cx - arm + shift, cy - arm + shift, cx + arm + shift, cy + arm + shift, width, colour);
        p.line(cx + arm + shift, cy - arm + shift, cx - arm + shift, cy + arm + shift, width, colour);
    }
}

std::string silentMpegAudio(double seconds) {
    // The header: sync, MPEG-1, layer III, no CRC; 128 kbit/s, 44.1 kHz, no padding; mono. A frame
    // holds 1152 samples in 144 * 128000 / 44100 = 417 bytes; the 17 bytes of side information
    // after the header and the main data are zero.
    const std::string header("\xFF\xFB\x90\xC0", 4);
    const int frames = std::max(1, int(seconds * 44100.0 / 1152.0 + 0.5));
    std::string stream;
    for (int i = 0; i < frames; ++i)
        stream += header + std::string(417 - header.size(), '\0');
    return stream;
}

std::string shortSoundWav(double seconds, double frequency) {
    const int rate = 22050;
    const int samples = int(seconds * rate);
    auto put16 = [](std::string& out, int v) {
        out += char(v & 0xff);
        out += char((v >> 8) & 0xff);
    };
    auto put32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 0xff);
    };
    std::string wav = "RIFF";
    put32(wav, std::uint32_t(36 + samples * 2));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, std::uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        // A soft plucked note: fades in and out so that a loop does not click.
        const double envelope = std::sin(3.14159265358979 * t / seconds);
        const int value = int(6000.0 * envelope * std::sin(2 * 3.14159265358979 * frequency * t));
        put16(wav, value & 0xffff);
    }
    return wav;
}

} // namespace demopack
