// The VIP screen, its level comparison and the diamond privileges, on design tables written with
// the config writer and read by the real loader.

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "magic.pb.h"
#include "records/DiamondDataObject.h"
#include "records/GlobalDataHelper.h"
#include "records/MagicGiftObject.h"
#include "records/RoleObject.h"
#include "records/VipTeQuanPoint.h"
#include "shop/DiamondLayer.h"
#include "shop/VipLevelLayer.h"
#include "shop/VipMainLayer.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"
#include "vip.pb.h"
#include "net/Replies.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using configwriter::Cell;

// Where a node is drawn on the surface.
engine::Rect drawnRect(const engine::Node* node) {
    // The box starts at the node's own origin and goes through the whole parent chain, so scale
    // and anchor of the node and its parents are already in the result. Two rects from here can be
    // compared even when their nodes have different parents.
    return node->transformToWorld().applyToRect(engine::Rect(engine::Point(0.f, 0.f), node->contentSize()));
}

// The overlap of two rectangles on one axis (0 when apart).
float overlap(float min1, float max1, float min2, float max2) {
    // For the spans 0..10 and 6..20 this is 10 - 6 = 4. Spans that only touch give 0, and
    // separated ones would be negative without the outer max.
    return std::max(0.f, std::min(max1, max2) - std::max(min1, min2));
}
bool drawnOver(const engine::Rect& a, const engine::Rect& b) {
    // Both axes have to overlap by more than 4 units. Neighbours that touch or share a thin border
    // of up to 4 units do not count as drawn over each other.
    return overlap(a.minX(), a.maxX(), b.minX(), b.maxX()) > 4.f && overlap(a.minY(), a.maxY(), b.minY(), b.maxY()) > 4.f;
}
constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;
// One day in milliseconds, the unit of vipTime and serverTime in these tests.
constexpr std::int64_t kDay = 86400000;

// The countdown shows one unit only, the largest that fits, and counts the started one as well:
// whole units left plus one.
TEST(VipRules, Countdown) {
    struct Case {
        std::int64_t leftMs;
        bool running;
        const char* unit;
        long long number;
    };
    // 90000 ms is one whole minute, so 2 is shown; 59000 ms has no whole minute and shows 1.
    // Exactly one hour or one day already moves to the larger unit and shows 2. Less than a second
    // left, zero and a time in the past all count as ended.
    for (const Case& c : {Case{90000, true, "VipMainLayer_15", 2}, Case{3600000, true, "VipMainLayer_14", 2},
                          Case{kDay, true, "VipMainLayer_13", 2}, Case{59000, true, "VipMainLayer_15", 1},
                          Case{999, false, "", 0}, Case{0, false, "", 0}, Case{-kDay, false, "", 0}}) {
        const VipMainLayer::Countdown shown = VipMainLayer::countdownFor(1000000 + c.leftMs, 1000000);
        EXPECT_EQ(c.running, shown.running) << c.leftMs;
        // An ended countdown must give an empty key and not a null pointer, because EXPECT_STREQ
        // treats the two as different.
        EXPECT_STREQ(c.unit, shown.unitKey) << c.leftMs;
        EXPECT_EQ(c.number, shown.number) << c.leftMs;
    }
}

// The limit is reached when the counted days left plus the days of the tier exceed 800. With the
// 7-day tier, 793 + 7 = 800 is still allowed and 794 + 7 = 801 is not; with the 180-day tier the
// same edge lies between 620 and 621.
TEST(VipRules, TheLimitIsEightHundredDays) {
    struct Case {
        int daysLeft; // whole days of the remaining time (+1 counted)
        int tier;
        bool reached;
    };
    // Days each tier adds, for tiers 1 to 3; tiers are counted from 1, hence the c.tier - 1 below.
    const int days[] = {7, 30, 180};
    for (const Case& c : {Case{790, 1, false}, Case{793, 1, false}, Case{794, 1, true}, Case{790, 2, true},
                          Case{600, 3, false}, Case{620, 3, false}, Case{621, 3, true}, Case{0, 3, false}}) {
        // (d - 1) whole days and a bit: the count is d.
        const std::int64_t left = c.daysLeft > 0 ? std::int64_t(c.daysLeft - 1) * kDay + 1000 : 0;
        // The current time is passed as 0, so the expiry time and the remaining time are the same
        // number.
        EXPECT_EQ(c.reached, VipMainLayer::reachesLimit(left, 0, days[c.tier - 1])) << c.daysLeft << " " << c.tier;
    }
}

// A target is the first threshold strictly above the charged amount: having charged exactly 100
// moves on to 500. Once every threshold is passed the last real one, 2000, stays the target, and
// the closing 0 is never returned.
TEST(VipRules, TargetsAndPercentages) {
    const std::vector<int> thresholds{100, 500, 2000, 0};
    EXPECT_EQ(100, VipMainLayer::nextTarget(thresholds, 0));
    EXPECT_EQ(500, VipMainLayer::nextTarget(thresholds, 100));
    EXPECT_EQ(2000, VipMainLayer::nextTarget(thresholds, 30000000));
    // A target of 0 gives a full bar instead of a division by zero, and amounts beyond the target
    // stop at 100.
    EXPECT_FLOAT_EQ(100.f, VipMainLayer::percentOf(5, 0));
    EXPECT_FLOAT_EQ(100.f, VipMainLayer::percentOf(30000000, 2000));
    // 30000000 times 100 is above the largest 32-bit int, so a percentage worked out in int
    // arithmetic would fail here.
    EXPECT_FLOAT_EQ(50.f, VipMainLayer::percentOf(30000000, 60000000));
}

// Shared setup for the VIP screen and the level comparison: the texts and frames go in with the
// constructor, while the level table is written by each test that needs one, before it opens a
// screen. Expected strings in the tests are these formats filled in, so changing a text here
// changes what the tests must look for.
class VipTest : public testsupport::ScreenTest {
protected:
    VipTest() {
        texts({{"VipMainLayer_5", "再充%d升VIP%d"},
               {"VipMainLayer_6", "已满级"},
               {"VipMainLayer_9", "特权对比"},
               {"VipMainLayer_11", "续费"},
               {"VipMainLayer_12", "剩余%s"},
               {"VipMainLayer_13", "天"},
               {"VipMainLayer_16", "激活"},
               {"VipMainLayer_19", "超过上限"},
               {"VipMainLayer_20", "VIP不足"},
               {"VipMainLayer_21", "未选择"},
               {"appDefine_1", "花费%d元宝?"},
               {"VipMainLayer_8", "再充%d元宝"}});
        frames({"vip_wuhun_item_bg.png", "btn_icon_left.png", "btn_icon_right.png"});
    }
    // A header and levels 0..top: privilege d "每日%d次" grows by one a level from level 2, e "上限%d" is 5
    // throughout, f appears at level 3.
    void levels(int top, bool withPrivileges = true) {
        // The first row is the header and holds the text formats of the privilege columns; level n
        // sits in row n + 1. For level 4 the columns c to f hold 500, 3, 5 and 1, while level 0
        // has 100, 0, 5 and 0.
        std::vector<std::vector<Cell>> rows;
        rows.push_back({"新", "", "", "每日%d次", "上限%d", "新增%d"});
        for (int level = 0; level <= top; ++level)
            rows.push_back({std::to_string(level + 1), std::to_string(level), std::to_string(100 * (level + 1)),
                            std::to_string(withPrivileges ? std::max(level - 1, 0) : 0),
                            std::to_string(withPrivileges ? 5 : 0), std::to_string(level >= 3 ? 1 : 0)});
        // Every column is declared as text, which is why the numbers above are turned into strings
        // first.
        testsupport::loadDesignTables(assets, {testsupport::designTable(
                                                   VipMainLayer::kLevelTable,
                                                   {{'a', T}, {'b', T}, {'c', T}, {'d', T}, {'e', T}, {'f', T}}, rows)});
    }
    VipMainLayer* openVip() { return open<VipMainLayer>(); }
};

// The checks run in a fixed order: the VIP level, then the limit of days, then the confirmation,
// and only a confirmed dialog sends anything.
TEST_F(VipTest, ActivationChecksInOrderAndSendsTheTier) {
    connect();
    levels(10);
    RoleObject* role = screenkit::role();
    role->vipLevel = 0;
    VipMainLayer* vip = openVip();
    ASSERT_NE(nullptr, vip);
    engine::MenuItem* activate = buttonWithText("激活", vip);
    ASSERT_NE(nullptr, activate);
    tap(activate);
    EXPECT_TRUE(tipShown("VIP不足"));

    // The screen stays open while the role changes, so the checks have to read the role at the
    // time of the tap and not when the screen was built.
    role->vipLevel = 3;
    // 795 whole days count as 796, and even the shortest tier of 7 days brings that to 803, above
    // 800.
    role->vipTime = screenkit::store()->serverTime + 795 * kDay;
    tap(activate);
    EXPECT_TRUE(tipShown("超过上限"));

    // 10 days left count as 11; with the 180 days of the third tier that is 191, well inside the
    // limit, so the next tap can get as far as the dialog.
    role->vipTime = screenkit::store()->serverTime + 10 * kDay;
    // The menu and the item inside it carry the same tag, so the first lookup finds the menu and
    // the second its item. Tags count tiers from 0 while selectedTier counts from 1: base + 2 is
    // tier 3.
    tap(dynamic_cast<engine::MenuItem*>(byTag(VipMainLayer::kTierTagBase + 2, vip)->childByTag(VipMainLayer::kTierTagBase + 2)));
    EXPECT_EQ(3, vip->selectedTier());
    tap(activate);
    auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_NE(std::string::npos, textBelow(dialog).find("花费1688元宝?"));
    // The callback is called directly, so this test does not depend on where the dialog's button
    // stands.
    vip->yesNoClickCallBack(dialog);
    // The count covers the whole test, so it also shows that the two refused taps sent nothing.
    ASSERT_EQ(1u, sent(320, 8).size());
    game::GVIP::Msg_320_8 request;
    ASSERT_TRUE(request.ParseFromString(sent(320, 8)[0].body));
    EXPECT_EQ(3, request.type());
}

// The screen's plates stay on the surface: the bottom plate spans the window, not beyond its left.
TEST_F(VipTest, ThePlatesStayOnTheSurface) {
    // The sizes given here are what the layout is measured with; the loop below picks out the
    // plates by their width.
    frames({"com_bottom_bg.png"}, 1020, 560);
    frames({"vip_wuhun_right_bg.png"}, 470, 560);
    auto* screen = open<VipMainLayer>();
    ASSERT_NE(nullptr, screen);
    const engine::Director& director = engine::Director::shared();
    const engine::Rect surface(director.visibleOrigin(), director.visibleSize());
    for (engine::Sprite* plate : testsupport::nodesOfType<engine::Sprite>(screen)) {
        // Icons and other small sprites are skipped; both plates registered above are wider than
        // 400.
        if (plate->contentSize().width < 400.f)
            continue;
        const engine::Rect drawn =
            plate->transformToWorld().applyToRect(engine::Rect(engine::Point(0.f, 0.f), plate->contentSize()));
        EXPECT_GE(drawn.minX(), surface.minX() - 4.f);
        EXPECT_LE(drawn.maxX(), surface.maxX() + 4.f);
    }
}

// The activation button stands inside the bottom plate, clear of the tier rows and the tier info.
TEST_F(VipTest, TheActivationStandsInsideTheBottomPlate) {
    texts({{"VipMainLayer_16", "激活"}, {"VipMainLayer_18", "激活</c%s%s>得</c%s%d>天"}, {"VipMainLayer_1", "七日武魂"}});
    frames({"com_bottom_bg.png"}, 1020, 560);
    frames({"vip_wuhun_item_bg.png"}, 400, 115);
    levels(10);
    screenkit::role()->vipLevel = 3;
    auto* vip = open<VipMainLayer>();
    ASSERT_NE(nullptr, vip);
    engine::Sprite* bottom = nullptr;
    // The plate is recognised by the width registered above, as no other frame in this test is
    // given 1020. If that size changes, this number has to change with it.
    for (engine::Sprite* plate : testsupport::nodesOfType<engine::Sprite>(vip))
        if (plate->contentSize().width == 1020.f)
            bottom = plate;
    ASSERT_NE(nullptr, bottom);
    const engine::Rect plate = drawnRect(bottom);
    engine::Node* menu = byTag(VipMainLayer::kActivateTag, vip);
    ASSERT_NE(nullptr, menu);
    // The item is measured and not the menu around it, which shares its tag.
    const engine::Rect button = drawnRect(menu->childByTag(VipMainLayer::kActivateTag));
    EXPECT_GE(button.minY(), plate.minY() - 4.f);
    EXPECT_LE(button.maxY(), plate.maxY() + 4.f);
    for (int t = 0; t < 3; ++t) {
        engine::Node* row = byTag(VipMainLayer::kTierTagBase + t, vip);
        ASSERT_NE(nullptr, row);
        EXPECT_FALSE(drawnOver(button, drawnRect(row->childByTag(VipMainLayer::kTierTagBase + t)))) << t;
    }
    auto* info = dynamic_cast<XColorText*>(vip->childByTag(VipMainLayer::kTierInfoTag));
    ASSERT_NE(nullptr, info);
    const engine::Point middle = info->transformToWorld().apply(engine::Point(0.f, 0.f));
    // The rich text is centred on its node's origin and y grows upwards, so the middle minus half
    // the real text height is its lower edge. The top of the button has to stay under that.
    EXPECT_LT(button.maxY(), middle.y - float(info->getFactHeight()) / 2.f);
}

// The expiry label under the VIP icon stays clear of the tier rows, and the tier info text starts
// on the right panel.
TEST_F(VipTest, TheExpiryLabelAndTheTierInfoStandClearOfTheRows) {
    texts({{"VipMainLayer_4", "武魂已过期"}, {"VipMainLayer_18", "激活</c%s%s>得</c%s%d>天"},
           {"VipMainLayer_1", "七日武魂"}});
    frames({"vip_wuhun_right_bg.png"}, 470, 560);
    frames({"vip_wuhun_item_bg.png"}, 400, 115);
    frames({"vip_icon.png"}, 86, 57);
    levels(10);
    screenkit::role()->vipLevel = 3;
    // An expiry time of 0 is in the past, which makes the screen show the expiry label.
    screenkit::role()->vipTime = 0;
    auto* vip = open<VipMainLayer>();
    ASSERT_NE(nullptr, vip);
    engine::Node* expired = vip->childByTag(VipMainLayer::kExpiredTag);
    ASSERT_NE(nullptr, expired);
    // A hidden label still has a rectangle, so without this check the comparisons below could pass
    // for a label nobody sees.
    ASSERT_TRUE(expired->isVisible());
    const engine::Rect label = drawnRect(expired);
    for (int t = 0; t < 3; ++t) {
        engine::Node* menu = byTag(VipMainLayer::kTierTagBase + t, vip);
        ASSERT_NE(nullptr, menu);
        EXPECT_FALSE(drawnOver(label, drawnRect(menu->childByTag(VipMainLayer::kTierTagBase + t)))) << t;
    }
    EXPECT_FALSE(drawnOver(label, drawnRect(vip->childByTag(VipMainLayer::kVipIconTag))));

    auto* info = dynamic_cast<XColorText*>(vip->childByTag(VipMainLayer::kTierInfoTag));
    ASSERT_NE(nullptr, info);
    engine::Sprite* panel = nullptr;
    for (engine::Sprite* plate : testsupport::nodesOfType<engine::Sprite>(vip))
        if (plate->contentSize().width == 470.f)
            panel = plate;
    ASSERT_NE(nullptr, panel);
    const engine::Rect plate = drawnRect(panel);
    // The text is drawn from the left of its box (centred on the node), as wide as its widest line.
    const float left = info->transformToWorld().apply(engine::Point(0.f, 0.f)).x - float(info->getWidth()) / 2.f;
    // An empty or nearly empty text would fit on the panel anywhere, so the text must have a real
    // width before its edges mean anything.
    ASSERT_GT(info->getFactWidth(), 50);
    EXPECT_GE(left, plate.minX());
    EXPECT_LE(left + float(info->getFactWidth()), plate.maxX());
}

// 320/8 shows no loading box and has no reply: the role push answers it, or the server's refusal.
TEST_F(VipTest, TheActivationIsSentOnceUntilTheRolePushOrARefusal) {
    connect();
    levels(10);
    RoleObject* role = screenkit::role();
    role->vipLevel = 3;
    role->vipTime = 0;
    VipMainLayer* vip = openVip();
    ASSERT_NE(nullptr, vip);
    // The whole path of a player: tap the button, find the dialog, tap its yes button. An ASSERT
    // inside the lambda leaves only the lambda, not the test, so a missing dialog is reported and
    // the test goes on.
    auto activate = [&] {
        tap(buttonWithText("激活", vip));
        auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
        ASSERT_NE(nullptr, dialog) << tips().size();
        tap(byTag(YesNoDialog::kYesButtonTag, dialog));
    };
    // While the first request waits for its answer, further confirmations send nothing and leave
    // the log line checked below.
    testsupport::pressThrice(driver, scene(), activate);
    EXPECT_EQ(1u, sent(320, 8).size());
    EXPECT_TRUE(log.contains("VipMainLayer: (320, 8) is still waiting for its answer"));

    // The role push ends the waiting, so the next activation goes out. The counts here are totals
    // since the start of the test: 1, then 2.
    reply(20, 15, game::GVIP::Msg_320_8());
    activate();
    EXPECT_EQ(2u, sent(320, 8).size());
    // The notice names 320/8 as the refused message and ends the waiting too. Of the two
    // activations after it the first is sent and the second is held back, which gives 3 and not 4.
    reply(2, 1, testsupport::refusalNotice(320, 8));
    activate();
    activate();
    EXPECT_EQ(3u, sent(320, 8).size());
}

TEST_F(VipTest, TheStatusFollowsTheRolePush) {
    connect();
    levels(10);
    RoleObject* role = screenkit::role();
    role->vipLevel = 2;
    role->vipTime = 0;
    VipMainLayer* vip = openVip();
    ASSERT_NE(nullptr, vip);
    EXPECT_TRUE(byTag(VipMainLayer::kExpiredTag, vip)->isVisible());
    // The new time is written straight to the role, and the push with its empty body only makes
    // the open screen read the role again.
    role->vipTime = screenkit::store()->serverTime + 2 * kDay;
    reply(20, 15, game::GVIP::Msg_320_8());
    EXPECT_FALSE(byTag(VipMainLayer::kExpiredTag, vip)->isVisible());
    // With two days left the unit is the day text, which is put into the format with no number in
    // between; the number is not part of this label.
    EXPECT_NE(nullptr, byText("剩余天", vip));
    // The same button reads as a renewal while the VIP time is running and as an activation once
    // it has ended.
    EXPECT_NE(nullptr, buttonWithText("续费", vip));
}

TEST_F(VipTest, PrivilegesOfTheLevelAndAOneRowTable) {
    levels(10);
    screenkit::role()->vipLevel = 4;
    screenkit::role()->chargeYuanbao = 30000000;
    VipMainLayer* vip = openVip();
    ASSERT_NE(nullptr, vip);
    // Level 4 fills the header's formats with its own values: d is 4 - 1 = 3, e is 5 and f is 1.
    EXPECT_EQ((std::vector<std::string>{"每日3次", "上限5", "新增1"}), vip->privilegeTexts());
    EXPECT_EQ(10, vip->topVipLevel());
    // Column c of a level is the amount that leads to the next one, so the last target is the 1000
    // of level 9. The 1100 in the row of level 10 leads nowhere and must not appear, however much
    // was charged.
    EXPECT_EQ(1000, vip->nextLevelTarget());
}

// The server's charged amount at the ends of its range: what is still to charge never wraps, and
// a negative amount counts as nothing charged.
TEST_F(VipTest, TheAmountStillToChargeStaysInRange) {
    levels(10);
    screenkit::role()->vipLevel = 4;
    // Subtracting INT_MIN from a positive target overflows an int, so the amount has to be brought
    // up to 0 before the subtraction.
    for (int charged : {INT_MIN, -1, 0}) {
        SCOPED_TRACE(charged);
        screenkit::role()->chargeYuanbao = charged;
        VipMainLayer* vip = VipMainLayer::create();
        ASSERT_NE(nullptr, vip);
        scene()->addChild(vip);
        // With nothing charged, the whole target is still to be charged, so the label shows the
        // target itself; the 5 is the role's level 4 plus one.
        const std::string target = std::to_string(vip->nextLevelTarget());
        EXPECT_LT(0, vip->nextLevelTarget());
        EXPECT_NE(nullptr, byText("再充" + target + "升VIP5", vip));
        // Each round removes its own screen, otherwise byText in the next round could find the
        // label of the one before.
        vip->removeFromParent();
    }
}

TEST_F(VipTest, AOneRowTableShowsNothingAndAFullBar) {
    screenkit::role()->vipLevel = 4;
    screenkit::role()->chargeYuanbao = 30000000;
    // Only the header row is written, so there is no level to look up: the privileges are empty
    // and the target is 0, for which percentOf gives a full bar.
    testsupport::loadDesignTables(assets, {testsupport::designTable(VipMainLayer::kLevelTable, {{'a', T}, {'d', T}},
                                                                    {{"新", "每日%d次"}})});
    VipMainLayer* lone = VipMainLayer::create();
    ASSERT_NE(nullptr, lone);
    EXPECT_TRUE(lone->privilegeTexts().empty());
    EXPECT_EQ(0, lone->nextLevelTarget());
}

TEST_F(VipTest, ComparisonGroupsAndArrows) {
    levels(10);
    screenkit::role()->vipLevel = 2;
    auto* compare = VipLevelLayer::create();
    ASSERT_NE(nullptr, compare);
    scene()->addChild(compare);
    EXPECT_EQ(2, compare->shownLevel());
    EXPECT_EQ(10, compare->lastLevelIndex());
    // 2 -> 3: f is new, d is raised, e is unchanged.
    const auto& rows = compare->compareRows();
    // The rows are grouped by kind, new before raised before unchanged, and do not follow the
    // column order d, e, f. From level 2 to 3, f goes from 0 to 1, d from 1 to 2 and e stays 5. A
    // new privilege has no old value, so its left side shows the text in the header's first
    // column.
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(VipTeQuanPoint::kNew, rows[0]->kind);
    EXPECT_EQ("新", rows[0]->leftText);
    EXPECT_EQ("新增1", rows[0]->rightText);
    EXPECT_EQ(VipTeQuanPoint::kRaised, rows[1]->kind);
    EXPECT_EQ("每日1次", rows[1]->leftText);
    EXPECT_EQ("每日2次", rows[1]->rightText);
    EXPECT_EQ(VipTeQuanPoint::kUnchanged, rows[2]->kind);
    EXPECT_EQ("上限5", rows[2]->rightText);

    // Tags 220 and 221 are the arrows to the lower and the higher pair. Level 0 has nothing below
    // it, so 220 is hidden; level 9 is compared with 10, the last, so 221 is hidden.
    compare->update(0);
    ASSERT_NE(nullptr, compare->childByTag(220));
    ASSERT_NE(nullptr, compare->childByTag(221));
    EXPECT_FALSE(compare->childByTag(220)->isVisible());
    EXPECT_TRUE(compare->childByTag(221)->isVisible());
    compare->update(9);
    EXPECT_FALSE(compare->childByTag(221)->isVisible());
    compare->removeFromParent();

    // The top level shows the pair below it.
    screenkit::role()->vipLevel = 10;
    auto* top = VipLevelLayer::create();
    ASSERT_NE(nullptr, top);
    // A pair needs a level above the shown one, so a role at level 10 starts at 9 compared with
    // 10.
    EXPECT_EQ(9, top->shownLevel());
}

// Shared setup for the diamond screen: a gift table of 19 rows and a builder for the server's
// status list. The tests rely on the id ranges, above all that the daily gift of VIP v has id 1 +
// v.
class DiamondTest : public testsupport::ScreenTest {
protected:
    DiamondTest() {
        texts({{"Diamond_2", "钻石"}, {"Diamond_3", "%sVIP%d"}, {"Diamond_4", "充值"}, {"Diamond_7", "领取"},
               {"Diamond_19", "未达成"}});
        frames({"diamond_tab_n.png", "diamond_tab_s.png"});
        // Gift 1 the newbie gift, 2..11 the daily gifts of VIP 1..10, 12..19 the level-up gifts.
        std::vector<std::vector<Cell>> rows;
        rows.push_back({1, 1, 0, "1_40001_0_0_1"});
        for (int v = 1; v <= 10; ++v)
            rows.push_back({1 + v, 2, 0, "1_40002_0_0_" + std::to_string(v)});
        // Column d rises by 5 a gift, from 30 for id 12 to 65 for id 19.
        for (int l = 0; l < 8; ++l)
            rows.push_back({12 + l, 3, 30 + 5 * l, "1_40003_0_0_1"});
        testsupport::loadDesignTables(assets, {testsupport::designTable(DiamondLayer::kGiftTable,
                                                                        {{'a', I}, {'c', I}, {'d', I}, {'e', T}}, rows)});
    }
    // Every gift of ids 1..count with a status, the pet's status.
    static game::GMagic::Msg_360_2_ gifts(int count, const std::function<int(int)>& status, int pet) {
        // In these tests status 3 makes a gift claimable, 2 means it has been claimed and 1 leaves
        // it without an active button. For the pet it is 2 that brings up its claim button.
        game::GMagic::Msg_360_2_ reply;
        for (int id = 1; id <= count; ++id) {
            game::GMagic::MMagicGift* gift = reply.add_magicgift();
            gift->set_id(id);
            gift->set_status(status(id));
        }
        reply.set_petstatus(pet);
        return reply;
    }
    std::vector<int> claimButtons(DiamondLayer* screen) {
        // Collects the tags of the buttons that can be pressed; a grey button exists but is left
        // out. The result keeps the order of the list below, so expected vectors must be in
        // ascending order.
        std::vector<int> tags;
        // 104 is the daily gift of the role's VIP level and 108 the pet. The level-up gifts take
        // 120 to 127, the gift id plus 108, so gift 14 has the button 122.
        for (int tag : {104, 105, 108, 120, 121, 122, 123, 124, 125, 126, 127})
            if (auto* menu = byTag(tag, screen->tabRoot()))
                if (auto* item = dynamic_cast<engine::MenuItem*>(menu->childByTag(tag)); item && item->isEnabled())
                    tags.push_back(tag);
        return tags;
    }
};

TEST_F(DiamondTest, PrivilegeTabByVipLevel) {
    connect();
    struct Case {
        int vip;
        std::vector<int> buttons;
        bool vipLine;
    };
    // With gifts 12 to 16 claimed, the one level-up button is that of the lowest claimable gift:
    // 17 + 108 = 125. VIP 12 has no button 104, since the daily gifts end at VIP 10 and id 1 + 12
    // = 13 is already a level-up gift.
    for (const Case& c : {Case{0, {104, 105, 108, 125}, false}, Case{10, {104, 105, 108, 125}, true},
                          Case{12, {105, 108, 125}, true}}) {
        screenkit::role()->vipLevel = c.vip;
        auto* screen = open<DiamondLayer>();
        ASSERT_NE(nullptr, screen);
        // Everything claimable except the level-up gifts before position 5, which are claimed.
        reply(360, 2, gifts(19, [](int id) { return id >= 12 && id < 17 ? 2 : 3; }, 2));
        EXPECT_EQ(c.buttons, claimButtons(screen)) << c.vip;
        // At VIP 0 a lone dash is looked for, and none may be found.
        EXPECT_EQ(c.vipLine, byText(c.vip > 0 ? "钻石VIP" + std::to_string(c.vip) : "-") != nullptr) << c.vip;
        EXPECT_NE(nullptr, buttonWithText("充值", screen));
        // The screen is closed and one frame is run, so that the next case opens a fresh screen
        // and sees no buttons of this one.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(DiamondTest, ClaimsSendTheGiftIds) {
    connect();
    screenkit::role()->vipLevel = 3;
    auto* screen = open<DiamondLayer>();
    ASSERT_NE(nullptr, screen);
    // Opening the screen asks for the gift list once, without any tap.
    EXPECT_EQ(1u, sent(360, 2).size());
    // Before the reply: only the grey level-up button.
    EXPECT_TRUE(claimButtons(screen).empty());
    EXPECT_NE(nullptr, byTag(120, screen->tabRoot()));
    // Gift 4 is the daily gift of VIP 3 and gift 14 a level-up gift, which gives the buttons 104
    // and 122. Pet status 3 shows no claim button.
    reply(360, 2, gifts(19, [](int id) { return id == 4 || id == 14 ? 3 : 1; }, 3));
    EXPECT_EQ((std::vector<int>{104, 122}), claimButtons(screen));
    tap(dynamic_cast<engine::MenuItem*>(byTag(104, screen->tabRoot())->childByTag(104)));
    game::GMagic::Msg_360_1_ claimed;
    claimed.mutable_magicgift()->set_id(4);
    claimed.mutable_magicgift()->set_status(2);
    // A refused claim leaves the gift and its button.
    reply(360, 1, claimed, Replies::kRefusedState);
    EXPECT_EQ(3, screen->diamondData()->giftWithId(4)->status);
    EXPECT_EQ((std::vector<int>{104, 122}), claimButtons(screen));
    // The same body, now without the refused state, is what changes the gift to claimed and takes
    // its button away.
    reply(360, 1, claimed);
    EXPECT_EQ(2, screen->diamondData()->giftWithId(4)->status);
    EXPECT_EQ((std::vector<int>{122}), claimButtons(screen));
    tap(dynamic_cast<engine::MenuItem*>(byTag(122, screen->tabRoot())->childByTag(122)));
    const auto claims = sent(360, 1);
    ASSERT_EQ(2u, claims.size());
    game::GMagic::Msg_360_1 first, second;
    ASSERT_TRUE(first.ParseFromString(claims[0].body));
    ASSERT_TRUE(second.ParseFromString(claims[1].body));
    // The request carries the gift's id in the field magicstatus, not a status.
    EXPECT_EQ(4, first.magicstatus());
    EXPECT_EQ(14, second.magicstatus());
    // An answer for an id that is not in the list must neither add a gift nor remove one, so the
    // count stays 19.
    claimed.mutable_magicgift()->set_id(99);
    reply(360, 1, claimed);
    EXPECT_EQ(19, screen->diamondData()->gifts->count());
}

// The pet's claim button on the privilege tab stands below the pet's five lines.
TEST_F(DiamondTest, ThePetClaimLeavesThePetLinesUncovered) {
    texts({{"Diamond_12", "特权宠物"}, {"Diamond_13", "专属宠物"}, {"Diamond_14", "仅限武魂领取"},
           {"Diamond_15", "攻击力提升"}, {"Diamond_16", "防御力提升"}, {"Diamond_17", "气血提升"}});
    connect();
    screenkit::role()->vipLevel = 3;
    auto* screen = open<DiamondLayer>();
    ASSERT_NE(nullptr, screen);
    // Only the pet is claimable here, so 108 is the button to measure.
    reply(360, 2, gifts(19, [](int) { return 1; }, 2));
    engine::Node* menu = byTag(108, screen->tabRoot());
    ASSERT_NE(nullptr, menu);
    const engine::Rect button = drawnRect(menu->childByTag(108));
    const engine::Director& director = engine::Director::shared();
    const engine::Rect surface(director.visibleOrigin(), director.visibleSize());
    // Checking two opposite corners is enough to know that the whole upright rectangle is on the
    // surface.
    EXPECT_TRUE(surface.containsPoint(button.origin) &&
                surface.containsPoint(engine::Point(button.maxX(), button.maxY())));
    for (const char* line : {"专属宠物", "仅限武魂领取", "攻击力提升", "防御力提升", "气血提升"}) {
        engine::Node* label = byText(line, screen);
        ASSERT_NE(nullptr, label) << line;
        EXPECT_FALSE(drawnOver(drawnRect(label), button)) << line;
    }
}

// The gift descriptions of the privilege tab end before the claim buttons beside them.
TEST_F(DiamondTest, TheGiftTextsEndBeforeTheirClaims) {
    texts({{"Diamond_6", "成为%s即可领取%s新手礼包,内含大量资源"}, {"Diamond_9", "%s每日可领取礼包,共%d档"},
           {"Diamond_11", "等级达到要求即可领取升级礼包"}, {"Diamond_7", "领"}});
    connect();
    screenkit::role()->vipLevel = 3;
    auto* screen = open<DiamondLayer>();
    ASSERT_NE(nullptr, screen);
    reply(360, 2, gifts(19, [](int) { return 3; }, 0));
    // A start value far beyond any screen; the loop lowers it to the left edge of the leftmost
    // claim button, and the assertion after it fails if no button was found.
    float claimsFrom = 1e9f;
    for (int tag : {104, 105, 120})
        if (engine::Node* menu = byTag(tag, screen->tabRoot()))
            claimsFrom = std::min(claimsFrom, drawnRect(menu->childByTag(tag)).minX());
    ASSERT_LT(claimsFrom, 1e9f);
    const auto texts = testsupport::nodesOfType<XColorText>(screen->tabRoot());
    ASSERT_EQ(3u, texts.size());
    for (XColorText* text : texts) {
        // The text starts at the left edge of its box, and the box is centred on the node. The end
        // is measured with the real text width, which may be smaller than the box.
        const float left = text->transformToWorld().apply(engine::Point(0.f, 0.f)).x - float(text->getWidth()) / 2.f;
        EXPECT_LE(left + float(text->getFactWidth()), claimsFrom);
    }
}

// On the privilege tab each section's title stands clear of its description, of one line or two, and
// the pet's picture of the buttons of the claim column and of the recharge button below it.
TEST_F(DiamondTest, PrivilegeTitlesAndThePetStandClearOfTheirNeighbours) {
    texts({{"Diamond_5", "新手礼包"}, {"Diamond_6", "成为%s即可领取%s新手礼包,内含大量资源"}, {"Diamond_8", "每日礼包"},
           {"Diamond_9", "%s每日可领取礼包"}, {"Diamond_10", "升级礼包"}, {"Diamond_11", "等级达到要求即可领取升级礼包"},
           {"Diamond_12", "特权宠物"}});
    // The size 160 by 160 is how the pet's picture is found among the sprites further down.
    frames({"diamond_chongwu2.png"}, 160, 160);
    connect();
    screenkit::role()->vipLevel = 3;
    auto* screen = open<DiamondLayer>();
    ASSERT_NE(nullptr, screen);
    reply(360, 2, gifts(19, [](int) { return 3; }, 2));
    const auto descriptions = testsupport::nodesOfType<XColorText>(screen->tabRoot());
    ASSERT_EQ(3u, descriptions.size());
    int index = 0;
    for (const char* title : {"新手礼包", "每日礼包", "升级礼包"}) {
        engine::Node* label = byText(title, screen);
        ASSERT_NE(nullptr, label) << title;
        // Titles and descriptions are paired by position, so this relies on the three rich texts
        // being found in the order newbie, daily, level-up.
        XColorText* text = descriptions[std::size_t(index++)];
        const engine::Point middle = text->transformToWorld().apply(engine::Point(0.f, 0.f));
        const float height = float(text->getFactHeight());
        // The rich text is centred on its origin: its top line ends this far above the middle.
        EXPECT_GT(drawnRect(label).minY(), middle.y + height / 2.f) << title;
    }
    engine::Node* pet = nullptr;
    for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(screen->tabRoot()))
        if (sprite->contentSize().width == 160.f && sprite->contentSize().height == 160.f)
            pet = sprite;
    ASSERT_NE(nullptr, pet);
    // The four claim buttons and 109, the recharge button. All gifts and the pet are claimable, so
    // each of them has to exist.
    for (int tag : {104, 105, 108, 109, 120}) {
        engine::Node* menu = byTag(tag, screen->tabRoot());
        ASSERT_NE(nullptr, menu) << tag;
        EXPECT_FALSE(drawnOver(drawnRect(pet), drawnRect(menu->childByTag(tag)))) << tag;
    }
}

TEST_F(DiamondTest, FewerThanTwelveGiftsShowNoLevelStates) {
    connect();
    screenkit::role()->vipLevel = 1;
    auto* screen = open<DiamondLayer>();
    ASSERT_NE(nullptr, screen);
    // Ids 1 to 11 end just before the first level-up gift, so the level tab has no status to show
    // for its rows.
    reply(360, 2, gifts(11, [](int) { return 3; }, 0));
    engine::Node* tabs = byTag(DiamondLayer::kLevelTab, screen->tabRoot());
    ASSERT_NE(nullptr, tabs);
    tap(dynamic_cast<engine::MenuItem*>(tabs->childByTag(DiamondLayer::kLevelTab)));
    EXPECT_EQ(DiamondLayer::kLevelTab, screen->currentTab());
    // Without a root the search covers the whole scene, so neither a status text nor a claim
    // button may be left over from the privilege tab.
    EXPECT_EQ(nullptr, byText("未达成"));
    EXPECT_EQ(nullptr, buttonWithText("领取"));
}

} // namespace
