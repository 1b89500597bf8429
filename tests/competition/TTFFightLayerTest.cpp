/*
 * Drives the tower floor scene against a scripted server: opening it per team kind, challenging
 * the guardian, seizing a seat, sweeping floors, reviving, join requests and leaving. A test puts
 * the team and floor into the stores, then opens the scene directly with openTower, or through a
 * 100/15 reply with returnToTower. It taps controls or calls menuCallback, inspects what sent()
 * collected for a command pair, and feeds messages with reply or raw bytes with replyBytes. Time
 * moves through the driver, so walks, countdowns and fading tips need a wait or steps before their
 * result can be read.
 */
#include "competition/TTFFightLayer.h"
#include "character/PersonZhenXingLayer2.h"

#include "battle/FightScene.h"
#include "competition/LayerBazhuObject.h"
#include "data/DesignRows.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "records/BagObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBuffObject.h"
#include "records/RoleOneDayObject.h"
#include "records/TeamDataObject.h"
#include "scene.pb.h"
#include "team.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ScreenFixture.h"
#include "tower.pb.h"
#include "ui/FullScreenLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"
#include "world/MainRole.h"
#include "world/NPCRole.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The player's own id: the fixture's constructor stores it in role()->rid, so a team list that
// starts with it makes the player the leader.
constexpr std::int64_t kLeader = 1001;
constexpr std::int64_t kSecond = 1002;
constexpr std::int64_t kThird = 1003;

// An atlas property list of 16 x 16 frames side by side.
std::string atlasPlist(const std::vector<std::string>& frameNames) {
    // Frames are laid out from x 0 in steps of 16, so a second name would sit at {{16,0},{16,16}}.
    // Offset 0 and a source size equal to the frame size mean nothing was trimmed.
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    int x = 0;
    for (const std::string& name : frameNames) {
        xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{16,16}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{16,16}</string></dict>\n";
        x += 16;
    }
    return xml + "</dict></dict></plist>\n";
}

// Gives a test a ready player and game data, plus helpers to put a team on a floor, open the
// scene, let time pass and find dialogs. The connection is not part of it: tests that expect
// requests call connect() themselves before opening the scene.
class TTFFightLayerTest : public testsupport::ScreenTest {
protected:
    TTFFightLayerTest() {
        // Tests look up dialogs and labels by these texts, so two dialogs that a test tells apart
        // need different ones, such as 8 and 9 or 33 and 36. Entries with %d or %s are filled in:
        // TTFFightLayer_1 gives 第13层 on floor 13.
        texts({{"TTFFightLayer_1", "第%d层"},
               {"TTFFightLayer_2", "抢占"},
               {"TTFFightLayer_3", "已是霸主"},
               {"TTFFightLayer_4", "已占%d层"},
               {"TTFFightLayer_5", "确定"},
               {"TTFFightLayer_6", "取消"},
               {"TTFFightLayer_7", "全队阵亡"},
               {"TTFFightLayer_8", "免费复活"},
               {"TTFFightLayer_9", "付费复活"},
               {"TTFFightLayer_10", "复活"},
               {"TTFFightLayer_11", "离开"},
               {"TTFFightLayer_12", "已复活%d次"},
               {"TTFFightLayer_13", "复活吗"},
               {"TTFFightLayer_14", "经验%d加成%d"},
               {"TTFFightLayer_15", "经验%d"},
               {"TTFFightLayer_16", "银两%d"},
               {"TTFFightLayer_19", "%s申请入队"},
               {"TTFFightLayer_20", "同意"},
               {"TTFFightLayer_21", "拒绝"},
               {"TTFFightLayer_23", "离开队伍"},
               {"TTFFightLayer_24", "%s同意"},
               {"TTFFightLayer_25", "%s拒绝"},
               {"TTFFightLayer_26", "%s是队长"},
               {"TTFFightLayer_28", "复活成功"},
               {"TTFFightLayer_31", "离开吗"},
               {"TTFFightLayer_33", "通关"},
               {"TTFFightLayer_34", "留下"},
               {"TTFFightLayer_35", "出塔"},
               {"TTFFightLayer_36", "万安通关"}});
        frames({"com_zhandou.png", "TTF_bazhu_bg.png", "TTF_touxiang_bg.png", "TTF_btn_bazhubang_n.png",
                "TTF_btn_bazhubang_s.png", "com_btn_qingjiao_n.png", "com_btn_qingjiao_s.png",
                "com_btn_qingjiao_d.png", "funcbtn_btn_bg.png", "TTF_cengshu_bg.png", "person_head_1_1.png"},
               60, 60);
        // Guardian ids run upward from a first id per tower: 56001 for kind 1, 60001 for kind 4,
        // 56101 for kinds 2 and 6, so floor 13 of kind 1 has 56013. Sixty rows cover the highest
        // top floor; the towers of 30 floors use the first half.
        for (int first : {56001, 60001, 56101})
            for (int floor = 0; floor < 60; ++floor)
                testsupport::designRow("NPC", {{"a", std::to_string(first + floor)}, {"b", "守卫"}, {"c", "1"}});
        screenkit::role()->rid = kLeader;
        // The player has the idle pill; with value 0 the scene offers the pill dialog on floor 1.
        screenkit::store()->roleBuffObject->expDan.key = 1;
        screenkit::store()->roleBuffObject->expDan.value = 1;
        screenkit::store()->bagDataArray->addObject(new BagObject()); // one free grid
    }
    static engine::Node* panel(TTFFightLayer* tower) {
        return tower->childByTag(TTFFightLayer::kContainerTag)->childByTag(TTFFightLayer::kOverlordPanelTag);
    }
    static engine::Node* boardMenu(TTFFightLayer* tower) {
        return tower->childByTag(TTFFightLayer::kContainerTag)->childByTag(TTFFightLayer::kBoardTag);
    }

    // The held team: the members in order (the first leads), of the kind.
    static game::MTeamData teamMessage(int kind, std::vector<std::int64_t> members, int status = 0) {
        // A status of 1 marks the team as dead, and relivecount 2 is what the dead dialog shows as
        // 已复活2次.
        game::MTeamData team;
        team.set_type(kind);
        team.set_status(status);
        team.set_relivecount(2);
        for (std::int64_t rid : members) {
            game::MTeamRole* role = team.add_memberlist();
            role->set_rid(rid);
            role->set_job(1);
            role->set_sex(1);
        }
        return team;
    }
    static void holdTeam(int kind, std::vector<std::int64_t> members = {kLeader, kSecond, kThird}, int status = 0) {
        screenkit::store()->setTeamData(new TeamDataObject(teamMessage(kind, members, status)));
    }
    // Both records are set, so a test need not know which of them the team kind reads.
    static void standOn(int floor) {
        screenkit::store()->roleBattleObject->tongTianCurLayer = floor;
        screenkit::store()->roleBattleObject->wanAnCurLayer = floor;
    }
    // The scene as the return with team data opens it (100/15 through the global handler).
    TTFFightLayer* returnToTower(int kind, int floor, std::vector<std::int64_t> members = {kLeader, kSecond, kThird}) {
        // The stored floor has to be in place before the push, because the handler opens the scene
        // while the reply is processed and the scene takes its floor from the record. A scene
        // already open is replaced.
        standOn(floor);
        game::GTeam::Msg_100_15_ push;
        *push.mutable_team() = teamMessage(kind, members);
        reply(100, 15, push);
        return testsupport::firstNodeOfType<TTFFightLayer>(scene());
    }
    // Skips the server: the team goes straight into the store, and a status of 1 makes the scene
    // open with the dead dialog up.
    TTFFightLayer* openTower(int kind, int floor, std::vector<std::int64_t> members = {kLeader, kSecond, kThird},
                             int status = 0) {
        holdTeam(kind, members, status);
        standOn(floor);
        return open<TTFFightLayer>();
    }
    // Lets the walks and schedules run.
    void wait(float seconds) { driver.advance(seconds); }
    // Posts what the scene hears when a fight is over. Battle type 3 makes it read the stored
    // floor again, so standOn for the new floor comes first.
    void fightEnds(int battleType) {
        engine::NotificationCenter::shared().post(FightScene::kEndNotification,
                                                  engine::IntegerValue::create(battleType));
    }
    static void fightReport(game::GScene::Msg_70_8_& report, int type, int result) {
        report.set_battletype(type);
        report.mutable_result()->set_result(result);
    }
    engine::Node* dialog(int tag) const { return byTag(tag); }
    YesNoDialog* dialogWithText(const std::string& text) const {
        for (YesNoDialog* d : testsupport::nodesOfType<YesNoDialog>(scene()))
            if (d->message() == text)
                return d;
        return nullptr;
    }
    // Answers to join requests carry 1 for accepted and 2 for refused; a request left to run out
    // is answered with 1.
    static int sentStatus(const testserver::Request& request) {
        game::GTeam::Msg_100_21 answer;
        answer.ParseFromString(request.body);
        return answer.status();
    }
};

TEST_F(TTFFightLayerTest, TowerKindsTable) {
    struct Case {
        int kind;
        int perSection;
        int top;
        int guardianOfFloorOne;
        bool panel;
    };
    const Case cases[] = {{1, 12, 60, 56001, true}, {4, 12, 60, 60001, true}, {2, 6, 30, 56101, false},
                          {6, 6, 30, 56101, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The scene of the case before has to be gone, which takes a step after the close;
        // otherwise lookups from the running scene could still meet the old one.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        TTFFightLayer* tower = openTower(c.kind, 0);
        ASSERT_NE(nullptr, tower);
        EXPECT_EQ(1, tower->currentFloor()); // a battle record at floor 0 shows floor 1
        EXPECT_EQ(c.perSection, tower->floorsPerSection());
        EXPECT_EQ(c.top, tower->topFloor());
        ASSERT_NE(nullptr, tower->guardian());
        EXPECT_EQ(c.guardianOfFloorOne, tower->guardian()->getID());
        EXPECT_EQ(c.panel, byTag(TTFFightLayer::kContainerTag, tower)->isVisible());
        EXPECT_NE(nullptr, byText("第1层", tower));
        EXPECT_EQ(TTFFightLayer::kFrameKind,
                  dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer())->layoutType());
    }
    // A kind without a tower (floors per section would be 0) does not open.
    holdTeam(5);
    EXPECT_EQ(nullptr, TTFFightLayer::createWithTeam(screenkit::store()->teamdata));
    EXPECT_TRUE(log.contains("TTFFightLayer: team kind 5 has no tower"));
}

TEST_F(TTFFightLayerTest, FloorsSectionsAndTheTopFloor) {
    connect();
    // The section index is (floor - 1) / floors per section: (13 - 1) / 12 = 1, while floor 12
    // still belongs to section 0. The index also picks guardianPoint and standPoint.
    TTFFightLayer* tower = returnToTower(1, 13);
    ASSERT_NE(nullptr, tower);
    EXPECT_EQ(1, tower->sectionIndex());
    EXPECT_EQ(tower->guardianPoint(1), tower->guardian()->position());
    EXPECT_NE(nullptr, byText("第13层", tower));
    // The figures stand on the section's points.
    EXPECT_EQ(tower->standPoint(1), tower->figure(0)->position());
    EXPECT_EQ(tower->standPoint(1) + TTFFightLayer::memberOffset(2), tower->figure(2)->position());

    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    // 61 means floor 60 was beaten: the scene stays on 60, has no guardian left to fight and shows
    // the finished-tower dialog.
    tower = returnToTower(1, 61);
    ASSERT_NE(nullptr, tower);
    EXPECT_NE(nullptr, byText("第60层", tower));
    EXPECT_NE(nullptr, dialogWithText("通关"));
    EXPECT_EQ(nullptr, tower->guardian());

    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    tower = returnToTower(2, 7);
    ASSERT_NE(nullptr, tower);
    EXPECT_EQ(1, tower->sectionIndex());
    tower = returnToTower(2, 31);
    ASSERT_NE(nullptr, tower);
    // The shown floor is held at the top of 30, giving (30 - 1) / 6 = 4; 31 taken as it is would
    // give section 5.
    EXPECT_EQ(4, tower->sectionIndex());
    EXPECT_NE(nullptr, dialogWithText("万安通关"));
}

TEST_F(TTFFightLayerTest, ASectionJumpUnloadsTheSheetShownBefore) {
    // Writes a real sheet per section, property list and packed picture, so that loading and
    // unloading can be seen in the shared atlas. Section index s uses sheet number s + 1.
    for (int s = 1; s <= 3; ++s) {
        const std::string name = "ttf_bg" + std::to_string(s);
        assets.write("ui/pvr/" + name + ".plist", atlasPlist({name + ".jpg"}));
        assets.write("ui/pvr/" + name + ".pvr.gz", picturefiles::pvrGz(16, 16));
    }
    connect();
    TTFFightLayer* tower = openTower(1, 1);
    ASSERT_NE(nullptr, tower);
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    ASSERT_NE(nullptr, atlas.frameNamed("ttf_bg1.jpg"));
    // A won fight brings the team from floor 1 to floor 30: two sections up.
    standOn(30);
    // The record is moved before the notification, since the scene takes the new floor from it.
    // Floor 30 is in section (30 - 1) / 12 = 2, hence sheet 3.
    fightEnds(3);
    wait(10.f);
    EXPECT_EQ(2, tower->sectionIndex());
    EXPECT_EQ(nullptr, atlas.frameNamed("ttf_bg1.jpg"));
    // The section in between was passed over, so its sheet must not remain loaded either.
    EXPECT_EQ(nullptr, atlas.frameNamed("ttf_bg2.jpg"));
    ASSERT_NE(nullptr, atlas.frameNamed("ttf_bg3.jpg"));
    auto* background = dynamic_cast<engine::Sprite*>(byTag(TTFFightLayer::kBackgroundTag, tower));
    ASSERT_NE(nullptr, background);
    EXPECT_EQ(atlas.frameNamed("ttf_bg3.jpg"), background->shownFrame());
    EXPECT_NE(nullptr, byText("第30层", tower));
    EXPECT_TRUE(tower->menusEnabled());
    // A battle type of another screen is ignored.
    standOn(31);
    fightEnds(2);
    wait(10.f);
    EXPECT_EQ(30, tower->currentFloor());
}

TEST_F(TTFFightLayerTest, ChallengeWaitsForItsReportAndPlaysIt) {
    connect();
    TTFFightLayer* tower = openTower(1, 3);
    ASSERT_NE(nullptr, tower);
    engine::Node* icon = tower->guardian()->childByTag(TTFFightLayer::kFightIconTag);
    tap(icon);
    EXPECT_EQ(1u, sent(240, 1).size());
    // The controls go off with the request itself; without that a second tap would send another
    // one.
    EXPECT_FALSE(tower->menusEnabled());
    EXPECT_FALSE(tower->sweepButton()->isEnabled());
    // A touch while the menus are off sends nothing more.
    tap(icon);
    EXPECT_EQ(1u, sent(240, 1).size());
    // Without an answer the scene gives the controls back by itself, here checked just past 3
    // seconds, and drops the pending challenge.
    wait(3.1f);
    EXPECT_TRUE(tower->menusEnabled());
    EXPECT_FALSE(tower->challengePending());
    // The quick loading box of the unanswered request would swallow the next touch.
    SceneManager::sharedSceneManager()->hideQuickLoading();

    tap(icon);
    ASSERT_EQ(2u, sent(240, 1).size());
    game::GScene::Msg_70_8_ report;
    fightReport(report, 3, 1);
    // The report comes ahead of the answer to the challenge. It has to be kept until the answer
    // has come and the members have walked to the guardian.
    reply(70, 8, report);
    EXPECT_TRUE(tower->hasPendingFight());
    game::MTower::Msg_240_1_ answer;
    reply(240, 1, answer);
    EXPECT_TRUE(tower->hasPendingFight()); // the members walk first
    wait(2.f);
    // The walk is over and the report is used up, which leaves the third member at the fight spot
    // by the guardian of section 0.
    EXPECT_FALSE(tower->hasPendingFight());
    EXPECT_EQ(tower->guardianPoint(0) + tower->fightOffset(), tower->figure(2)->position());
}

TEST_F(TTFFightLayerTest, WhichFightReportsAreKept) {
    struct Case {
        const char* what;
        bool challenge;
        bool seize;
        int type;
        bool kept;
    };
    // A report needs a pending request and a fitting type: 3 is dropped when nothing was asked,
    // and 2 and 1 are dropped even while a request is pending.
    const Case cases[] = {
        {"nothing asked", false, false, 3, false}, {"challenge, tower fight", true, false, 3, true},
        {"challenge, type 5", true, false, 5, true}, {"challenge, ladder fight", true, false, 2, false},
        {"seat fight, type 4", false, true, 4, true}, {"seat fight, arena fight", false, true, 1, false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        TTFFightLayer* tower = openTower(1, 3);
        ASSERT_NE(nullptr, tower);
        // menuCallback goes by the sender's tag, so a bare node can play the fight icon or the
        // seize dialog without a tap.
        engine::Node sender;
        if (c.challenge) {
            sender.setTag(TTFFightLayer::kFightIconTag);
            tower->menuCallback(&sender);
        }
        if (c.seize) {
            sender.setTag(TTFFightLayer::kSeizeDialogTag);
            tower->menuCallback(&sender);
        }
        game::GScene::Msg_70_8_ report;
        fightReport(report, c.type, 1);
        reply(70, 8, report);
        EXPECT_EQ(c.kept, tower->hasPendingFight());
    }
}

TEST_F(TTFFightLayerTest, OverlordSeatOfTheShownFloor) {
    connect();
    TTFFightLayer* tower = returnToTower(1, 12);
    ASSERT_NE(nullptr, tower);
    ASSERT_EQ(1u, sent(240, 6).size());
    game::MTower::Msg_240_6 asked;
    asked.ParseFromString(sent(240, 6)[0].body);
    EXPECT_EQ(12, asked.layer());
    EXPECT_TRUE(panel(tower)->isVisible());
    EXPECT_FALSE(boardMenu(tower)->isVisible());
    wait(5.f);
    // Until the seat is known the seize button stays off.
    ASSERT_NE(nullptr, tower->seizeButton());
    EXPECT_FALSE(tower->seizeButton()->isEnabled());

    // The seat of another floor (the board refreshing its own row) is not this floor's.
    game::MTower::Msg_240_6_ other;
    other.set_layer(24);
    other.mutable_layerbazhu()->set_layer(24);
    reply(240, 6, other);
    EXPECT_EQ(nullptr, tower->floorSeat());

    game::MTower::Msg_240_6_ seat;
    // Two floors in one message: the outer layer is where the player's own team holds a seat (24),
    // the inner one names the floor whose holders are listed (12). The scene matches the inner one
    // against the shown floor, which is why the reply before, with 24 inside, was ignored.
    seat.set_layer(24);
    seat.mutable_layerbazhu()->set_layer(12);
    game::MTower::MRoleBaZhu* holder = seat.mutable_layerbazhu()->add_rolebazhu();
    holder->set_id(77);
    holder->set_name("别队");
    holder->set_job(1);
    holder->set_sex(1);
    reply(240, 6, seat);
    ASSERT_NE(nullptr, tower->floorSeat());
    EXPECT_EQ(24, tower->ownSeatFloor());
    EXPECT_NE(nullptr, byTag(TTFFightLayer::kFirstHeadTag, tower));
    EXPECT_TRUE(tower->seizeButton()->isEnabled());

    // The player's team holds a seat elsewhere: asked first; yes seizes min(current, top).
    tap(tower->seizeButton());
    YesNoDialog* question = dialogWithText("已占24层");
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(0u, sent(240, 2).size());
    tap(question->yesButton());
    ASSERT_EQ(1u, sent(240, 2).size());
    game::MTower::Msg_240_2 seize;
    seize.ParseFromString(sent(240, 2)[0].body);
    EXPECT_EQ(12, seize.layer());
    EXPECT_EQ(1, seize.replace());

    game::MTower::Msg_240_2_ lost;
    lost.set_issuccess(0);
    reply(240, 2, lost);
    // A seat the whole team already holds.
    game::MTower::Msg_240_6_ ours;
    // Ids decide this, not names or looks: the three holders have just an id set, and the ids
    // match the held team.
    ours.mutable_layerbazhu()->set_layer(12);
    for (std::int64_t rid : {kLeader, kSecond, kThird})
        ours.mutable_layerbazhu()->add_rolebazhu()->set_id(rid);
    reply(240, 6, ours);
    tap(tower->seizeButton());
    const std::vector<std::string> shown = tips();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("已是霸主", shown.back());
    EXPECT_EQ(1u, sent(240, 2).size());

    // Any other floor: the panel hides and the board button shows.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    tower = returnToTower(1, 13);
    EXPECT_FALSE(panel(tower)->isVisible());
    EXPECT_TRUE(boardMenu(tower)->isVisible());
}

TEST_F(TTFFightLayerTest, SweepPlaysEachFloorAndAsksAgain) {
    connect();
    TTFFightLayer* tower = openTower(1, 5);
    ASSERT_NE(nullptr, tower);
    tap(tower->sweepButton());
    ASSERT_EQ(1u, sent(240, 4).size());
    EXPECT_EQ(std::string("\x18\x01", 2), sent(240, 4)[0].body);
    EXPECT_TRUE(tower->sweepMode());
    // Unlike during a challenge, the button stays usable, since a second tap is what switches the
    // sweep off.
    EXPECT_TRUE(tower->sweepButton()->isEnabled());

    game::MTower::Msg_240_4_ batch;
    for (int floor : {5, 6, 7}) {
        game::MTower::MTowerReward* reward = batch.add_rewardlist();
        reward->set_layer(floor);
        reward->set_exp(100 * floor);
        reward->set_silver(floor);
    }
    reply(240, 4, batch);
    EXPECT_TRUE(tower->sweepRunning());
    std::vector<int> floors;
    std::set<std::string> seen;
    // The cap of 30 * 40 = 1200 steps keeps a sweep that does not finish from hanging the test.
    for (int frame = 0; frame < 30 * 40 && tower->sweepRunning(); ++frame) {
        driver.step();
        // Keeps changes of floor, not frames. The first step already finds the team on 6, so 5 is
        // not in the list.
        if (floors.empty() || floors.back() != tower->currentFloor())
            floors.push_back(tower->currentFloor());
        // Tips fade, so they are gathered at each step; the set drops the repeats of a tip that
        // stays up for several steps.
        for (const std::string& tip : tips())
            seen.insert(tip);
    }
    EXPECT_EQ(std::vector<int>({6, 7, 8}), floors);
    EXPECT_EQ(std::set<std::string>({"经验500", "银两5", "经验600", "银两6", "经验700", "银两7"}), seen);
    // Sweep mode is on: the next batch is asked for.
    EXPECT_EQ(2u, sent(240, 4).size());

    // An error reply ends the sweep.
    replyBytes(240, 4, "", Replies::kRefusedState);
    EXPECT_FALSE(tower->sweepMode());
    EXPECT_TRUE(tower->menusEnabled());

    // Switched off mid-batch: the batch finishes, then the controls come back and nothing more is asked.
    tap(tower->sweepButton());
    ASSERT_EQ(3u, sent(240, 4).size());
    game::MTower::Msg_240_4_ one;
    one.add_rewardlist()->set_layer(8);
    reply(240, 4, one);
    tap(tower->sweepButton());
    EXPECT_FALSE(tower->sweepMode());
    // Mode and run are separate: the tap clears the mode, while the batch in progress goes on to
    // its end.
    EXPECT_TRUE(tower->sweepRunning());
    wait(20.f);
    EXPECT_FALSE(tower->sweepRunning());
    EXPECT_EQ(9, tower->currentFloor());
    EXPECT_TRUE(tower->menusEnabled());
    EXPECT_EQ(3u, sent(240, 4).size());

    // Two bytes with the continuation bit set and nothing after them are not a valid message, so
    // parsing fails and the failure is logged.
    replyBytes(240, 4, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::MTower::Msg_240_4_ error"));
}

TEST_F(TTFFightLayerTest, DeadDialogCountsDownAndLeaves) {
    connect();
    TTFFightLayer* tower = openTower(1, 4, {kLeader, kSecond, kThird}, 1);
    ASSERT_NE(nullptr, tower);
    EXPECT_TRUE(tower->isDead());
    ASSERT_NE(nullptr, dialog(TTFFightLayer::kDeadDialogTag));
    EXPECT_EQ(60, tower->countdown());
    // Just past the 60 seconds. Running out leaves the team: 100/6 goes out once, the store drops
    // the team and the frame closes.
    wait(60.5f);
    EXPECT_EQ(1u, sent(100, 6).size());
    EXPECT_EQ(nullptr, screenkit::store()->teamdata);
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
}

// The team-dead and join-request dialogs go with the scene however it goes: its frame closed from
// outside, or a return with team data (100/15) opening the scene again. Nothing is left on the
// running scene to take the touches, and no countdown runs on.
TEST_F(TTFFightLayerTest, DialogsGoWithTheScene) {
    enum class Opened { Dead, Application };
    enum class Closed { FrameClosed, ReturnWithTeam };
    struct Case {
        const char* what;
        Opened opened;
        Closed closed;
    } cases[] = {
        {"team dead, frame closed", Opened::Dead, Closed::FrameClosed},
        {"team dead, 100/15", Opened::Dead, Closed::ReturnWithTeam},
        {"join request, frame closed", Opened::Application, Closed::FrameClosed},
        {"join request, 100/15", Opened::Application, Closed::ReturnWithTeam},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TTFFightLayer* tower = openTower(1, 4, {kLeader, kSecond, kThird}, c.opened == Opened::Dead ? 1 : 0);
        ASSERT_NE(nullptr, tower);
        if (c.opened == Opened::Application) {
            game::GTeam::Msg_100_19_ push;
            push.set_rolename("侠客");
            // The expiry is in milliseconds of server time, 30 seconds ahead, so the request is
            // still open when the scene goes.
            push.set_applytime(screenkit::store()->serverTime.value() + 30 * 1000);
            reply(100, 19, push);
        }
        const int tag = c.opened == Opened::Dead ? TTFFightLayer::kDeadDialogTag : TTFFightLayer::kApplicationDialogTag;
        ASSERT_NE(nullptr, dialog(tag));
        TTFFightLayer* reopened = nullptr;
        if (c.closed == Closed::FrameClosed) {
            SceneManager::sharedSceneManager()->closeFullScreenLayer();
            driver.step();
        } else {
            reopened = returnToTower(1, 4);
            ASSERT_NE(nullptr, reopened);
        }
        EXPECT_EQ(nullptr, dialog(tag));
        EXPECT_TRUE(testsupport::nodesOfType<YesNoDialog>(scene()).empty());
        EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoDialogTag));
        // Longer than both countdowns, 60 seconds for the dead dialog and 30 for the request.
        // sent() collects over the whole test, so one stray request in an early case would also
        // show in the later ones.
        wait(61.f);
        EXPECT_TRUE(sent(100, 21).empty());
        EXPECT_TRUE(sent(100, 6).empty());
        if (reopened) {
            // A countdown left over from the old scene would have left the tower and taken the new
            // frame with it.
            EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
            SceneManager::sharedSceneManager()->closeFullScreenLayer();
            driver.step();
        }
    }
}

TEST_F(TTFFightLayerTest, ReliveRepliesCloseTheOpenDialog) {
    connect();
    for (int status : {0, 1}) {
        SCOPED_TRACE(status);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        TTFFightLayer* tower = openTower(2, 4, {kLeader, kSecond, kThird}, 1);
        ASSERT_NE(nullptr, tower);
        // With no free revive for today the dialog offers the paid one; the end of this test sets
        // canWanAnFreeReviveCount to 1 and gets the free text.
        ASSERT_NE(nullptr, dialogWithText("付费复活"));
        EXPECT_NE(nullptr, byText("已复活2次"));
        // Yes asks to relive.
        tap(dynamic_cast<YesNoDialog*>(dialog(TTFFightLayer::kDeadDialogTag))->yesButton());
        EXPECT_NE(nullptr, dialog(TTFFightLayer::kDeadDialogTag)); // stays until the reply
        game::MTower::Msg_240_3_ answer;
        answer.set_status(status);
        reply(240, 3, answer);
        EXPECT_FALSE(tower->isDead());
        EXPECT_EQ(nullptr, dialog(TTFFightLayer::kDeadDialogTag));
        // Past the 60 seconds of the dialog: a countdown still running would have sent 100/6 and
        // closed the frame.
        wait(61.f);
        EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
    }
    EXPECT_EQ(2u, sent(240, 3).size());
    EXPECT_EQ(0u, sent(100, 6).size());
    screenkit::store()->roleOneDayObject->canWanAnFreeReviveCount = 1;
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    openTower(6, 4, {kLeader}, 1);
    EXPECT_NE(nullptr, dialogWithText("免费复活"));
}

TEST_F(TTFFightLayerTest, ApplicationsAreAnswered) {
    struct Case {
        const char* what;
        // Seconds from now to the expiry; a negative value means the request has already run out
        // when it arrives.
        std::int64_t inSeconds;
        int press; // 1 yes, 2 no, 0 none
        float wait;
        int status;
    };
    // Running out sends 1, the same as yes. A request already past is answered within 1.1 seconds.
    const Case cases[] = {
        {"yes", 30, 1, 0.f, 1},
        {"no", 30, 2, 0.f, 2},
        {"left to run out", 5, 0, 5.5f, 1},
        {"already past", -10, 0, 1.1f, 1},
    };
    connect();
    TTFFightLayer* tower = openTower(1, 2);
    ASSERT_NE(nullptr, tower);
    std::size_t answers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GTeam::Msg_100_19_ push;
        // The name brings markup with it. The check below looks for name and text as a part of the
        // message, so it holds however the tag in front is treated.
        push.set_rolename("<b>侠客");
        push.set_applytime(screenkit::store()->serverTime.value() + c.inSeconds * 1000);
        reply(100, 19, push);
        auto* asked = dynamic_cast<YesNoDialog*>(dialog(TTFFightLayer::kApplicationDialogTag));
        ASSERT_NE(nullptr, asked);
        EXPECT_NE(std::string::npos, asked->message().find("侠客申请入队"));
        if (c.press == 1)
            tap(asked->yesButton());
        else if (c.press == 2)
            tap(asked->noButton());
        wait(c.wait);
        const auto sentAnswers = sent(100, 21);
        ASSERT_EQ(++answers, sentAnswers.size()) << sentStatus(sentAnswers.back());
        EXPECT_EQ(c.status, sentStatus(sentAnswers.back()));
        EXPECT_EQ(nullptr, dialog(TTFFightLayer::kApplicationDialogTag));
        wait(2.f);
        EXPECT_EQ(answers, sent(100, 21).size()); // the countdown stopped
        // The answer's quick loading box waits for no reply here; it would take the next touch.
        SceneManager::sharedSceneManager()->hideQuickLoading();
    }
}

TEST_F(TTFFightLayerTest, LeaderNoticeTips) {
    struct Case {
        int isLeader;
        int status;
        std::vector<std::string> tips;
    };
    // Status 1 gives the agreed tip, 2 the refused one and 3 neither. An isLeader of 1 adds the
    // leader tip behind it; with 0 an agreement is shown but a refusal is not, and 3 shows nothing
    // even for status 1.
    const Case cases[] = {
        {0, 1, {"甲同意"}},           {1, 1, {"甲同意", "甲是队长"}}, {1, 2, {"甲拒绝", "甲是队长"}},
        {1, 3, {"甲是队长"}},         {2, 1, {"甲同意"}},             {0, 2, {}},
        {3, 1, {}},
    };
    TTFFightLayer* tower = openTower(1, 2);
    ASSERT_NE(nullptr, tower);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isLeader) + "/" + std::to_string(c.status));
        wait(3.f); // earlier tips fade
        game::GTeam::Msg_100_16_ push;
        push.set_isleader(c.isLeader);
        push.set_status(c.status);
        push.set_leadername("甲");
        reply(100, 16, push);
        EXPECT_EQ(c.tips, tips());
    }
    replyBytes(100, 16, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GTeam::Msg_100_16_ error"));
}

TEST_F(TTFFightLayerTest, MembersLeavingAndANewLeader) {
    connect();
    TTFFightLayer* tower = openTower(1, 12);
    ASSERT_NE(nullptr, tower);
    ASSERT_NE(nullptr, tower->figure(1));
    EXPECT_TRUE(byTag(TTFFightLayer::kSweepTag, tower)->isVisible());
    // The second member leaves and the third leads now.
    game::GTeam::Msg_100_14_ push;
    *push.mutable_teamdata() = teamMessage(1, {kThird, kLeader});
    // The order carries the leadership: the player, kLeader, is now second in the list and loses
    // the controls though still a member.
    reply(100, 14, push);
    // Figures keep the index they were made with: 0 and 2 stay with their members though the list
    // is now shorter and in another order.
    EXPECT_EQ(nullptr, tower->figure(1));
    EXPECT_NE(nullptr, tower->figure(0));
    EXPECT_NE(nullptr, tower->figure(2));
    EXPECT_FALSE(byTag(TTFFightLayer::kSweepTag, tower)->isVisible());
    EXPECT_FALSE(tower->guardian()->childByTag(TTFFightLayer::kFightIconTag)->isVisible());
    EXPECT_FALSE(tower->boardButton()->isEnabled());
    EXPECT_FALSE(byTag(TTFFightLayer::kSeizeTag, panel(tower))->isVisible());
    // A touch on the guardian is not the player's to make.
    tap(tower->guardian()->childByTag(TTFFightLayer::kFightIconTag));
    EXPECT_EQ(0u, sent(240, 1).size());

    // The player leads again.
    *push.mutable_teamdata() = teamMessage(1, {kLeader});
    reply(100, 14, push);
    EXPECT_EQ(nullptr, tower->figure(2));
    EXPECT_TRUE(byTag(TTFFightLayer::kSweepTag, tower)->isVisible());
    EXPECT_TRUE(tower->guardian()->childByTag(TTFFightLayer::kFightIconTag)->isVisible());

    // An empty member list drops the team.
    push.mutable_teamdata()->clear_memberlist();
    reply(100, 14, push);
    EXPECT_EQ(nullptr, screenkit::store()->teamdata);
    replyBytes(100, 14, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GTeam::Msg_100_14_ error"));
}

TEST_F(TTFFightLayerTest, ControlsWithoutAButtonYet) {
    connect();
    TTFFightLayer* tower = openTower(1, 2);
    ASSERT_NE(nullptr, tower);
    // The revive question is a dialog type of its own, and 240/3 goes out on its yes.
    tower->relive();
    driver.step();
    auto* question = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, question);
    tap(question->yesButton());
    EXPECT_EQ(1u, sent(240, 3).size());

    engine::Node formation;
    formation.setTag(TTFFightLayer::kFormationTag);
    tower->menuCallback(&formation);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<PersonZhenXingLayer2>(scene()));
    engine::Node icon;
    icon.setTag(TTFFightLayer::kFightIconTag);
    tower->menuCallback(&icon);
    EXPECT_EQ(1u, sent(240, 1).size());
}

TEST_F(TTFFightLayerTest, OpenersAndScreensOfOtherFolders) {
    connect();
    // The idle-pill dialog is offered on floor 1 to a player without the pill.
    screenkit::store()->roleBuffObject->expDan.value = 0;
    // With the pill at 0 the scene asks for the window ActiveHangLayer, and as none is found under
    // that id, the request ends in the log.
    TTFFightLayer* tower = openTower(1, 1);
    ASSERT_NE(nullptr, tower);
    EXPECT_TRUE(log.contains("no window for id ActiveHangLayer"));
    // The overlord board comes from the board's own folder.
    TTFFightLayer::createBoard.clear();
    // createBoard is empty now: the reply to 240/7 is still handled, and the absence of a board is
    // logged.
    tap(tower->boardButton());
    EXPECT_EQ(1u, sent(240, 7).size());
    game::MTower::Msg_240_7_ board;
    board.add_bazhulist()->set_layer(12);
    reply(240, 7, board);
    EXPECT_TRUE(log.contains("TTFFightLayer::createBoard: not available"));
    XDataArray* given = nullptr;
    // Takes the place of the board: it keeps the pointer to the seats so that the test can count
    // the rows, and returns a plain node.
    TTFFightLayer::createBoard = [&given](XDataArray* seats, int kind) -> engine::Node* {
        EXPECT_EQ(TTFFightLayer::kBoardKind, kind);
        given = seats;
        return engine::Node::create();
    };
    reply(240, 7, board);
    ASSERT_NE(nullptr, given);
    EXPECT_EQ(1, given->count());
    // Whoever receives the seats has to free them, here the test itself: first the rows, then the
    // array.
    given->removeAllObjects(true);
    delete given;
    // createBoard is static and the lambda refers to the local variable given, so it must not
    // outlast this test.
    TTFFightLayer::createBoard = nullptr;

    // The return with team data opens the scene at the stored floor in frame kind 7.
    tower = returnToTower(4, 25);
    ASSERT_NE(nullptr, tower);
    EXPECT_EQ(25, tower->currentFloor());
    // Kind 4 has 12 floors per section: (25 - 1) / 12 = 2.
    EXPECT_EQ(2, tower->sectionIndex());
    EXPECT_EQ(TTFFightLayer::kFrameKind,
              dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer())->layoutType());

    // The close button of a finished tower leaves without a question.
    standOn(61);
    // 61 is past the top, so quitting skips the question: the frame is gone right away and 100/6
    // was sent.
    tower->quitSceneDialog();
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
    EXPECT_EQ(1u, sent(100, 6).size());
}

} // namespace

// The frame's back button, tapped as a player taps it, asks first; its yes leaves the tower: the
// team is left (100/6) and the floor goes with its frame.
TEST_F(TTFFightLayerTest, TheBackButtonAsksAndLeaves) {
    frames({"funcbtn_2500.png"}, 70, 70);
    connect();
    TTFFightLayer* tower = openTower(1, 4);
    ASSERT_NE(nullptr, tower);
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    engine::Node* menu = frame->childByTag(FullScreenLayer::kBackMenuTag);
    ASSERT_NE(nullptr, menu);
    tap(menu->childByTag(FullScreenLayer::kBackItemTag));
    YesNoDialog* ask = dialogWithText("离开吗");
    ASSERT_NE(nullptr, ask) << "no question after the back button";
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<TTFFightLayer>(scene()));
    tap(ask->yesButton());
    // The checks of the scene tree come after a step, so that the removal of floor and dialog has
    // taken effect.
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TTFFightLayer>(scene()));
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
    EXPECT_TRUE(testsupport::nodesOfType<YesNoDialog>(scene()).empty());
    EXPECT_EQ(nullptr, screenkit::store()->teamdata);
    EXPECT_EQ(1u, sent(100, 6).size()) << "the team was not left";
}
