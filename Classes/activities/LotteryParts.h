#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

class XDataArray;
class XDataDictionary;
namespace engine {
class Action;
class Node;
} // namespace engine

// The pieces the wheel lotteries share: the prize records of a table cell, the award text of a
// landing, the endless frame animations, the winner lines and the prize cells.
namespace lotteryparts {

struct Prize {
    int kind = 0;
    int id = 0;
    int count = 0;
};

// The prizes of a design cell ("kind_id_x_x_count,..."): field 0 the kind, 1 the id, 4 the count.
std::vector<Prize> prizes(const XDataDictionary* row, const char* column);
// The award text shown on landing: "id_count_kind" records joined by ",".
std::string awardText(const std::vector<Prize>& prizes);

// An endless animation of the frames "<prefix>0.png" .. "<prefix><count-1>.png" at 0.15 s a frame
// (the frames the cache lacks are left out); null when none is there.
engine::Action* frameLoop(const char* prefix, int count);
// A sprite running that animation, added to the parent; null when no frame is there.
engine::Node* loopSprite(engine::Node* parent, const char* prefix, int count, const engine::Point& at, int z);

struct LineStyle {
    float fontSize = 24.f;
    float firstY = 21.f;
    float step = 42.f;
    float nameX = 25.f;
    float prizeX = 160.f;
};
// Empties the holder and draws one line per winner (BulletinObject): the name and, when the prize
// row (gift id - 1 of the table) exists and its first record is an item or equipment of the design
// data, "name x count" in its quality colour.
void drawBulletins(engine::Node* holder, const XDataArray* bulletins, const XDataArray* prizeTable,
                   const char* prizeColumn, const LineStyle& style);

// Appends a winner line to a list, dropping the first line while the list holds more than ten.
void appendBulletin(XDataArray* list, XDataArray* from, int index);

// The main interface: refresh the welfare button's blink.
void refreshWelfareBlink();

} // namespace lotteryparts
