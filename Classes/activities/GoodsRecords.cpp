/*
 * Reads goods cells as records whose short or non-numeric fields count as 0, and places picture
 * files that may be missing.
 */
#include "activities/GoodsRecords.h"

#include "data/StringSplitHelper.h"

#include <cstdlib>

namespace goodsrecords {

std::vector<Record> parse(const std::string& cell) {
    return StringSplitHelper::records(cell);
}

// atoi stops at the first non-digit: "12x" gives 12, "x" gives 0.
int field(const Record& record, std::size_t position) {
    return position < record.size() ? std::atoi(record[position].c_str()) : 0;
}

} // namespace goodsrecords

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace activitypictures {
engine::Sprite* file(engine::Node* parent, const std::string& path, const engine::Point& at, int z) {
    engine::Sprite* made = engine::Sprite::createFromFile(path);
    if (!made) {
        engine::log("no picture %s", path.c_str());
        return nullptr;
    }
    made->setPosition(at);
    // Without a parent the sprite is returned unattached and z has no effect.
    if (parent)
        parent->addChild(made, z);
    return made;
}
} // namespace activitypictures
