#pragma once

#include <string>
#include <vector>

class XDataDictionary;

namespace engine {
class Node;
class SystemFontLabel;
} // namespace engine

// The marriage levels of the design table "marriage" (rows in level order: "a" level, "b" the
// intimacy of the level, "c" the bound below which the level holds, -1 in the top row; "d", "e",
// "f" the bonuses of the three rings) and the bonus lines the marriage tips show.
namespace marriagelevels {

constexpr int kRings[] = {46441, 46442, 46443};

// The row index of the level an intimacy gives: the first row whose bound is above it; when no
// bound is, the row of bound -1 (the top level), else the first row. -1 for an empty table.
int levelIndex(int intimacy);
// The row at an index, or null outside the table.
XDataDictionary* row(int index);
int rowCount();
// A cell of a row as a number (0 when absent).
int cell(XDataDictionary* row, const char* key);

// The bonus lines of a level for a ring: each record (attribute id, value) of the ring's column
// becomes "</cyel<name>> <value>", the value of a rate attribute (kind 2 in "attribute") as a
// percentage. A ring that is none of the three gives none.
std::vector<std::string> bonusLines(XDataDictionary* level, int ringId);

// Drawing shared by the two marriage tips (labels anchored at (0, 0.5)).
// An Arial label of the size at the position.
engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& text, float x, float y, float size);
// The ring's item cell at (-150, 200), opening its tip on the host, and its name in the quality's
// colour at (-50, 220).
void addRing(engine::Node* parent, int ringId, engine::Node* tipHost, int tipPriority);
// The bonus lines of a level for the ring at x, the first at y and each next one `step` lower.
void addBonusLines(engine::Node* parent, XDataDictionary* level, int ringId, float x, float y, float step);

} // namespace marriagelevels
