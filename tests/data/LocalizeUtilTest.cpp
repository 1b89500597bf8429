/*
 * Writes small property lists into a temporary folder and checks which text LocalizeUtil gives for
 * a key. SetUp makes two subfolders known, package as the search path and writable as the writable
 * path, and a test puts its files there before it first asks for the shared object. Keys looked up
 * with the Content methods are answered from content_cn.plist, those with the String methods from
 * tip_cn.plist. Where no usable text is found, the key itself comes back.
 */
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Keys and texts go in unescaped, so a case holding & or < would produce a broken file.
std::string plist(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + key + "</key>\n  <string>" + text + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

class LocalizeUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared object outlives a test, so its state is dropped before the paths change.
        LocalizeUtil::resetForTests();
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        // Brings the writable folder into being for tests that put nothing else in it.
        folder.write("writable/.keep", "");
    }
    void TearDown() override {
        LocalizeUtil::resetForTests();
        engine::ReleasePool::shared().drain(); // the dictionaries the property-list reader handed to the pool
        engine::FileUtils::shared().resetForTests();
    }
    testsupport::TempFolder folder;
};

TEST_F(LocalizeUtilTest, LooksUpEachFileInItsOwnNameSpace) {
    folder.write("package/content_cn.plist",
                 plist({{"YesNoDialog_1", "确定"}, {"LoadResSce_14", "正在加载配置 %d/%d"}, {"Empty_1", ""}}));
    folder.write("package/tip_cn.plist", plist({{"err_101", "背包已满"}, {"TipOnly_1", "仅提示"}}));
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    struct Case {
        bool content;
        const char* key;
        const char* expected;
    };
    // Empty_1 has an entry, but with no text, and counts as missing. TipOnly_1 and YesNoDialog_1
    // each exist in the other file, which shows that a look-up does not fall through to it.
    const Case cases[] = {
        {true, "YesNoDialog_1", "确定"},  {true, "Missing_1", "Missing_1"}, {true, "Empty_1", "Empty_1"},
        {true, "TipOnly_1", "TipOnly_1"}, {false, "err_101", "背包已满"},   {false, "YesNoDialog_1", "YesNoDialog_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(c.expected, c.content ? texts->getContentForKey(c.key) : texts->getStringForKey(c.key));
    }
    const char* key = "Missing_2";
    EXPECT_EQ(key, texts->getContentForKey(key)); // the caller's own key comes back
    // EXPECT_EQ on two char pointers compares addresses, so repeated look-ups must give the same
    // buffer.
    EXPECT_EQ(texts->getContentForKey("YesNoDialog_1"), texts->getContentForKey("YesNoDialog_1"));
}

TEST_F(LocalizeUtilTest, ADownloadedCopyReplacesThePackagedFileWhole) {
    folder.write("package/content_cn.plist", plist({{"A_1", "旧"}, {"A_2", "只在包里"}}));
    folder.write("writable/loaddir/content_cn.plist", plist({{"A_1", "新"}}));
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    EXPECT_STREQ("新", texts->getContentForKey("A_1"));
    // The downloaded file lacks A_2, and the two files are not merged, so the packaged text is not
    // used.
    EXPECT_STREQ("A_2", texts->getContentForKey("A_2"));
}

TEST_F(LocalizeUtilTest, MissingOrBrokenFilesYieldTheKeys) {
    // This file breaks off before x has a text, and content_cn.plist does not exist, so the
    // look-ups below cover both failures.
    folder.write("package/tip_cn.plist", "<plist><dict><key>x</key>");
    testsupport::LogCapture log;
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    EXPECT_STREQ("x", texts->getStringForKey("x"));
    EXPECT_STREQ("GameHelp_2", texts->getContentForKey("GameHelp_2"));
    EXPECT_STREQ("", texts->getContentForKey(nullptr));
}

TEST_F(LocalizeUtilTest, FormatsDownloadedTextsOnlyWhenTheyFitTheArguments) {
    // Bad_1 wants a string but gets 5. In Bad_2 the %d would fit, but %n is refused, which rejects
    // the whole text. Each gives its key and one log line, hence the count of 2.
    folder.write("package/content_cn.plist",
                 plist({{"LoadResSce_14", "正在加载配置 %d/%d"}, {"Bad_1", "%s 级"}, {"Bad_2", "%d%n"}}));
    folder.write("package/tip_cn.plist", plist({{"err_7", "%s 不在线"}}));
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    testsupport::LogCapture log;
    EXPECT_EQ("正在加载配置 3/87", texts->formatContentForKey("LoadResSce_14", {3, 87}));
    EXPECT_EQ("张三 不在线", texts->formatStringForKey("err_7", {"张三"}));
    EXPECT_EQ("Bad_1", texts->formatContentForKey("Bad_1", {5}));
    EXPECT_EQ("Bad_2", texts->formatContentForKey("Bad_2", {5, 6}));
    EXPECT_EQ(2u, log.count("does not fit"));
}

} // namespace
