// Every text key that Classes/ formats, checked against the texts the demo package ships: the
// kinds of the arguments each call passes (as the compiler sees them, listed by
// scripts/text_format_calls.py) must fit the conversions of the key's text, or the player sees the
// key instead of the text.
#include "data/LocalizeUtil.h"
#include "data/TextFormatter.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One line of the listing; kinds has one letter per argument and is empty for a call without
// arguments.
struct Call {
    std::string where, table, key, kinds;
};

// Splits the listing into tab-separated fields: where, table, key, kinds. Lines with fewer than
// three fields are dropped, which also passes over plain messages mixed into the output.
std::vector<Call> parseCalls(const std::string& listing) {
    std::vector<Call> calls;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        Call call;
        std::istringstream fields(line);
        if (std::getline(fields, call.where, '\t') && std::getline(fields, call.table, '\t') &&
            std::getline(fields, call.key, '\t')) {
            // The result is left unchecked because a call without arguments has nothing after the
            // key; kinds then stays empty and the call still counts.
            std::getline(fields, call.kinds);
            calls.push_back(call);
        }
    }
    return calls;
}

// Whether the text formats with arguments of these kinds (i integer, r real, s text), by the
// game's own formatter.
bool fits(const std::string& text, const std::string& kinds) {
    // One sample value stands for each kind. Every letter other than i and r becomes a text, so
    // unresolved kinds ('?') have to be filtered out before this, as mismatches does.
    std::vector<TextArg> a;
    for (char kind : kinds)
        a.push_back(kind == 'i' ? TextArg(7) : kind == 'r' ? TextArg(7.5) : TextArg("x"));
    std::string out;
    // A braced list has its length fixed at compile time, so each argument count needs its own
    // call. A ninth argument fails the test rather than being cut off; supporting it takes another
    // case here.
    switch (a.size()) {
    case 0:
        return TextFormatter::tryFormat(text, {}, out);
    case 1:
        return TextFormatter::tryFormat(text, {a[0]}, out);
    case 2:
        return TextFormatter::tryFormat(text, {a[0], a[1]}, out);
    case 3:
        return TextFormatter::tryFormat(text, {a[0], a[1], a[2]}, out);
    case 4:
        return TextFormatter::tryFormat(text, {a[0], a[1], a[2], a[3]}, out);
    case 5:
        return TextFormatter::tryFormat(text, {a[0], a[1], a[2], a[3], a[4]}, out);
    case 6:
        return TextFormatter::tryFormat(text, {a[0], a[1], a[2], a[3], a[4], a[5]}, out);
    case 7:
        return TextFormatter::tryFormat(text, {a[0], a[1], a[2], a[3], a[4], a[5], a[6]}, out);
    case 8:
        return TextFormatter::tryFormat(text, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]}, out);
    default:
        ADD_FAILURE() << "more than 8 arguments: " << kinds;
        return false;
    }
}

// The calls whose key has a shipped text that does not fit the call's arguments, one line each.
// Keys without a shipped text are counted in `unshipped`.
std::vector<std::string> mismatches(const std::vector<Call>& calls, int& checked, int& unshipped) {
    std::vector<std::string> found;
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    for (const Call& call : calls) {
        // A key or kind the listing could not resolve cannot be judged, so such a call enters
        // neither counter.
        if (call.key == "?" || call.kinds.find('?') != std::string::npos)
            continue;
        const std::string text = call.table == "server" ? texts->getStringForKey(call.key.c_str())
                                                        : texts->getContentForKey(call.key.c_str());
        // Getting the key itself back is taken to mean that the tables have no text for it.
        if (text == call.key) {
            ++unshipped;
            continue;
        }
        ++checked;
        if (!fits(text, call.kinds))
            found.push_back(call.where + ": " + call.key + " \"" + text + "\" given (" + call.kinds + ")");
    }
    return found;
}

// Holds the source and build folders taken from the environment; either stays empty when its
// variable is unset, and a test that needs them must check first. The source root is two levels
// above the fixtures folder.
class TextFormatCallsTest : public ::testing::Test {
protected:
    TextFormatCallsTest() {
        const char* fixtures = std::getenv("GAME_FIXTURES");
        const char* build = std::getenv("GAME_BUILD_DIR");
        if (fixtures)
            source = fs::weakly_canonical(fs::path(fixtures) / ".." / "..");
        if (build)
            buildDir = build;
    }
    // The text tables, the release pool and the search paths are shared by the whole process, so
    // they are reset here to keep one test's folder from affecting the next.
    ~TextFormatCallsTest() override {
        LocalizeUtil::resetForTests();
        engine::ReleasePool::shared().drain(); // the dictionaries the property-list reader handed to the pool
        engine::FileUtils::shared().resetForTests();
    }
    // The texts of a folder, as the game reads them.
    void useTextsOf(const fs::path& folder) {
        // The folder is joined with a slash because search paths are given as prefixes. The text
        // tables are reset along with it so that texts from an earlier folder are not reused.
        engine::FileUtils::shared().setSearchPaths({folder.string() + "/"});
        LocalizeUtil::resetForTests();
    }

    fs::path source, buildDir;
};

TEST_F(TextFormatCallsTest, EveryFormattedKeyIsGivenTheKindsItsShippedTextAsksFor) {
    ASSERT_FALSE(source.empty() || buildDir.empty()) << "GAME_FIXTURES and GAME_BUILD_DIR are needed";
    // The single quotes keep paths with spaces whole in the shell. Standard error is merged into
    // the output so that a failing script's message appears in the assertion below.
    const std::string command = "python3 '" + (source / "scripts" / "text_format_calls.py").string() + "' '" +
                                source.string() + "' '" + buildDir.string() + "' 2>&1";
    std::string listing;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    std::array<char, 4096> chunk{};
    // Only the n bytes just read are appended, since the chunk is not null-terminated; a count of
    // zero ends the loop.
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        listing.append(chunk.data(), n);
    // The pipe is read to its end before closing, so the script cannot block on a full pipe. A
    // nonzero status means the listing may be incomplete and is not parsed.
    ASSERT_EQ(0, pclose(pipe)) << listing;
    const std::vector<Call> calls = parseCalls(listing);
    // The listing holds the calls of the whole tree, the refining page's among them.
    ASSERT_GT(calls.size(), 150u) << listing;
    // One known call, a text followed by an integer, shows that the listing resolves both keys and
    // kinds; a count alone would not.
    bool refining = false;
    for (const Call& call : calls)
        refining = refining || (call.key == "ForJingLian_8" && call.kinds == "si");
    EXPECT_TRUE(refining) << listing;

    useTextsOf(buildDir / "demo" / "assets");
    int checked = 0, unshipped = 0;
    const std::vector<std::string> found = mismatches(calls, checked, unshipped);
    std::string report;
    for (const std::string& line : found)
        report += line + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " calls do not fit their texts:\n" << report;
    // Calls whose key is unresolved are only printed, together with the counts; they do not fail
    // the test.
    std::string unresolved;
    for (const Call& call : calls)
        if (call.key == "?")
            unresolved += " " + call.where;
    std::printf("%d calls checked, %d keys without a shipped text; keys held in variables at:%s\n", checked, unshipped,
                unresolved.c_str());
}

TEST_F(TextFormatCallsTest, AnArgumentOfAnotherKindThanItsConversionIsAMismatch) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("text-format-calls-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        FILE* file = std::fopen((folder / "content_cn.plist").c_str(), "w");
        ASSERT_NE(nullptr, file);
        // fputs does no formatting, so the doubled percent sign reaches the file as written and is
        // left for the formatter to handle.
        std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                   "<key>Bonus</key><string>%s+%d</string><key>Rate</key><string>%.1f%%</string>"
                   "<key>Plain</key><string>ok</string></dict></plist>\n",
                   file);
        std::fclose(file);
    }
    useTextsOf(folder);
    // The two Bonus failures are a text given for %d and a missing second argument; Rate fails on
    // an integer given for %.1f. Plain passes with two arguments it never uses, so surplus
    // arguments are no mismatch.
    const std::vector<Call> calls = parseCalls("a.cpp:1\tcontent\tBonus\tss\n"
                                               "a.cpp:2\tcontent\tBonus\tsi\n"
                                               "a.cpp:3\tcontent\tBonus\ts\n"
                                               "a.cpp:4\tcontent\tRate\ti\n"
                                               "a.cpp:5\tcontent\tRate\tr\n"
                                               "a.cpp:6\tcontent\tPlain\tii\n"
                                               "a.cpp:7\tcontent\tMissing\ti\n"
                                               "a.cpp:8\tcontent\t?\ti\n");
    int checked = 0, unshipped = 0;
    const std::vector<std::string> found = mismatches(calls, checked, unshipped);
    fs::remove_all(folder);
    EXPECT_EQ((std::vector<std::string>{"a.cpp:1: Bonus \"%s+%d\" given (ss)", "a.cpp:3: Bonus \"%s+%d\" given (s)",
                                        "a.cpp:4: Rate \"%.1f%%\" given (i)"}),
              found);
    // Of the eight calls, the one with key ? is skipped and Missing has no text, which leaves six
    // checked.
    EXPECT_EQ(6, checked);
    EXPECT_EQ(1, unshipped);
}

} // namespace
