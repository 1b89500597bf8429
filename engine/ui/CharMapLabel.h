#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

// A text drawn from a glyph picture cut into equal cells: the first cell shows `firstCharacter`,
// the next cells the following byte values, left to right and then top to bottom. Each byte of
// the text takes one cell's width; a byte the picture has no cell for leaves its place empty.
// Content size: (bytes x cell width, cell height).
class CharMapLabel : public Node {
public:
    CharMapLabel();
    // One cell drawn: where it is in the picture (pixels, origin at the top-left corner) and
    // where it goes in the label's space.
    struct Quad {
        Rect source;
        Rect destination;
        char character = 0;
    };

    // Null, with a log line, when the picture does not load or a cell size is not above 0.
    static CharMapLabel* create(const std::string& text, const std::string& picture, int cellWidth, int cellHeight,
                                char firstCharacter);
    bool init(const std::string& text, const std::string& picture, int cellWidth, int cellHeight, char firstCharacter);

    virtual void setString(const std::string& text);
    const std::string& string() const { return text_; }

    Texture* texture() const { return texture_.get(); }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    char firstCharacter() const { return first_; }
    const std::vector<Quad>& quads() const { return quads_; }

private:
    void rebuild();

    Retained<Texture> texture_;
    std::string text_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    char first_ = 0;
    std::vector<Quad> quads_;
};

} // namespace engine
