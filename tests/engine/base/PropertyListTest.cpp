/*
 * Feeds XML property lists to PropertyList, from files in a temporary folder or straight from
 * strings, and checks the dictionary that comes back. The fixture makes that folder the search
 * path of the shared FileUtils, so readFile is given relative names, and after a test it drains
 * the shared release pool and resets FileUtils. Unusable input has to give an empty dictionary and
 * a log line, not null, while an unsupported value costs just its own entry. The tests hold
 * results by plain pointers and release nothing themselves, so they finish with them before the
 * drain.
 */
#include "engine/base/PropertyList.h"
#include "engine/base/FileUtils.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/Values.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::PropertyList;
using engine::StringDictionary;

// The text ahead of the body is 164 bytes long, which matters to a test that cuts the document at
// a fixed byte.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

class PropertyLists : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::shared().setSearchPaths({package.path()}); }
    // The pool and FileUtils are shared by the whole process, so pooled objects and the search
    // path would otherwise carry over into the next test.
    void TearDown() override {
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }
    testsupport::TempFolder package;
};

TEST_F(PropertyLists, ReadsNestedDictionariesAndArraysFromAFile) {
    package.write("map/worldmap/mappos.plist", plist(R"(<dict>
    <key>frames</key>
    <dict>
        <key>hero0.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{60,80}}</string>
            <key>rotated</key><false/>
            <key>offset</key><string>{-1,0.5}</string>
        </dict>
        <key>hero1.png</key>
        <dict><key>rotated</key><true/></dict>
    </dict>
    <key>list</key>
    <array>
        <integer>-12</integer>
        <real>2.5</real>
        <array><string>inner</string></array>
        <dict/>
        <string>  </string>
        <string>&lt;escaped&gt; &amp; 中文</string>
    </array>
    <key>metadata</key>
    <dict><key>format</key><integer>2</integer><key>big</key><integer>9007199254740993</integer></dict>
    <key>empty</key><string/>
</dict>)"));

    StringDictionary* top = PropertyList::readFile("map/worldmap/mappos.plist");
    ASSERT_NE(top, nullptr);
    // The file has "empty" last, so this also pins that keys() returns sorted names, not file
    // order.
    EXPECT_EQ(top->keys(), (std::vector<std::string>{"empty", "frames", "list", "metadata"}));

    StringDictionary* frames = top->dictionaryFor("frames");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->count(), 2u);
    StringDictionary* hero0 = frames->dictionaryFor("hero0.png");
    ASSERT_NE(hero0, nullptr);
    EXPECT_EQ(hero0->stringFor("frame"), "{{2,4},{60,80}}");
    // The typed lookup shows that a boolean was stored; the next line passes true as the fallback,
    // so a false result must come from the file.
    EXPECT_NE(hero0->getAs<engine::BoolValue>("rotated"), nullptr);
    EXPECT_FALSE(hero0->boolFor("rotated", true));
    EXPECT_TRUE(frames->dictionaryFor("hero1.png")->boolFor("rotated"));

    engine::ObjectArray* list = top->arrayFor("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 6u);
    EXPECT_EQ(list->atAs<engine::IntegerValue>(0)->value(), -12);
    EXPECT_EQ(list->atAs<engine::FloatValue>(1)->value(), 2.5);
    EXPECT_EQ(list->atAs<engine::ObjectArray>(2)->atAs<engine::StringValue>(0)->text(), "inner");
    EXPECT_EQ(list->atAs<StringDictionary>(3)->count(), 0u);
    // A string of two blanks is a value in its own right and must not be trimmed like the white
    // space between elements.
    EXPECT_EQ(list->atAs<engine::StringValue>(4)->text(), "  ");
    EXPECT_EQ(list->atAs<engine::StringValue>(5)->text(), "<escaped> & 中文");

    EXPECT_EQ(top->dictionaryFor("metadata")->intFor("format"), 2);
    // This is 2^53 + 1, which a double cannot hold; parsing through one would give
    // 9007199254740992.
    EXPECT_EQ(top->dictionaryFor("metadata")->int64For("big"), 9007199254740993LL);
    EXPECT_EQ(top->getAs<engine::StringValue>("empty")->text(), "");
}

TEST_F(PropertyLists, MissingOrBrokenInputGivesAnEmptyDictionaryAndALogLine) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The cut at 150 bytes falls inside the opening plist tag, which starts at byte 142, so the
    // dictionary is not reached. In "key without a value" the pair a/b is complete, yet it must be
    // dropped along with the rest.
    const Case cases[] = {
        {"not XML", "this is not a property list"},
        {"cut short", plist("<dict><key>a</key><string>b</string>").substr(0, 150)},
        {"top level is an array", plist("<array><string>a</string></array>")},
        {"key without a value", plist("<dict><key>a</key><string>b</string><key>c</key></dict>")},
        {"value without a key", plist("<dict><string>b</string></dict>")},
        {"bad integer", plist("<dict><key>n</key><integer>12x</integer></dict>")},
        {"bad integer deep inside",
         plist("<dict><key>a</key><array><dict><key>n</key><integer/></dict></array></dict>")},
        {"bad real", plist("<dict><key>r</key><real>fast</real></dict>")},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        package.write("broken.plist", c.text);
        // A new capture per case keeps the count of one line from including earlier cases.
        testsupport::LogCapture log;
        StringDictionary* result = PropertyList::readFile("broken.plist");
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(result->count(), 0u) << c.what;
        EXPECT_EQ(log.count("broken.plist"), 1u) << c.what;
    }

    testsupport::LogCapture log;
    StringDictionary* missing = PropertyList::readFile("content_cn.plist");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->count(), 0u);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("content_cn.plist"));
}

TEST_F(PropertyLists, UnsupportedValueKindsAreSkippedAndTheRestKept) {
    testsupport::LogCapture log;
    StringDictionary* top = PropertyList::parse(
        plist("<dict><key>when</key><date>2014-01-01T00:00:00Z</date><key>name</key><string>x</string></dict>"));
    // The date's key goes together with its value, while the entry after it is still read.
    EXPECT_EQ(top->keys(), std::vector<std::string>{"name"});
    EXPECT_TRUE(log.contains("date"));
    // A bare top-level dictionary without the plist wrapper is read as well.
    EXPECT_EQ(PropertyList::parse("<dict><key>k</key><string>v</string></dict>")->stringFor("k"), "v");
}

} // namespace
