// The rankings window and its pages on the scene: cached rankings drawn or asked for by their
// next-update time, replies through the dispatch tick, paging through the buttons' touch path, the
// own place, the tabs of a ranking family, and the panels of the looked-up player, pet and mount.

#include "records/RecordLists.h"
#include "competition/NewRankPersonLayer.h"
#include "competition/RankGangLayer.h"
#include "competition/RankKunLunLayer.h"
#include "competition/RankPersonLayer.h"
#include "competition/RankPersonTipLayer.h"
#include "competition/RankPetHorseLayer.h"
#include "competition/RankPetLayer.h"
#include "competition/RankRowObjects.h"
#include "engine/image/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/ToggleMenuItem.h"
#include "tests/competition/CardFixture.h"
#include "tests/support/NodeQueries.h"
#include "ui/BaseTipLayer.h"
#include "data/WindowRegistry.h"
#include "ui/XNameLabel.h"

#include "equip.pb.h"
#include "family.pb.h"
#include "horse.pb.h"
#include "pet.pb.h"
#include "rank.pb.h"
#include "role.pb.h"

#include <string>

namespace {

using cardtest::CardTest;
using cardtest::designRow;

// A fixed server time, so that next-update times can be placed just before, at or after it.
constexpr std::int64_t kClock = 1790000000000;

// The pages keep their rankings and next-update times in this one shared object, so a test can
// prepare a cache here before opening a page.
GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

class RankingsTest : public CardTest {
protected:
    // The clock is set before a page exists, because a page compares it with the stored
    // next-update time when it opens.
    RankingsTest() {
        store()->serverTime = kClock;
        frames({"mui_job_2.png", "big_role_2_1.png", "pet_info_model_30.png"});
    }

    // Runs one tick after adding the page, so what the page sends on opening can be counted when
    // this returns. It hands the same pointer back with its own type, which lets creation and
    // showing fit on one line.
    template <class Page> Page* show(Page* page) {
        scene()->addChild(page, 3);
        driver.step();
        return page;
    }
    // A player ranking of n roles with ids 100 + i, named "玩家<i>".
    static game::GRank::Msg_180_1_ players(int n, std::int64_t nextUpdate = kClock + 60000) {
        game::GRank::Msg_180_1_ message;
        message.set_nextupdatetime(nextUpdate);
        for (int i = 0; i < n; ++i) {
            game::MRoleObj* entry = message.add_ranklist();
            *entry = role(100 + i, "玩家" + std::to_string(i));
            // Levels fall from 90 as the index rises, so the list arrives in ranking order.
            entry->set_level(90 - i);
        }
        return message;
    }
    // Fills the list of a kind as an earlier reply would have left it. Kind 1 uses updatePerLTime,
    // kind 2 updatePerATime and any other updatePerMTime. The time inside the built message is not
    // used; nextUpdate is what counts.
    static void cachePlayers(int kind, int n, std::int64_t nextUpdate) {
        recordlists::refill<RoleObject>(store()->operateRankPer(kind), players(n).ranklist());
        (kind == 1 ? store()->updatePerLTime : kind == 2 ? store()->updatePerATime : store()->updatePerMTime) =
            nextUpdate;
    }
    // Answers the last look-up of a role, which closes its loading box.
    void answerLookUp() {
        // Takes the id from the most recent 20/6, so at least one look-up must have been sent
        // before this is called.
        game::GRole::Msg_20_6_ message;
        *message.mutable_target() = role(sentRids<game::GRole::Msg_20_6>(20, 6).back(), "查看");
        reply(20, 6, message);
    }
    // Finds the page counter by its slash, since the paging bar holds other labels too. Returns an
    // empty string if there is none.
    static std::string counter(engine::Node* page) {
        engine::Node* bar = page->childByTag(rankpages::kPagingTag);
        for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(bar))
            if (label->string().find('/') != std::string::npos)
                return label->string();
        return "";
    }
    static engine::MenuItem* pagingButton(engine::Node* page, int tag) {
        return dynamic_cast<engine::MenuItem*>(testsupport::nodeWithTag(page->childByTag(rankpages::kPagingTag), tag));
    }
    // Walks the rows from top to bottom and skips those without a cell. The text sits inside each
    // name label, hence the inner search.
    static std::vector<std::string> names(RankPageBase* page) {
        std::vector<std::string> shown;
        for (int r = 0; r < page->pageRowCount(); ++r)
            if (engine::TableCell* cell = page->table()->cellAtIndex(static_cast<unsigned>(r)))
                for (auto* label : testsupport::nodesOfType<XNameLabel>(cell))
                    for (auto* text : testsupport::nodesOfType<engine::SystemFontLabel>(label))
                        shown.push_back(text->string());
        return shown;
    }
    // Compares the end of the texture key, so the folder in front of it does not matter. A locked
    // slot ending in box_bg_lock.png is not counted as box_bg.png. A sprite without a frame or
    // texture gets an empty key and is not counted.
    static int picturesOf(engine::Node* root, const std::string& file) {
        int count = 0;
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(root)) {
            engine::SpriteFrame* frame = sprite->shownFrame();
            const std::string key = frame && frame->texture() ? frame->texture()->key() : "";
            if (key.size() >= file.size() && key.compare(key.size() - file.size(), file.size(), file) == 0)
                ++count;
        }
        return count;
    }
};

TEST_F(RankingsTest, ACachedRankingIsAskedForOnlyOnceItsTimeHasPassed) {
    connect();
    struct Case {
        std::int64_t nextUpdate;
        bool requested;
    };
    // The border is the clock itself: a time equal to it still counts as fresh, and one less makes
    // the page ask. A stored 0 lies in the past and asks as well, even with rows in the cache.
    const Case cases[] = {{0, true}, {kClock - 1, true}, {kClock, false}, {kClock + 1, false}};
    // Requests pile up on one connection over the rounds, so each round is measured against the
    // totals of the one before.
    std::size_t lists = 0, lookUps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextUpdate);
        cachePlayers(2, 7, c.nextUpdate);
        RankPersonLayer* page = show(RankPersonLayer::create(2));
        const std::size_t listsNow = sent(180, 1).size(), lookUpsNow = sent(20, 6).size();
        EXPECT_EQ(c.requested ? lists + 1 : lists, listsNow);
        if (c.requested) {
            EXPECT_EQ(lookUps, lookUpsNow);
            // The old rows are not shown while the new list is on its way.
            EXPECT_EQ(0, page->pageRowCount());
        } else {
            // Drawn from the cache, and its first row looked up again.
            EXPECT_EQ(lookUps + 1, lookUpsNow);
            EXPECT_EQ(100, sentRids<game::GRole::Msg_20_6>(20, 6).back());
            // Seven players at five to a page fill the first page and leave two for the second.
            EXPECT_EQ(5, page->pageRowCount());
            EXPECT_EQ("1/2", counter(page));
        }
        lists = listsNow;
        lookUps = lookUpsNow;
        page->removeFromParent(true);
    }
    // The kind given to create must travel in the request; otherwise the server would answer with
    // another ranking.
    game::GRank::Msg_180_1 request;
    ASSERT_TRUE(request.ParseFromString(sent(180, 1).front().body));
    EXPECT_EQ(2, request.type());
}

TEST_F(RankingsTest, AListReplyIsCachedDrawnAndPagedUpToTheTwentiethPage) {
    connect();
    RankPersonLayer* page = show(RankPersonLayer::create(1));
    ASSERT_EQ(1u, sent(180, 1).size());
    // 103 players need 21 pages of five, one more than the buttons may reach, so the limit shows
    // apart from the end of the list.
    reply(180, 1, players(103, kClock + 5000));
    EXPECT_EQ(kClock + 5000, store()->updatePerLTime);
    EXPECT_EQ(103, store()->rankPerLArray->count());
    EXPECT_EQ((std::vector<long long>{100}), sentRids<game::GRole::Msg_20_6>(20, 6));
    EXPECT_EQ("1/21", counter(page));
    EXPECT_EQ((std::vector<std::string>{"玩家0", "玩家1", "玩家2", "玩家3", "玩家4"}), names(page));
    EXPECT_FALSE(pagingButton(page, rankpages::kPreviousTag)->isEnabled());

    // Nineteen taps lead from index 0 to index 19, the twentieth page. The look-up is answered
    // before each tap, because its loading box would otherwise be in the way.
    for (int i = 0; i < 19; ++i) {
        answerLookUp();
        engine::MenuItem* next = pagingButton(page, rankpages::kNextTag);
        ASSERT_TRUE(next->isEnabled());
        tap(next);
    }
    EXPECT_EQ(19, page->pageIndex());
    EXPECT_EQ("20/21", counter(page));
    // The counter still promises page 21, but next is disabled here by the page limit and not for
    // lack of rows.
    EXPECT_FALSE(pagingButton(page, rankpages::kNextTag)->isEnabled());
    EXPECT_EQ((std::vector<std::string>{"玩家95", "玩家96", "玩家97", "玩家98", "玩家99"}), names(page));
    // Each page change looked its first row up.
    EXPECT_EQ(195, sentRids<game::GRole::Msg_20_6>(20, 6).back());

    // Going back from the last allowed page still works and stops at index 18.
    answerLookUp();
    tap(pagingButton(page, rankpages::kPreviousTag));
    EXPECT_EQ(18, page->pageIndex());

    // Two bytes with the continuation bit set and nothing after them are an unfinished varint, so
    // parsing fails. The cached 103 rows must survive it.
    replyBytes(180, 1, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GRank::Msg_180_1_ error"));
    EXPECT_EQ(103, store()->rankPerLArray->count());
}

TEST_F(RankingsTest, ShortAndEmptyListsAndTheOwnPlace) {
    connect();
    // Fewer than five rows: one page, next disabled; the own role found by its id.
    game::GRank::Msg_180_1_ few = players(3);
    // The own role is put at index 2, and places count from one, so the label reads 3.
    few.mutable_ranklist(2)->set_id(kOwnId);
    RankPersonLayer* page = show(RankPersonLayer::create(3));
    reply(180, 1, few);
    EXPECT_EQ("1/1", counter(page));
    EXPECT_FALSE(pagingButton(page, rankpages::kNextTag)->isEnabled());
    EXPECT_EQ("3", page->ownRankLabel()->string());

    // An empty ranking: the counter reads 1/0, no rows, the not-ranked text, no look-up.
    const std::size_t lookUps = sent(20, 6).size();
    // The same page gets a second, empty list, so the rows and the place from the first reply have
    // to be cleared as well.
    reply(180, 1, players(0));
    EXPECT_EQ("1/0", counter(page));
    EXPECT_EQ(0, page->pageRowCount());
    EXPECT_EQ("未上榜", page->ownRankLabel()->string());
    // With no rows there is nothing to choose, so the table stops taking touches.
    EXPECT_FALSE(page->table()->receivesTouches());
    EXPECT_EQ(lookUps, sent(20, 6).size());

    // Guilds and kunlun: an empty list shows 1/1.
    RankGangLayer* guilds = show(RankGangLayer::create());
    game::GFamily::Msg_120_37 asked;
    ASSERT_TRUE(asked.ParseFromString(sent(120, 37).back().body));
    // Guild pages are numbered from 1 in the request, unlike pageIndex, which starts at 0.
    EXPECT_EQ(1, asked.page());
    EXPECT_EQ(5, asked.pagesize());
    reply(120, 37, game::GFamily::Msg_120_37_());
    EXPECT_EQ("1/1", counter(guilds));
    EXPECT_EQ("未上榜", guilds->ownRankLabel()->string());
    RankKunLunLayer* kunlun = show(RankKunLunLayer::create());
    EXPECT_EQ(1u, sent(180, 5).size());
    reply(180, 5, game::GRank::Msg_180_5_());
    EXPECT_EQ("1/1", counter(kunlun));
}

TEST_F(RankingsTest, GuildPagesAreAskedForAndKunlunListsOfUnequalLengthsAreRefused) {
    connect();
    RankGangLayer* guilds = show(RankGangLayer::create());
    game::GFamily::Msg_120_37_ first;
    // Guilds arrive one page at a time, so the counter takes its total from the message: 1/3,
    // although just five guilds are known. The own place also comes ready from the server.
    first.set_totalpage(3);
    first.set_rank(2);
    for (int i = 0; i < 5; ++i) {
        game::MFamilyObj* gang = first.add_familylist();
        gang->set_name("帮" + std::to_string(i));
        gang->set_rank(i + 1);
    }
    reply(120, 37, first);
    EXPECT_EQ("1/3", counter(guilds));
    EXPECT_EQ("2", guilds->ownRankLabel()->string());
    EXPECT_NE(nullptr, byText("帮3", guilds));
    // The next guild page is not in memory, so the button has to send a request for page 2.
    tap(pagingButton(guilds, rankpages::kNextTag));
    game::GFamily::Msg_120_37 asked;
    ASSERT_TRUE(asked.ParseFromString(sent(120, 37).back().body));
    EXPECT_EQ(2, asked.page());

    RankKunLunLayer* kunlun = show(RankKunLunLayer::create());
    game::GRank::Msg_180_5_ table;
    table.set_nextupdatetime(kClock + 1000);
    for (int i = 0; i < 7; ++i) {
        // The last of seven rows gets the own id, which makes the own place 7. The five lists
        // belong together by index and must stay equally long.
        table.add_roleid(i == 6 ? kOwnId : 300 + i);
        table.add_rolename("侠客" + std::to_string(i));
        table.add_point(700 - i);
        table.add_killmonkey(i);
        table.add_killplayer(i);
    }
    reply(180, 5, table);
    EXPECT_EQ("1/2", counter(kunlun));
    EXPECT_EQ("7", kunlun->ownRankLabel()->string());
    // An eighth id without a name, points or kills makes the lists unequal. The whole reply is
    // refused, and the seven stored rows stay.
    table.add_roleid(999);
    reply(180, 5, table);
    EXPECT_EQ(7, store()->rankKunLunArray->count());
    // Reopened while fresh, it draws from the cache and asks nothing.
    kunlun->removeFromParent(true);
    // Counted after the page has gone, so that a request from the reopened one would stand out.
    const std::size_t asks = sent(180, 5).size();
    kunlun = show(RankKunLunLayer::create());
    EXPECT_EQ(asks, sent(180, 5).size());
    EXPECT_EQ("1/2", counter(kunlun));
}

TEST_F(RankingsTest, ChoosingTheChosenTabAgainKeepsThePage) {
    connect();
    NewRankPersonLayer* family = show(NewRankPersonLayer::create(1));
    ASSERT_EQ(3, family->tabCount());
    // An empty list settles the page without starting a look-up, which leaves the tabs free to
    // tap.
    reply(180, 1, players(0));
    engine::Node* first = family->page();
    ASSERT_NE(nullptr, dynamic_cast<RankPersonLayer*>(first));
    tap(family->tab(0));
    // The same pointer shows that the page was not rebuilt, so its position and loaded data are
    // kept. The tab must also stay marked: a toggle item flips on a tap, and here it has to be set
    // back to 1.
    EXPECT_EQ(first, family->page());
    EXPECT_EQ(1u, family->tab(0)->selectedIndex());

    tap(family->tab(2));
    reply(180, 1, players(0));
    auto* wealth = dynamic_cast<RankPersonLayer*>(family->page());
    ASSERT_NE(nullptr, wealth);
    // Tab index 2 opens kind 3: kinds count from one, tabs from zero.
    EXPECT_EQ(3, wealth->kind());
    EXPECT_EQ(0u, family->tab(0)->selectedIndex());
    EXPECT_EQ(1u, family->tab(2)->selectedIndex());

    EXPECT_EQ(2, show(NewRankPersonLayer::create(2))->tabCount());
    NewRankPersonLayer* mounts = show(NewRankPersonLayer::create(3));
    EXPECT_EQ(2, mounts->tabCount());
    // The mount family opens on a page of another class than the player rankings.
    EXPECT_NE(nullptr, dynamic_cast<RankPetHorseLayer*>(mounts->page()));
}

TEST_F(RankingsTest, ThePlayerPanelNeverLooksTheOwnEquipmentUp) {
    connect();
    game::GRank::Msg_180_1_ list = players(6);
    // The own id goes in the first row, since that row is looked up without a tap.
    list.mutable_ranklist(0)->set_id(kOwnId);
    RankPersonLayer* page = show(RankPersonLayer::create(2));
    reply(180, 1, list);
    game::GRole::Msg_20_6_ own;
    *own.mutable_target() = role(kOwnId, "玩家0", {90005});
    reply(20, 6, own);
    ASSERT_NE(nullptr, page->childByTag(RankPersonLayer::kPanelTag));
    tap(buttonWithText("属性", page));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<RankPersonTipLayer>(page));
    // The own equipment is already at hand, so opening the panel and its attribute tip must not
    // send 40/14.
    EXPECT_TRUE(sent(40, 14).empty());
    testsupport::firstNodeOfType<BaseTipLayer>(page)->removeFromParent(true);

    // Another row: the tapped row is looked up, and its equipment once.
    page->tableCellTouched(page->table(), page->table()->cellAtIndex(1));
    EXPECT_EQ(101, sentRids<game::GRole::Msg_20_6>(20, 6).back());
    // A late reply for the row chosen before is not drawn over the new one.
    reply(20, 6, own);
    // Until the reply for 101 arrives, the looked-up role remains the earlier one; a reply is
    // taken only if it matches the row now chosen.
    EXPECT_EQ(kOwnId, page->lookedUpRole()->rid);
    game::GRole::Msg_20_6_ other;
    *other.mutable_target() = role(101, "玩家1", {90005});
    // The couple button depends on the role having a ring id, so one is set for this player.
    other.mutable_target()->set_ringid(46442);
    reply(20, 6, other);
    EXPECT_EQ(101, page->lookedUpRole()->rid);
    EXPECT_NE(nullptr, byTag(RankPersonLayer::kCoupleButtonTag, page));
    // The second call comes while the first is still unanswered and must not send the request
    // again.
    page->lookEquipClick();
    page->lookEquipClick();
    EXPECT_EQ((std::vector<long long>{101}), sentRids<game::GEquip::Msg_40_14>(40, 14));
}

TEST_F(RankingsTest, APetPanelFillsItsSkillsAndAMountWithoutModelRowShowsNoName) {
    connect();
    for (int skill = 1; skill <= 5; ++skill)
        designRow("Skill技能表", {{"a", std::to_string(800 + skill)}, {"c", "技" + std::to_string(skill)}});
    RankPetLayer* pets = show(RankPetLayer::create(1));
    // Two owner names but just one id, pet name and level: the number of names decides the number
    // of rows, and the second row has to do without the rest.
    game::GRank::Msg_180_2_ list;
    list.add_rolenamelist("主人甲");
    list.add_rolenamelist("主人乙");
    list.add_roleidlist(401);
    list.add_petnamelist("小白");
    list.add_levellist(30);
    reply(180, 2, list);
    // Parallel lists shorter than the names read 0 or empty.
    auto* second = recordlists::at<RankPetObject>(store()->rankPetLArray, 1);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0, second->roleId);
    EXPECT_EQ("", second->petName);
    EXPECT_EQ(0, second->level);
    // The first row's owner is looked up; the second, whose id reads 0, is not asked for.
    EXPECT_EQ((std::vector<long long>{401}), sentRids<game::GPet::Msg_110_10>(110, 10));

    game::GPet::Msg_110_10_ pet;
    pet.mutable_pet()->set_name("小白");
    pet.mutable_pet()->set_model(30);
    for (int skill = 1; skill <= 5; ++skill)
        pet.mutable_pet()->add_skilldatalist()->set_skillid(800 + skill);
    reply(110, 10, pet);
    engine::Node* panel = pets->childByTag(RankPetLayer::kPanelTag);
    ASSERT_NE(nullptr, panel);
    // Five skills fill five open slots, and three locked ones follow, eight in all.
    EXPECT_EQ(3, picturesOf(panel, "ui/pack/box_bg_lock.png"));
    EXPECT_EQ(5, picturesOf(panel, "ui/pack/box_bg.png"));
    for (int skill = 1; skill <= 5; ++skill)
        EXPECT_NE(nullptr, byText("技" + std::to_string(skill), panel));

    designRow("horseXingXiang", {{"a", "7"}, {"i", "70"}, {"k", "赤兔"}});
    RankPetHorseLayer* mounts = show(RankPetHorseLayer::create(2));
    game::GRank::Msg_180_3_ horses;
    horses.add_rolenamelist("骑手");
    horses.add_roleidlist(501);
    horses.add_modellist(9);
    horses.add_horsestrengthlist(880);
    reply(180, 3, horses);
    EXPECT_EQ((std::vector<std::string>{"无名坐骑(骑手)"}), names(mounts));
    game::GHorse::Msg_150_5_ horse;
    horse.mutable_horse()->set_star(4);
    reply(150, 5, horse);
    panel = mounts->childByTag(RankPetHorseLayer::kPanelTag);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(nullptr, byText("无名坐骑", panel));
    EXPECT_EQ(nullptr, byText("赤兔", panel));
    // The star count comes from the reply. No level was set there, and the panel shows Lv1.
    EXPECT_NE(nullptr, byText("4", panel));
    EXPECT_NE(nullptr, byText("Lv1", panel));
}

} // namespace
