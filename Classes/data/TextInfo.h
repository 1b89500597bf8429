#pragma once

#include "engine/base/Color.h"

#include <string>

// One unit of rich-text mark-up: a character (or, after merging, a run) of plain or clickable
// text, a picture, an animation or a line break.
class TextInfo {
public:
    enum Kind { kText = 1, kPicture = 2, kLineBreak = 3, kAnimation = 4, kClickable = 5 };

    TextInfo() = default;
    TextInfo(const TextInfo& other) = default;
    TextInfo& operator=(const TextInfo& other) = default;
    void copyFrom(const TextInfo& other) { *this = other; }

    bool isText() const { return kind == kText || kind == kClickable; }

    int kind = 0;
    // Bytes of the character of a text or clickable unit (1 to 4); 0 for other kinds.
    int byteCount = 0;
    engine::Color3 color;
    std::string text;
    // The 3-character identifier of a picture or animation.
    std::string name;
};
