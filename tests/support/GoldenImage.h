#pragma once

#include "engine/image/Image.h"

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

} // namespace testsupport
