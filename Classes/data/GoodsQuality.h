#pragma once

#include "engine/base/Color.h"

// What the design data and the helpers above it share about goods: the kind of a goods id, and
// the colour and rich-text colour tag of a quality.
class GoodsQuality {
public:
    static constexpr int kNeitherKind = 0;
    static constexpr int kEquipmentKind = 1;
    static constexpr int kItemKind = 2;

    // The id divided by 10000: 4 or 6 an item, 9 equipment, anything else neither.
    static int kindOfId(int id);
    // "gre", "blu", "pur", "ora", "red", "gol" for the qualities 2 to 12; "whi" for any other.
    static const char* colorTag(int quality);
    // The label colour of the quality; white outside 2 to 12.
    static engine::Color3 color(int quality);
};
