#pragma once

#include "ui/DragDropSprite.h"

class TianMingObject;

// The draggable icon of one destiny star: its picture "tm_<id>.png" and, outside the one edition
// that leaves it out, the outlined "<name>Lv<level>" in the colour of the star's quality.
class TianMingSprite : public DragDropSprite {
public:
    static constexpr const char* kStarTable = "tianming";

    // Null when the star's id has no row in the star table.
    static TianMingSprite* create(const TianMingObject* star);
    using DragDropSprite::init;
    bool init(const TianMingObject* star);
};
