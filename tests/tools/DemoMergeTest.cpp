// The demo package's parts may each give rows of one table or the same text key: one table and one
// text per name are written, and what could not be joined is named.
#include "tools/demopack/DemoMerge.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using configwriter::Cell;
using configwriter::kIntegerColumn;
using configwriter::kTextColumn;

TEST(DemoMergeTest, TablesOfOneNameBecomeOneWithTheirRowsJoined) {
    std::vector<configwriter::Table> tables{
        {"401Item", {kIntegerColumn, kTextColumn}, {{46001, "回春丹"}, {46002, "清心丹"}}},
        {"other", {kIntegerColumn}, {{1}}},
        // Wider, its second column a number, one row of a key given already.
        {"401Item", {kIntegerColumn, kIntegerColumn, kIntegerColumn}, {{46002, 7, 3}, {90101, 5, 4}}},
    };
    std::vector<std::string> notes;
    const auto merged = demopack::mergeTables(std::move(tables), notes);
    ASSERT_EQ(2u, merged.size());
    const configwriter::Table& items = merged[0];
    EXPECT_EQ("401Item", items.name);
    ASSERT_EQ(3u, items.columnTypes.size());
    EXPECT_EQ(kTextColumn, items.columnTypes[1]);
    ASSERT_EQ(3u, items.rows.size());
    EXPECT_EQ("清心丹", items.rows[1][1].text); // the first row of a key stays
    EXPECT_EQ(0, items.rows[1][2].number);      // a cell the narrower table lacks
    EXPECT_EQ("5", items.rows[2][1].text);      // a number in a text column becomes its text
    EXPECT_EQ(4, items.rows[2][2].number);
    for (const configwriter::Table& table : merged) {
        std::string error;
        EXPECT_TRUE(configwriter::validate(table, &error)) << table.name << ": " << error;
    }
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ("table \"401Item\": the row 46002 is given twice; the first is kept", notes[0]);
}

TEST(DemoMergeTest, ATextKeyKeepsItsFirstTextAndADifferentOneIsNamed) {
    std::vector<std::string> notes;
    const auto merged =
        demopack::mergeTexts({{"A_1", "甲"}, {"B_1", "乙"}, {"A_1", "甲"}, {"B_1", "丙"}}, notes);
    ASSERT_EQ(2u, merged.size());
    EXPECT_EQ("乙", merged[1].second);
    ASSERT_EQ(1u, notes.size()); // the same text twice is no conflict
    EXPECT_EQ("text \"B_1\" is given twice; the first is kept", notes[0]);
}

// Two parts drawing an atlas of one name: one atlas with the pictures of both, the later part's
// below the earlier's; a picture name both give keeps the later one's. A single picture and an
// atlas of another folder stay apart.
TEST(DemoMergeTest, AtlasesOfOneFileBecomeOneWithThePicturesOfBoth) {
    using demopack::AtlasPlan;
    using demopack::Canvas;
    using demopack::Frame;
    auto fill = [](const std::string& name, int w, int h, engine::Color4 colour, std::vector<std::string> names) {
        return AtlasPlan{name, w, h, [=](Canvas& canvas) {
                             std::vector<Frame> frames;
                             int x = 0;
                             for (const std::string& frame : names) {
                                 for (int y = 0; y < 8; ++y)
                                     for (int i = 0; i < 8; ++i)
                                         canvas.set(x + i, y, colour);
                                 frames.push_back({frame, x, 0, 8, 8});
                                 x += 10;
                             }
                             return frames;
                         }};
    };
    const engine::Color4 red(255, 0, 0, 255), blue(0, 0, 255, 255);
    AtlasPlan elsewhere = fill("gang", 16, 16, red, {"x.png"});
    elsewhere.folder = "ui/other";
    AtlasPlan single = fill("gang", 4, 4, red, {});
    single.kind = demopack::PictureKind::Picture;
    std::vector<AtlasPlan> plans = {fill("gang", 64, 16, red, {"a.png", "both.png"}), elsewhere, single,
                                    fill("gang", 100, 20, blue, {"both.png", "b.png"})};
    std::vector<std::string> notes;
    const std::vector<AtlasPlan> merged = demopack::mergeAtlases(std::move(plans), notes);
    ASSERT_EQ(3u, merged.size());
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ("atlas ui/pvr/gang.pvr.gz is given twice: the pictures of both are joined", notes[0]);
    const AtlasPlan& gang = merged[0];
    EXPECT_EQ(100, gang.width);
    EXPECT_EQ(16 + 2 + 20, gang.height);
    Canvas canvas(gang.width, gang.height);
    std::map<std::string, Frame> frames;
    for (const Frame& frame : gang.draw(canvas))
        frames[frame.name] = frame;
    ASSERT_EQ(3u, frames.size());
    EXPECT_EQ(0, frames["a.png"].y);
    EXPECT_EQ(18, frames["b.png"].y);
    EXPECT_EQ(18, frames["both.png"].y) << "the later picture of the name";
    auto at = [&](int x, int y) { return canvas.pixels[std::size_t(y) * std::size_t(canvas.width) + std::size_t(x)]; };
    EXPECT_EQ(255, at(frames["a.png"].x + 1, frames["a.png"].y + 1).r);
    EXPECT_EQ(255, at(frames["b.png"].x + 1, frames["b.png"].y + 1).b);
    EXPECT_EQ(demopack::PictureKind::Picture, merged[2].kind);
}

} // namespace
