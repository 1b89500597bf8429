// The big lists of the screens, built with the screen test fixture's pieces (windows registered as at start-up,
// replies through the queue and dispatch tick, design tables through the real loader) and drawn by the software
// rasteriser on one thread at 1280 x 960: for each list, opening (the window opened the game's way, its data
// delivered and the first frame drawn), one frame of scrolling (the list moved, a frame stepped and drawn), and the
// heap after ten openings and closings against the heap after the first close (a growth is a leak). Goals: 30 ms
// to open, 4 ms a frame of scrolling.
#include "character/PackLayer.h"
#include "character/PackRightLayer.h"
#include "engine/base/RefCounted.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "records/FriendObject.h"
#include "social/FriendsListLayer.h"
#include "social/GangMemberLayer.h"
#include "tests/character/BagFixture.h"
#include "tests/social/GuildFixture.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

#include "friend.pb.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
struct ListScreen {
    virtual ~ListScreen() = default;
    virtual engine::Node* open() = 0;
    virtual engine::ScrollView* scroller(engine::Node* screen) = 0;
    virtual void step() = 0;
};

// Times one list: the first opening, frames of scrolling, then ten openings and closings for the heap.
void runList(benchmark::State& state, ListScreen& list) {
    installRasterizer();
    double openMs = 0, scrollMs = 0, worstScrollMs = 0;
    int opens = 0, scrolls = 0;
    double heapAfterFirstClose = 0, heapAfterFifthClose = 0, heapAfterLastClose = 0;
    for (auto _ : state) {
        for (int cycle = 0; cycle < 10; ++cycle) {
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
            if (engine::ScrollView* view = list.scroller(screen)) {
                for (int frame = 0; frame < 30; ++frame) {
                    const engine::Point offset = view->contentOffset();
                    const float step = frame < 15 ? 9.f : -9.f;
                    const auto scrolled = Clock::now();
                    view->setContentOffset(engine::Point(offset.x, offset.y + step));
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
            screen->removeFromParent();
            keep.reset();
            list.step();
            list.step();
            engine::ReleasePool::shared().drain();
            if (cycle == 0)
                heapAfterFirstClose = heapKB();
            if (cycle == 4)
                heapAfterFifthClose = heapKB();
            heapAfterLastClose = heapKB();
        }
    }
    engine::Renderer::shared().resetForTests();
    state.counters["open_ms"] = opens ? openMs / opens : 0.0;
    state.counters["scroll_frame_ms"] = scrolls ? scrollMs / scrolls : 0.0;
    state.counters["worst_scroll_frame_ms"] = worstScrollMs;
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
    }
    void TestBody() override {}
    engine::Node* open() override { return openBag(); }
    engine::ScrollView* scroller(engine::Node* screen) override {
        return testsupport::firstNodeOfType<engine::ScrollView>(screen);
    }
    void step() override { driver.step(); }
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
};

void BM_Friends200(benchmark::State& state) {
    FriendList list;
    runList(state, list);
}
BENCHMARK(BM_Friends200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
