// The mount window opened as the game opens it (function 1220 and the link window 12202): the mount
// page with its training table, slots and training requests, the equipment panel of a slot, and
// the advancing page; the mount record arrives by the push 150/2 through the queue and dispatch tick.

#include "character/PetHorseChangeLayer.h"
#include "character/PetHorseEquipLayer.h"
#include "character/PetHorseEquipNewLayer.h"
#include "character/PetHorseInforLayer.h"
#include "character/PetHorseLevelLayer.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "horse.pb.h"
#include "records/HorseObject.h"
#include "tests/character/BagFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/LeftTabLayer.h"
#include "ui/ProgressBar.h"
#include "ui/StrokeLabel.h"
#include "ui/TabLayer.h"
#include "ui/UILinkHelper.h"
#include "ui/XColorText.h"
#include "ui/XYesNoTipDialog.h"
#include "world/MapManager.h"
#include "world/TutorialLayer.h"

namespace {

using namespace bagtest;

// Short name for the page's own constant, so the item rows and the bag contents here follow it if
// the id changes.
constexpr int kUpgradeItem = PetHorseInforLayer::kUpgradeItem;
constexpr int kMaterial = 49002;

// The constructor sets up tables and pictures, pushHorse delivers a mount record and openMount
// brings up the window. Tests that change the record under an open page follow the push with a
// page update or with the reply of the request, because that is where the page redraws. Requests
// are read back decoded and in the order sent.
class MountPagesTest : public BagTest {
protected:
    MountPagesTest() {
        // Texts with %d or %s are formats filled in by the pages, and the checks below compare the
        // finished text, so wording and placeholders must stay in step with them.
        texts({{"PetHorseInforLayer_1", "坐骑"},
               {"PetHorseInforLayer_9", "培养"},
               {"PetHorseInforLayer_10", "高级培养"},
               {"PetHorseInforLayer_11", "升阶成功"},
               {"PetHorseInforLayer_12", "礼券不足,还差%d"},
               {"PetHorseEquipNewLayer_9", "升级"},
               {"PetHorseEquipNewLayer_11", "一键升级"},
               {"PetHorseEquipNewLayer_12", "升级成功"},
               {"PetHorseEquipNewLayer_13", "礼券不足,差%d"},
               {"PetHorseLevelLayer_8", "进阶"},
               {"PetHorseLevelLayer_9", "进阶成功"},
               {"PetHorseLevelLayer_10", "材料不足"},
               {"PetHorseLevelLayer_11", "敬请期待"},
               {"PetHorseChangeLayer_4", "幻化成功"},
               {"PetHorseChangeLayer_5", "幻化"},
               {"PetHorseChangeLayer_6", "激活"},
               {"PetHorseEquipLayer_7", "强化"},
               {"PetHorseEquipLayer_17", "%s升级"},
               {"PetHorseEquipLayer_18", "没有缰绳"},
               {"PetHorseEquipNewLayer_3", "马鞍"}});
        frames({"pet_horse_background.png", "pet_horse_model_24501.png", "pet_horse_model_7.png",
                "pet_horse_model_8.png", "pet_horse_equip_1.png", "pet_horse_equip_2.png", "pet_horse_equip_3.png",
                "pro_340_yel.png", "pro_280_yel.png", "ico_zhan_up.png", "com_yimanji.png", "com_bottom_bg.png",
                "pet_horse_background2.png", "pet_horse_jingqingqidai.png", "icon_yinliang.png"});
        // The joined name is a temporary string that lives until the end of the full expression,
        // so the pointer taken from it is valid only during the call.
        for (int q = 1; q <= 5; ++q)
            frames({("bag_border" + std::to_string(q) + ".png").c_str()});
        picture("ui/item/7.png", 90, 90);
        picture("fonts/zl_num_small.png", 200, 26);
        for (int i = 5; i <= 9; ++i)
            frame("forge_an_" + std::to_string(i) + ".png", 8, 8);
        // The upgrade item and the advance material share a picture and a name, so checks tell
        // them apart by id.
        for (int id : {kUpgradeItem, kMaterial})
            designRow("401Item", {{"a", std::to_string(id)}, {"b", "7"}, {"c", "缰绳"}, {"n", "2"}});
        // Training: three stages.
        for (int row = 0; row < 3; ++row)
            designRow("坐骑培养表", {{"a", std::to_string(row + 1)},
                                     {"b", std::to_string(200 + row)},
                                     {"j", std::to_string(10 * (row + 1))},
                                     {"l", "5"},
                                     {"n", "3"},
                                     {"p", "1.5"}});
        // Eight appearance stages, each with an advance cost.
        for (int stage = 1; stage <= 8; ++stage) {
            // Stage 1 to 8 becomes key 301 to 308. Column i holds the stage again, and the name is
            // the stage with a prefix, so stage 3 is row 303 with the name 阶3.
            const std::string key = std::to_string(300 + stage);
            designRow("horseXingXiang",
                      {{"a", key}, {"i", std::to_string(stage)}, {"k", "阶" + std::to_string(stage)}});
            // The price rises with the stage, 2000 for stage 2, while the material is five pieces
            // at each stage.
            designRow("makeItem",
                      {{"a", key}, {"e", std::to_string(1000 * stage)}, {"f", std::to_string(kMaterial) + "_5"}});
            // The bonuses are put together as text: stage 2 gives "1_20,2_25,9_0" and stage 3
            // gives "1_30,2_35,9_0". The advancing test reads its +20 and +35 from these.
            designRow("horseModel", {{"a", std::to_string(stage)},
                                     {"c", "1_" + std::to_string(stage) + "0,2_" + std::to_string(stage) + "5,9_0"}});
        }
        // Three levels make level 3 the last one, which the equipment panel test relies on. Column
        // c grows by 7 a level: 7, 14, 21.
        for (int level = 1; level <= 3; ++level)
            designRow("horseEquip", {{"a", std::to_string(level)},
                                     {"b", "20"},
                                     {"c", "1_" + std::to_string(level * 7)},
                                     {"e", "2_9"},
                                     {"d", "3_4"}});
        // The bag starts empty, so a test that needs an upgrade item or material has to put it in
        // itself.
        setBag(20, 48, {});
        setWorn({});
        store()->isHasHorse = true;
        // Kind 5 is asked by training and kind 6 by the slot upgrades. Both stored answers are set
        // to false so that the questions appear, whatever was stored before.
        for (int kind : {5, 6})
            engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(kind), false);
    }

    // Sends a whole mount record as push 150/2. Experience is always 50 and strength 4321, which
    // the bar and power checks count on. The list of slot levels must hold at least three entries,
    // since the loop reads indexes 0 to 2.
    void pushHorse(int star, int level, std::vector<int> forgeLevels = {1, 1, 1}, int model = 0) {
        game::GHorse::Msg_150_2_ push;
        game::MHorseObj* horse = push.mutable_horse();
        horse->set_star(star);
        horse->set_level(level);
        horse->set_exp(50);
        horse->set_strength(4321);
        horse->set_model(model);
        // Slot position and slot type are different numbers: the second slot is type 4 and the
        // third is type 2. Requests carry the type, so a check for slot 1 expects 4.
        const int types[3] = {1, 4, 2};
        for (int i = 0; i < 3; ++i) {
            game::MHorseForgeDataObj* entry = horse->add_forgedatalist();
            entry->set_type(types[i]);
            entry->set_level(forgeLevels[i]);
        }
        reply(150, 2, push);
    }

    // Returns null when the page did not come up, and then adds each logged line as a failure, so
    // the reason is in the test output and not just a null pointer.
    PetHorseInforLayer* openMount() {
        // The mount window of the function bar, on its first tab.
        if (TabLayer* window = TabLayer::create(1220, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        auto* page = testsupport::firstNodeOfType<PetHorseInforLayer>(scene());
        if (!page)
            for (const std::string& line : log.lines())
                ADD_FAILURE() << line;
        return page;
    }
    std::string text(int tag, engine::Node* root = nullptr) {
        engine::Node* node = byTag(tag, root);
        if (auto* outlined = dynamic_cast<StrokeLabel*>(node))
            return outlined->getString();
        auto* label = dynamic_cast<engine::SystemFontLabel*>(node);
        return label ? label->string() : "<none>";
    }
    // Ten labels in two columns: indexes 0 to 4 are the star and four bonuses now, 5 to 9 the same
    // for the next star.
    std::vector<std::string> values() {
        std::vector<std::string> all;
        for (int i = 0; i < 10; ++i)
            all.push_back(text(PetHorseInforLayer::kValueTag + i));
        return all;
    }
    // Collects the training requests since the start of the test, so callers compare against a
    // running total.
    std::vector<game::GHorse::Msg_150_1> trainings() {
        std::vector<game::GHorse::Msg_150_1> all;
        for (const auto& request : sent(150, 1))
            all.push_back(decoded<game::GHorse::Msg_150_1>(request));
        return all;
    }
    XYesNoTipDialog* question() { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
    // Reads the text inside the open question, so call it only after checking that a question is
    // there.
    std::string asked() { return toolkit::shownText(testsupport::firstNodeOfType<XColorText>(question())); }
};

TEST_F(MountPagesTest, TrainingStagesSlotsAndPower) {
    // The slot levels lie on both sides of a quality change, and model 303 leads to the row named
    // 阶3, which the name label is checked for.
    pushHorse(0, 1, {19, 20, 80}, 303);
    PetHorseInforLayer* page = openMount();
    ASSERT_NE(nullptr, page);
    auto* power = dynamic_cast<engine::CharMapLabel*>(byTag(PetHorseInforLayer::kPowerTag, page));
    ASSERT_NE(nullptr, power);
    EXPECT_EQ("4321", power->string());
    EXPECT_EQ("阶3", text(PetHorseInforLayer::kNameTag));
    // Star 0: current zeros and 100 needed; the next column is the first training row.
    EXPECT_EQ((std::vector<std::string>{"0", "+0", "+0", "+0", "+0.0", "1", "+10", "+5", "+3", "+1.5"}), values());
    auto* bar = dynamic_cast<ProgressBar*>(byTag(PetHorseInforLayer::kBarTag, page));
    ASSERT_NE(nullptr, bar);
    // At star 0 there is no training row to read the need from, so the 100 is not from the table.
    // With row 1 it would be 200.
    EXPECT_EQ("50/100", bar->valueText()->getString());
    EXPECT_EQ("Lv19", text(PetHorseInforLayer::kSlotLevelTag));
    EXPECT_EQ("Lv80", text(PetHorseInforLayer::kSlotLevelTag + 2));
    // The expected values fit one step for each twenty levels, starting at 1 and held at 5: 39 /
    // 20 + 1 is 2 and 80 / 20 + 1 is 5, while level 200 stays at 5.
    struct Frame {
        int level, quality;
    } frames[] = {{0, 1}, {19, 1}, {20, 2}, {39, 2}, {80, 5}, {200, 5}};
    for (const Frame& f : frames)
        EXPECT_EQ(f.quality, PetHorseInforLayer::slotQuality(f.level)) << f.level;
    // The bag is still empty here, so no arrows may show.
    EXPECT_EQ(nullptr, byTag(PetHorseInforLayer::kArrowsTag, page));

    // Star equal to the number of rows: the next column shows zeros; the upgrade item shows arrows.
    setBag(20, 48, {goods(3, kUpgradeItem, 900)});
    pushHorse(3, 1);
    // The push alone fills the record; this call makes the open page read it, together with the
    // upgrade item now in the bag.
    page->updateData();
    // Star 3 reads training row 3, so the first bonus is 30. There is no row 4, so the next column
    // counts on to 4 but has only zeros.
    EXPECT_EQ((std::vector<std::string>{"3", "+30", "+5", "+3", "+1.5", "4", "+0", "+0", "+0", "+0.0"}), values());
    // Row 3 holds 200 + 2 as the needed experience.
    EXPECT_EQ("50/202", bar->valueText()->getString());
    EXPECT_NE(nullptr, byTag(PetHorseInforLayer::kArrowsTag, page));
}

TEST_F(MountPagesTest, TrainingCostsLijuanAndAsksWhenShort) {
    connect();
    pushHorse(1, 1);
    PetHorseInforLayer* page = openMount();
    ASSERT_NE(nullptr, page);
    // Button, lijuan, request type sent at once (0 = a question first), shortage asked.
    struct Case {
        const char* button;
        int lijuan;
        int sentType;
        int shortage;
    } cases[] = {{"培养", 2000, 5, 0}, {"培养", 1999, 0, 1}, {"高级培养", 20, 4, 0}, {"高级培养", 0, 0, 20}};
    // Running total of training requests. It is raised inside the assertions, once for each case,
    // because the recorded requests are never cleared.
    size_t expected = 0;
    for (const Case& c : cases) {
        // The cases sit on both sides of each price: 培养 takes 2000, so 1999 is short by 1, and
        // 高级培养 takes 20, so 0 is short by 20.
        screenkit::role()->lijuan = c.lijuan;
        tap(buttonWithText(c.button));
        if (c.sentType) {
            ASSERT_EQ(++expected, trainings().size()) << c.button << " " << c.lijuan;
            EXPECT_EQ(c.sentType, trainings().back().type());
            EXPECT_EQ(nullptr, question());
            // The reply ends the pending state. Without it the next case's press would be dropped,
            // as the double press further down shows.
            reply(150, 1, game::GHorse::Msg_150_1());
            continue;
        }
        XYesNoTipDialog* ask = question();
        ASSERT_NE(nullptr, ask) << c.button << " " << c.lijuan;
        EXPECT_EQ(5, ask->tipKind());
        EXPECT_EQ("礼券不足,还差" + std::to_string(c.shortage), asked());
        // A yes sends the training although lijuan is short, with the same type that the button
        // sends when there is enough.
        tap(ask->yesButton());
        ASSERT_EQ(++expected, trainings().size());
        // The button text is turned into a string so that its characters are compared and not two
        // pointers.
        EXPECT_EQ(c.button == std::string("培养") ? 5 : 4, trainings().back().type());
        reply(150, 1, game::GHorse::Msg_150_1());
    }

    // A second press before the reply sends nothing more; a refusal shows no effect and redraws.
    screenkit::role()->lijuan = 5000;
    tap(buttonWithText("培养"));
    tap(buttonWithText("培养"));
    EXPECT_EQ(expected + 1, trainings().size());
    EXPECT_TRUE(page->trainingPending());
    // A refusal also has to release the pending state, otherwise the button would stay dead after
    // it.
    replyBytes(150, 1, "", Replies::kRefusedState);
    EXPECT_FALSE(page->trainingPending());
    EXPECT_EQ(nullptr, byText("升阶成功"));
    // A rise of the star plays the effect with its text.
    pushHorse(2, 1);
    tap(buttonWithText("培养"));
    // The push has put star 2 into the record, while the page last showed star 1. On the reply the
    // page finds the rise, plays the effect and then counts 2 as its shown star.
    reply(150, 1, game::GHorse::Msg_150_1());
    EXPECT_NE(nullptr, byText("升阶成功"));
    EXPECT_EQ(2, page->shownStar());
}

TEST_F(MountPagesTest, SlotOpensTheEquipmentPanelWhichUpgrades) {
    connect();
    pushHorse(1, 1, {1, 2, 3});
    PetHorseInforLayer* page = openMount();
    ASSERT_NE(nullptr, page);
    // Calls the menu action of the second slot directly. The panel that opens still lists all
    // three slots, and the checks below read the first and the third.
    page->menuCallBack(PetHorseInforLayer::kSlotTag + 1);
    auto* panel = testsupport::firstNodeOfType<PetHorseEquipNewLayer>(page);
    ASSERT_NE(nullptr, panel);
    EXPECT_NE(nullptr, byTag(PetHorseInforLayer::kSelectionTag, page));
    EXPECT_EQ("Lv 1", text(PetHorseEquipNewLayer::kLevelTag, panel));
    // The first slot is at level 1, so it shows the bonus 7 of row 1 and, as the next one, the 14
    // of row 2.
    EXPECT_EQ("+7", text(PetHorseEquipNewLayer::kCurrentTag, panel));
    EXPECT_EQ("+14", text(PetHorseEquipNewLayer::kNextTag, panel));
    // The slot at the last level shows no next bonus and the full-level picture.
    EXPECT_FALSE(byTag(PetHorseEquipNewLayer::kNextTag + 2, panel)->isVisible());
    // The third slot was pushed at level 3, the last row of the table, so there is nothing to show
    // after it. The first slot has a next level and so no such picture.
    EXPECT_NE(nullptr, byTag(PetHorseEquipNewLayer::kFullTag + 2, panel));
    EXPECT_EQ(nullptr, byTag(PetHorseEquipNewLayer::kFullTag, panel));

    // Reduces each upgrade request to slot type and mode, in the order sent, so the whole sequence
    // can be compared at once.
    auto upgrades = [&] {
        std::vector<std::pair<int, int>> all;
        for (const auto& request : sent(150, 4)) {
            const auto body = decoded<game::GHorse::Msg_150_4>(request);
            all.emplace_back(body.type(), body.mode());
        }
        return all;
    };
    // Each request's reply (through the dispatch) takes the loading box away before the next press.
    const game::GHorse::Msg_150_1 done;
    screenkit::role()->lijuan = 10;
    // Ten lijuan is just enough for one upgrade, so the request leaves without a question.
    panel->menuCallBack(PetHorseEquipNewLayer::kUpgradeTag + 1);
    reply(150, 4, done);
    screenkit::role()->lijuan = 9;
    panel->menuCallBack(PetHorseEquipNewLayer::kUpgradeTag + 2);
    ASSERT_NE(nullptr, question());
    // With 9 lijuan the same upgrade is short by 1. The question is of kind 6, and its yes sends
    // the request anyway.
    EXPECT_EQ(6, question()->tipKind());
    EXPECT_EQ("礼券不足,差1", asked());
    tap(question()->yesButton());
    reply(150, 4, done);
    screenkit::role()->lijuan = 299;
    // Upgrading everything is asked about at 299 lijuan, and its yes goes out with mode 4.
    panel->menuCallBack(PetHorseEquipNewLayer::kAllTag);
    ASSERT_NE(nullptr, question());
    tap(question()->yesButton());
    reply(150, 4, done);
    // The second slot is type 4 and the third type 2, both with mode 3 for a single upgrade. The
    // upgrade of everything carries type 1 and mode 4.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{4, 3}, {2, 3}, {1, 4}}), upgrades());

    // The reply after the push redraws the panel and the mount page.
    pushHorse(1, 1, {2, 2, 3});
    // The order matters: the push brings the first slot to level 2, and the reply is what makes
    // the panel and the page behind it read the record again.
    reply(150, 4, done);
    EXPECT_EQ("Lv 2", text(PetHorseEquipNewLayer::kLevelTag, panel));
    EXPECT_EQ("Lv2", text(PetHorseInforLayer::kSlotLevelTag));

    // Closing the popup takes the selection away.
    auto* tip = testsupport::firstNodeOfType<BaseTipLayer>(page);
    ASSERT_NE(nullptr, tip);
    tip->closeClicked();
    // The step lets the closing run its course before the selection frame is looked for.
    driver.step();
    EXPECT_EQ(nullptr, byTag(PetHorseInforLayer::kSelectionTag, page));
}

TEST_F(MountPagesTest, AdvancingNeedsMaterialAndEndsAtTheLastStage) {
    connect();
    pushHorse(1, 2);
    // Two records of two pieces each give four, one less than the five needed, so the page has to
    // add them up and still refuse.
    setBag(20, 48, {goods(1, kMaterial, 901, 2), goods(4, kMaterial, 902, 2)});
    // The advancing page opened by its link.
    designRow("界面ID大全", {{"a", "78"}, {"c", "3"}, {"d", "12202"}});
    // Row 78 ties the link number to window 12202, so the page is reached through the link table
    // and not created by hand.
    UILinkHelper::shared()->gotoTheLayer(78);
    driver.step();
    auto* page = testsupport::firstNodeOfType<PetHorseLevelLayer>(scene());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("阶2", text(PetHorseLevelLayer::kTitleTag));
    EXPECT_EQ("阶3", text(PetHorseLevelLayer::kTitleTag + 1));
    EXPECT_EQ("+20", text(PetHorseLevelLayer::kValueTag));
    // The labels run four to a stage, so index 5 is the second bonus of the next stage: 35 at
    // stage 3.
    EXPECT_EQ("+35", text(PetHorseLevelLayer::kValueTag + 5));
    EXPECT_EQ("2000", text(PetHorseLevelLayer::kCostTag));
    EXPECT_EQ(kMaterial, page->materialId());
    EXPECT_EQ(4, page->materialHave()); // two records add up
    EXPECT_FALSE(page->enoughMaterial());
    // The press is turned down by the page itself with a tip, and no request leaves.
    tap(buttonWithText("进阶"));
    EXPECT_TRUE(sent(150, 3).empty());
    EXPECT_EQ(std::vector<std::string>{"材料不足"}, quickTips());

    setBag(20, 48, {goods(1, kMaterial, 901, 5)});
    // The bag changed under an open page, so the page is told to count the material again before
    // the button is tried.
    page->updateData();
    ASSERT_TRUE(page->enoughMaterial());
    // Three presses without a reply between them may send one request only, since each request
    // would pay for an advance.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("进阶")); });
    EXPECT_EQ(1u, sent(150, 3).size());
    // The record jumps to stage 8, the last row, before the reply arrives, so the redraw on the
    // reply already meets the final stage.
    pushHorse(1, 8);
    reply(150, 3, game::GHorse::Msg_150_3());
    ASSERT_FALSE(quickTips().empty());
    EXPECT_EQ("进阶成功", quickTips().back());
    // Stage 8: the next panel gives way to the picture; cost and button vanish.
    EXPECT_EQ("阶8", text(PetHorseLevelLayer::kTitleTag));
    EXPECT_FALSE(byTag(PetHorseLevelLayer::kAdvanceTag, page)->isVisible());
    EXPECT_FALSE(byTag(PetHorseLevelLayer::kCostTag, page)->isVisible());
    EXPECT_FALSE(byTag(PetHorseLevelLayer::kTitleTag + 1, page)->isVisible());
    // Index 4 is the first bonus of the next stage, which has no row to come from once stage 8 is
    // reached.
    EXPECT_FALSE(byTag(PetHorseLevelLayer::kValueTag + 4, page)->isVisible());
    EXPECT_NE(nullptr, byText("敬请期待"));
}

TEST_F(MountPagesTest, TheMountWindowHoldsBothPages) {
    pushHorse(1, 1);
    ASSERT_NE(nullptr, openMount());
    auto* tabs = testsupport::firstNodeOfType<LeftTabLayer>(scene());
    ASSERT_NE(nullptr, tabs);
    // The advancing page is the second tab of the same window. A driver step follows the switch
    // before the page is looked for.
    tabs->setLayerSelectByIndex(1);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<PetHorseLevelLayer>(scene()));
}

TEST_F(MountPagesTest, AppearancePanelListsCardsFirstActivatesAndPutsOn) {
    connect();
    constexpr int kCard = 49501;
    // The card look 401 names the item that activates it in column j, and that item goes into the
    // bag on the next line, so it can be activated.
    designRow("horseXingXiang", {{"a", "401"}, {"i", "8"}, {"j", std::to_string(kCard)}, {"k", "雷霆"}});
    setBag(20, 48, {goods(6, kCard, 950)});
    game::GHorse::Msg_150_2_ push;
    game::MHorseObj* horse = push.mutable_horse();
    horse->set_level(2);
    // Look 999 has no row in the table and is sent only to show that it gets skipped.
    for (int id : {401, 999})
        horse->add_cardmodellist()->set_id(id);
    // Looks won by advancing come in a list of their own and are already activated, unlike the
    // card.
    for (int id : {301, 302}) {
        game::MHorseModelData* look = horse->add_upgrademodellist();
        look->set_id(id);
        look->set_activatestate(1);
    }
    reply(150, 2, push);
    PetHorseInforLayer* page = openMount();
    ASSERT_NE(nullptr, page);
    page->menuCallBack(PetHorseInforLayer::kChangeTag);
    auto* panel = testsupport::firstNodeOfType<PetHorseChangeLayer>(page);
    ASSERT_NE(nullptr, panel);

    // Cards first; an appearance without a row is not listed.
    std::vector<std::pair<int, int>> listed;
    for (const auto& look : panel->looks())
        listed.emplace_back(look.modelId, look.type);
    // Each pair is a look id and its type, 2 for a card and 1 for a look won by advancing. The
    // order in this list is also the cell order used below.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{401, 2}, {301, 1}, {302, 1}}), listed);
    // The first entry is selected on opening, so there is nothing further left to go to.
    EXPECT_FALSE(panel->leftArrow()->isVisible());
    EXPECT_TRUE(byTag(PetHorseChangeLayer::kCardBonusTag, panel)->isVisible());
    // The card not yet activated but held shows the light.
    EXPECT_NE(nullptr, byTag(PetHorseChangeLayer::kLightTag, panel));

    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("激活", panel)); });
    const auto activations = sent(150, 7);
    ASSERT_EQ(1u, activations.size());
    EXPECT_EQ(401, decoded<game::GHorse::Msg_150_7>(activations[0]).modelid());
    // The reply names the look and its new state, and the panel changes the matching entry in
    // place. The list is not rebuilt, which is why the type is checked again afterwards.
    game::GHorse::Msg_150_7_ activated;
    activated.mutable_modeldata()->set_id(401);
    activated.mutable_modeldata()->set_activatestate(1);
    reply(150, 7, activated);
    EXPECT_EQ(1, panel->looks()[0].activateState);
    EXPECT_EQ(2, panel->looks()[0].type); // the listed type stays
    EXPECT_EQ(nullptr, buttonWithText("激活", panel));

    // Another appearance is put on; a refusal keeps the popup, a success closes it.
    panel->tableCellTouched(panel->table(), panel->table()->cellAtIndex(1));
    EXPECT_EQ(1, panel->selected());
    EXPECT_FALSE(byTag(PetHorseChangeLayer::kCardBonusTag, panel)->isVisible());
    tap(buttonWithText("幻化", panel));
    const auto worn = sent(150, 8);
    ASSERT_EQ(1u, worn.size());
    EXPECT_EQ(301, decoded<game::GHorse::Msg_150_8>(worn[0]).modelid());
    // After a refusal the popup must still be there, so that the player can choose again; the
    // accepted reply after it closes the popup.
    replyBytes(150, 8, "", Replies::kRefusedState);
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<PetHorseChangeLayer>(page));
    reply(150, 8, game::GHorse::Msg_150_8());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PetHorseChangeLayer>(page));
    ASSERT_FALSE(quickTips().empty());
    EXPECT_EQ("幻化成功", quickTips().back());
}

TEST_F(MountPagesTest, GuideStepPointsAtTheButtonUnlessAFullScreenFrameHoldsIt) {
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    // The map kind lives in a shared manager, so it is set back to unknown at the end of the test.
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    connect();
    // More than the 2000 that a training costs, so the press in the free round trains at once and
    // no question gets in the way of the guide.
    screenkit::role()->lijuan = 5000;
    // The held round comes first and closes its window again, so the second round opens a fresh
    // page and finds no old one in the scene.
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "free");
        store()->isTutorial = true;
        store()->TutorialButtonId = PetHorseInforLayer::kGuideStep;
        store()->NextTutorialButtonId = 1130;
        // The flag is set before the page opens, because the page decides on opening whether to
        // start the guide.
        store()->isInFullScreenLayer = held;
        PetHorseInforLayer* page = openMount();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(held ? 0 : 1, page->guideStep());
        // When held, the waiting step number stays in the store for later. When free, the page
        // takes the step over and sets the number to 0.
        EXPECT_EQ(held ? PetHorseInforLayer::kGuideStep : 0, store()->TutorialButtonId);
        if (held) {
            SceneManager::sharedSceneManager()->closeFullScreenLayer();
            driver.step();
            continue;
        }
        tap(buttonWithText("培养"));
        // The training press itself moves the guide on to its second step.
        EXPECT_EQ(2, page->guideStep());
    }
    MapManager::sharedMapManager()->kind = kMapLayerUnknown;
}

TEST_F(MountPagesTest, OneSlotPanelUpgradesByItemOrPayment) {
    connect();
    pushHorse(1, 1, {1, 2, 3});
    PetHorseInforLayer* page = openMount();
    ASSERT_NE(nullptr, page);
    // The panel is made for slot index 1, the one of type 4 pushed at level 2, and is added to the
    // page by hand rather than through a menu action.
    PetHorseEquipLayer* panel = PetHorseEquipLayer::create(1);
    ASSERT_NE(nullptr, panel);
    page->addChild(panel, 30);
    driver.step();
    // Slot type and mode of each request: mode 1 uses the upgrade item, mode 2 is payment.
    auto modes = [&] {
        std::vector<std::pair<int, int>> all;
        for (const auto& request : sent(150, 4)) {
            const auto body = decoded<game::GHorse::Msg_150_4>(request);
            all.emplace_back(body.type(), body.mode());
        }
        return all;
    };
    // Without the upgrade item: only the tip.
    panel->menuCallBack(PetHorseEquipLayer::kUpgradeTag);
    ASSERT_FALSE(quickTips().empty());
    EXPECT_EQ("没有缰绳", quickTips().back());
    EXPECT_TRUE(modes().empty());

    setBag(20, 48, {goods(3, PetHorseEquipLayer::kUpgradeItem, 900)});
    panel->menuCallBack(PetHorseEquipLayer::kUpgradeTag);
    // Answers the upgrade by item before the payment is tried, so that the two requests do not
    // overlap.
    reply(150, 4, game::GHorse::Msg_150_4());
    // Payment asks with kind 6 first; a second yes before the reply sends nothing more.
    panel->menuCallBack(PetHorseEquipLayer::kPayModeTag);
    // With payment chosen, the same upgrade button leads to the question, although the item is
    // still in the bag.
    panel->menuCallBack(PetHorseEquipLayer::kUpgradeTag);
    ASSERT_NE(nullptr, question());
    EXPECT_EQ(6, question()->tipKind());
    tap(question()->yesButton());
    // Repeats the confirm action while the payment is still waiting for its reply, so the list
    // below must hold just one entry with mode 2.
    panel->menuCallBack(PetHorseEquipLayer::kConfirmTag);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{4, 1}, {4, 2}}), modes());
    EXPECT_TRUE(panel->paymentPending());
    // The reply after the push: the level rose, the panel and the page redraw.
    pushHorse(1, 1, {1, 3, 3});
    reply(150, 4, game::GHorse::Msg_150_4());
    // The reply frees the payment again, and by then the push has already put level 3 in the
    // record.
    EXPECT_FALSE(panel->paymentPending());
    EXPECT_EQ("Lv3", text(PetHorseEquipLayer::kLevelTag, panel));
    EXPECT_EQ("Lv3", text(PetHorseInforLayer::kSlotLevelTag + 1));
    // The panel notices the rise from level 2 to 3 and fills the slot's name 马鞍 into the format
    // %s升级.
    EXPECT_NE(nullptr, byText("马鞍升级"));
}

} // namespace
