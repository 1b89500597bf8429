/*
 * Drives the shared GameHelper through small worlds built on disk and in the game's singletons,
 * and compares its answers with fixed expected values. One fixture encodes design tables and
 * interface texts into a temporary package folder and loads them through ConfigDataHelper; the
 * other makes pictures and an atlas and hangs the built menus, labels and sprites on a root node
 * of its own. The helper, the global state and the file paths outlive a single test, so fixtures
 * and tests put back what they change, with the file paths reset last. The expected times hold for
 * the Shanghai zone, and the expected names and numbers come from the rows written in the set-up.
 */
#include "ui/GameHelper.h"
#include "chat.pb.h"
#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "data/GameSettings.h"
#include "data/LocalizeUtil.h"
#include "data/ServerClock.h"
#include "data/XDataArray.h"
#include "data/XDataObject.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/base/UserDefaults.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "platform/RecordingHostBridge.h"
#include "records/ActiveOpenObject.h"
#include "records/BagObject.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/ServerObject.h"
#include "records/TeamDataObject.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"

#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"
#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using configwriter::Cell;
using configwriter::Table;

// A design table whose named columns hold the given cells; the columns in between are integer columns of 0. Columns are
// given by their keys ("a", "n", "aa").
Table designTable(const std::string& name, const std::vector<std::pair<std::string, signed char>>& columns,
                  const std::vector<std::vector<Cell>>& rows) {
    // Turns a column key into a zero-based position: "a" is 0, "n" is 13, and a two-letter key
    // continues after "z", so "aa" is 26. The first of two letters is not looked at, so keys have
    // to be lower case and stay within "a" to "az".
    auto position = [](const std::string& key) { return key.size() == 1 ? key[0] - 'a' : 26 + (key[1] - 'a'); };
    int width = 0;
    // The table is as wide as its furthest named column: keys a, b, c and n give 14 columns, of
    // which d to m are filler.
    for (const auto& column : columns)
        width = std::max(width, position(column.first) + 1);
    Table table{name, std::vector<signed char>(static_cast<size_t>(width), configwriter::kIntegerColumn), {}};
    for (const auto& column : columns)
        table.columnTypes[static_cast<size_t>(position(column.first))] = column.second;
    for (const auto& cells : rows) {
        std::vector<Cell> row(static_cast<size_t>(width), Cell(0));
        // Stops at the shorter of the two lists, so a row may give fewer cells than there are
        // named columns; the rest keep the 0 they were filled with.
        for (size_t i = 0; i < columns.size() && i < cells.size(); ++i)
            row[static_cast<size_t>(position(columns[i].first))] = cells[i];
        table.rows.push_back(row);
    }
    return table;
}

// Replaces markup characters one at a time, so an ampersand it has just written is not escaped
// again. Without it a text such as "<c=%s>%s</c>" would be read as elements of the property list
// instead of as plain text.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

// Builds a flat property list of string values. The texts are escaped but the keys are written as
// they are, so a key must not hold markup characters.
std::string plist(const std::map<std::string, std::string>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + key + "</key>\n  <string>" + escaped(text) + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

// The design file and interface texts of these tests, in a package folder of their own.
class GameHelperTest : public ::testing::Test {
protected:
    // Sets up the paths first, because writeDesign loads the design back through them at the end.
    // The texts are format strings, and their placeholders decide the exact wording that the time,
    // award and event tests expect.
    void SetUp() override {
        // The expected clock times are local ones. Fixing the zone, and having the C library read
        // it again with tzset, makes them independent of the machine's own setting.
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        // An empty file is enough to make the writable folder exist beside the package folder, so
        // that downloaded and packaged files can be told apart.
        folder.write("writable/.keep", "");
        folder.write("package/content_cn.plist", plist({
                                                     {"PackShowPropName_6", "珍品"},
                                                     {"PackShowPropName_7", "极品"},
                                                     {"GameHelp_2", "%d年%d月%d日 %02d:%02d:%02d"},
                                                     {"GameHelp_3", "%d月%d日 %02d:%02d:%02d"},
                                                     {"GameHelp_1", "获得天命<c=%s>%s</c>"},
                                                     {"GameHelp_4", "永久开放"},
                                                     {"GameHelp_6", "%s至%s"},
                                                     {"BangTask_13", "获得<c=%s>%s</c>x%d"},
                                                     {"Lingjiang_3", "获得%d%s"},
                                                 }));
        // The rows are picked for their edges. Activity 502 stores a real 0, to be told from 503,
        // which has no row; the quest cells hold a normal record, an empty cell, a single field,
        // an empty leading piece and a stored 0; post 2 has a row whose cells are empty. For items
        // the quality sits in column n, for equipment in column j, with the icon in b and the name
        // in c for both.
        writeDesign({
            designTable("401Item", {{"a", I}, {"b", I}, {"c", T}, {"n", I}},
                        {{40001, 301, "回春丹", 5}, {40002, 302, "九转金丹", 7}, {60001, 303, "藏宝图", 2}}),
            designTable("901Equipment", {{"a", I}, {"b", I}, {"c", T}, {"j", I}},
                        {{90001, 901, "青锋剑", 6}, {90002, 902, "布衣", 1}}),
            designTable("活动任务", {{"a", I}, {"b", I}}, {{501, 5}, {502, 0}}),
            designTable("参数常量表", {{"a", I}, {"b", I}}, {{1, 88}}),
            designTable("日常次数", {{"a", I}, {"b", I}}, {{19, 3}}),
            designTable("QuestTask", {{"a", I}, {"p", T}},
                        {{1001, "3_105"}, {1002, ""}, {1003, "7"}, {1004, "_2_120,9_9"}, {1005, "1_0"}}),
            designTable("帮会职位权限表", {{"a", I}, {"d", T}, {"f", T}}, {{1, "3_1,5_1,7", "4,,6,12"}, {2, "", ""}}),
            designTable("功能邀请表", {{"a", I}, {"b", T}, {"c", I}}, {{8, "来组队吧", 3}}),
            designTable("attribute", {{"a", I}, {"b", T}}, {{3, "银两"}}),
            designTable("tianming", {{"a", I}, {"c", I}, {"d", T}}, {{11, 4, "破军"}}),
        });
    }
    // Clears the singletons so that the next test starts without this test's records, design or
    // texts. The release pool is drained after the singletons let go of their objects, and the
    // file paths are reset last.
    void TearDown() override {
        GlobalDataHelper::purgeGlobalData();
        SceneManager::purgeSceneManager();
        engine::UserDefaults::shared().resetStore();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        LocalizeUtil::resetForTests();
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }

    // Encodes the tables into the package's config file and loads them in place of the design
    // loaded before, so a test can call it again to get a smaller design. The assertions in here
    // leave just this function when they fail; the calling test goes on with its next statement.
    void writeDesign(const std::vector<Table>& tables) {
        std::string bytes, error;
        ASSERT_TRUE(configwriter::encode(tables, bytes, &error)) << error;
        folder.write("package/config", bytes);
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        // Drops what an earlier call has loaded, so that tables absent from the new list are
        // really gone.
        config->resetForTests();
        // Loading goes in steps: opening gives the number of tables, then one read per table
        // follows, then the file is closed. The design of SetUp takes ten reads. Comparing the
        // number first keeps a wrongly encoded file from being read on.
        const int count = config->startOpenConfigFile();
        ASSERT_EQ(static_cast<int>(tables.size()), count);
        for (int i = 0; i < count; ++i)
            config->readNextFile();
        config->endOpenConfigFile();
    }

    // A new folder for each test, since the test framework builds the fixture anew every time,
    // while the helper below is one shared object and keeps what a test sets on it.
    testsupport::TempFolder folder;
    GameHelper* helper = GameHelper::sharedGameHelper();
};

// Runs four look-ups on the same ids, so that kind, name, icon and quality are seen to agree. Item
// 40099 has kind 2 although it has no row: the kind follows from the number alone, while the other
// three need the table and fall back to an empty name or 0.
TEST_F(GameHelperTest, ItemLookUpsFollowTheKindOfTheId) {
    const struct {
        int id;
        int kind;
        const char* name;
        int icon;
        int quality;
    } cases[] = {
        {40001, 2, "回春丹", 301, 5},         // quality 5: the plain name
        {40002, 2, "九转金丹· 极品", 302, 7}, // from quality 6 on: the suffix of the quality
        {60001, 2, "藏宝图", 303, 2},         // 6xxxx ids are items as well
        {90001, 1, "青锋剑· 珍品", 901, 6},
        {90002, 1, "布衣", 902, 1},
        {40099, 2, "", 0, 0}, // an item id without a row
        {50001, 0, "", 0, 0}, // neither kind
        {901, 0, "", 0, 0},   // the icon column of a row is not an id
    };
    for (const auto& c : cases) {
        // Adds the id to the message of a failing check, which would otherwise not tell the rows
        // of the case table apart.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.kind, helper->getGameSystemIdType(c.id));
        EXPECT_EQ(c.name, helper->getItemNameById(c.id));
        EXPECT_EQ(c.icon, helper->getItemModleById(c.id));
        EXPECT_EQ(c.quality, helper->getItemColorById(c.id));
    }
}

// Covers the edges of the quality bands. Tag and colour change together: 5 and 6 are orange, 7 to
// 9 red, 10 to 12 gold, and values outside, such as 13 and -1, turn white. The frame index has
// fewer steps than there are qualities: 6 gives 5, 9 gives 6 and 12 gives 7, while 13 and -1 come
// back unchanged, so a caller can get an index that belongs to no band.
TEST_F(GameHelperTest, QualitiesGiveTagColourAndFrameIndex) {
    const struct {
        int quality;
        const char* tag;
        engine::Color3 colour;
        int frame;
    } cases[] = {
        {0, "whi", {255, 255, 255}, 0},   {1, "whi", {255, 255, 255}, 1}, {2, "gre", {4, 255, 0}, 2},
        {3, "blu", {51, 204, 255}, 3},    {4, "pur", {222, 69, 199}, 4},  {5, "ora", {255, 119, 0}, 5},
        {6, "ora", {255, 119, 0}, 5},     {7, "red", {200, 50, 50}, 6},   {9, "red", {200, 50, 50}, 6},
        {10, "gol", {255, 255, 51}, 7},   {12, "gol", {255, 255, 51}, 7}, {13, "whi", {255, 255, 255}, 13},
        {-1, "whi", {255, 255, 255}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_STREQ(c.tag, helper->getItemColorStr(c.quality));
        EXPECT_EQ(c.colour, helper->getItemColor(c.quality));
        EXPECT_EQ(c.frame, helper->getFinishColorByColorId(c.quality));
    }
}

// Checks both directions of the time conversion. A duration shows hours from 3600 seconds on, and
// the hours do not wrap at a day: 360005 seconds read as "100:00:05".
TEST_F(GameHelperTest, TimeTexts) {
    const struct {
        int seconds;
        const char* text;
    } durations[] = {{0, "00:00"},       {59, "00:59"},      {3599, "59:59"},
                     {3600, "01:00:00"}, {3661, "01:01:01"}, {100 * 3600 + 5, "100:00:05"}};
    for (const auto& c : durations)
        EXPECT_EQ(c.text, helper->timeIntToStr(c.seconds)) << c.seconds;

    // 1,700,000,000 s is 2023-11-14 22:13:20 UTC, 06:13:20 the next morning in Shanghai.
    const long long milliseconds = 1700000000000LL + 999;
    EXPECT_EQ("2023年11月15日 06:13:20", helper->getTimeString(milliseconds, true));
    EXPECT_EQ("11月15日 06:13:20", helper->getTimeString(milliseconds, false));

    // The two stamps of 2023-11-15 differ by the time of day: 06:13:20 is 22400 seconds, and
    // 1700000000 - 22400 = 1699977600. The last one gives 0 because midnight UTC at the start of
    // 1970 was 08:00 in Shanghai, so 0 stands both for that instant and for an empty text.
    const struct {
        const char* text;
        long long seconds;
    } stamps[] = {
        {"", 0},
        {"2023-11-15 06:13:20", 1700000000},
        {"2023-11-15", 1699977600}, // the time of day missing counts as midnight
        {"1970-01-01 08:00:00", 0},
    };
    for (const auto& c : stamps)
        EXPECT_EQ(c.seconds, helper->getTimestamp(c.text)) << c.text;
    EXPECT_EQ(0, helper->getTimestamp(nullptr));

    // The clock takes milliseconds. The same instant is still the 14th at 22 o'clock in UTC, so
    // day 15 and hour 6 prove that the result is local time.
    ServerClock::set(1700000000000LL);
    const std::tm local = helper->getLocatTimeFromServerTime();
    // A std::tm counts its years from 1900, so 2023 is stored as 123.
    EXPECT_EQ(2023 - 1900, local.tm_year);
    EXPECT_EQ(15, local.tm_mday);
    EXPECT_EQ(6, local.tm_hour);
    // Put back by hand, since TearDown does not touch the clock.
    ServerClock::set(0);
}

// The fallbacks differ between the queries. For the activity type and the task times a missing row
// gives -1, which cannot be mistaken for the 0 stored for activity 502. For a price it gives 0, so
// a caller cannot tell a missing price from a price of 0.
TEST_F(GameHelperTest, DesignTableQueriesAndTheirFallbacks) {
    EXPECT_EQ(5, helper->getOpenActivityType(501));
    EXPECT_EQ(0, helper->getOpenActivityType(502));
    EXPECT_EQ(-1, helper->getOpenActivityType(503));
    EXPECT_EQ(88, helper->getConstantPriceFromID(1));
    EXPECT_EQ(0, helper->getConstantPriceFromID(2));
    EXPECT_EQ(3, helper->getTaskTimes(19));
    EXPECT_EQ(-1, helper->getTaskTimes(20));

    const struct {
        int quest;
        int guide;
    } guides[] = {
        {1001, 105},            // field 1 of the first record
        {1002, 0},              // an empty cell
        {1003, 0},              // a first record of one field
        {1004, 120},            // empty pieces skipped: "_2_120" reads as 2, 120
        {1005, 0},   {1999, 0}, // no row
    };
    // The guide is the second piece of the first record: "3_105" gives 105, and the "9_9" after
    // the comma in row 1004 is not used. Quest 1005 does have a row; its 0 is the one stored in
    // "1_0", while 1999 gives 0 for want of a row.
    for (const auto& c : guides)
        EXPECT_EQ(c.guide, helper->getGuideIdFromTaskId(c.quest)) << c.quest;
}

TEST_F(GameHelperTest, DictionaryTablesMissingGiveTheirFallbacks) {
    // Replaces the ten tables of SetUp by a single one, so the queries below find no table at all.
    // The answers have to be the same as for a table without the wanted row.
    writeDesign({designTable("401Item", {{"a", I}}, {{40001}})});
    EXPECT_EQ(0, helper->getConstantPriceFromID(1));
    EXPECT_EQ(-1, helper->getTaskTimes(19));
    EXPECT_EQ(-1, helper->getOpenActivityType(501));
}

// Reads both list columns of the guild table. A permission is the first field of a record in
// "3_1,5_1,7", so post 1 has 3, 5 and 7; permission 1 appears there just as a second field and is
// not granted. An empty cell and an unknown post both refuse.
TEST_F(GameHelperTest, GuildPostPermissionsAndButtons) {
    const struct {
        int post;
        int permission;
        bool granted;
    } cases[] = {{1, 3, true}, {1, 5, true}, {1, 7, true}, {1, 1, false}, {2, 3, false}, {9, 3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.granted, helper->gangPermissionBool(c.post, c.permission)) << c.post << "/" << c.permission;

    // The cell "4,,6,12" gives three buttons, since the empty piece between the commas is skipped
    // and does not become a 0.
    XDataArray* buttons = helper->getDutyButtons(1);
    ASSERT_NE(nullptr, buttons);
    std::vector<int> values;
    for (int i = 0; i < buttons->count(); ++i)
        values.push_back(buttons->objectAtIndex(i)->intValue);
    EXPECT_EQ((std::vector<int>{4, 6, 12}), values);
    // The array belongs to the caller, so the test empties it with its objects and then deletes
    // it.
    buttons->removeAllObjects(true);
    delete buttons;

    // A post with an empty cell still gives an array to delete, just an empty one, while an
    // unknown post gives null. Callers have to be ready for both.
    XDataArray* none = helper->getDutyButtons(2);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->count());
    delete none;
    EXPECT_EQ(nullptr, helper->getDutyButtons(9));
}

// Maps 1302 and 100 count as present without any file. For 1301 and 1401 the phoneConfig file
// decides, and it may lie in the package or in the download folder under the writable path.
TEST_F(GameHelperTest, MapDataIsTestedOnlyForMapsEndingInZeroOne) {
    testsupport::LogCapture log;
    EXPECT_TRUE(helper->hasTheMapData(1302));
    EXPECT_TRUE(helper->hasTheMapData(100));
    EXPECT_FALSE(helper->hasTheMapData(1301));
    folder.write("package/map/1301/phoneConfig", "packaged");
    // The same id was refused two lines earlier, so the answer must not be remembered from the
    // first call; a map downloaded during play becomes usable at once.
    EXPECT_TRUE(helper->hasTheMapData(1301));
    EXPECT_FALSE(helper->hasTheMapData(1401));
    folder.write("writable/loaddir/map/1401/phoneConfig", "downloaded");
    EXPECT_TRUE(helper->hasTheMapData(1401));
    // The failed look-ups above must not fill the log with notices about files that are simply not
    // there yet.
    EXPECT_FALSE(log.contains("file not found"));
}

// Asks for files by relative and by absolute path. A missing file and a null name both give false
// without a log line, and the notice for missing files, which is a shared setting, has to be on
// again afterwards.
TEST_F(GameHelperTest, IsExistFileTestsQuietlyAndRestoresTheNotice) {
    folder.write("package/ui/a.png", "x");
    testsupport::LogCapture log;
    EXPECT_TRUE(helper->isExistFile("ui/a.png"));
    EXPECT_TRUE(helper->isExistFile((folder.path() + "package/ui/a.png").c_str()));
    EXPECT_FALSE(helper->isExistFile("ui/missing.png"));
    EXPECT_FALSE(helper->isExistFile(nullptr));
    EXPECT_FALSE(log.contains("file not found"));
    EXPECT_TRUE(engine::FileUtils::shared().missingFileNotice());

    // The working directory is no search path.
    folder.write("elsewhere/ui/b.png", "x");
    char previous[4096];
    // The working directory belongs to the whole process, so the old one is noted first and is set
    // again before the result is checked.
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir((folder.path() + "elsewhere").c_str()), 0);
    const bool foundInWorkingDirectory = helper->isExistFile("ui/b.png");
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_FALSE(foundInWorkingDirectory);
}

// The helper reaches scripts and the main interface through function objects that other parts fill
// in. With none installed a call leaves a log line naming the service and who fills it, and
// isYinni answers false; once installed, the same calls must pass their arguments on unchanged.
TEST_F(GameHelperTest, ScriptAndMainInterfaceCallsGoToTheirInstalledServices) {
    GameHelper::Services saved = helper->services();
    testsupport::LogCapture log;
    // Empties the services, so that the first half of the test does not depend on what was
    // installed earlier.
    helper->services() = GameHelper::Services();
    helper->activeWonderfulOpenByLua("openActive", nullptr, 3);
    helper->setMainUIIconBlinkState(1200, true, 1);
    EXPECT_FALSE(helper->isYinni());
    EXPECT_TRUE(log.contains("callScriptWithNodeAndInt: not available (filled by ScriptStartup)"));
    EXPECT_TRUE(log.contains("setMainUIBlinkState: not available (filled by MainUILayer)"));

    std::vector<std::string> calls;
    helper->services().callScriptWithNodeAndInt = [&](const char* name, engine::Node*, int value) {
        calls.push_back(std::string(name) + ":" + std::to_string(value));
        return 1;
    };
    helper->services().setMainUIBlinkState = [&](int id, bool on, int value) {
        calls.push_back("blink " + std::to_string(id) + (on ? " on " : " off ") + std::to_string(value));
    };
    helper->services().gameAccount = [] { return GameHelper::kYinniGameAccount; };
    helper->activeWonderfulOpenByLua("openActive", nullptr, 3);
    helper->setMainUIIconBlinkState(1200, false, 2);
    EXPECT_TRUE(helper->isYinni());
    EXPECT_EQ((std::vector<std::string>{"openActive:3", "blink 1200 off 2"}), calls);
    // Has to happen before the test ends: the installed functions refer to the local list of
    // calls, and the helper lives on after it.
    helper->services() = saved;
}

// The gateway header and the invitation chat line reach a real server as the exact bytes.
TEST_F(GameHelperTest, SendsTheGatewayHeaderAndInvitationChatLines) {
    // Text and type are those of row 8 in the invitation table. Comparing the serialised bytes
    // makes an additional or a differently filled field show up as a failure.
    game::GChat::Msg_60_1 expected;
    expected.set_type(3);
    expected.set_chatdata("来组队吧");
    testserver::TestServer server(testserver::Script().expect(60, 1, expected.SerializeAsString()));
    ASSERT_TRUE(server.start());
    testsupport::FrameDriver frames;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    ServerObject target;
    target.setHost("127.0.0.1");
    // The server's port is asked for after the start, and the helper then connects over the
    // loopback address.
    target.setPort(server.port());
    socket->setServerInfo(&target);
    ASSERT_EQ(0, socket->startConnectThread());
    ASSERT_TRUE(socket->isConnected());

    helper->sendTGWMsg();
    // Goes out before the real line, so that a wrongly sent message would arrive first and fail
    // both the script and the count of one request.
    helper->sendChatText(99); // no invitation row: nothing is sent
    helper->sendChatText(8);
    // The server receives on the other end of a socket, so the test waits for the request before
    // it looks at what arrived.
    EXPECT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(std::vector<std::string>{testserver::gatewayHeader("127.0.0.1", server.port())}, server.gatewayHeaders());
    ASSERT_EQ(1u, server.requests().size());
    // The streamed part is evaluated just when the check fails, which is when the list has an
    // element, so front() is not called on an empty list.
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();

    // Winds the connection down in order: the connection thread is told to end, the receive
    // threads get up to a second, two more frames are run, and the scene manager goes while the
    // frame driver still exists.
    socket->exitConnectThread();
    socket->waitForReceiveThreads(std::chrono::seconds(1));
    frames.steps(2);
    SceneManager::purgeSceneManager();
}

// Six bag boxes are filled, two of them with the same item. Its number is the sum over both
// stacks, 5 + 99 = 104, and the three boxes with item id 0 count as free.
TEST_F(GameHelperTest, BagAndFriendQueriesReadTheGameState) {
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    const int grids[][2] = {{40001, 5}, {0, 0}, {40001, 99}, {90001, 1}, {0, 0}, {0, 0}};
    for (const auto& grid : grids) {
        // The records are handed over to the state's array and not deleted here; TearDown purges
        // the global data.
        auto* record = new BagObject();
        record->sysId = grid[0];
        record->num = grid[1];
        state->bagDataArray->addObject(record);
    }
    EXPECT_EQ(104, helper->getItemNum(40001));
    EXPECT_EQ(1, helper->getItemNum(90001));
    EXPECT_EQ(0, helper->getItemNum(40002));
    EXPECT_EQ(3, helper->getPackLeftBox());

    // The role ids are above 4,294,967,295 and do not fit into 32 bits, so they have to stay long
    // long on their whole way.
    auto addRole = [](XDataArray* list, long long rid) {
        auto* record = new FriendObject();
        record->rid = rid;
        list->addObject(record);
    };
    addRole(state->friendsList, 7000000001LL);
    addRole(state->friendsList, 7000000002LL);
    addRole(state->friendBlackList, 7000000002LL); // a friend who is blocked too counts as a friend
    addRole(state->friendBlackList, 7000000003LL);
    // The answer is 1 for a friend, 2 for a blocked role and 0 for a stranger. Role 7000000002 is
    // on both lists and must give 1, so the friends list is the one that decides.
    const struct {
        long long rid;
        int type;
    } cases[] = {{7000000001LL, 1}, {7000000002LL, 1}, {7000000003LL, 2}, {7000000004LL, 0}, {1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.type, helper->getFriendType(c.rid)) << c.rid;
}

// The kind of an event decides its text: kind 0 is open for good, kind 3 shows its span, and kind
// 7 gives an empty text, as does an id without a record. Id 1 is added twice with different kinds
// to show which record is used.
TEST_F(GameHelperTest, OpenEventTimesByKind) {
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    const struct { int id, type; } events[] = {{1, 0}, {2, 3}, {3, 7}, {1, 1}};
    for (const auto& e : events) {
        auto* event = new ActiveOpenObject();
        event->activeId = e.id;
        event->activeType = e.type;
        event->beginTime = 1700000000000LL;
        // 86400000 milliseconds are one day, so the end shows the same clock time one date later.
        // Both ends use the format without a year.
        event->endTime = 1700000000000LL + 86400000LL;
        state->openActiveArray->addObject(event);
    }
    EXPECT_EQ("永久开放", helper->getWonderfulActivityTime(1)); // the first record of the id counts
    EXPECT_EQ("11月15日 06:13:20至11月16日 06:13:20", helper->getWonderfulActivityTime(2));
    EXPECT_EQ("", helper->getWonderfulActivityTime(3));
    EXPECT_EQ("", helper->getWonderfulActivityTime(4));
}

// Walks the quest rows in order and remembers the last guide found, up to the given quest. Quest
// 1005 keeps the 120 of 1004 although its own cell holds a 0. No device record exists during the
// first loop, so there the quests alone decide.
TEST_F(GameHelperTest, FinishedGuideIsTheFurtherOfQuestsAndTheDeviceRecord) {
    // The role id is part of the key under which the device keeps the finished guide, so it must
    // be set before the record further down can be found.
    GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->rid = 880000000001LL;
    const struct {
        int quest;
        int guide;
    } cases[] = {
        {1001, 105}, {1003, 105},              // rows without a guide keep the last one found
        {1004, 120}, {1005, 120}, {4242, 120}, // a quest without a row walks the whole table
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.guide, helper->getFinishGuideId(c.quest)) << c.quest;
    // 110 lies between the two quest results: it wins over the 105 of quest 1001 and loses to the
    // 120 of quest 1004, which shows that the greater one is taken.
    engine::UserDefaults::shared().setInteger("local_finishGuideId_880000000001", 110);
    EXPECT_EQ(110, helper->getFinishGuideId(1001));
    EXPECT_EQ(120, helper->getFinishGuideId(1004));
}

TEST_F(GameHelperTest, SevenDayStatesAndTheTeamRecord) {
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    // Index 0 holds state 2, index 1 state 1 and index 2 state 0. Index 1 therefore gives 1, while
    // 3 and -1 lie outside the list and give 0, the same answer as a day whose state is 0.
    for (int value : {2, 1, 0}) {
        auto* day = new XDataObject();
        day->intValue = value;
        state->LeiJiDayArray->addObject(day);
    }
    testsupport::LogCapture log;
    EXPECT_EQ(1, helper->getSevenDayState(1));
    EXPECT_EQ(0, helper->getSevenDayState(3));
    EXPECT_EQ(0, helper->getSevenDayState(-1));

    // A scene change is refused while this team record is set. Clearing it leaves a null pointer,
    // and clearing once more without a team must do no harm.
    state->setTeamData(new TeamDataObject());
    EXPECT_FALSE(state->isSceneCanBeChange());
    helper->clearTeamData();
    EXPECT_EQ(nullptr, state->teamdata);
    helper->clearTeamData();
}

TEST_F(GameHelperTest, AwardTextsBecomeOneQuickTipPerKnownRecord) {
    // The quick tips go to the scene manager, as start-up connects them.
    SceneManager::installGlobalHandlerViews();
    testsupport::LogCapture log;
    // Records are parted by commas and hold id, number and kind. Kind 1 names an item, 2
    // equipment, 3 an attribute and 4 a row of tianming. "40002_5_1" becomes five of item 40002,
    // tagged red for its quality 7. The last four records give nothing: an item without a row, an
    // unknown kind 9, a record of two fields and a tianming id without a row.
    helper->showAwardsInfo("40002_5_1,90001_1_2,3_100_3,11_1_4,40099_1_1,3_1_9,3_5,12_1_4");
    const std::vector<std::string> tips = {"获得<c=red>九转金丹· 极品</c>x5", "获得<c=ora>青锋剑· 珍品</c>x1",
                                           "获得100银两", "获得天命<c=pur>破军</c>"};
    for (const std::string& tip : tips)
        EXPECT_EQ(1u, log.count(tip)) << tip;
    // Counts the tips as a whole: eight records must leave exactly four lines, so a tip built from
    // one of the unknown records would be noticed even though its text is not listed.
    EXPECT_EQ(tips.size(), log.count("quick tip not shown: "));
}

// The customer-service page for fixed inputs and a test salt of 28 characters.
TEST_F(GameHelperTest, CustomerServicePageIsSignedAndItsValuesEncoded) {
    const GameHelper::Services savedServices = helper->services();
    const GameHelper::CustomerServiceSettings savedSettings = helper->customerServiceSettings();
    const std::string salt = "T3st5alt-For-CustomerService";
    helper->setCustomerServiceSettings({"https://kf.example.test/bug.php", "https://portal.example.test/", salt});
    // The page opens in the host's browser.
    platform::RecordingHostBridge host;
    // Keeps the browser calls and cuts out their argument. The prefix has 12 characters and the
    // closing bracket is one more, so "openBrowser(x)" with its 14 characters leaves 14 - 13 = 1.
    auto opened = [&host] {
        std::vector<std::string> urls;
        for (const std::string& call : host.calls)
            if (call.rfind("openBrowser(", 0) == 0)
                urls.push_back(call.substr(12, call.size() - 13));
        return urls;
    };
    // The services are emptied first and then filled by the platform helper; the other way round
    // the installed ones would be lost.
    helper->services() = GameHelper::Services();
    PlatformHelper::installServices();

    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    state->mainRoleObject->name = "张三&x=1";
    state->mainRoleObject->rid = 123456789012LL;
    state->serverTime = 1700000000123LL;
    ConfigDataHelper::sharedConfigDataHelper()->setOpenId("oid 7");
    ServerObject server;
    server.setServerNum(9999);
    SocketHelper::sharedSocketHelper()->setServerInfo(&server);

    testsupport::LogCapture log;
    helper->openBugSystemView();
    const std::string values = "&sid=9999&time=1700000000123&uid=123456789012&openid=oid%207&ac=1&cid=1";
    const std::string unsignedAddress = "https://kf.example.test/bug.php?uname=%E5%BC%A0%E4%B8%89%26x%3D1" + values;
    // md5("张三&x=1" "oid 7" "123456789012" "9999" "1700000000123" salt)
    const std::string sign = "5d142f36f80172400d503c93766d84c2";
    ASSERT_EQ(1u, opened().size());
    // The signature stands between the name and the other values. It is computed over the plain
    // values, in an order other than that of the query, while the address carries them
    // percent-encoded.
    EXPECT_EQ("https://kf.example.test/bug.php?uname=%E5%BC%A0%E4%B8%89%26x%3D1&sign=" + sign + values, opened()[0]);
    // The log gets the address without its signature, and the loop below makes sure that neither
    // the signature nor the salt turns up in any captured line.
    EXPECT_TRUE(log.contains("urlStr = " + unsignedAddress));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(std::string::npos, line.find(sign)) << line;
        EXPECT_EQ(std::string::npos, line.find(salt)) << line;
    }

    // The Indonesian edition opens the portal page instead.
    helper->services().gameAccount = [] { return GameHelper::kYinniGameAccount; };
    helper->openBugSystemView();
    // The list holds the earlier page too, so the second entry is the new one.
    ASSERT_EQ(2u, opened().size());
    EXPECT_EQ("https://portal.example.test/", opened()[1]);

    // Without an address nothing opens.
    helper->services().gameAccount = nullptr;
    // The account function is empty again, so the ordinary page would be the one to open. With a
    // salt but no address the count has to stay at two.
    helper->setCustomerServiceSettings({"", "", salt});
    helper->openBugSystemView();
    EXPECT_EQ(2u, opened().size());

    // Role, server time, services and settings live in shared objects. The services also include
    // functions filled for this test, so the saved ones come back before it ends.
    ConfigDataHelper::sharedConfigDataHelper()->setOpenId("");
    state->serverTime = 0;
    helper->services() = savedServices;
    helper->setCustomerServiceSettings(savedSettings);
}

// Without addresses set by start-up, the page's addresses and salt come from the settings file.
TEST_F(GameHelperTest, CustomerServiceSettingsFallBackToTheSettingsFile) {
    const GameHelper::CustomerServiceSettings savedSettings = helper->customerServiceSettings();
    helper->setCustomerServiceSettings({});
    // Hides the fixture's folder of the same name, so the settings file lies apart from the
    // fixture's own files. The writable path has to point here before the settings are read.
    testsupport::TempFolder folder;
    const std::string savedWritable = engine::FileUtils::shared().writablePath();
    engine::FileUtils::shared().setWritablePath(folder.path());
    folder.write("settings.json", R"({"customerServicePageAddress": "https://kf.example.test/p.php",
                                      "customerServicePortalAddress": "https://portal.example.test/",
                                      "customerServiceSalt": "s4lt"})");
    // The settings object is shared, so it is told to read the file again now that the path leads
    // to a new one.
    GameSettings::shared()->reload();
    const GameHelper::CustomerServiceSettings effective = helper->effectiveCustomerService();
    EXPECT_EQ("https://kf.example.test/p.php", effective.pageAddress);
    EXPECT_EQ("https://portal.example.test/", effective.portalAddress);
    EXPECT_EQ("s4lt", effective.salt);

    // An address set from code wins over the one in the file, which is still loaded at this point.
    helper->setCustomerServiceSettings({"https://explicit.example.test/", "", "x"});
    EXPECT_EQ("https://explicit.example.test/", helper->effectiveCustomerService().pageAddress);

    // The path goes back first and the reload follows, so that the values of this test's file do
    // not stay in the shared settings.
    engine::FileUtils::shared().setWritablePath(savedWritable);
    GameSettings::shared()->reload();
    helper->setCustomerServiceSettings(savedSettings);
}

// --- Builders ---

// An atlas property list of frames of the given sizes, in a row.
std::string sizedAtlas(const std::vector<std::pair<std::string, engine::Size>>& frames) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    // The running x puts each frame right of the one before: icon_small.png, 30 wide, starts at 0,
    // and icon_wide.png starts at 30. Offset 0 and a source size equal to the frame mean that no
    // border was trimmed, so a sprite has just the size given here.
    int x = 0;
    for (const auto& [name, size] : frames) {
        const std::string w = std::to_string(int(size.width)), h = std::to_string(int(size.height));
        xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + ",0},{" + w + "," + h +
               "}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{" + w + "," + h +
               "}</string></dict>\n";
        x += int(size.width);
    }
    return xml + "</dict></dict></plist>\n";
}

// Gives the builder tests pictures, an atlas and an entered root node, but no design tables or
// texts. The builders are called with this root as parent, and the tests then find the results
// through its children and tags.
class GameHelperBuildersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        folder.write("writable/.keep", "");
        // The button pictures are larger than the source rectangle the buttons take from them.
        for (const char* file : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_red_n.png", "ui/com/btn_red_s.png",
                                 "ui/com/btn_gray_n.png"})
            folder.write(std::string("package/") + file, picturefiles::png(128, 64));
        // The picture has room for the whole row of frames: their widths add up to 1476 of 2048
        // pixels, and the tallest is 90 of 128. Adding frames has to keep the sum below the width.
        folder.write("package/frames.png", picturefiles::png(2048, 128));
        folder.write("package/frames.plist", sizedAtlas({{"icon_small.png", {30, 30}},
                                                         {"icon_wide.png", {100, 40}},
                                                         {"bag_border1.png", {90, 90}},
                                                         {"bag_border6.png", {90, 90}},
                                                         {"bag_border7.png", {90, 90}},
                                                         {"com_num_icon.png", {36, 36}},
                                                         {"com_layer_bg.png", {600, 80}},
                                                         {"com_layer_bg_title.png", {300, 60}},
                                                         {"神器.png", {80, 40}},
                                                         {"fx_0.png", {20, 20}},
                                                         {"fx_1.png", {20, 20}},
                                                         {"fx_2.png", {20, 20}}}));
        // Frames and textures of earlier tests are forgotten before loading, as both libraries are
        // shared and this test's folder is a new one.
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        ASSERT_TRUE(engine::FrameAtlas::shared().loadAtlas("frames.plist", "frames.png"));
        saved = helper->services();
        helper->services() = GameHelper::Services();
        // The root belongs to no scene, so the test enters it by hand, and TearDown makes it leave
        // again.
        root->onEnter();
    }
    void TearDown() override {
        // The root leaves and drops its children before the atlas and the textures are reset. The
        // pool is drained afterwards, and the file paths go last.
        root->onExit();
        root->removeAllChildren();
        helper->services() = saved;
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }

    // Gives the picture of a button for 0 normal, 1 selected and, for other numbers, disabled. The
    // result is null if the item has no such pictures or the picture is not a nine-slice sprite,
    // so callers test it before use.
    static engine::NineSliceSprite* image(engine::MenuItem* item, int which) {
        auto* sprite = dynamic_cast<engine::SpriteMenuItem*>(item);
        engine::Node* node = !sprite      ? nullptr
                             : which == 0 ? sprite->normalImage()
                             : which == 1 ? sprite->selectedImage()
                                          : sprite->disabledImage();
        return dynamic_cast<engine::NineSliceSprite*>(node);
    }
    // Measures with the font and size of the text buttons, Helvetica-Bold at 32, so that expected
    // widths follow the fonts of the machine instead of being fixed numbers.
    static float labelWidth(const std::string& text) {
        engine::Retained<engine::SystemFontLabel> label(engine::SystemFontLabel::create(text, "Helvetica-Bold", 32));
        return label->contentSize().width;
    }

    testsupport::LogCapture quiet;
    testsupport::FrameDriver driver;
    testsupport::TempFolder folder;
    engine::Retained<engine::Node> root{engine::Node::create()};
    GameHelper* helper = GameHelper::sharedGameHelper();
    GameHelper::Services saved;
};

TEST_F(GameHelperBuildersTest, TextButtonsAreAtLeast120WideAndTheLabelPlus20) {
    const std::string longText = "这是一个很长的按钮文字";
    // Guards the third case: the label must be clearly wider than 100, as otherwise label plus 20
    // would not exceed the minimum of 120 and the case would prove nothing.
    ASSERT_GT(labelWidth(longText), 150.f);
    const struct {
        std::string text;
        float width;
    } cases[] = {{"确定", 120.f}, {"", 120.f}, {longText, labelWidth(longText) + 20.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::MenuItem* item =
            helper->AddTextMenu(c.text.c_str(), -130, root.get(), root.get(), nullptr, 300, 200, 11, 22);
        ASSERT_NE(nullptr, item);
        // The three pictures must have the same size, or the button would change its shape when
        // pressed or disabled.
        for (int which = 0; which < 3; ++which) {
            engine::NineSliceSprite* picture = image(item, which);
            ASSERT_NE(nullptr, picture);
            EXPECT_FLOAT_EQ(c.width, picture->contentSize().width);
            EXPECT_FLOAT_EQ(60.f, picture->contentSize().height); // the source rectangle's height
            EXPECT_EQ(engine::Rect(50, 5, 20, 50), picture->capInsets());
        }
        EXPECT_FLOAT_EQ(c.width, item->contentSize().width);
        // Clears the parent, since the next round uses the same menu and button tags again.
        root->removeAllChildren();
    }
}

// Looks at the parts of one text button: a menu with tag 22 under the parent, the button with tag
// 11 in it, and a label in each picture. The menu stays at the origin, so the position given for
// the button counts in the parent's coordinates.
TEST_F(GameHelperBuildersTest, TextButtonLabelsMenuAndStyles) {
    engine::MenuItem* item = helper->AddTextMenu("确定", -130, root.get(), root.get(), nullptr, 300, 200, 11, 22);
    ASSERT_NE(nullptr, item);
    auto* menu = dynamic_cast<engine::Menu*>(root->childByTag(22));
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(item, menu->childByTag(11));
    EXPECT_EQ(-130, menu->touchPriority());
    EXPECT_EQ(engine::Point(0, 0), menu->position());
    EXPECT_EQ(0, menu->zOrder()); // its own z order
    EXPECT_EQ(engine::Point(300, 200), item->position());

    // The label tags 1230 to 1232 are what updateTextMenu has to reach. Selected and disabled
    // labels are shifted by (2, -2), and the disabled one is grey.
    const struct {
        int which, tag;
        engine::Point offset;
        engine::Color3 colour;
    } labels[] = {
        {0, 1230, {0, 0}, {255, 255, 255}}, {1, 1231, {2, -2}, {255, 255, 255}}, {2, 1232, {2, -2}, {150, 150, 150}}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.tag);
        engine::NineSliceSprite* picture = image(item, l.which);
        auto* label = dynamic_cast<engine::SystemFontLabel*>(picture->childByTag(l.tag));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ("确定", label->string());
        EXPECT_EQ("Helvetica-Bold", label->fontName());
        EXPECT_FLOAT_EQ(32.f, label->fontSize());
        EXPECT_EQ(l.colour, label->color());
        // (60, 30) is the middle of the 120 by 60 button, so the shifted labels stand at (62, 28).
        EXPECT_EQ(engine::Point(60 + l.offset.x, 30 + l.offset.y), label->position());
    }

    // updateTextMenu changes all three, so the disabled button shows the new text too.
    helper->updateTextMenu(root.get(), 11, 22, "取消");
    for (const auto& l : labels)
        EXPECT_EQ("取消", static_cast<engine::SystemFontLabel*>(image(item, l.which)->childByTag(l.tag))->string());
    helper->updateTextMenu(root.get(), 12, 22, "x"); // no such button: only a log line

    // The red style with a z order of its own choosing, and the parent as target.
    engine::MenuItem* red = helper->AddGreenTextMenu("出售", -1, root.get(), root.get(), nullptr, 0, 0, 1, 2, 5);
    ASSERT_NE(nullptr, red);
    EXPECT_EQ(5, root->childByTag(2)->zOrder());
    // AddGreenTextMenu takes the btn_red pictures for normal and selected and a grey one for
    // disabled. Textures are known by their full path, hence the folder in front.
    EXPECT_EQ(folder.path() + "package/ui/com/btn_red_n.png", image(red, 0)->frame()->texture()->key());
    EXPECT_EQ(folder.path() + "package/ui/com/btn_red_s.png", image(red, 1)->frame()->texture()->key());
    EXPECT_EQ(folder.path() + "package/ui/com/btn_gray_n.png", image(red, 2)->frame()->texture()->key());
}

TEST_F(GameHelperBuildersTest, HandlersRunOnTheirTargetWhileItExists) {
    std::vector<std::string> calls;
    // Notes the tags of target and sender, so "77/1" means that button 1 ran on the node with tag
    // 77.
    auto handler = [&](engine::Node* target, engine::MenuItem* sender) {
        calls.push_back(std::to_string(target ? target->tag() : -1) + "/" + std::to_string(sender->tag()));
    };
    // The target is not a child of the root; this reference is what the test uses to keep it alive
    // and, later, to let it go.
    engine::Retained<engine::Node> target(engine::Node::create());
    target->setTag(77);
    root->setTag(5);
    engine::MenuItem* withTarget = helper->AddTextMenu("a", 0, root.get(), target.get(), handler, 0, 0, 1, 10);
    // This form names no target and takes the parent instead, which is why its call is noted as
    // "5/2", with the root's tag.
    engine::MenuItem* parentAsTarget = helper->AddTextMenu("b", 0, root.get(), handler, 0, 0, 2, 20);
    engine::MenuItem* frameButton = helper->AddSpriteFrameMenu("icon_small.png", "icon_wide.png", 0, root.get(),
                                                               target.get(), handler, engine::Point(10, 10), 3, 30);
    ASSERT_TRUE(withTarget && parentAsTarget && frameButton);
    withTarget->activate();
    parentAsTarget->activate();
    frameButton->activate();
    EXPECT_EQ((std::vector<std::string>{"77/1", "5/2", "77/3"}), calls);

    target.reset(); // the target is gone: its buttons do nothing
    // A reference may still wait in the release pool after the reset; draining it makes sure the
    // target is gone before the buttons are pressed. The buttons themselves stay alive under the
    // root.
    engine::ReleasePool::shared().drain();
    withTarget->activate();
    frameButton->activate();
    EXPECT_EQ(3u, calls.size());
}

TEST_F(GameHelperBuildersTest, PictureAndFrameButtons) {
    const struct {
        const char* frame;
        float width;
    } pictures[] = {{"icon_small.png", 60.f}, {"icon_wide.png", 120.f}};
    // A picture 30 wide gets a button of 60, one 100 wide a button of 120. Both rounds use menu
    // tag 2, which does no harm here because the returned item is used and not a look-up by tag.
    for (const auto& p : pictures) {
        engine::MenuItem* item = helper->AddPicBtnMenu(p.frame, 0, root.get(), root.get(), nullptr, 0, 0, 1, 2);
        ASSERT_NE(nullptr, item) << p.frame;
        EXPECT_FLOAT_EQ(p.width, image(item, 0)->contentSize().width) << p.frame;
        // The picture is the first child of the button's background; the disabled state is checked
        // because it has to show the same frame too.
        auto* picture = dynamic_cast<engine::Sprite*>(image(item, 2)->children().front());
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ(engine::FrameAtlas::shared().frameNamed(p.frame), picture->shownFrame());
    }
    // A missing frame builds nothing.
    const std::size_t before = root->childCount();
    EXPECT_EQ(nullptr, helper->AddPicBtnMenu("none.png", 0, root.get(), root.get(), nullptr, 0, 0, 1, 2));
    EXPECT_EQ(nullptr, helper->AddSpriteFrameMenu("none.png", "icon_wide.png", 0, root.get(), root.get(), nullptr,
                                                  engine::Point(), 1, 3));
    EXPECT_EQ(before, root->childCount());

    // The form with three frames fills the disabled picture as well, and its last argument is the
    // z order of the menu.
    engine::MenuItem* frames =
        helper->AddSpriteFrameMenu("icon_small.png", "icon_wide.png", "icon_small.png", -5, root.get(), root.get(),
                                   nullptr, engine::Point(4, 5), 6, 7, 9);
    ASSERT_NE(nullptr, frames);
    EXPECT_EQ(9, root->childByTag(7)->zOrder());
    EXPECT_NE(nullptr, static_cast<engine::SpriteMenuItem*>(frames)->disabledImage());
    EXPECT_NE(nullptr, helper->AddImageMenu("ui/com/btn_n.png", "ui/com/btn_s.png", 0, root.get(), root.get(), nullptr,
                                            engine::Point(1, 1), 1, 8));
    engine::MenuItem* ttf = helper->AddTTFMenu("商店", 0, root.get(), root.get(), nullptr, 40, 50, 1, 9);
    ASSERT_NE(nullptr, ttf);
    // The caption is the child added last. It keeps the position passed to the call, (40, 50), and
    // is shown at nine tenths of its size.
    auto* caption = dynamic_cast<engine::SystemFontLabel*>(ttf->children().back());
    ASSERT_NE(nullptr, caption);
    EXPECT_EQ("Arial", caption->fontName());
    EXPECT_FLOAT_EQ(0.9f, caption->scale());
    EXPECT_EQ(engine::Point(40, 50), caption->position());
}

TEST_F(GameHelperBuildersTest, QualityFramesColoursAndBadges) {
    // The size has to be set before the borders are made, since they are centred on it: (100, 80)
    // gives (50, 40).
    root->setContentSize(engine::Size(100, 80));
    const struct {
        int quality;
        const char* frame;
    } frames[] = {{0, "bag_border1.png"}, {9, "bag_border6.png"}, {15, "bag_border7.png"}};
    for (const auto& f : frames) {
        engine::Sprite* border = helper->setBagColor(root.get(), f.quality);
        ASSERT_NE(nullptr, border) << f.quality;
        EXPECT_EQ(engine::FrameAtlas::shared().frameNamed(f.frame), border->shownFrame()) << f.quality;
        EXPECT_EQ(engine::Point(50, 40), border->position());
        EXPECT_EQ(10, border->zOrder());
    }

    engine::Retained<engine::SystemFontLabel> label(engine::SystemFontLabel::create("x", "Arial", 20));
    // Quality 13 is gold for setTextColor but white for getItemColor, so the two cannot stand in
    // for each other above 12.
    helper->setTextColor(label.get(), 13);
    EXPECT_EQ(engine::Color3(255, 255, 51), label->color());
    EXPECT_EQ(engine::Color3(255, 255, 255), helper->getItemColor(13));
    helper->setTextColor(label.get(), 4);
    EXPECT_EQ(engine::Color3(222, 69, 199), label->color());

    // The number lies in the middle of its 36 by 36 badge, at (18, 18). It is the badge, the
    // label's parent, that stands at the given point under the root.
    engine::SystemFontLabel* number = helper->addNumTip(root.get(), engine::Point(90, 70), 7);
    ASSERT_NE(nullptr, number);
    EXPECT_EQ("7", number->string());
    EXPECT_EQ(engine::Color3(255, 255, 0), number->color());
    EXPECT_EQ(engine::Point(18, 18), number->position());
    ASSERT_NE(nullptr, number->parent());
    EXPECT_EQ(engine::Point(90, 70), number->parent()->position());
    EXPECT_EQ(root.get(), number->parent()->parent());

    engine::SystemFontLabel* caption = helper->addBMLabel(root.get(), "标题", engine::Point(3, 4), 0.8f, 12, 6);
    ASSERT_NE(nullptr, caption);
    EXPECT_EQ(engine::Color3(250, 200, 60), caption->color());
    EXPECT_EQ(6, caption->zOrder());
    EXPECT_EQ(12, caption->tag());
    EXPECT_EQ(0, helper->addBMLabel(root.get(), "x", engine::Point(), 1.f)->tag());
}

// Plays the three fx_ frames once and in a loop side by side. The node of the single run must
// remove itself, while the looping one stays and keeps its one action running.
TEST_F(GameHelperBuildersTest, OneShotAnimationLeavesNoNodeBehind) {
    engine::Sprite* once = helper->playAnimationOnce(root.get(), "fx_", 2.f, engine::Point(5, 5), 3, 40);
    engine::Sprite* looping = helper->playAnimation(root.get(), "fx_", 1.f, engine::Point(5, 5), 3, 41);
    ASSERT_TRUE(once && looping);
    EXPECT_FLOAT_EQ(2.f, once->scale());
    EXPECT_EQ(2u, root->childCount());
    driver.steps(12); // three frames of 0.1 s: over after 0.3 s
    // Looked up by tag, since the pointer from the first call may no longer be used once the node
    // has removed itself.
    EXPECT_EQ(nullptr, root->childByTag(40));
    EXPECT_EQ(looping, root->childByTag(41));
    EXPECT_EQ(1u, looping->runningActionCount());
}

// Builds window titles for both editions. Ordinarily a service makes the text pictures, with style
// 1 for the window title and 2 for the banner; for the Yinni account that service must not be
// asked, and the banner uses a ready-made frame instead.
TEST_F(GameHelperBuildersTest, WindowTitlesDependOnTheEdition) {
    std::vector<std::string> pictures;
    helper->services().createTextImageSprite = [&](int style, const char* text) -> engine::Node* {
        pictures.push_back(std::to_string(style) + ":" + text);
        return engine::Node::create();
    };
    engine::Node* background = helper->addTitleLayerBgWithTitle(root.get(), "神,器", engine::Point(0, 13), 1.f, 9, 2);
    ASSERT_NE(nullptr, background);
    // Background, title plate and text make three children. The plate stands 300 above the given
    // point, at 13 + 300 = 313, and the text 298 above it, at 311.
    EXPECT_EQ(3u, root->childCount());
    EXPECT_EQ(engine::Point(0, 313), root->children()[1]->position());
    ASSERT_NE(nullptr, root->childByTag(9));
    EXPECT_EQ(engine::Point(0, 311), root->childByTag(9)->position());
    EXPECT_NE(nullptr, helper->addTextSpriteBannerTitle(root.get(), "神,器", engine::Point(), 1.f, 3, 1));
    EXPECT_EQ((std::vector<std::string>{"1:神,器", "2:神,器"}), pictures);

    root->removeAllChildren();
    helper->services().gameAccount = [] { return GameHelper::kYinniGameAccount; };
    helper->addTitleLayerBgWithTitle(root.get(), "神,器", engine::Point(0, 13), 1.f, 9, 2);
    // Without the text picture just the background and its plate remain.
    EXPECT_EQ(2u, root->childCount());
    EXPECT_EQ(nullptr, helper->addTextSpriteTitle(root.get(), "神,器", engine::Point(), 1.f, 3, 1));
    engine::Node* banner = helper->addTextSpriteBannerTitle(root.get(), "神,器", engine::Point(7, 8), 1.f, 3, 1);
    ASSERT_NE(nullptr, banner);
    // The frame name is the title without its comma plus ".png", so "神,器" leads to "神器.png". An
    // empty title gives no node.
    EXPECT_EQ(engine::FrameAtlas::shared().frameNamed("神器.png"), static_cast<engine::Sprite*>(banner)->shownFrame());
    EXPECT_EQ(nullptr, helper->addTextSpriteBannerTitle(root.get(), "", engine::Point(), 1.f, 3, 1));
    // Still the two pictures from before the change of account, so the service was not called
    // again.
    EXPECT_EQ(2u, pictures.size());
}

TEST_F(GameHelperBuildersTest, StrokeDrawsTwentyFourTintedCopiesAndRestoresTheSprite) {
    engine::Retained<engine::Sprite> sprite(engine::Sprite::createFromFile("ui/com/btn_n.png"));
    ASSERT_TRUE(sprite);
    // Position and colour differ from a new sprite's values, so a sprite that was merely set back
    // to its defaults would fail the checks at the end.
    sprite->setPosition(200, 100);
    sprite->setColor(engine::Color3(10, 20, 30));
    const engine::BlendFunction blend = sprite->blendFunction();
    engine::OffscreenCanvas* stroke = helper->createStroke(sprite.get(), 3.f, engine::Color3(0, 0, 0), 255);
    ASSERT_NE(nullptr, stroke);
    // The canvas is wider and higher by the stroke on both sides: 128 + 2 * 3 = 134 and 64 + 2 * 3
    // = 70. It stands 3 to the left of and 3 below the sprite's own position.
    EXPECT_EQ(128 + 6, stroke->pixelWidth());
    EXPECT_EQ(64 + 6, stroke->pixelHeight());
    EXPECT_EQ(engine::Point(197, 97), stroke->position());
    ASSERT_EQ(24u, stroke->drawnNodes().size());
    for (const auto& drawn : stroke->drawnNodes()) {
        EXPECT_EQ(engine::Color3(0, 0, 0), drawn.color);
        // With this blending the tinted copies add up on the canvas instead of covering each
        // other. The sprite gets its own blend function back afterwards.
        EXPECT_EQ(engine::BlendFunction(engine::BlendFactor::SourceAlpha, engine::BlendFactor::One), drawn.blend);
    }
    EXPECT_EQ(engine::Point(200, 100), sprite->position());
    EXPECT_EQ(engine::Color3(10, 20, 30), sprite->color());
    EXPECT_EQ(blend, sprite->blendFunction());
}

} // namespace
