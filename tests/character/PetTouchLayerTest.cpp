// The skill wash popup opened from the pet's skills page by a tap on an open slot: free and paid
// washes (110/6) with their questions and prices, taking a candidate (110/7), after which the skills
// page redraws and the popup closes. Replies through the queue and dispatch tick.

#include "character/PetSkillLayer.h"
#include "character/PetTouchLayer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "pet.pb.h"
#include "records/RoleOneDayObject.h"
#include "tests/character/BagFixture.h"
#include "ui/UILinkHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

namespace {

using namespace bagtest;

class PetTouchLayerTest : public BagTest {
protected:
    PetTouchLayerTest() {
        texts({{"PetTouchLayer_1", "免费洗练"},
               {"PetTouchLayer_2", "洗练"},
               {"PetTouchLayer_12", "五星"},
               {"PetTouchLayer_13", "换成%s:%s?"},
               {"appDefine_1", "花费%d元宝"}});
        frames({"btn_circle_n.png", "btn_circle_s.png", "item_selected.png", "pro_280_blu.png"});
        for (const char* box : {"ui/com/box_bg.png", "ui/pack/box_bg_lock.png", "ui/skill/skill_test.png"})
            picture(box, 90, 90);
        designRow("210宠物成长升级表", {{"b", "100"}, {"d", "1"}, {"f", "0_0"}});
        designRow("Skill技能表", {{"a", "6001"}, {"c", "火球"}, {"v", "烧"}, {"y", "3"}});
        designRow("界面ID大全", {{"a", "79"}, {"c", "3"}, {"d", "12102"}});
        setWorn({});
        store()->isHasPet = true;
        store()->roleOneDayObject->petClearSkillCount = 1;
    }

    void pushSkills(int star, std::vector<int> candidates) {
        game::GPet::Msg_110_9_ push;
        game::MPetObj* changed = push.mutable_pet();
        for (int i = 0; i < 2; ++i) {
            game::MPetSkillDataObj* skill = changed->add_skilldatalist();
            skill->set_index(10 + i);
            skill->set_skillid(5000 + i);
            skill->set_star(star);
            skill->set_xiliansum(3);
            if (i == 1)
                for (int candidate : candidates)
                    skill->add_backupskillarr(candidate);
        }
        reply(110, 9, push);
    }
    PetTouchLayer* openSlot1() {
        UILinkHelper::shared()->gotoTheLayer(79);
        driver.step();
        auto* page = testsupport::firstNodeOfType<PetSkillLayer>(scene());
        if (!page)
            return nullptr;
        tap(box(PetSkillLayer::kSlotBoxTag, page));
        return testsupport::firstNodeOfType<PetTouchLayer>(scene());
    }
    engine::Node* box(int tag, engine::Node* root) {
        engine::Node* menu = byTag(tag, root);
        return menu ? menu->childByTag(tag) : nullptr;
    }
    std::vector<std::pair<int, int>> washes() {
        std::vector<std::pair<int, int>> out;
        for (const auto& request : sent(110, 6)) {
            const auto body = decoded<game::GPet::Msg_110_6>(request);
            out.emplace_back(body.skillgridindex(), body.xiliannum());
        }
        return out;
    }
};

TEST_F(PetTouchLayerTest, FreeThenPaidWashesAndTheirPrices) {
    connect();
    pushSkills(7, {0, 0, 0, 0});
    PetTouchLayer* popup = openSlot1();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(1, popup->slot());
    // A star above 5 shows the star-5 text.
    auto* star = dynamic_cast<engine::SystemFontLabel*>(popup->childByTag(PetTouchLayer::kStarLabelTag));
    ASSERT_NE(nullptr, star);
    EXPECT_EQ("五星", star->string());

    // One free wash: sent at once, named by the skill's index; then it costs 20.
    EXPECT_EQ("0", popup->price());
    tap(buttonWithText("免费洗练"));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<XYesNoTipDialog>(scene()));
    ASSERT_EQ((std::vector<std::pair<int, int>>{{11, 1}}), washes());
    store()->roleOneDayObject->petClearSkillCount = 0;
    reply(110, 6, game::GPet::Msg_110_6());
    EXPECT_EQ("20", popup->price());

    // Fourfold asks kind 4 with 80; a second yes before the reply sends nothing more.
    store()->roleOneDayObject->petClearSkillCount = 1;
    tap(box(PetTouchLayer::kFourfoldTag, popup));
    EXPECT_EQ(4, popup->washKind());
    EXPECT_EQ("80", popup->price());
    tap(buttonWithText("洗练", popup));
    auto* ask = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, ask);
    EXPECT_EQ(4, ask->tipKind());
    EXPECT_EQ(PetTouchLayer::kConfirmTag, ask->tag());
    tap(ask->yesButton());
    popup->menuCallBack(PetTouchLayer::kConfirmTag);
    ASSERT_EQ((std::vector<std::pair<int, int>>{{11, 1}, {11, 4}}), washes());
    reply(110, 6, game::GPet::Msg_110_6());
    // Single again restores the free price.
    tap(box(PetTouchLayer::kSingleTag, popup));
    EXPECT_EQ("0", popup->price());
    EXPECT_EQ("免费洗练", popup->washText());
}

TEST_F(PetTouchLayerTest, TakingACandidateRedrawsThePageAndCloses) {
    connect();
    pushSkills(1, {0, 6001, 0, 0});
    PetTouchLayer* popup = openSlot1();
    ASSERT_NE(nullptr, popup);
    EXPECT_FALSE(popup->childByTag(PetTouchLayer::kCandidateTag + PetTouchLayer::kPictureOffset)->isVisible());
    // An empty candidate does nothing; a known one asks, its yes names the slot by position.
    popup->menuCallBack(PetTouchLayer::kCandidateTag);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));
    tap(box(PetTouchLayer::kCandidateTag + 1, popup));
    auto* ask = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, ask);
    EXPECT_EQ(PetTouchLayer::kCandidateTag + 1, ask->tag());
    tap(ask->yesButton());
    ASSERT_EQ(1u, sent(110, 7).size());
    const auto taken = decoded<game::GPet::Msg_110_7>(sent(110, 7).back());
    EXPECT_EQ(1, taken.skillgridindex());
    EXPECT_EQ(1, taken.backupskillindex());

    // A wash keeps the popup; the 110/7 reply closes it.
    reply(110, 6, game::GPet::Msg_110_6());
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<PetTouchLayer>(scene()));
    reply(110, 7, game::GPet::Msg_110_7());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PetTouchLayer>(scene()));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<PetSkillLayer>(scene()));
}

} // namespace
