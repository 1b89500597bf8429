#pragma once

#include <string>
#include <vector>

// A goods or reward cell of the design data ("a_b_c,d_e_f": records split on ",", fields on "_",
// empty pieces skipped) as plain integer records, the way the welfare screens read them.
namespace goodsrecords {

using Record = std::vector<std::string>;

std::vector<Record> parse(const std::string& cell);
// Field `position` of a record as an integer; 0 when the record is shorter.
int field(const Record& record, std::size_t position);

} // namespace goodsrecords

namespace engine {
class Node;
class Sprite;
struct Point;
} // namespace engine

// A sprite of a picture file (not a sheet frame) added to the parent; null, after the log line
// "no picture <path>", when the file cannot be read.
namespace activitypictures {
engine::Sprite* file(engine::Node* parent, const std::string& path, const engine::Point& at, int z = 0);
}
