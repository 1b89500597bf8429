// The daily sign-in (window 3610): the month grid's date rules, signing in, the paid make-up and
// the stage rewards through the real dispatch, and the golden picture of a six-row month.

#include "activities/SignInCalendar.h"
#include "activities/SignInMainLayer.h"
#include "award.pb.h"
#include "data/ServerClock.h"
#include "engine/base/UserDefaults.h"
#include "engine/image/Image.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/scene/Sprite.h"
#include "object.pb.h"
#include "records/RecordLists.h"
#include "records/RewardDataObject.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/SpendOnce.h"
#include "ui/XItemView.h"
#include "ui/XYesNoTipDialog.h"

#include <climits>
#include <gtest/gtest.h>

#include <ctime>

namespace {

using namespace activitiestest;
using testsupport::discPicture;
using testsupport::panelPicture;

// Noon of a local date, in server-clock milliseconds.
std::int64_t noonOf(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    // Noon keeps the time well away from midnight, and tm_isdst of -1 lets mktime work out
    // daylight saving for that date itself.
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return std::int64_t(std::mktime(&date)) * 1000;
}

// These checks need neither a screen nor a fixture, as the calendar's date rules are static
// functions.
TEST(SignInCalendarTest, DaysToCellsAndRows) {
    struct Month {
        const char* what;
        int year;
        int month; // 0..11
        int length;
        int firstWeekday;
        int rows;
    };
    // The rows follow from the empty cells before day 1 plus the length. August 2026 needs 6 + 31
    // = 37 cells and so six rows; February 2015 needs 0 + 28 and fills exactly four. Weekdays
    // count from 0 for Sunday.
    const Month months[] = {
        {"31 days from a Saturday", 2026, 7, 31, 6, 6},
        {"February 2016, 29 days from a Monday", 2016, 1, 29, 1, 5},
        {"February 2015, 28 days from a Sunday", 2015, 1, 28, 0, 4},
        {"February 2000, a leap year", 2000, 1, 29, 2, 5},
        {"February 2100, not a leap year", 2100, 1, 28, 1, 5},
    };
    for (const Month& m : months) {
        SCOPED_TRACE(m.what);
        EXPECT_EQ(m.length, SignInCalendar::daysInMonth(m.year, m.month));
        // The first weekday follows from any day of the month and its weekday.
        std::tm date{};
        // The 17th is far enough into the month for the subtraction to wrap. 17 August 2026 is a
        // Monday, weekday 1; going back 16 days is 2 weekdays after whole weeks, and 1 - 2 wraps
        // to 6, Saturday.
        date.tm_year = m.year - 1900;
        date.tm_mon = m.month;
        date.tm_mday = 17;
        date.tm_hour = 12;
        date.tm_isdst = -1;
        // Called for its side effect: mktime fills in tm_wday, which the next check reads.
        std::mktime(&date);
        EXPECT_EQ(m.firstWeekday, SignInCalendar::firstWeekdayOf(17, date.tm_wday));
        EXPECT_EQ(m.firstWeekday, SignInCalendar::firstWeekdayOf(1, m.firstWeekday));
        EXPECT_EQ(m.rows, SignInCalendar::rowCount(m.length, m.firstWeekday));
        // Columns count from 0 but rows from 1, so day 1 is in row 1 at the column of its weekday.
        EXPECT_EQ(m.firstWeekday, SignInCalendar::columnOf(1, m.firstWeekday));
        EXPECT_EQ(1, SignInCalendar::rowOf(1, m.firstWeekday));
    }
    // Day 2 of a month starting on Saturday opens the second row in its first column.
    EXPECT_EQ(0, SignInCalendar::columnOf(2, 6));
    EXPECT_EQ(2, SignInCalendar::rowOf(2, 6));
    // The arguments are column, then row. A column is 63 wide and a row 50 high, going down: 3 + 6
    // * 63 = 381 and 204 - 5 * 50 = -46.
    EXPECT_EQ(engine::Point(3.f, 204.f), SignInCalendar::cellCorner(0, 1));
    EXPECT_EQ(engine::Point(381.f, -46.f), SignInCalendar::cellCorner(6, 6));
}

// The screen takes its date from the server clock and its days, flags and counts from the shared
// store, so a test fills these before openSignIn(). Replies then change the store and the open
// screen together, and states() reads back what the stages show.
class SignInTest : public ActivitiesTest {
protected:
    SignInTest() {
        std::vector<std::pair<std::string, std::string>> entries = {
            {"SignInMainLayer_13", "签到"},   {"SignInMainLayer_14", "补签"},   {"SignInMainLayer_15", "已签"},
            {"SignInMainLayer_16", "可补签"}, {"SignInMainLayer_17", "%d天"},   {"SignInMainLayer_18", "领取"},
            {"SignInMainLayer_19", "没有补签次数"}, {"appDefine_1", "花费%d元宝?"}};
        for (int m = 1; m <= 12; ++m)
            entries.emplace_back("SignInMainLayer_" + std::to_string(m), std::to_string(m) + "月");
        texts(entries);
        // Today is 12 August 2026 unless a test moves the clock: a month of 31 days that starts on
        // a Saturday.
        ServerClock::set(noonOf(2026, 8, 12));
        // The remembered answer is kept in the shared user defaults, so it is cleared both before
        // and after each test. Left at true, it would make a later make-up skip its dialog.
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(SignInMainLayer::kMakeUpTipKind), false);
    }
    ~SignInTest() override {
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(SignInMainLayer::kMakeUpTipKind), false);
    }
    // Stage thresholds (column "d") with one goods record each.
    void stages(const std::vector<int>& thresholds) {
        // Each row is id, threshold and goods, so the second threshold gets 1_40002_0_0_2. The
        // item table knows only 40001 to 40003; the goods of the fourth and fifth stages have no
        // row there.
        std::vector<std::vector<Cell>> rows;
        for (std::size_t i = 0; i < thresholds.size(); ++i)
            rows.push_back({int(i) + 1, thresholds[i], "1_4000" + std::to_string(i + 1) + "_0_0_2"});
        loadTables({designTable("每日签到_次数奖励及规划表", {{'a', I}, {'d', I}, {'e', T}}, rows),
                    designTable("401Item", {{'a', I}, {'b', I}}, {{40001, 1}, {40002, 2}, {40003, 3}})});
    }
    // Replaces the whole list and takes the days as they come, including values that are no day of
    // the month.
    static void signed_(const std::vector<int>& days) {
        store()->signInDaysArray->removeAllObjects(true);
        for (int d : days) {
            auto* day = new XDataObject();
            day->setIntValue(d);
            store()->signInDaysArray->addObject(day);
        }
    }
    // The stage list with these claim flags (amount 0 = claimed).
    static void stageFlags(const std::vector<int>& amounts) {
        // Flags belong to stages by position: the first amount is for the first stage.
        store()->checkAwardList->removeAllObjects(true);
        for (int a : amounts) {
            game::MAwardData data;
            data.set_amount(a);
            store()->checkAwardList->addObject(new RewardDataObject(data));
        }
    }
    // An open screen is closed and a frame run first, so a second call within one test builds a
    // new screen from the current clock and store.
    SignInMainLayer* openSignIn() {
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        return open<SignInMainLayer>();
    }
    // One value per stage, in order: 0 not reached, 1 claimable, 2 claimed.
    std::vector<int> states(SignInMainLayer* screen) const {
        std::vector<int> shown;
        for (int i = 0; i < SignInMainLayer::kStages; ++i)
            shown.push_back(screen->stageState(i));
        return shown;
    }
    XYesNoTipDialog* dialog() const { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
};

TEST_F(SignInTest, MakeUpPrices) {
    // The price starts at 10 and grows by 5 for each make-up done, up to 50. Eight done gives 10 +
    // 8 * 5 = 50, and nine would give 55 but stays at 50.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 15}, {8, 50}, {9, 50}, {20, 50}};
    for (const auto& [done, price] : cases)
        EXPECT_EQ(price, SignInMainLayer::makeUpPrice(done)) << done;
}

// Stages before and after signing in today and after a make-up; the claim of a stage.
TEST_F(SignInTest, StagesFollowTheSignedDays) {
    // With one signed day only the threshold 0 is reached, and its flag of 0 marks it claimed.
    // Signing today makes two days and reaches 2; a make-up makes three and reaches 3.
    stages({0, 2, 3, 5, 28});
    signed_({1});
    stageFlags({0, 1, 1, 1, 1});
    store()->remainsignCount = 2;
    connect();
    SignInMainLayer* screen = openSignIn();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(12, screen->today());
    EXPECT_EQ((std::vector<int>{2, 0, 0, 0, 0}), states(screen));
    // Today, the 12th, is not among the signed days, so the sign button blinks until the reply
    // arrives.
    EXPECT_NE(nullptr, screen->childByTag(SignInMainLayer::kSignBlinkTag));
    // A threshold of 0 shows no day label.
    EXPECT_EQ(nullptr, byText("0天", screen));
    EXPECT_NE(nullptr, byText("2天", screen));
    EXPECT_EQ(5u, testsupport::nodesOfType<XItemView>(screen).size());

    tap(buttonWithText("签到", screen));
    EXPECT_EQ(1u, sent(250, 4).size());
    EXPECT_EQ((std::vector<int>{2, 0, 0, 0, 0}), states(screen)) << "nothing changes before the reply";
    // An empty body is a successful answer here; the day it adds is today's.
    replyBytes(250, 4, "");
    EXPECT_EQ((std::vector<int>{2, 1, 0, 0, 0}), states(screen));
    EXPECT_EQ(nullptr, screen->childByTag(SignInMainLayer::kSignBlinkTag));
    EXPECT_NE(nullptr, byText("2", screen));

    game::GAward::Msg_250_5_ madeUp;
    // Day 5 is the third signed day. The reply also carries the two counts, which end up in the
    // store.
    madeUp.set_theday(5);
    madeUp.set_recheck(1);
    madeUp.set_needcheckcount(1);
    reply(250, 5, madeUp);
    EXPECT_EQ((std::vector<int>{2, 1, 1, 0, 0}), states(screen));
    EXPECT_EQ(1, store()->addsignCount);
    EXPECT_EQ(1, store()->remainsignCount);

    // The stage's node and the item inside it share one tag, so the lookup is done twice to reach
    // the part that takes the tap.
    tap(byTag(SignInMainLayer::kStageTagBase + 1, screen)->childByTag(SignInMainLayer::kStageTagBase + 1));
    const auto claims = sent(250, 6);
    ASSERT_EQ(1u, claims.size());
    game::GAward::Msg_250_6 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    // The message counts stages from 1 while the screen counts from 0, so the item at index 1
    // claims stage 2.
    EXPECT_EQ(2, body.stage());
    game::GAward::Msg_250_6_ claimed;
    claimed.set_stage(2);
    reply(250, 6, claimed);
    EXPECT_EQ((std::vector<int>{2, 2, 1, 0, 0}), states(screen));
    EXPECT_EQ(0, recordlists::at<RewardDataObject>(store()->checkAwardList, 1)->amount);
    // There are five stages, so an answer for stage 6 must change nothing.
    claimed.set_stage(6);
    reply(250, 6, claimed);
    EXPECT_EQ((std::vector<int>{2, 2, 1, 0, 0}), states(screen));

    // The push replaces the lists: the stages are derived again.
    game::GAward::Msg_250_3_ pushed;
    // One signed day and no claim flags: the first stage, claimed before, is claimable again, and
    // the others fall below their thresholds.
    pushed.add_checkdates(1);
    reply(250, 3, pushed);
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 0}), states(screen));
    replyBytes(250, 5, std::string("\xff\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GAward::Msg_250_5_ error"));
}

// The make-up asks first (kind 23) with the price; a remembered choice confirms at once, yet a
// second press before the answer sends nothing more; none left shows the tip.
TEST_F(SignInTest, MakeUpIsPaidOnce) {
    stages({1, 2, 3, 4, 5});
    // With none left the press ends at the tip, before any dialog or message.
    store()->remainsignCount = 0;
    connect();
    SignInMainLayer* screen = openSignIn();
    ASSERT_NE(nullptr, screen);
    tap(buttonWithText("补签", screen));
    EXPECT_TRUE(tipShown("没有补签次数"));
    EXPECT_EQ(nullptr, dialog());

    // Two make-ups already done give the price in the dialog: 10 + 2 * 5 = 20.
    store()->remainsignCount = 3;
    store()->addsignCount = 2;
    tap(buttonWithText("补签", screen));
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(SignInMainLayer::kMakeUpTipKind, dialog()->tipKind());
    EXPECT_NE(std::string::npos, textBelow(dialog()).find("花费20元宝?"));
    tap(dialog()->yesButton());
    EXPECT_EQ(1u, sent(250, 5).size());
    EXPECT_TRUE(screen->makeUpPending());

    // With the choice remembered no dialog stands between press and message, so only the pending
    // request holds these presses back. The count stays at the one message sent before.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(SignInMainLayer::kMakeUpTipKind), true);
    tap(buttonWithText("补签", screen));
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("补签", screen)); });
    EXPECT_EQ(1u, sent(250, 5).size());
    // A refused make-up lets the next press through.
    replyBytes(250, 5, "", Replies::kRefusedState);
    // The refusal ends the pending state. The choice is still remembered, so the next press sends
    // the second message at once.
    EXPECT_FALSE(screen->makeUpPending());
    tap(buttonWithText("补签", screen));
    EXPECT_EQ(2u, sent(250, 5).size());
}

// Signed days from the login or a make-up reply that are not days of the month (August: 31 days)
// are not circled, each with one log line.
TEST_F(SignInTest, DaysOutsideTheMonthAreNotCircled) {
    frames({"signIn_circle.png"});
    stages({1, 2, 3, 4, 5});
    // Only 3 and 31 are days of August. 0 and 32 lie just outside the range, and the two extremes
    // would overflow careless date arithmetic.
    signed_({3, INT_MIN, 0, 32, 31, INT_MAX});
    connect();
    SignInMainLayer* screen = openSignIn();
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, screen->calendar());
    // Looks the container up on each call and counts a missing one as no circles, so it can be
    // used again after a reply.
    auto circles = [&] {
        engine::Node* container = screen->calendar()->background()->childByTag(SignInCalendar::kCircleContainerTag);
        return container ? container->children().size() : 0u;
    };
    EXPECT_EQ(2u, circles());
    for (int day : {INT_MIN, 0, 32, INT_MAX})
        EXPECT_EQ(1u, log.count("SignInCalendar: day " + std::to_string(day) + " is not a day of the month (1 to 31)"))
            << day;
    game::GAward::Msg_250_5_ madeUp;
    madeUp.set_theday(INT_MIN);
    // The same bad day arriving by reply adds a second log line and no circle. The number in the
    // text below is INT_MIN written out.
    reply(250, 5, madeUp);
    EXPECT_EQ(2u, circles());
    EXPECT_EQ(2u, log.count("SignInCalendar: day -2147483648 is not"));
    madeUp.set_theday(7);
    reply(250, 5, madeUp);
    EXPECT_EQ(3u, circles());
}

// The month of the server's clock gives the length: in a month of 30 days day 31 is not circled,
// in February of a leap year neither day 30 nor 31, in February of another year neither 29 to 31;
// each with its log line naming the day.
TEST_F(SignInTest, ShorterMonthsCircleOnlyTheirOwnDays) {
    struct Case {
        const char* what;
        int year;
        int month; // 1..12
        int length;
        std::vector<int> outside;
    };
    const Case cases[] = {
        {"September, 30 days", 2026, 9, 30, {31}},
        {"February 2028, a leap year", 2028, 2, 29, {30, 31}},
        {"February 2027, 28 days", 2027, 2, 28, {29, 30, 31}},
    };
    frames({"signIn_circle.png"});
    stages({1, 2, 3, 4, 5});
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is moved before the screen is opened, because the calendar takes its month
        // from it.
        ServerClock::set(noonOf(c.year, c.month, 12));
        // Day 3 and the last day of the month are valid, so two circles are expected in each case,
        // however many outside days follow.
        std::vector<int> days = {3, c.length};
        days.insert(days.end(), c.outside.begin(), c.outside.end());
        signed_(days);
        SignInMainLayer* screen = openSignIn();
        ASSERT_NE(nullptr, screen);
        ASSERT_NE(nullptr, screen->calendar());
        // The calendar counts months from 0, the cases from 1.
        EXPECT_EQ(c.month - 1, screen->calendar()->month());
        engine::Node* circles = screen->calendar()->background()->childByTag(SignInCalendar::kCircleContainerTag);
        ASSERT_NE(nullptr, circles);
        EXPECT_EQ(2u, circles->children().size());
        // The log is kept across the cases, yet day 31 is found once each time because the line
        // also names the length: 30, 29, then 28.
        for (int day : c.outside)
            EXPECT_EQ(1u, log.count("SignInCalendar: day " + std::to_string(day) + " is not a day of the month (1 to " +
                                    std::to_string(c.length) + ")"))
                << day;
    }
}

// Gives the frames and files of the screen simple drawn pictures, so that the rendered result can
// be compared with a stored reference. Changing a size or colour here changes that picture.
class SignInGoldenTest : public SignInTest {
protected:
    SignInGoldenTest() {
        const engine::Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        pictures.frame("com_left_bg.png", panelPicture(460, 560, 4, engine::Color4(35, 30, 28, 255), gold));
        pictures.frame("com_title_bg_short.png", panelPicture(300, 44, 2, engine::Color4(90, 60, 30, 255), gold));
        pictures.frame("com_line_short.png", panelPicture(420, 4, 1, gold, gold));
        pictures.frame("signIn_calendar_bg.png", panelPicture(447, 258, 3, engine::Color4(230, 215, 170, 255), gold));
        pictures.frame("signIn_currentMonth.png", panelPicture(60, 46, 1, engine::Color4(245, 235, 200, 255), dark));
        pictures.frame("signIn_no_currentMonth.png", panelPicture(60, 46, 1, engine::Color4(150, 140, 120, 255), dark));
        // As large as the step between calendar cells, 63 by 50, with a transparent middle that
        // leaves the day under it visible.
        pictures.frame("signIn_today.png", panelPicture(63, 50, 3, engine::Color4(0, 0, 0, 0), engine::Color4(60, 160, 60, 255)));
        pictures.frame("signIn_circle.png", discPicture(44, engine::Color4(200, 40, 40, 160), 0, 0));
        pictures.frame("signIn_input.png", panelPicture(100, 40, 2, dark, gold));
        pictures.frame("com_yilingqu.png", discPicture(70, engine::Color4(180, 40, 40, 255), 20, 4));
        pictures.file("ui/com/box_bg.png", panelPicture(80, 80, 3, dark, gold));
        pictures.file("ui/com/btn_n.png", panelPicture(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        pictures.file("ui/com/btn_s.png", panelPicture(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
    }
    // Built from the base fixture's assets before the constructor body runs, which already adds
    // pictures through it.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(SignInGoldenTest, SixRowMonthWithSignedDaysCircled) {
    // Four signed days reach only the first threshold, 3, and its flag says claimed.
    stages({3, 7, 14, 21, 28});
    signed_({1, 3, 4, 10});
    stageFlags({0, 1, 1, 1, 1});
    store()->remainsignCount = 2;
    SignInMainLayer* screen = openSignIn();
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, screen->calendar());
    // Six empty cells and 31 days make 37, two more than five rows hold.
    EXPECT_EQ(6, screen->calendar()->rowsDrawn());
    engine::Node* circles =
        screen->calendar()->background()->childByTag(SignInCalendar::kCircleContainerTag);
    ASSERT_NE(nullptr, circles);
    EXPECT_EQ(4u, circles->children().size());
    // The sixth row adds 50 to the background's height of 258, and the scale brings the 308 back
    // to 258.
    EXPECT_FLOAT_EQ(258.f / 308.f, screen->calendar()->background()->scaleY());
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // The picture depends on this moment: the loading display is hidden and a fixed second has
    // run, so anything that moves is at the same point in each run.
    driver.advance(1.f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "signin_month.png");
}

} // namespace
