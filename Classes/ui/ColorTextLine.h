#pragma once

#include <string>

// A line that takes rich texts one by one (the banners and the chat loudspeaker line).
class ColorTextLine {
public:
    virtual ~ColorTextLine() = default;
    virtual void addColorText(const std::string& text) = 0;
};
