/*
 * Checks how a server list reply becomes one chosen server, which hosts and entries count as
 * usable, and how the request address is built for sending and for the log. List texts pass
 * through the usable-entry filter before the choice, and the random generator is handed in with a
 * fixed seed, so a failing draw can be repeated.
 */
#include "world/ServerApi.h"

#include "data/GameSettings.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The returned pointers own the entries, so the list must outlive each choice made from it.
std::vector<std::unique_ptr<ServerObject>> entries(const std::string& text) {
    return ServerApi::usableEntries(text);
}

TEST(ServerApi, ChoiceFromAListReply) {
    struct Case {
        const char* list;
        bool randomShow;
        bool chosen;
        std::set<int> numbers; // the server numbers the choice may give
    };
    // In the first case servers 1 and 4 have status 2 and 3, which leaves 2 and 3 to draw from. In
    // the fifth, an empty port, a space in the host, a missing status and port 70000 drop four
    // entries; server 5 is then the single one and is taken despite its status 2.
    const Case cases[] = {
        // Random among the entries of status 1.
        {"a.example_80_1_A_2,b.example_80_2_B_1,c.example_80_3_C_1,d.example_80_4_D_3", true, true, {2, 3}},
        // None of status 1: the first.
        {"a.example_80_1_A_2,b.example_80_2_B_2", true, true, {1}},
        // One entry: taken whatever its status.
        {"a.example_80_7_A_3", true, true, {7}},
        // The random choice switched off: the first.
        {"a.example_80_1_A_2,b.example_80_2_B_1", false, true, {1}},
        // Entries that are not usable are skipped before the choice.
        {"a.example__1_A_1,bad host_80_2_B_1,c.example_80_3_C,d.example_70000_4_D_1,e.example_80_5_E_2",
         true,
         true,
         {5}},
        {"", true, false, {}},
        {",,", true, false, {}},
    };
    for (const Case& c : cases) {
        // Several seeds, because a single draw could land in the expected set by luck.
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            std::mt19937 generator(seed);
            ServerObject chosen;
            // A marker no list entry carries: if it is still -1 afterwards, a failed choice has
            // left the output object alone.
            chosen.setServerNum(-1);
            ASSERT_EQ(c.chosen, ServerApi::chooseServer(entries(c.list), c.randomShow, generator, chosen)) << c.list;
            if (c.chosen)
                EXPECT_TRUE(c.numbers.count(chosen.getServerNum())) << c.list << " gave " << chosen.getServerNum();
            else
                EXPECT_EQ(-1, chosen.getServerNum());
        }
    }
}

TEST(ServerApi, RandomChoiceReachesEveryOpenServer) {
    const auto list = entries("a.example_80_1_A_1,b.example_80_2_B_1,c.example_80_3_C_1");
    std::mt19937 generator(42);
    std::set<int> seen;
    // With even draws, missing one of three servers in 60 tries has odds below one in a billion.
    for (int i = 0; i < 60; ++i) {
        ServerObject chosen;
        ServerApi::chooseServer(list, true, generator, chosen);
        seen.insert(chosen.getServerNum());
    }
    EXPECT_EQ((std::set<int>{1, 2, 3}), seen);
}

TEST(ServerApi, HostsAndEntries) {
    struct Case {
        std::string host;
        bool valid;
    };
    const Case hosts[] = {
        {"127.0.0.1", true},
        {"::1", true},
        {"game-1.example.com", true},
        {"localhost", true},
        {"", false},
        {"bad host", false},
        {"-lead.example", false},
        {"trail-.example", false},
        {"a..b", false},
        {"300.1.1.1", false},
        {"1.2.3", false},
        {"host/../x", false},
        {"h\r\nX-Injected", false},
        {std::string(64, 'a') + ".example", false}, // a label over 63 characters
        {std::string(63, 'a') + ".example", true},
    };
    for (const Case& c : hosts)
        EXPECT_EQ(c.valid, ServerApi::isValidHost(c.host)) << c.host;

    struct Entry {
        const char* text;
        bool usable;
    };
    // Ports run from 1 to 65535: 0, 65536 and an empty port are refused, as is an entry without
    // its status.
    const Entry list[] = {
        {"h.example_6000_5_Name_1", true}, {"h.example_6000_5_Name", false}, {"h.example_0_5_Name_1", false},
        {"h.example_65535_5_N_1", true},   {"h.example_65536_5_N_1", false}, {"h.example__5_N_1", false},
    };
    for (const Entry& e : list) {
        ServerObject entry;
        // Reading fills the object even from a faulty text, so a caller has to ask isUsable before
        // using it.
        entry.copyFromString(e.text);
        EXPECT_EQ(e.usable, ServerApi::isUsable(entry)) << e.text;
    }
}

TEST(ServerApi, AddressCarriesTheSecretsThatItsLoggedFormLeavesOut) {
    const std::string query = "mod=gamemsg&op=gamestate&openid=o&zoneid=3";
    const std::string full = ServerApi::address(query);
    // The query is appended after an "&" that address adds itself, so callers pass it without a
    // leading "?" or "&".
    EXPECT_EQ(std::string(GameSettings::kDefaultServerApiAddress) +
                  "?cmd=101002&key=" + GameSettings::kDefaultServerApiKey +
                  "&randnum=" + GameSettings::kDefaultServerApiRandnum + "&" + query,
              full);
    const std::string logged = ServerApi::loggedAddress(query);
    EXPECT_EQ(std::string::npos, logged.find("key="));
    EXPECT_EQ(std::string::npos, logged.find("randnum"));
    // The query stays whole in the logged form, which keeps a log line traceable to its request.
    EXPECT_NE(std::string::npos, logged.find(query));
}

} // namespace
