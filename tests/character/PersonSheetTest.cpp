/*
 * Checks the character sheet and the popups reached from it: titles, suits and the marriage tip.
 * Most tests fill the store and the design tables first, then open the sheet or a popup and
 * compare labels, bars and icons by text or tag. The title test goes further and sends replies, so
 * that one answer must update the role, the open popup and the sheet behind it together. Bonus
 * lines and the suit index are computed by static functions and are tested without any window.
 */
#include "character/PersonBaoshiLayer.h"
#include "character/PersonLayer.h"
#include "character/PersonNameTouchLayer.h"
#include "character/PersonTaozhuangLayer.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/TableView.h"
#include "main/MainUILayer.h"
#include "records/CouplesObject.h"
#include "records/FightAttObject.h"
#include "records/RoleBuffObject.h"
#include "role.pb.h"
#include "social/MarriedTipLayer.h"
#include "tests/character/PersonFixture.h"
#include "ui/BaseTipLayer.h"
#include "ui/LeftTabLayer.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"

namespace {

using namespace persontest;

// The starting role has no partner, guild or title, and the constructor adds no design rows. A
// test that needs the title ladder calls titles() itself; the fallback test depends on its
// absence.
class PersonSheetTest : public PersonTest {
protected:
    PersonSheetTest() {
        texts({{"1110_1", "无称号"},
               {"1110_2", "暂无"},
               {"1110_3", "刀客"},
               {"1110_4", "剑客"},
               {"1110_7", "未贡献"},
               {"PersonNameTouchLayer_3", "属性"},
               {"PersonNameTouchLayer_4", "%s+%d"},
               {"PersonNameTouchLayer_7", "晋升"},
               {"PersonTaozhuangLayer_7", "强化%d级套装"},
               {"PersonTaozhuangLayer_1", "攻击+%d"},
               {"PersonTaozhuangLayer_2", "防御+%d"},
               {"PersonTaozhuangLayer_3", "生命+%d"},
               {"PersonTaozhuangLayer_4", "命中+%d"}});
        FightAttObject* fight = store()->mainAddAttObject;
        fight->hp = 50;
        fight->hpMax = 100;
        fight->atk = 11;
        fight->block = 88;
        screenkit::role()->tili = 120;
        screenkit::role()->exp = 500;
        screenkit::role()->achievementPoint = 30;
    }

    // Counts exact matches instead of finding one, since the same fallback text can stand in two
    // places on the sheet.
    int labelsShowing(const std::string& text, engine::Node* root) const {
        int count = 0;
        for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(root))
            count += label->string() == text;
        return count;
    }
    // The button of the tag (menus carry the same tags as their items).
    static engine::MenuItem* button(int tag, engine::Node* root) {
        for (auto* item : testsupport::nodesOfType<engine::MenuItem>(root))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    static std::vector<int> iconTags(engine::Node* root) {
        // The tags are listed in the order the nodes are found, so comparing the whole vector
        // checks the icons' order as well as which ones are there.
        std::vector<int> tags;
        for (auto* item : testsupport::nodesOfType<engine::ImageMenuItem>(root))
            tags.push_back(item->tag());
        return tags;
    }
    // A ladder of three titles. Column d is the points a title needs, and e its bonus as
    // attribute_value pairs. Title 2 names attribute 9, which has no row, and title 3 is the top.
    void titles() {
        const std::string table = "title";
        designRow(table, {{"a", "1"}, {"b", "初出茅庐"}, {"c", "2"}, {"d", "0"}, {"e", "1_10"}});
        designRow(table, {{"a", "2"}, {"b", "小有名气"}, {"c", "3"}, {"d", "200"}, {"e", "1_20,9_5"}});
        designRow(table, {{"a", "3"}, {"b", "名动江湖"}, {"c", "4"}, {"d", "500"}, {"e", "1_30,2_7"}});
        designRow("attribute", {{"a", "1"}, {"b", "攻击"}});
        designRow("attribute", {{"a", "2"}, {"b", "防御"}});
    }
};

TEST_F(PersonSheetTest, AloneAndWithoutRowsTheSheetShowsItsFallbacks) {
    // A job that neither of the two job names set above belongs to, so the sheet must show
    // neither.
    screenkit::role()->job = 5;
    PersonLayer* sheet = open<PersonLayer>();
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ(2, labelsShowing("暂无", sheet));                        // guild and spouse
    EXPECT_EQ(1, labelsShowing("未贡献", sheet));                      // contribution 0
    EXPECT_EQ(0, labelsShowing("刀客", sheet) + labelsShowing("剑客", sheet));
    EXPECT_EQ("无称号", textOf(PersonLayer::kTitleTag, sheet));
    // Life, stamina (always over 300), experience (2000 without a row), achievement (1000 at the top).
    EXPECT_EQ((std::vector<std::string>{"50/100", "120/300", "500/2000", "30/1000"}), barTexts(sheet));
    // Without a partner the marriage icon is left out and the other two stay.
    EXPECT_EQ((std::vector<int>{PersonLayer::kSuitButtonTag, PersonLayer::kStatusButtonTag}), iconTags(sheet));
    // The value tags count down a column: attack 11 is the first on the left, and block 88 the
    // fourth on the right, hence + 3.
    EXPECT_EQ("11", textOf(PersonLayer::kLeftValueTag, sheet));
    EXPECT_EQ("88", textOf(PersonLayer::kRightValueTag + 3, sheet));
}

TEST_F(PersonSheetTest, AMarriedGuildMemberSeesNamesRowsAndTheMarriageIcon) {
    titles();
    // The maximum is 2 to the power 33 and the role's experience 2 to the power 32. Cut to 32 bits
    // both would become 0, so the bar text shows that they stay 64 bits wide throughout.
    designRow("205角色升级经验", {{"a", "30"}, {"b", "8589934592"}});
    RoleObject* role = screenkit::role();
    role->title = 1;
    role->gangId = 7;
    role->gangName = "<b>青城</b>";
    role->familyContribute = 45;
    role->exp = 4294967296LL;
    store()->couplesObject->rid = 99;
    store()->couplesObject->name = "李逍遥";
    store()->couplesObject->intimacy = 520;
    PersonLayer* sheet = open<PersonLayer>();
    ASSERT_NE(nullptr, sheet);
    EXPECT_NE(nullptr, byText("<b>青城</b>", sheet));   // a plain label, no mark-up
    EXPECT_NE(nullptr, byText("李逍遥", sheet));
    EXPECT_NE(nullptr, byText("45", sheet));
    EXPECT_NE(nullptr, byText("520", sheet));
    EXPECT_EQ("初出茅庐", textOf(PersonLayer::kTitleTag, sheet));
    // With title 1 held, the achievement bar runs to the 200 points that title 2 needs.
    EXPECT_EQ((std::vector<std::string>{"50/100", "120/300", "4294967296/8589934592", "30/200"}), barTexts(sheet));
    EXPECT_EQ((std::vector<int>{PersonLayer::kSuitButtonTag, PersonLayer::kStatusButtonTag,
                                PersonLayer::kMarriageButtonTag}),
              iconTags(sheet));

    // The suit icon opens its popup in a side frame on the left; so does the marriage icon the
    // social windows' marriage tip.
    tap(button(PersonLayer::kSuitButtonTag, sheet));
    auto* suit = testsupport::firstNodeOfType<PersonTaozhuangLayer>(sheet);
    ASSERT_NE(nullptr, suit);
    auto* frame = testsupport::firstNodeOfType<BaseTipLayer>(sheet);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(kBaseTipLeft, frame->side());
    // The suit's frame is taken off before the next icon is tapped, so the second popup is tested
    // on a bare sheet.
    frame->removeFromParent(true);
    tap(button(PersonLayer::kMarriageButtonTag, sheet));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<MarriedTipLayer>(sheet));
}

// A partner's or guild's name of five characters ends before the caption beside it.
TEST_F(PersonSheetTest, LongNamesEndBeforeTheCaptionsBesideThem) {
    RoleObject* role = screenkit::role();
    role->gangId = 7;
    role->gangName = "青石武馆分舵";
    role->familyContribute = 150;
    store()->couplesObject->rid = 99;
    store()->couplesObject->name = "路过的侠客";
    PersonLayer* sheet = open<PersonLayer>();
    ASSERT_NE(nullptr, sheet);
    // The second column is a text key, looked up with texts::get, so the check doesn't depend on
    // the caption's wording.
    const struct {
        const char* name;
        const char* caption;
    } rows[] = {{"青石武馆分舵", "1110_27"}, {"路过的侠客", "1110_28"}};
    for (const auto& row : rows) {
        engine::Node* name = byText(row.name, sheet);
        engine::Node* caption = byText(texts::get(row.caption), sheet);
        // A label that isn't found ends the test here, before its bounds are read.
        ASSERT_TRUE(name && caption) << row.name;
        EXPECT_LT(name->boundsInParent().maxX(), caption->boundsInParent().minX()) << row.name;
    }
}

TEST_F(PersonSheetTest, TheMainInterfaceOpensTheCharacterWindowOnTheSheet) {
    // The window takes its tabs from this row, so it must be added before the window is opened.
    designRow("leftTabLayerData", {{"a", "1100"}, {"c", "2_1_4"}, {"d", "0"}});
    engine::Retained<MainUILayer> hud(MainUILayer::create());
    ASSERT_NE(nullptr, hud.get());
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->addGameSceneLayer(hud.get(), MainUILayer::kLayerTag);
    scenes->setMainUILayer(hud.get());
    driver.step();
    // The character window opens on its first tab, the sheet.
    hud->deelWithAllFunction(1100, -1);
    driver.step();
    auto* strip = testsupport::firstNodeOfType<LeftTabLayer>(scenes->getFullScreenLayer());
    ASSERT_NE(nullptr, strip);
    EXPECT_NE(nullptr, dynamic_cast<PersonLayer*>(strip->currentPage()));
}

// --- Titles ---

TEST_F(PersonSheetTest, BonusLinesNameEachPairAndReuseTheLastNameWithoutARow) {
    titles();
    // A comma starts a new line, while further pairs joined by underscores stay on the same line:
    // 1_3_2_4 is attribute 1 by 3 and 2 by 4 in one text. An attribute without a row takes the
    // last name found in the list, and before any name the general word from
    // PersonNameTouchLayer_3.
    const struct {
        const char* list;
        std::vector<std::string> lines;
    } cases[] = {
        {"1_10", {"攻击+10"}},
        {"9_5", {"属性+5"}},                       // no row before any name
        {"1_20,9_5", {"攻击+20", "攻击+5"}},       // the previous pair's name
        {"1_3_2_4", {"攻击+3 防御+4"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lines, PersonNameTouchLayer::bonusLines(c.list)) << c.list;
}

// The two rows of points in the title popup: caption, icon and number side by side, whatever the
// caption's length, and within the popup's columns.
TEST_F(PersonSheetTest, TitlePopupPointRowsKeepCaptionIconAndNumberApart) {
    titles();
    // The width of 30 is how the icons are told from the popup's other sprites further down.
    picture("ui/moneyicon/moneyicon_21.png", 30, 30);
    screenkit::role()->title = 1;
    for (const char* caption : {"点:", "升级所需成就点:", "升级到下一称号所需要的成就点数:"}) {
        SCOPED_TRACE(caption);
        // Both rows get the same caption, so each length is tried in both places.
        texts({{"PersonNameTouchLayer_5", caption}, {"PersonNameTouchLayer_8", caption}});
        PersonNameTouchLayer* popup = PersonNameTouchLayer::create(1);
        ASSERT_NE(nullptr, popup);
        std::vector<RichTextOneLine*> captions = testsupport::nodesOfType<RichTextOneLine>(popup);
        ASSERT_EQ(2u, captions.size());
        std::vector<engine::Node*> icons;
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(popup))
            if (sprite->parent() == popup && sprite->contentSize().width == 30.f)
                icons.push_back(sprite);
        ASSERT_EQ(2u, icons.size());
        for (int tag : {PersonNameTouchLayer::kNeededTag, PersonNameTouchLayer::kOwnedTag}) {
            engine::Node* number = byTag(tag, popup);
            ASSERT_NE(nullptr, number);
            // The search gives no fixed order for captions and icons, so they are paired with a
            // number by their height. If the first doesn't match, the second is taken, and the
            // asserts confirm that it really lies on the same line.
            const float y = number->positionY();
            RichTextOneLine* text = captions[0]->positionY() == y ? captions[0] : captions[1];
            engine::Node* icon = icons[0]->positionY() == y ? icons[0] : icons[1];
            ASSERT_EQ(y, text->positionY());
            ASSERT_EQ(y, icon->positionY());
            // The caption's right end is its position plus its measured width, which treats the
            // position as its left end.
            EXPECT_LE(text->positionX() + float(text->getWidth()), icon->boundsInParent().minX());
            EXPECT_LE(icon->boundsInParent().maxX(), number->boundsInParent().minX());
            // 220 is the right limit of the column in the popup's own coordinates.
            EXPECT_LE(number->boundsInParent().maxX(), 220.f);
        }
    }
}

TEST_F(PersonSheetTest, ARaiseStoresWhatTheReplyCarriesAndRefreshesTheSheet) {
    titles();
    screenkit::role()->title = 1;
    // A marker value: the replies below leave this field out at first, and it must then stay 9 and
    // not fall to the message's default of 0.
    screenkit::role()->yueli = 9;
    connect();
    PersonLayer* sheet = open<PersonLayer>();
    ASSERT_NE(nullptr, sheet);
    tap(button(PersonLayer::kTitleButtonTag, sheet));
    auto* popup = testsupport::firstNodeOfType<PersonNameTouchLayer>(sheet);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("小有名气", textOf(PersonNameTouchLayer::kNextNameTag, popup));
    EXPECT_EQ("200", textOf(PersonNameTouchLayer::kNeededTag, popup));
    tap(buttonWithText("晋升", popup));
    EXPECT_EQ(1u, sent(20, 16).size());

    // A refusal stores nothing and redraws nothing.
    game::GRole::Msg_20_16_ raise;
    raise.set_titleid(2);
    raise.set_achievementpoint(260);
    reply(20, 16, raise, 1);
    EXPECT_EQ(1, screenkit::role()->title);
    EXPECT_EQ("初出茅庐", textOf(PersonLayer::kTitleTag, sheet));

    reply(20, 16, raise);
    EXPECT_EQ(2, screenkit::role()->title);
    EXPECT_EQ(9, screenkit::role()->yueli);   // not in the reply
    // The popup stays open and moves up one step: title 2 becomes the current one, and title 3
    // with its 500 points the next.
    EXPECT_EQ("小有名气", textOf(PersonNameTouchLayer::kCurrentNameTag, popup));
    EXPECT_EQ("名动江湖", textOf(PersonNameTouchLayer::kNextNameTag, popup));
    EXPECT_EQ("500", textOf(PersonNameTouchLayer::kNeededTag, popup));
    EXPECT_EQ("260", textOf(PersonNameTouchLayer::kOwnedTag, popup));
    EXPECT_EQ("小有名气", textOf(PersonLayer::kTitleTag, sheet));
    // The achievement bar is the last of the four, so back() picks it.
    EXPECT_EQ("260/500", barTexts(sheet).back());

    // Without a title id only the points change; at the top the next column gives way to the picture.
    game::GRole::Msg_20_16_ points;
    points.set_yueli(40);
    reply(20, 16, points);
    EXPECT_EQ(2, screenkit::role()->title);
    EXPECT_EQ(40, screenkit::role()->yueli);
    game::GRole::Msg_20_16_ top;
    top.set_titleid(3);
    reply(20, 16, top);
    // The label was made while there was still a next title, so at the top it is only hidden. A
    // popup opened at the top never creates it, as the next test shows.
    EXPECT_FALSE(byTag(PersonNameTouchLayer::kNextNameTag, popup)->isVisible());
    EXPECT_EQ("0", textOf(PersonNameTouchLayer::kNeededTag, popup));
    EXPECT_NE(nullptr, byTag(PersonNameTouchLayer::kTopPictureTag, popup));
    // At the top there is no next title to give a maximum, and the bar falls back to 1000. The 260
    // points stay, because this reply carried only the title.
    EXPECT_EQ("260/1000", barTexts(sheet).back());

    // An unfinished tag that protobuf can't parse; the handler logs the failure.
    replyBytes(20, 16, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GRole::Msg_20_16_ error"));
}

TEST_F(PersonSheetTest, AtTheTopOfTheLadderThePopupShowsThePictureAndNoNeed) {
    titles();
    picture("ui/moneyicon/moneyicon_21.png", 24, 24);
    PersonNameTouchLayer* popup = PersonNameTouchLayer::create(3);
    ASSERT_NE(nullptr, popup);
    // The achievement icon, a picture file, stands before both point numbers.
    EXPECT_EQ(2u, testsupport::spritesOfFile(popup, "ui/moneyicon/moneyicon_21.png").size());
    EXPECT_EQ(nullptr, byTag(PersonNameTouchLayer::kNextNameTag, popup));
    EXPECT_NE(nullptr, byTag(PersonNameTouchLayer::kTopPictureTag, popup));
    EXPECT_EQ("0", textOf(PersonNameTouchLayer::kNeededTag, popup));
    // Title 3 has the list 1_30,2_7, which gives two lines under consecutive tags.
    EXPECT_EQ("攻击+30", textOf(PersonNameTouchLayer::kBonusLineTag, popup));
    EXPECT_EQ("防御+7", textOf(PersonNameTouchLayer::kBonusLineTag + 1, popup));
}

// --- Suits ---

TEST_F(PersonSheetTest, TheSuitIndexFollowsTheLowestOfTheNineWornPieces) {
    // The lowest of the first nine levels picks the suit: 4 gives index 0, 6 gives 1, 8 gives 2, 9
    // gives 3, and 10 or more gives 4. Below 4 the index is -1. In the first case the lowest is 8,
    // so the index is 2, and the 0 in the tenth place is ignored.
    const struct {
        std::vector<int> levels;
        int index;
    } cases[] = {
        {{8, 8, 9, 9, 9, 10, 10, 10, 12, 0}, 2},
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 0}, 4},
        {{15, 15, 15, 15, 15, 15, 15, 15, 15, 15}, 4},
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 0}, 0},
        {{6, 6, 6, 6, 7, 6, 6, 6, 9, 0}, 1},
        {{9, 9, 9, 9, 9, 9, 9, 9, 9, 1}, 3},          // the fashion slot never counts
        {{10, 10, 10, 3, 10, 10, 10, 10, 10, 10}, -1},
        {{10, 10, 10, 10, -1, 10, 10, 10, 10, 10}, -1}, // an empty slot is level 0
        {{10, 10, 10, 10}, -1},                        // a short list: missing pieces are level 0
    };
    for (const auto& c : cases) {
        setWornLevels(c.levels);
        EXPECT_EQ(c.index, PersonTaozhuangLayer::getCurrTaozhuangLevelIndex()) << ::testing::PrintToString(c.levels);
    }
}

TEST_F(PersonSheetTest, TheSuitPopupShowsNoneBelowTheFirstSuitAndTheTopPictureAtTheLast) {
    const std::string suits = std::string(PersonTaozhuangLayer::kSuitTable);
    // Row index + 1 belongs to a suit index. Column b is the level in the heading, i the attack
    // and m the hit value. The index itself comes from the worn levels and not from b: worn level
    // 10 already gives the last suit, although row 5 says 12.
    for (int level = 1; level <= 5; ++level)
        designRow(suits, {{"a", std::to_string(level)},
                          {"b", std::to_string(level * 2 + 2)},
                          {"i", std::to_string(level * 100)},
                          {"k", "2"},
                          {"g", "3"},
                          {"m", "4"}});
    // One piece at 3 holds the whole set below the first suit. The current column's labels still
    // exist but are hidden, and the next column shows row 1: level 4 and attack 100.
    setWornLevels({3, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    engine::Retained<PersonTaozhuangLayer> none(PersonTaozhuangLayer::create());
    EXPECT_FALSE(byTag(PersonTaozhuangLayer::kCurrentLevelTag, none.get())->isVisible());
    EXPECT_FALSE(byTag(PersonTaozhuangLayer::kCurrentLineTag, none.get())->isVisible());
    EXPECT_EQ("强化4级套装", textOf(PersonTaozhuangLayer::kNextLevelTag, none.get()));
    EXPECT_EQ("攻击+100", textOf(PersonTaozhuangLayer::kNextLineTag, none.get()));

    // The lowest counted piece is 8, so the index is 2: the current column reads row 3 (level 8,
    // attack 300) and the next one row 4 (attack 400).
    setWornLevels({8, 8, 9, 9, 9, 10, 10, 10, 12, 0});
    engine::Retained<PersonTaozhuangLayer> third(PersonTaozhuangLayer::create());
    EXPECT_EQ("强化8级套装", textOf(PersonTaozhuangLayer::kCurrentLevelTag, third.get()));
    EXPECT_EQ("攻击+300", textOf(PersonTaozhuangLayer::kCurrentLineTag, third.get()));
    EXPECT_EQ("命中+4", textOf(PersonTaozhuangLayer::kCurrentLineTag + 3, third.get()));
    EXPECT_EQ("攻击+400", textOf(PersonTaozhuangLayer::kNextLineTag, third.get()));

    // Nine pieces at 10 reach index 4, the last suit, so the next column has nothing to offer and
    // is hidden.
    setWornLevels({10, 10, 10, 10, 10, 10, 10, 10, 10, 0});
    engine::Retained<PersonTaozhuangLayer> top(PersonTaozhuangLayer::create());
    EXPECT_TRUE(byTag(PersonTaozhuangLayer::kCurrentLevelTag, top.get())->isVisible());
    EXPECT_FALSE(byTag(PersonTaozhuangLayer::kNextLevelTag, top.get())->isVisible());
    EXPECT_EQ("强化0级套装", textOf(PersonTaozhuangLayer::kNextLevelTag, top.get()));   // no row 6: zeros
}

} // namespace
