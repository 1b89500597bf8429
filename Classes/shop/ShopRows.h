#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Sprite;
class TableCell;
class TableView;
} // namespace engine
class XDataDictionary;

// What the two-to-a-row goods pages of the shops share: the row size and the halves, the design row
// of a good with its quality, its picture, the selected and normal backgrounds of a half, and the
// count of an item in the bag.
namespace shoprows {

constexpr float kRowWidth = 1000.f;
constexpr float kRowHeight = 130.f;
constexpr float kHalfX = 460.f;
constexpr const char* kNormalBackground = "tableview_cell_bg_n.png";
constexpr const char* kSelectedBackground = "tableview_cell_bg_s.png";

// Rows for the count of goods: two to a row, the last one holding the odd good.
inline int rowsFor(int goods) {
    return goods > 0 ? goods / 2 + goods % 2 : 0;
}
// The list position of the half (0 left, 1 right) of the row; -1 where no good stands.
inline int positionAt(int row, int half, int goods) {
    const int position = 2 * row + half;
    return row >= 0 && (half == 0 || half == 1) && position < goods ? position : -1;
}

// The good's design row: "901Equipment" for equipment, "401Item" for an item, by column "a";
// null for an id of another kind or without a row. `quality` gets the row's quality ("j" or "n"),
// 1 without a row.
XDataDictionary* goodRow(int goodId, int* quality = nullptr, bool* equipment = nullptr);
// "ui/item/<column b>.png" of the row.
std::string picturePath(const XDataDictionary* row);

// The half's background at (x + 270, 65) of the cell, tagged `tag`.
engine::Sprite* background(engine::TableCell* cell, float x, bool selected, int tag);
// Every shown row's backgrounds (tags `leftTag` and `leftTag` + 1) back to the normal frame.
void resetBackgrounds(engine::TableView* table, int rows, int leftTag);
// The background of one half selected.
void selectBackground(engine::TableCell* cell, int tag);
// The half of the row whose background (tag `leftTag` + half) holds the point of the cell; -1 for none.
int touchedHalf(engine::TableCell* cell, const engine::Point& touched, int leftTag);

// The box, the good's picture (when its file exists) and the quality frame, centred at the point;
// the picture, or null without one.
engine::Node* itemPicture(engine::Node* parent, const XDataDictionary* row, int quality, const engine::Point& at);

// The count of the item in the bag, over all its grids.
long long bagCount(int itemId);

} // namespace shoprows
