/*
 * Folds lists in which a name may occur more than once into lists where tables, texts and atlases
 * each appear once. The three functions share a scheme: the first item of a name is moved into the
 * result, a map remembers its index, and later items are joined to it or dropped, so the order of
 * first appearance is kept. Tables and texts keep the earlier entry on a clash, while atlases keep
 * the later picture. Conflicts are appended to the caller's notes and do not stop the merge.
 */
#include "tools/demopack/DemoMerge.h"

#include <algorithm>
#include <map>
#include <set>

namespace demopack {

namespace {

using configwriter::Cell;
using configwriter::kIntegerColumn;
using configwriter::kTextColumn;

// A row is identified by its first cell. The prefix keeps the number 5 and the text "5" apart; the
// note about a repeated row cuts it off again.
std::string keyOf(const std::vector<Cell>& row) {
    if (row.empty())
        return "";
    return row[0].isText ? "t:" + row[0].text : "n:" + std::to_string(row[0].number);
}

// Only a number in a text column is converted, so 7 becomes "7"; every other cell is returned as
// it is.
Cell asColumn(const Cell& cell, signed char type) {
    if (type == kTextColumn && !cell.isText)
        return Cell(std::to_string(cell.number));
    return cell;
}

} // namespace

std::vector<configwriter::Table> mergeTables(std::vector<configwriter::Table> tables,
                                             std::vector<std::string>& notes) {
    std::vector<configwriter::Table> merged;
    // Holds indices, not pointers, because merged may move its elements as it grows.
    std::map<std::string, std::size_t> byName;
    for (configwriter::Table& table : tables) {
        auto found = byName.find(table.name);
        if (found == byName.end()) {
            // The name is copied into the map before the table is moved from.
            byName.emplace(table.name, merged.size());
            merged.push_back(std::move(table));
            continue;
        }
        configwriter::Table& into = merged[found->second];
        // Added columns start as integer; the loop below turns them into text where this table
        // says so. Text wins whichever table brings it, since a number can be written as text.
        if (table.columnTypes.size() > into.columnTypes.size())
            into.columnTypes.resize(table.columnTypes.size(), kIntegerColumn);
        for (std::size_t c = 0; c < table.columnTypes.size(); ++c)
            if (table.columnTypes[c] == kTextColumn)
                into.columnTypes[c] = kTextColumn;
        std::set<std::string> keys;
        for (const auto& row : into.rows)
            keys.insert(keyOf(row));
        for (auto& row : table.rows) {
            // The insert both tests and records the key, so a row is checked against the rows kept
            // so far and against earlier rows of its own table. The first table's rows are taken
            // over unchecked.
            if (!keys.insert(keyOf(row)).second) {
                notes.push_back("table \"" + table.name + "\": the row " + keyOf(row).substr(2) +
                                " is given twice; the first is kept");
                continue;
            }
            into.rows.push_back(std::move(row));
        }
    }
    // Every row as wide as its table, each cell of its column's kind (the cells a narrower table
    // lacks empty or 0).
    for (configwriter::Table& table : merged)
        for (auto& row : table.rows) {
            // Read before the resize, which hides how many cells the row had. This pass runs after
            // all joining, because a later table may widen a table or change a column's kind for
            // rows stored earlier.
            const std::size_t given = row.size();
            row.resize(table.columnTypes.size());
            for (std::size_t c = 0; c < row.size(); ++c)
                row[c] = c < given ? asColumn(row[c], table.columnTypes[c])
                         : table.columnTypes[c] == kTextColumn ? Cell(std::string())
                                                               : Cell();
        }
    return merged;
}

std::vector<std::pair<std::string, std::string>> mergeTexts(std::vector<std::pair<std::string, std::string>> texts,
                                                            std::vector<std::string>& notes) {
    std::vector<std::pair<std::string, std::string>> merged;
    std::map<std::string, std::size_t> byKey;
    for (auto& text : texts) {
        auto found = byKey.find(text.first);
        if (found == byKey.end()) {
            byKey.emplace(text.first, merged.size());
            merged.push_back(std::move(text));
        } else if (merged[found->second].second != text.second) {
            // Reached only when the values differ; an identical repeat is dropped without a note.
            notes.push_back("text \"" + text.first + "\" is given twice; the first is kept");
        }
    }
    return merged;
}

std::vector<AtlasPlan> mergeAtlases(std::vector<AtlasPlan> plans, std::vector<std::string>& notes) {
    std::vector<AtlasPlan> merged;
    std::map<std::string, std::size_t> atlasAt;
    for (AtlasPlan& plan : plans) {
        // The output path is the identity, so atlases of one name in different folders or with
        // different extensions stay separate.
        const std::string file = plan.folder + "/" + plan.name + plan.extension;
        auto found = atlasAt.find(file);
        // Pictures and bitmap fonts pass through even when their path repeats; only atlases are
        // recorded and joined.
        if (plan.kind != PictureKind::Atlas || found == atlasAt.end()) {
            if (plan.kind == PictureKind::Atlas)
                atlasAt[file] = merged.size();
            merged.push_back(std::move(plan));
            continue;
        }
        AtlasPlan& first = merged[found->second];
        notes.push_back("atlas " + file + " is given twice: the pictures of both are joined");
        // The later atlas goes below the first with a gap of two pixels. Joining 256 x 100 and 128
        // x 50 gives top 102 and a size of 256 x 152. A third one is stacked below that result in
        // the same way.
        const int top = first.height + 2;
        // Copied before first.draw is replaced. The lambda captures everything by value, so it
        // stays valid after the plans list is gone and when merged moves its elements.
        auto upper = first.draw;
        auto lower = plan.draw;
        const int upperWidth = first.width, upperHeight = first.height;
        const int lowerWidth = plan.width, lowerHeight = plan.height;
        first.width = std::max(first.width, plan.width);
        first.height = top + plan.height;
        first.draw = [=](Canvas& canvas) {
            std::vector<Frame> frames;
            std::set<std::string> names;
            const struct {
                const std::function<std::vector<Frame>(Canvas&)>& draw;
                int width, height, y;
            } parts[] = {{lower, lowerWidth, lowerHeight, top}, {upper, upperWidth, upperHeight, 0}};
            // The lower part, from the later plan, comes first and so claims its names before the
            // upper one.
            for (const auto& part : parts) {
                // Each part draws on a canvas of its original size, so its own layout, which may
                // depend on the width, is unchanged by the join.
                Canvas own(part.width, part.height);
                for (Frame frame : part.draw(own)) {
                    // A name both give keeps the later picture, as when the later file replaced the earlier.
                    if (!names.insert(frame.name).second)
                        continue;
                    // Only y changes, as both parts start at the left edge.
                    frame.y += part.y;
                    frames.push_back(frame);
                }
                // The whole part is copied, including a picture whose frame was dropped; its
                // pixels stay in the texture without a name.
                for (int y = 0; y < own.height; ++y)
                    for (int x = 0; x < own.width; ++x)
                        canvas.set(x, part.y + y, own.pixels[std::size_t(y) * std::size_t(own.width) + std::size_t(x)]);
            }
            return frames;
        };
    }
    return merged;
}

} // namespace demopack
