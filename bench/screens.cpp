// The big lists of the screens, built with the screen test fixture's pieces (windows registered as at start-up,
// replies through the queue and dispatch tick, design tables through the real loader) and drawn by the software
// rasteriser on one thread at 1280 x 960: the bag with 1,000 grids full, the guild's member list of 200, the friend
// list of 200, the chat window with the most lines each channel keeps, the player ranking of 100 rows and the arena
// with 50 fight records. For each list: opening (the window opened the game's way, its data delivered and the first
// frame drawn), one frame of scrolling (the list moved, a frame stepped and drawn), and the heap after ten openings
// and closings (each closed as a player closes it) against the heap after the first close (a growth is a leak), then
// once more after the picture cache's keeping time has passed. Goals: 30 ms to open, 4 ms a frame of scrolling.
// SCREENS_CYCLES=N runs N cycles in place of ten; SCREENS_HEAP_TRACE=1 prints the heap at each close and
// SCREENS_LOG=1 the lines each cycle logged.
#include "character/PackLayer.h"
#include "character/PackRightLayer.h"
#include "competition/ArenaLayer.h"
#include "competition/RankPersonLayer.h"
#include "engine/base/RefCounted.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "records/FriendObject.h"
#include "social/FriendsListLayer.h"
#include "social/GangMemberLayer.h"
#include "tests/character/BagFixture.h"
#include "tests/competition/ArenaFixture.h"
#include "tests/competition/CardFixture.h"
#include "tests/social/ChatFixture.h"
#include "tests/social/GuildFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/SliderTableViewNode.h"

#include "friend.pb.h"
#include "rank.pb.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ten cycles, or SCREENS_CYCLES of them to see whether a growth stops.
int cycles() {
    const char* set = std::getenv("SCREENS_CYCLES");
    return set && std::atoi(set) > 0 ? std::atoi(set) : 10;
}

double heapKB() {
    return double(mallinfo2().uordblks) / 1024.0;
}

void installRasterizer() {
    auto rasterizer = std::make_unique<engine::SoftwareRasterizer>();
    rasterizer->setOptions(engine::RasterOptions{1, true});
    engine::Renderer::shared().setBackend(std::move(rasterizer));
}

// What each list gives its bench: open it (data delivered), the scroll view that holds it, close it.
// A list drawn whole without a scroll view (`scrolls()` false) times a plain frame in place of a scrolled one.
struct ListScreen {
    virtual bool scrolls() const { return true; }
    // Closes the screen as a player does: a window in the full-screen frame closes with its frame.
    virtual void close(engine::Node* screen) {
        if (SceneManager::sharedSceneManager()->getFullScreenLayer())
            SceneManager::sharedSceneManager()->closeFullScreenLayer();
        else
            screen->removeFromParent();
    }
    virtual ~ListScreen() = default;
    virtual engine::Node* open() = 0;
    virtual engine::ScrollView* scroller(engine::Node* screen) = 0;
    virtual void step() = 0;
    // Empties the test's log capture and gives the lines it held: a missing picture or text logs a
    // line at each use, and the captured lines would read as the screen's heap growth.
    virtual std::size_t takeLogLines() = 0;
};

// Empties a fixture's log capture and gives how many lines it held (printed with SCREENS_LOG set).
template <class Capture>
std::size_t drainLog(Capture& log) {
    const std::vector<std::string> lines = log.lines();
    if (std::getenv("SCREENS_LOG"))
        for (const std::string& line : lines)
            std::fprintf(stderr, "log: %s\n", line.c_str());
    log.clear();
    return lines.size();
}

// Times one list: the first opening, frames of scrolling, then ten openings and closings for the heap.
void runList(benchmark::State& state, ListScreen& list) {
    installRasterizer();
    double openMs = 0, scrollMs = 0, worstScrollMs = 0;
    int opens = 0, scrolls = 0;
    std::size_t logLines = 0;
    double heapAfterFirstClose = 0, heapAfterFifthClose = 0, heapAfterLastClose = 0;
    for (auto _ : state) {
        for (int cycle = 0; cycle < cycles(); ++cycle) {
            const auto started = Clock::now();
            engine::Node* screen = list.open();
            engine::Renderer::shared().drawFrame();
            openMs += msSince(started);
            ++opens;
            if (!screen) {
                state.SkipWithError("the screen did not open");
                return;
            }
            engine::Retained<engine::Node> keep(screen);
            engine::ScrollView* view = list.scroller(screen);
            if (view || !list.scrolls()) {
                for (int frame = 0; frame < 30; ++frame) {
                    const float step = frame < 15 ? 9.f : -9.f;
                    const auto scrolled = Clock::now();
                    if (view)
                        view->setContentOffset(
                            engine::Point(view->contentOffset().x, view->contentOffset().y + step));
                    list.step();
                    engine::Renderer::shared().drawFrame();
                    const double ms = msSince(scrolled);
                    scrollMs += ms;
                    worstScrollMs = std::max(worstScrollMs, ms);
                    ++scrolls;
                }
            } else if (cycle == 0) {
                state.SkipWithError("no scroll view");
                return;
            }
            list.close(screen);
            keep.reset();
            list.step();
            list.step();
            engine::ReleasePool::shared().drain();
            logLines += list.takeLogLines();
            if (cycle == 0)
                heapAfterFirstClose = heapKB();
            if (cycle == 4)
                heapAfterFifthClose = heapKB();
            heapAfterLastClose = heapKB();
            if (std::getenv("SCREENS_HEAP_TRACE"))
                std::fprintf(stderr, "close %d heap %.1f KB\n", cycle + 1, heapAfterLastClose);
        }
    }
    // Pictures drawn into canvases stay cached a number of frames after their last use; once those
    // frames have passed with the screen closed, what remains above the first close is kept for good.
    const double cachedPictures = double(engine::PictureCache::shared().size());
    for (uint64_t frame = 0; frame <= engine::PictureCache::kKeepFrames; ++frame) {
        list.step();
        engine::Renderer::shared().drawFrame();
    }
    const double heapAfterExpiry = heapKB();
    engine::Renderer::shared().resetForTests();
    state.counters["cached_pictures_after_last_close"] = cachedPictures;
    state.counters["heap_growth_after_picture_expiry_KB"] = heapAfterExpiry - heapAfterFirstClose;
    state.counters["open_ms"] = opens ? openMs / opens : 0.0;
    state.counters["scroll_frame_ms"] = scrolls ? scrollMs / scrolls : 0.0;
    state.counters["worst_scroll_frame_ms"] = worstScrollMs;
    state.counters["log_lines_per_cycle"] = double(logLines) / std::max(1, cycles());
    state.counters["goal_open_ms"] = 30;
    state.counters["goal_scroll_frame_ms"] = 4;
    state.counters["heap_after_first_close_KB"] = heapAfterFirstClose;
    state.counters["heap_growth_closes_1_to_10_KB"] = heapAfterLastClose - heapAfterFirstClose;
    // A cache fills and stops; a leak grows as much in the second half as in the first.
    state.counters["heap_growth_closes_5_to_10_KB"] = heapAfterLastClose - heapAfterFifthClose;
}

// The bag with 1,000 grids, every one full.
class BagList : public bagtest::BagTest, public ListScreen {
public:
    BagList() {
        std::vector<game::MGoodObj> goodsList;
        const int kinds[] = {bagtest::kPotion, bagtest::kOre, bagtest::kPill, bagtest::kBook, bagtest::kSword,
                             bagtest::kRing};
        for (int i = 0; i < 1000; ++i)
            goodsList.push_back(bagtest::goods(i, kinds[i % 6], 500000 + i, 1 + i % 20));
        setBag(1000, 1000, goodsList);
        // The quality borders and the count digits every full grid draws, as the game's package has them.
        for (int colour = 1; colour <= 12; ++colour)
            frame("bag_border" + std::to_string(colour) + ".png", 90, 90);
        picture("fonts/number.png", 12 * 20, 26);
        picture("ui/com/icon_fanye_n.png", 20, 20);
        picture("ui/com/icon_fanye_s.png", 20, 20);
    }
    void TestBody() override {}
    engine::Node* open() override { return openBag(); }
    engine::ScrollView* scroller(engine::Node* screen) override {
        return testsupport::firstNodeOfType<engine::ScrollView>(screen);
    }
    void step() override { driver.step(); }
    std::size_t takeLogLines() override { return drainLog(log); }
};

void BM_Bag1000Grids(benchmark::State& state) {
    BagList list;
    runList(state, list);
}
BENCHMARK(BM_Bag1000Grids)->Iterations(1)->Unit(benchmark::kMillisecond);

// The guild's member list of 200.
class GuildMemberList : public guildtest::GuildMemberPagesTest, public ListScreen {
public:
    void TestBody() override {}
    engine::Node* open() override {
        GangMemberLayer* page = openTab<GangMemberLayer>();
        if (!page)
            return nullptr;
        game::GFamily::Msg_120_19_ message;
        for (int i = 0; i < 200; ++i)
            *message.add_memberlist() = member(100 + i, "成员" + std::to_string(i), i == 0 ? 1 : 4, i % 3 ? 1 : 0);
        reply(120, 19, message);
        return page;
    }
    engine::ScrollView* scroller(engine::Node* screen) override {
        auto* page = dynamic_cast<GangMemberLayer*>(screen);
        return page && page->table() ? page->table()->getTableView() : nullptr;
    }
    void step() override { driver.step(); }
    std::size_t takeLogLines() override { return drainLog(log); }
};

void BM_GuildMembers200(benchmark::State& state) {
    GuildMemberList list;
    runList(state, list);
}
BENCHMARK(BM_GuildMembers200)->Iterations(1)->Unit(benchmark::kMillisecond);

// The friend list of 200, two to a row, online ones first.
class FriendList : public testsupport::ScreenTest, public ListScreen {
public:
    FriendList() {
        texts({{"FriList_1", "还没有好友"}});
        frames({"com_bottom_bg.png", "tableview_cell_bg_n.png", "tableview_cell_bg_s.png", "com_lost.png",
                "mui_zhan_bg.png", "com_friendsFight_n.png", "com_friendsFight_s.png"});
        // The online mark, the heads of the three jobs and the level digits each row draws.
        picture("ui/func/friends/friend_icon1.png", 30, 30);
        for (const char* head : {"ui/func/friends/friend_head_1_1.png", "ui/func/friends/friend_head_2_1.png",
                                 "ui/func/friends/friend_head_3_1.png"})
            picture(head, 96, 96);
        picture("fonts/zl_num_small.png", 200, 26);
        for (int i = 0; i < 200; ++i) {
            game::MFriendData data;
            data.set_rid(9000 + i);
            data.set_name("好友" + std::to_string(i));
            data.set_job(1 + i % 3);
            data.set_sex(1);
            data.set_online(i % 4 ? 1 : 0);
            screenkit::store()->friendsList->addObject(new FriendObject(data));
        }
    }
    void TestBody() override {}
    engine::Node* open() override { return openTab<FriendsListLayer>(); }
    engine::ScrollView* scroller(engine::Node* screen) override {
        auto* page = dynamic_cast<FriendsListLayer*>(screen);
        return page && page->table() ? page->table()->getTableView() : nullptr;
    }
    void step() override { driver.step(); }
    std::size_t takeLogLines() override { return drainLog(log); }
};

void BM_Friends200(benchmark::State& state) {
    FriendList list;
    runList(state, list);
}
BENCHMARK(BM_Friends200)->Iterations(1)->Unit(benchmark::kMillisecond);

// The chat window on its all tab with the most lines each channel keeps: every channel's list full
// before the window opens, the all list holding the most of them.
class ChatList : public chattest::ChatTest, public ListScreen {
public:
    ChatList() {
        setCapacity(GlobalDataObject::kMostChatLines);
        connect();
        screenkit::role()->gangId = 5;
        for (int type = 1; type <= 4; ++type)
            for (int i = 0; i < GlobalDataObject::kMostChatLines; ++i)
                say(type, 2000 + i, "侠客" + std::to_string(i),
                    "第" + std::to_string(i) + "句话，说得长一些好占满一行的宽度");
    }
    void TestBody() override {}
    engine::Node* open() override { return openChat(0); }
    engine::ScrollView* scroller(engine::Node* screen) override {
        auto* chat = dynamic_cast<ChatMainLayer*>(screen);
        return chat && chat->scrollView() ? chat->scrollView()->getScrollView() : nullptr;
    }
    void step() override { driver.step(); }
    std::size_t takeLogLines() override { return drainLog(log); }
};

void BM_ChatMostLines(benchmark::State& state) {
    ChatList list;
    runList(state, list);
}
BENCHMARK(BM_ChatMostLines)->Iterations(1)->Unit(benchmark::kMillisecond);

// The player ranking answered with 100 rows (the twenty pages of five a player can reach).
class RankingList : public cardtest::CardTest, public ListScreen {
public:
    RankingList() {
        frames({"mui_job_2.png", "big_role_2_1.png", "pet_info_model_30.png"});
        connect();
    }
    void TestBody() override {}
    engine::Node* open() override {
        RankPersonLayer* page = RankPersonLayer::create(1);
        scene()->addChild(page, 3);
        driver.step();
        game::GRank::Msg_180_1_ message;
        message.set_nextupdatetime(0);
        for (int i = 0; i < 100; ++i) {
            game::MRoleObj* entry = message.add_ranklist();
            *entry = role(100 + i, "玩家" + std::to_string(i));
            entry->set_level(90 - i);
        }
        reply(180, 1, message);
        return page;
    }
    engine::ScrollView* scroller(engine::Node* screen) override {
        auto* page = dynamic_cast<RankPersonLayer*>(screen);
        return page ? page->table() : nullptr;
    }
    void step() override { driver.step(); }
    std::size_t takeLogLines() override { return drainLog(log); }
};

void BM_Ranking100(benchmark::State& state) {
    RankingList list;
    runList(state, list);
}
BENCHMARK(BM_Ranking100)->Iterations(1)->Unit(benchmark::kMillisecond);

// The arena answered with 50 fight records. The arena draws its records in its bottom panel with no
// scroll view, so its frame is a plain one.
class ArenaRecordList : public arenatest::ArenaFixture, public ListScreen {
public:
    ArenaRecordList() { connect(); }
    void TestBody() override {}
    bool scrolls() const override { return false; }
    engine::Node* open() override {
        ArenaLayer* arena = testsupport::ScreenTest::open<ArenaLayer>();
        if (!arena)
            return nullptr;
        game::GCompete::Msg_190_0_ answer;
        for (int i = 0; i < 5; ++i)
            *answer.add_challengelist() = opponent(100 + i, 1 + i);
        for (int i = 0; i < 50; ++i)
            *answer.add_recordlist() = record("对手" + std::to_string(i), 1 + i % 2, i % 3 ? 1 : 0, 20 + i);
        answer.mutable_firstrecord()->set_challengename("榜首");
        answer.mutable_firstrecord()->set_targetname("旧主");
        reply(190, 0, answer);
        return arena;
    }
    engine::ScrollView* scroller(engine::Node*) override { return nullptr; }
    void step() override { driver.step(); }
    std::size_t takeLogLines() override { return drainLog(log); }
};

void BM_ArenaRecords50(benchmark::State& state) {
    ArenaRecordList list;
    runList(state, list);
}
BENCHMARK(BM_ArenaRecords50)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
