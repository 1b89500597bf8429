#pragma once

#include "engine/scene/Node.h"

#include <string>

// A title written with glyph pictures: a comma-separated list of picture names, each shown as
// the frame "<name><style>.png", side by side and centred on the origin.
class XTextImageSprite : public engine::Node {
public:
    static constexpr float kMissingGlyphAdvance = 39.f;

    static XTextImageSprite* create(int style, const std::string& glyphs);
    using engine::Node::init;
    virtual bool init(int style, const std::string& glyphs);

    // An empty text keeps the pictures shown.
    void updateText(const std::string& glyphs);
    void updateView();

    engine::Node* container() const { return container_; }

private:
    engine::Node* container_ = nullptr;
    std::string glyphs_;
    int style_ = 1;
};
