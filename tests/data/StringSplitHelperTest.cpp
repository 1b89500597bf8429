/*
 * Compares the ways of taking delimited text apart: split and splitStd cut at one given separator,
 * cutStringToArray and StringSplitHelper::records cut at commas and then at underscores. The
 * helpers pieces and records turn the engine's containers into plain vectors, so one table can
 * hold the expected results for all. An element of the wrong type becomes a marker text, which
 * makes the comparison fail with a readable message.
 */
#include "data/StringSplitHelper.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/RefCounted.h"
#include "engine/base/Values.h"
#include "ui/GameHelper.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;
using Records = std::vector<Pieces>;

Pieces pieces(const engine::ObjectArray* array) {
    Pieces out;
    for (engine::RefCounted* element : *array) {
        auto* text = dynamic_cast<engine::StringValue*>(element);
        out.push_back(text ? text->text() : "<not a string>");
    }
    return out;
}

// Each record's fields in key order; the keys must be exactly 0, 1, 2, ...
Records records(const engine::ObjectArray* array) {
    Records out;
    for (engine::RefCounted* element : *array) {
        auto* fields = dynamic_cast<engine::IntDictionary*>(element);
        if (!fields) {
            out.push_back({"<not a dictionary>"});
            continue;
        }
        Pieces record;
        // Asks for the keys 0 to count - 1. If a dictionary held the keys 0 and 2, its count would
        // be 2 and key 1 would show up as "<no field 1>".
        for (std::int64_t key = 0; key < static_cast<std::int64_t>(fields->count()); ++key) {
            auto* text = fields->getAs<engine::StringValue>(key);
            record.push_back(text ? text->text() : "<no field " + std::to_string(key) + ">");
        }
        out.push_back(record);
    }
    return out;
}

class StringSplitHelperTest : public ::testing::Test {
protected:
    // The tests do not release the arrays they are given, so the pool is emptied after each one.
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};

// The two splitters side by side: split keeps every empty piece, cutStringToArray skips them at both levels.
TEST_F(StringSplitHelperTest, SplitKeepsEmptyPiecesWhereCutStringToArraySkipsThem) {
    const struct {
        const char* text;
        // Expected from both split and splitStd, with a comma as separator.
        Pieces split;
        // Expected from cutStringToArray: the outer list holds the records between commas, the
        // inner ones the fields between underscores.
        Records cut;
    } cases[] = {
        {"40001_5_1,3_100_3", {"40001_5_1", "3_100_3"}, {{"40001", "5", "1"}, {"3", "100", "3"}}},
        {"a,,b", {"a", "", "b"}, {{"a"}, {"b"}}},
        {"a,b,", {"a", "b", ""}, {{"a"}, {"b"}}},
        {",a", {"", "a"}, {{"a"}}},
        {"", {""}, {}},
        {",", {"", ""}, {}},
        {"1_2,,3_4", {"1_2", "", "3_4"}, {{"1", "2"}, {"3", "4"}}},
        {"1__2", {"1__2"}, {{"1", "2"}}},
        {"_a_", {"_a_"}, {{"a"}}},
        // A record of separators only is a record without fields.
        {",__,", {"", "__", ""}, {{}}},
        {"名字_测试,x", {"名字_测试", "x"}, {{"名字", "测试"}, {"x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(c.split, pieces(StringSplitHelper::sharedHelper()->split(c.text, ",")));
        EXPECT_EQ(c.split, StringSplitHelper::sharedHelper()->splitStd(c.text, ","));
        EXPECT_EQ(c.cut, records(GameHelper::sharedGameHelper()->cutStringToArray(c.text)));
    }
}

TEST_F(StringSplitHelperTest, SplitTakesAnySeparator) {
    StringSplitHelper* splitter = StringSplitHelper::sharedHelper();
    EXPECT_EQ((Pieces{"1", "", "2"}), splitter->splitStd("1__2", "_"));
    // The separator counts as a whole, not as a set of characters, so "||" cuts once and the
    // single bar in the next case does not cut at all. A separator at the end leaves an empty last
    // piece.
    EXPECT_EQ((Pieces{"a", "b", ""}), splitter->splitStd("a||b||", "||"));
    EXPECT_EQ((Pieces{"a|b"}), splitter->splitStd("a|b", "||"));
    // An empty separator cannot split: the text stays whole.
    testsupport::LogCapture log;
    EXPECT_EQ((Pieces{"a,b"}), pieces(splitter->split("a,b", "")));
    EXPECT_TRUE(log.contains("empty separator"));
}

TEST_F(StringSplitHelperTest, NullTextGivesNoRecord) {
    const char* none = nullptr;
    // The result is an empty array rather than null, so a caller can count it without a check.
    EXPECT_EQ(0u, GameHelper::sharedGameHelper()->cutStringToArray(none)->count());
}

TEST(StringSplitHelperRecords, RecordsSkipEmptyFieldsAndRecordsWithoutAField) {
    using Records = std::vector<std::vector<std::string>>;
    EXPECT_EQ((Records{{"101", "5"}, {"102", "1", "3"}}), StringSplitHelper::records("101_5,102__1_3"));
    // Splitting at commas gives "", "_", "7_" and "". Just "7_" has a field, so one record
    // remains. Unlike cutStringToArray, which turns "__" into a record without fields, this
    // function drops such a record.
    EXPECT_EQ((Records{{"7"}}), StringSplitHelper::records(",_,7_,"));
    EXPECT_EQ(Records{}, StringSplitHelper::records(""));
}

} // namespace
