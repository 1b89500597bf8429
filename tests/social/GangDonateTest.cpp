// The guild donation screen opened by its function id: the guards of the three grades, the
// confirmation by grade, one paid donation per press until it is answered, the tips of the gains
// a reply carries, the amounts of the blessing room's level and the donors' log lines.

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/NineSliceButton.h"
#include "ui/HelpButton.h"
#include "net/Replies.h"
#include "records/GangArchitectureObject.h"
#include "records/RecordLists.h"
#include "social/GangActivieDonateLayer.h"
#include "tests/social/GuildFixture.h"
#include "ui/XTextImageSprite.h"
#include "ui/YesNoDialog.h"

#include "family.pb.h"

#include <gtest/gtest.h>

namespace {

using screenkit::store;

class GangDonateTest : public guildtest::GuildActivityTest {
protected:
    GangDonateTest() {
        loadActivityTables();
        store()->serverTime = 1'000'000'000;
    }

    GangActivieDonateLayer* show() {
        auto* screen = open<GangActivieDonateLayer>();
        EXPECT_NE(nullptr, screen);
        // The guild's reply lifts the loading box and asks for the room.
        reply(120, 2, game::GFamily::Msg_120_2_());
        return screen;
    }
    // The screen with the room's reply in, so that no loading box waits.
    GangActivieDonateLayer* ready() {
        GangActivieDonateLayer* screen = show();
        reply(120, 27, game::GFamily::Msg_120_27_());
        return screen;
    }
    engine::MenuItem* gradeButton(GangActivieDonateLayer* screen, int grade) {
        auto* button = dynamic_cast<engine::MenuItem*>(byTag(grade, screen->content()));
        EXPECT_NE(nullptr, button) << grade;
        return button;
    }
    YesNoDialog* dialog() const { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
    void confirm() {
        YesNoDialog* question = dialog();
        ASSERT_NE(nullptr, question);
        tap(question->yesButton());
    }
    static std::vector<int> sentGrades(const std::vector<testserver::Request>& requests) {
        std::vector<int> grades;
        for (const testserver::Request& request : requests) {
            game::GFamily::Msg_120_12 body;
            body.ParseFromString(request.body);
            grades.push_back(body.type());
        }
        return grades;
    }
    std::vector<std::string> logLines(GangActivieDonateLayer* screen) const {
        std::vector<std::string> lines;
        for (XColorText* text : testsupport::nodesOfType<XColorText>(screen->content()))
            lines.push_back(drawn(text));
        return lines;
    }
};

// A grade's title ("十,里,香") is a title drawn letter by letter on its title bar, as every such title
// is, not a label that shows the commas between its letters.
TEST_F(GangDonateTest, TheGradesTitlesAreDrawnLetterByLetterOnTheirBars) {
    GangActivieDonateLayer* screen = ready();
    ASSERT_NE(nullptr, screen);
    for (engine::SystemFontLabel* label : testsupport::nodesOfType<engine::SystemFontLabel>(screen->content()))
        EXPECT_EQ(std::string::npos, label->string().find("里,香")) << label->string();
    EXPECT_EQ(3u, testsupport::nodesOfType<XTextImageSprite>(screen->content()).size());
}

TEST_F(GangDonateTest, TheGuardsAndTheConfirmationByGrade) {
    struct Case {
        const char* name;
        int allowance;
        long long vipAhead;
        int grade;
        std::string tip;
        std::string question;
    };
    const Case cases[] = {
        {"no allowance, grade 1", 0, 3'600'000, 1, "今日次数已用完", ""},
        {"no allowance, grade 2", 0, 3'600'000, 2, "今日次数已用完", ""},
        {"VIP expired, grade 2", 1, 999, 2, "VIP已过期", ""},
        {"VIP expired long ago, grade 3", 1, -5000, 3, "VIP已过期", ""},
        {"VIP expired and no allowance, grade 3", 0, 0, 3, "VIP已过期", ""},
        {"VIP expired, grade 1", 1, -5000, 1, "", "确定上十里香吗"},
        {"VIP a second ahead, grade 2", 1, 1000, 2, "", "花费上百里香吗"},
        {"VIP valid, grade 3", 1, 3'600'000, 3, "", "花费上千里香吗"},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->roleOneDayObject->familyBlessCount = c.allowance;
        screenkit::role()->vipTime = store()->serverTime.value() + c.vipAhead;
        GangActivieDonateLayer* screen = ready();
        ASSERT_NE(nullptr, screen);
        const std::size_t tipsBefore = tips().size();
        tap(gradeButton(screen, c.grade));
        const std::vector<std::string> shown = tips();
        if (!c.tip.empty()) {
            ASSERT_EQ(tipsBefore + 1, shown.size());
            EXPECT_EQ(c.tip, shown.back());
            EXPECT_EQ(nullptr, dialog());
        } else {
            EXPECT_EQ(tipsBefore, shown.size());
            ASSERT_NE(nullptr, dialog());
            EXPECT_EQ(c.question, dialog()->message());
            EXPECT_EQ(c.grade, dialog()->tag());
            dialog()->closeDialog();
        }
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
    EXPECT_TRUE(sent(120, 12).empty());
}

TEST_F(GangDonateTest, APaidDonationGoesOutOnceUntilItIsAnswered) {
    connect();
    screenkit::role()->vipTime = store()->serverTime.value() + 3'600'000;
    GangActivieDonateLayer* screen = ready();
    ASSERT_NE(nullptr, screen);
    tap(gradeButton(screen, 2));
    confirm();
    // The answer is late: the loading box gives up and the grade is pressed again.
    driver.advance(5.5f);
    tap(gradeButton(screen, 2));
    confirm();
    EXPECT_EQ(std::vector<int>{2}, sentGrades(sent(120, 12)));

    reply(120, 12, game::GFamily::Msg_120_12_());
    tap(gradeButton(screen, 3));
    confirm();
    EXPECT_EQ((std::vector<int>{2, 3}), sentGrades(sent(120, 12)));
    // A refusal frees the press as well.
    replyBytes(120, 12, "", Replies::kRefusedState);
    driver.advance(5.5f);
    tap(gradeButton(screen, 2));
    confirm();
    EXPECT_EQ((std::vector<int>{2, 3, 2}), sentGrades(sent(120, 12)));
}

TEST_F(GangDonateTest, TipsOnlyForTheGainsPresent) {
    connect();
    GangActivieDonateLayer* screen = ready();
    ASSERT_NE(nullptr, screen);
    game::GFamily::Msg_120_12_ answer;
    answer.set_gettili(5);
    answer.set_getshengwang(7);
    answer.set_addriches(100);
    const std::size_t before = tips().size();
    reply(120, 12, answer);
    const std::vector<std::string> shown = tips();
    ASSERT_EQ(before + 2, shown.size());
    EXPECT_EQ("体力+5", shown[before]);
    EXPECT_EQ("声望+7", shown[before + 1]);
}

TEST_F(GangDonateTest, TheAmountsFollowTheRoomLevelOfTheReply) {
    connect();
    ASSERT_EQ(1, recordlists::findFirst(store()->gangBuildLevelArray, &GangArchitectureObject::id, 4)->level);
    GangActivieDonateLayer* screen = show();
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(1u, sent(120, 27).size());
    EXPECT_NE(nullptr, byText("10", screen));
    EXPECT_NE(nullptr, byText("祈福堂 1 级", screen));
    // Each grade's contribution and prestige beside the pictures of their icons.
    EXPECT_EQ(3u, testsupport::spritesOfFile(screen, "ui/moneyicon/moneyicon_9.png").size());
    EXPECT_EQ(3u, testsupport::spritesOfFile(screen, "ui/moneyicon/moneyicon_5.png").size());

    game::GFamily::Msg_120_27_ room;
    room.set_bleesrommlv(3);
    reply(120, 27, room);
    EXPECT_EQ(3, screen->roomLevel());
    EXPECT_NE(nullptr, byText("祈福堂 3 级", screen));
    // Stamina, prestige and contribution of each grade at level 3, and nothing of level 1.
    for (const char* amount : {"13", "23", "33", "14", "24", "34", "15", "25", "35"})
        EXPECT_NE(nullptr, byText(amount, screen)) << amount;
    for (const char* amount : {"10", "20", "30"})
        EXPECT_EQ(nullptr, byText(amount, screen)) << amount;
    // The costs of "gangDonate".
    EXPECT_NE(nullptr, byText("5000", screen));
    EXPECT_NE(nullptr, byText("25", screen));

    // A level without a row shows no amounts.
    room.set_bleesrommlv(2);
    reply(120, 27, room);
    for (const char* amount : {"13", "14", "15", "10", "11", "12"})
        EXPECT_EQ(nullptr, byText(amount, screen)) << amount;
}

TEST_F(GangDonateTest, DonorsNamesAreDrawnLiterallyTheLastOnTop) {
    connect();
    GangActivieDonateLayer* screen = show();
    ASSERT_NE(nullptr, screen);
    game::GFamily::Msg_120_27_ room;
    room.set_bleesrommlv(1);
    game::GFamily::MBlessLog* first = room.add_loglist();
    first->set_name("</cred红字>");
    first->set_type(3);
    game::GFamily::MBlessLog* last = room.add_loglist();
    last->set_name("阿明");
    last->set_type(1);
    reply(120, 27, room);
    std::vector<std::string> lines = logLines(screen);
    ASSERT_EQ(2u, lines.size());
    std::vector<float> heights;
    for (XColorText* text : testsupport::nodesOfType<XColorText>(screen->content()))
        heights.push_back(text->positionY());
    EXPECT_EQ("阿明上了十里香", lines[0]);
    EXPECT_EQ("</cred红字>上了千里香", lines[1]);
    EXPECT_GT(heights[0], heights[1]);
}

// A long log draws the newest entries first and only as many as the panel holds.
TEST_F(GangDonateTest, ALongLogDrawsOnlyTheLinesThePanelHoldsNewestFirst) {
    connect();
    GangActivieDonateLayer* screen = show();
    ASSERT_NE(nullptr, screen);
    game::GFamily::Msg_120_27_ room;
    room.set_bleesrommlv(1);
    for (int i = 0; i < 30; ++i) {
        game::GFamily::MBlessLog* entry = room.add_loglist();
        entry->set_name("帮众" + std::to_string(i));
        entry->set_type(1);
    }
    reply(120, 27, room);
    // The log box holds eight lines, 50 points apart from 180 down to -170.
    std::vector<std::string> expected;
    for (int i = 29; i >= 22; --i)
        expected.push_back("帮众" + std::to_string(i) + "上了十里香");
    EXPECT_EQ(expected, logLines(screen));
}

// Every button of the screen, the help button at the right panel's corner among them, lies
// wholly on the surface and clear of the grades' title bars (the panels and bars at the demo
// package's sizes: 470 x 560 and 440 x 50).
TEST_F(GangDonateTest, EveryButtonLiesOnTheSurfaceClearOfTheTitleBars) {
    frames({"com_btn_xinxi_n.png", "com_btn_xinxi_s.png"}, 44, 44);
    frames({"com_left_bg.png"}, 470, 560);
    frames({"com_title_bg_short.png"}, 440, 50);
    GangActivieDonateLayer* screen = ready();
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<HelpButton>(screen->content()));
    const engine::Point origin = engine::Director::shared().visibleOrigin();
    const engine::Size size = engine::Director::shared().visibleSize();
    auto worldRect = [](engine::Node* node) {
        return node->transformToWorld().applyToRect({{0.f, 0.f}, node->contentSize()});
    };
    std::vector<engine::Rect> bars;
    for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(screen->content()))
        if (sprite->contentSize() == engine::Size(440.f, 50.f))
            bars.push_back(worldRect(sprite));
    EXPECT_EQ(3u, bars.size());
    const std::vector<engine::MenuItem*> buttons = testsupport::nodesOfType<engine::MenuItem>(screen->content());
    EXPECT_EQ(4u, buttons.size());
    for (engine::MenuItem* button : buttons) {
        const engine::Rect drawn = worldRect(button);
        EXPECT_GE(drawn.minX(), origin.x);
        EXPECT_GE(drawn.minY(), origin.y);
        EXPECT_LE(drawn.maxX(), origin.x + size.width);
        EXPECT_LE(drawn.maxY(), origin.y + size.height) << button->tag();
        for (const engine::Rect& bar : bars)
            EXPECT_FALSE(drawn.intersects(bar)) << button->tag();
    }
}

} // namespace
