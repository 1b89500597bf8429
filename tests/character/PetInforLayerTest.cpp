// The pet page opened as the game opens it (the pet window 1210 of the function bar): the values of
// the pet, the aptitude pills counted from the first stack in bag order, and feeding (110/2) with
// its questions and tips; pushes and replies through the queue and dispatch tick.

#include "character/PetInforLayer.h"
#include "bag.pb.h"
#include "character/PetInforChangeLayer.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "pet.pb.h"
#include "records/FightAttObject.h"
#include "records/PetObject.h"
#include "tests/character/BagFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/StrokeLabel.h"
#include "ui/TabLayer.h"
#include "ui/YesNoDialog.h"
#include "world/MapManager.h"
#include "world/TutorialLayer.h"

namespace {

using namespace bagtest;

// kPills counts from 0 while the page numbers its slots from 1, so kPill1, the first entry,
// belongs to slot 1 and to pillCell(1).
constexpr int kPill1 = PetInforLayer::kPills[0];
constexpr int kPill2 = PetInforLayer::kPills[1];
constexpr int kPill3 = PetInforLayer::kPills[2];

// Fixture for the pet page. The constructor fills the design tables and the pet record, openPet()
// opens the page from them, and the readers below turn nodes into strings or cell numbers. A
// missing node then shows up as a failed comparison instead of a crash.
class PetInforLayerTest : public BagTest {
protected:
    // Everything here must be in place before openPet(), because the page reads the texts, design
    // rows and pet record when it is built.
    PetInforLayerTest() {
        texts({{"PetInforLayer_12", "喂养"},
               {"PetInforLayer_14", "资质已满"},
               {"PetInforLayer_15", "确定喂养?"},
               {"PetInforLayer_16", "没有资质丹"},
               {"appDefine_1", "花费%d元宝"},
               {"PetInforChangeLayer_6", "六"},
               {"PetInforChangeLayer_7", "七"},
               {"PetInforChangeLayer_8", "八"},
               {"PetInforChangeLayer_9", "九"},
               {"PetInforChangeLayer_10", "十"}});
        frames({"pet_info_model_20901.png", "pet_info_model_20950.png", "pro_340_red.png", "pro_340_yel.png",
                "pro_340_blu.png", "pet_info_petbg.png"});
        picture("fonts/zl_num_small.png", 200, 26);
        picture("ui/item/46310.png", 90, 90);
        // All pills share the icon 46310, so one picture file serves every row.
        for (int id : PetInforLayer::kPills)
            designRow("401Item", {{"a", std::to_string(id)}, {"b", "46310"}, {"c", "资质丹"}, {"n", "3"}});
        // Column b is the experience the level needs: the pet at level 2 with 70 gives "70/200".
        // Rows stop at level 3 so that a test can reach a level without one.
        for (int level = 1; level <= 3; ++level)
            designRow("206petBaseAttr", {{"a", std::to_string(level)}, {"b", std::to_string(100 * level)}});
        setWorn({});
        store()->isHasPet = true;
        PetObject* pet = store()->mainPetObject;
        pet->name = "小白";
        pet->level = 2;
        pet->exp = 70;
        // One below 90, the aptitude from which feeding asks first, so a test that leaves it alone
        // feeds without a question.
        pet->quality = 89;
        pet->strength = 777;
        pet->model = 20950;
        // Each value is different, so a value drawn in the wrong place on the page fails the
        // comparison.
        FightAttObject* fight = pet->fightObj;
        fight->hp = 40;
        fight->hpMax = 80;
        fight->atk = 11;
        fight->hit = 12;
        fight->dodge = 13;
        fight->def = 14;
        fight->bomb = 15;
        fight->atkSpeed = 16;
    }

    // Goes through the window instead of creating the page directly, so the page gets the parents
    // it has in the game. The frame step runs before the search, and the result is null when no
    // page was built.
    PetInforLayer* openPet() {
        if (TabLayer* window = TabLayer::create(1210, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<PetInforLayer>(scene());
    }
    std::string text(int tag, engine::Node* root) {
        engine::Node* node = byTag(tag, root);
        if (auto* digits = dynamic_cast<engine::CharMapLabel*>(node))
            return digits->string();
        auto* label = dynamic_cast<engine::SystemFontLabel*>(node);
        return label ? label->string() : "<none>";
    }
    std::string bar(int tag, engine::Node* root) {
        auto* shown = dynamic_cast<ProgressBar*>(byTag(tag, root));
        return shown && shown->valueText() ? shown->valueText()->getString() : "<none>";
    }
    // Lists the bag cell of each 110/2 request since the start of the test, in sending order. The
    // list is not emptied between steps, so callers compare its size with a running count.
    std::vector<int> fed() {
        std::vector<int> cells;
        for (const auto& request : sent(110, 2))
            cells.push_back(decoded<game::GPet::Msg_110_2>(request).materialgridindex());
        return cells;
    }
    // Null when no question is open, which the tests use to check that nothing was asked.
    YesNoDialog* question() { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
};

TEST_F(PetInforLayerTest, ShowsThePetAndCountsTheFirstStackOfEachPill) {
    // The first argument of goods() is the bag cell. Pill 2 lies in cells 2 and 5, pill 3 in cell
    // 7 and pill 1 nowhere, so the expected cells are -1, 2 and 7.
    setBag(20, 48, {goods(2, kPill2, 801, 4), goods(5, kPill2, 802, 9), goods(7, kPill3, 803, 1)});
    PetInforLayer* page = openPet();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("小白", text(PetInforLayer::kNameTag, page));
    EXPECT_EQ("Lv2", text(PetInforLayer::kLevelTag, page));
    EXPECT_EQ("777", text(PetInforLayer::kPowerTag, page));
    // The six tags run on from kValueTag in the order attack, hit, dodge, defence, bomb, attack
    // speed, which differs from the order of assignment only in leaving out the health values.
    std::vector<std::string> values;
    for (int i = 0; i < 6; ++i)
        values.push_back(text(PetInforLayer::kValueTag + i, page));
    EXPECT_EQ((std::vector<std::string>{"11", "12", "13", "14", "15", "16"}), values);
    EXPECT_EQ("40/80", bar(PetInforLayer::kHpBarTag, page));
    EXPECT_EQ("70/200", bar(PetInforLayer::kExpBarTag, page));
    EXPECT_EQ("89/100", bar(PetInforLayer::kAptitudeBarTag, page));
    // Without pill 1, the first held pill is chosen; the first stack of pill 2 is counted.
    EXPECT_EQ(2, page->selectedSlot());
    EXPECT_EQ(-1, page->pillCell(1));
    EXPECT_EQ(2, page->pillCell(2));
    EXPECT_EQ(7, page->pillCell(3));

    // A level without a base row needs 40; a push 110/9 redraws.
    game::GPet::Msg_110_9_ push;
    // Level 9 lies beyond the three base rows. The push sets no experience, so only the part after
    // the slash is compared below.
    game::MPetObj* changed = push.mutable_pet();
    changed->set_name("小黑");
    changed->set_level(9);
    changed->set_quality(91);
    reply(110, 9, push);
    EXPECT_EQ("Lv9", text(PetInforLayer::kLevelTag, page));
    EXPECT_EQ("小黑", text(PetInforLayer::kNameTag, page));
    EXPECT_NE(std::string::npos, bar(PetInforLayer::kExpBarTag, page).find("/40"));
}

TEST_F(PetInforLayerTest, FeedingAsksNearTheTopAndRefusesAtIt) {
    connect();
    // Two stacks of the same pill: every feeding must name cell 3, never cell 6.
    setBag(20, 48, {goods(3, kPill1, 801, 2), goods(6, kPill1, 802, 5)});
    PetInforLayer* page = openPet();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, page->selectedSlot());
    // Aptitude, asked first, sent (after the yes where asked), tip.
    struct Case {
        int quality;
        bool asks;
        bool sends;
        // The values sit on both sides of each limit: 89 feeds at once, 90 and 99 ask first, 100
        // is refused with a tip. The tip is null where something is sent, because only the
        // refusing branch reads it.
        const char* tip;
    } cases[] = {{89, false, true, nullptr},
                 {90, true, true, nullptr},
                 {99, true, true, nullptr},
                 {100, false, false, "资质已满"}};
    // Counts the requests expected so far, since fed() keeps those of the earlier cases.
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        store()->mainPetObject->quality = c.quality;
        tap(buttonWithText("喂养"));
        YesNoDialog* ask = question();
        EXPECT_EQ(c.asks, ask != nullptr) << c.quality;
        if (ask) {
            EXPECT_EQ(PetInforLayer::kConfirmTag, ask->tag());
            tap(ask->yesButton());
        }
        if (c.sends) {
            // The increment demands exactly one new request per case, so a double send fails as
            // well as a missing one.
            ASSERT_EQ(++sentSoFar, fed().size()) << c.quality;
            EXPECT_EQ(3, fed().back()); // the first stack in bag order
            // Answers the request before the next case taps the button again.
            reply(110, 2, game::GPet::Msg_110_2());
        } else {
            EXPECT_EQ(sentSoFar, fed().size()) << c.quality;
            // Must stop the test here when there is no tip, because back() on an empty list is
            // undefined.
            ASSERT_FALSE(quickTips().empty());
            EXPECT_EQ(c.tip, quickTips().back());
        }
    }

    // The no button sends nothing; a slot without a pill only tips.
    store()->mainPetObject->quality = 95;
    tap(buttonWithText("喂养"));
    ASSERT_NE(nullptr, question());
    tap(question()->noButton());
    EXPECT_EQ(sentSoFar, fed().size());
    // Slot tags count from 0 and selectedSlot() from 1, so kSlotTag + 2 selects slot 3, whose pill
    // the bag does not hold.
    page->menuCallBack(PetInforLayer::kSlotTag + 2);
    EXPECT_EQ(3, page->selectedSlot());
    tap(buttonWithText("喂养"));
    EXPECT_EQ(sentSoFar, fed().size());
    EXPECT_EQ("没有资质丹", quickTips().back());
}

// The question remembers the bag cell it was opened for. When the yes arrives, that cell is
// checked again and nothing is sent if the pill has gone, even though the same pill now lies in
// another cell.
TEST_F(PetInforLayerTest, APillMovedBeforeTheYesIsNotFed) {
    connect();
    setBag(20, 48, {goods(3, kPill1, 801, 2)});
    store()->mainPetObject->quality = 92;
    ASSERT_NE(nullptr, openPet());
    tap(buttonWithText("喂养"));
    ASSERT_NE(nullptr, question());
    // Replaces the bag while the question is open: the stack moves from cell 3 to cell 4 and cell
    // 3 is left empty.
    setBag(20, 48, {goods(4, kPill1, 801, 2)});
    tap(question()->yesButton());
    EXPECT_TRUE(fed().empty());
    EXPECT_TRUE(log.contains("bag cell 3 no longer holds pill 46312"));
}

// The page takes over the guide step only when isInFullScreenLayer is false. It then clears
// TutorialButtonId and counts its own steps: 1 on opening, 2 after the feed button is tapped.
TEST_F(PetInforLayerTest, GuideStepPointsAtTheButtonUnlessAFullScreenFrameHoldsIt) {
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    connect();
    screenkit::role()->lijuan = 5000;
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "free");
        store()->isTutorial = true;
        // Set again on each pass, before the page opens, because a page that takes the step resets
        // this id to 0.
        store()->TutorialButtonId = PetInforLayer::kGuideStep;
        store()->NextTutorialButtonId = 1130;
        store()->isInFullScreenLayer = held;
        PetInforLayer* page = openPet();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(held ? 0 : 1, page->guideStep());
        // In the held case the id must survive unchanged, since the page has not used the step.
        EXPECT_EQ(held ? PetInforLayer::kGuideStep : 0, store()->TutorialButtonId);
        if (held) {
            // Closes the first window so that the next openPet() finds the new page and not this
            // one.
            SceneManager::sharedSceneManager()->closeFullScreenLayer();
            driver.step();
            continue;
        }
        tap(buttonWithText("喂养"));
        EXPECT_EQ(2, page->guideStep());
    }
    // The map manager is shared by the whole process, so the kind is put back for the tests that
    // follow.
    MapManager::sharedMapManager()->kind = kMapLayerUnknown;
}

TEST_F(PetInforLayerTest, AppearanceChangeAsksUsesTheItemOrPays) {
    connect();
    constexpr int kLookItem = 47002;
    ConfigDataHelper* config = design::config();
    // Column k decides the listing: the 0 here keeps this row out, while the rows with 88 and 99
    // appear. The popup's cell 0 is therefore the second design row.
    designRow("petModel", {{"a", "47001"}, {"b", "20940"}, {"c", "无价"}, {"k", "0"}});
    designRow("petModel", {{"a", std::to_string(kLookItem)}, {"b", "20950"}, {"c", "雪狐"}, {"k", "88"}, {"l", "0"}});
    designRow("petModel", {{"a", "47003"}, {"b", "20960"}, {"c", "火狐"}, {"k", "99"}});
    designRow("401Item", {{"a", std::to_string(kLookItem)}, {"b", "46310"}, {"f", "5"}});
    // The item's column f names this row by its id 5. Columns f, h and j hold the three bonuses,
    // so the first tag shows +11 and the third +33.
    designRow("Buffer", {{"a", "5"}, {"f", "11"}, {"h", "22"}, {"j", "33"}});
    setBag(20, 48, {});
    picture("ui/com/icon_yuanbao.png", 24, 24);
    PetInforLayer* page = openPet();
    ASSERT_NE(nullptr, page);
    page->menuCallBack(PetInforLayer::kChangeTag);
    auto* popup = testsupport::firstNodeOfType<PetInforChangeLayer>(page);
    ASSERT_NE(nullptr, popup);
    // The price's gold icon is a picture file.
    EXPECT_EQ(1u, testsupport::spritesOfFile(popup, "ui/com/icon_yuanbao.png").size());
    std::vector<int> listed;
    for (int position : popup->listed())
        listed.push_back(design::cellInt(design::rowAt(config->petModelArray, position), "a"));
    EXPECT_EQ((std::vector<int>{kLookItem, 47003}), listed); // unpriced rows are not listed
    // The first row is expected to show 168 although its column k holds 88; the second row shows
    // its own k, 99.
    EXPECT_EQ("168", text(PetInforChangeLayer::kPriceTag, popup));
    EXPECT_EQ("+11", text(PetInforChangeLayer::kBonusTag, popup));
    EXPECT_EQ("+33", text(PetInforChangeLayer::kBonusTag + 2, popup));
    // Column "l" of 0 without the item: the button is off; the item turns it on.
    EXPECT_FALSE(popup->changeButton()->isEnabled());

    // Pet model, item held, expected question for the first row (model 20950).
    struct Case {
        int model;
        bool held;
        // The expected text tells which question was chosen. Pets 20901 and 20906 get the price
        // without the item and text 6 with it; a pet already at the row's model 20950 gets 7 or 8;
        // model 20970 gets 9 or 10.
        const char* asked;
    } cases[] = {{20901, false, "花费168元宝"}, {20906, false, "花费168元宝"}, {20901, true, "六"},
                 {20906, true, "六"},           {20950, true, "七"},           {20950, false, "八"},
                 {20970, true, "九"},           {20970, false, "十"}};
    for (const Case& c : cases) {
        store()->mainPetObject->model = c.model;
        setBag(20, 48, c.held ? std::vector<game::MGoodObj>{goods(8, kLookItem, 990)} : std::vector<game::MGoodObj>{});
        EXPECT_EQ(c.asked, popup->confirmationText()) << c.model << (c.held ? " held" : "");
    }
    setBag(20, 48, {goods(8, kLookItem, 990)});
    // The row is touched again after the bag changed, and the button is then checked against the
    // new bag.
    popup->tableCellTouched(popup->table(), popup->table()->cellAtIndex(0));
    EXPECT_TRUE(popup->changeButton()->isEnabled());

    // With the item the yes uses it from its bag cell.
    popup->menuCallBack(PetInforChangeLayer::kChangeTag);
    ASSERT_NE(nullptr, question());
    EXPECT_EQ(PetInforChangeLayer::kConfirmTag, question()->tag());
    tap(question()->yesButton());
    const auto used = sent(80, 8);
    ASSERT_EQ(1u, used.size());
    // The request names the bag cell, 8, and not the item id, with a count of one.
    EXPECT_EQ(8, decoded<game::GBag::Msg_80_8>(used[0]).gridindex());
    EXPECT_EQ(1, decoded<game::GBag::Msg_80_8>(used[0]).num());
    replyBytes(80, 8, "", Replies::kRefusedState);
    ASSERT_EQ(popup, testsupport::firstNodeOfType<PetInforChangeLayer>(page)); // a refusal keeps the popup

    // The second row without the item is paid for once, whatever the presses; the reply closes the popup.
    popup->tableCellTouched(popup->table(), popup->table()->cellAtIndex(1));
    EXPECT_EQ("99", text(PetInforChangeLayer::kPriceTag, popup));
    EXPECT_TRUE(popup->changeButton()->isEnabled()); // no column "l"
    // Calls the handler with the tag the question carries, as its yes does, so the presses reach
    // the paying step without a dialog.
    popup->menuCallBack(PetInforChangeLayer::kConfirmTag);
    popup->menuCallBack(PetInforChangeLayer::kConfirmTag);
    // The third press comes after the loading box has run out, so the single payment cannot depend
    // on that box being up.
    testsupport::outlastLoadingBox(driver, scene());
    popup->menuCallBack(PetInforChangeLayer::kConfirmTag);
    const auto paid = sent(110, 8);
    ASSERT_EQ(1u, paid.size());
    EXPECT_EQ(20960, decoded<game::GPet::Msg_110_8>(paid[0]).modelid());
    // The reply carries no pet data, so the record is changed by hand. "Lv3" below then proves
    // that the page behind the popup is redrawn from the record.
    store()->mainPetObject->model = 20960;
    store()->mainPetObject->level = 3;
    reply(110, 8, game::GPet::Msg_110_8());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PetInforChangeLayer>(page));
    EXPECT_EQ("Lv3", text(PetInforLayer::kLevelTag, page));
}

} // namespace
