#pragma once

#include "engine/image/Image.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace testsupport {

// The running scene's next frame, drawn by the software rasteriser on a black ground.
engine::Image renderFrame();

// Expects the frame to match the reference picture "render/<name>" of the test fixtures
// (GAME_FIXTURES), each channel of each pixel within the tolerance. A frame that differs, or has
// no reference, is written as "<name>.actual.png" to the build folder (GAME_BUILD_DIR) to be
// looked at. With GAME_UPDATE_GOLDEN set the frame becomes the new reference and the test is
// skipped, so that someone checks the picture by eye.
void expectMatchesReference(const engine::Image& frame, const std::string& name, int tolerance = 2);

// Pictures a golden test draws in place of the game's art, simple enough to tell apart by eye.
// A rectangle of `fill` inside a border of `edge`, `border` pixels wide.
engine::Image panelPicture(int width, int height, int border, engine::Color4 fill, engine::Color4 edge);
// A round icon: a disc of `fill` with a light rim 3 pixels wide and a dark bar across the middle,
// `mark` pixels to each side and `markHalfHeight` up and down, whose width tells icons apart.
engine::Image discPicture(int size, engine::Color4 fill, int mark, int markHalfHeight = 5);
// A bitmap-font strip of `glyphs` digits, each 20 by 26 pixels: glyph d shows d % 10 + 1 bars.
engine::Image digitStrip(int glyphs = 10);

// The pictures of a golden test and the renderer it draws with: the renderer is reset when the
// test starts and when it ends, and the drawn pictures are written to the test's assets.
class GoldenPictures {
public:
    explicit GoldenPictures(const TempFolder& assets);
    ~GoldenPictures();
    GoldenPictures(const GoldenPictures&) = delete;
    GoldenPictures& operator=(const GoldenPictures&) = delete;

    // The sprite frame of the name, showing the picture.
    void frame(const std::string& name, const engine::Image& picture) const;
    // The picture as the file of that path in the assets.
    void file(const std::string& name, const engine::Image& picture) const;

private:
    const TempFolder& assets_;
};

} // namespace testsupport
