#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One glyph of laid-out text: the character, the font's glyph for it and the pen position on the
// baseline, in design units in the label's space.
struct PlacedGlyph {
    char32_t codepoint = 0;
    unsigned glyphIndex = 0;
    Point origin;
    float advance = 0.f;
    int line = 0;
};

} // namespace engine
