// Another player's card on the scene: the look-up it sends on entering, the reply drawn through the
// dispatch tick, its equipment cells, and the couple and attribute tips it opens, standing alone in
// a side frame or embedded in a bigger screen.

#include "competition/RankPersonTipLayer.h"
#include "competition/RoleInfoLayer.h"
#include "engine/ui/MenuItem.h"
#include "tests/competition/CardFixture.h"
#include "tests/support/NodeQueries.h"
#include "ui/BaseTipLayer.h"
#include "ui/XItemView.h"
#include "ui/XNameLabel.h"

#include "equip.pb.h"
#include "marry.pb.h"
#include "role.pb.h"

#include <algorithm>

namespace {

using cardtest::CardTest;

constexpr long long kOtherId = 5001;

class RoleInfoLayerTest : public CardTest {
protected:
    RoleInfoLayerTest() {
        frames({"mui_job_2.png", "big_role_2_1.png", "chibangxingxiang_3.png"});
        for (const cardtest::Piece& piece : cardtest::pieces())
            frames({("box_bg_equip" + std::to_string(piece.slot) + ".png").c_str()});
    }

    // The card as the chat player card opens it: alone in a side frame on the scene.
    RoleInfoLayer* openAlone(int tipSide = 1) {
        BaseTipLayer* frame = BaseTipLayer::create(16, kBaseTipRight, true);
        RoleInfoLayer* card = RoleInfoLayer::create(kOtherId, tipSide, 0, false);
        frame->addSubLayer(card);
        scene()->addChild(frame, 800, 800);
        driver.step();
        return card;
    }
    // The card as the arena ranking list holds it: embedded in a host screen.
    RoleInfoLayer* openEmbedded(engine::Node*& host) {
        host = engine::Layer::create();
        scene()->addChild(host, 5);
        RoleInfoLayer* card = RoleInfoLayer::create(kOtherId, 2, 1, true);
        card->setPosition(238.f, 0.f);
        host->addChild(card, 20, 800);
        driver.step();
        return card;
    }
    void answer(const game::MRoleObj& target) {
        game::GRole::Msg_20_6_ message;
        *message.mutable_target() = target;
        reply(20, 6, message);
    }
    static game::MRoleObj dressed() {
        game::MRoleObj target = role(kOtherId, "远方来客", {90005, 90011, 0, 90099, 90002});
        target.set_wingmodel(3);
        target.set_ringid(46441);
        return target;
    }
    static std::vector<XItemView*> cells(engine::Node* root) {
        return testsupport::nodesOfType<XItemView>(root);
    }
    static int childrenTagged(engine::Node* parent, int tag) {
        int count = 0;
        for (engine::Node* child : parent->children())
            if (child->tag() == tag)
                ++count;
        return count;
    }
};

TEST_F(RoleInfoLayerTest, LooksTheRoleUpAndPlacesTheWornPiecesBySlot) {
    connect();
    RoleInfoLayer* card = openAlone();
    ASSERT_NE(nullptr, card);
    EXPECT_EQ((std::vector<long long>{kOtherId}), sentRids<game::GRole::Msg_20_6>(20, 6));
    EXPECT_EQ(nullptr, card->childByTag(RoleInfoLayer::kContentTag));

    answer(dressed());
    engine::Node* content = card->childByTag(RoleInfoLayer::kContentTag);
    ASSERT_NE(nullptr, content);
    // Item id 0 is dropped when the reply is read, 90099 has no design row and is not drawn.
    EXPECT_EQ(4, card->equipment()->count());
    std::vector<std::pair<int, engine::Point>> placed;
    for (XItemView* cell : cells(content))
        placed.emplace_back(cell->itemId(), cell->position());
    ASSERT_EQ(3u, placed.size());
    EXPECT_EQ(90005, placed[0].first);
    EXPECT_EQ(engine::Point(70.f, 110.f), placed[0].second);
    EXPECT_EQ(90011, placed[1].first);
    EXPECT_EQ(engine::Point(290.f, -205.f), placed[1].second);
    EXPECT_EQ(90002, placed[2].first);
    EXPECT_EQ(engine::Point(70.f, 5.f), placed[2].second);

    EXPECT_NE(nullptr, byText("无帮派", content));
    EXPECT_NE(nullptr, byText("55", content));
    EXPECT_NE(nullptr, byText("远方来客", content));
    EXPECT_NE(nullptr, byTag(RoleInfoLayer::kMarriageBadgeTag, content));

    // Without ring and wings: no badge, no wings; the guild's name shows.
    game::MRoleObj plain = role(kOtherId, "远方来客");
    plain.set_gangname("青云门");
    answer(plain);
    content = card->childByTag(RoleInfoLayer::kContentTag);
    EXPECT_EQ(nullptr, byTag(RoleInfoLayer::kMarriageBadgeTag, content));
    EXPECT_NE(nullptr, byText("青云门", content));
    EXPECT_TRUE(cells(content).empty());
}

TEST_F(RoleInfoLayerTest, ALookUpOfAnotherRoleChangesNothing) {
    connect();
    RoleInfoLayer* card = openAlone();
    answer(dressed());
    engine::Node* content = card->childByTag(RoleInfoLayer::kContentTag);
    ASSERT_NE(nullptr, content);

    // Another screen's look-up (a second popup, a ranking panel) is not drawn here.
    answer(role(9999, "别人"));
    EXPECT_EQ(content, card->childByTag(RoleInfoLayer::kContentTag));
    EXPECT_EQ(kOtherId, card->roleRecord().id());
    EXPECT_EQ(nullptr, byText("别人"));

    replyBytes(20, 6, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GRole::Msg_20_6_ error"));
    EXPECT_EQ(content, card->childByTag(RoleInfoLayer::kContentTag));
}

TEST_F(RoleInfoLayerTest, EquipmentIsLookedUpOnceAcrossTheAttributeButtonAndAnEquipmentTap) {
    connect();
    RoleInfoLayer* card = openAlone();
    // Before a reply the attribute button does nothing.
    tap(buttonWithText("属性", card));
    EXPECT_EQ(nullptr, card->childByTag(RoleInfoLayer::kAttributeTipTag));
    EXPECT_TRUE(sent(40, 14).empty());

    answer(dressed());
    std::vector<XItemView*> worn = cells(card->childByTag(RoleInfoLayer::kContentTag));
    ASSERT_FALSE(worn.empty());
    EXPECT_EQ(card, worn[0]->lookEquipDelegate);
    // The piece's tip asks for the equipment before it opens.
    tap(worn[0]);
    EXPECT_EQ((std::vector<long long>{kOtherId}), sentRids<game::GEquip::Msg_40_14>(40, 14));
    scene()->removeChildByTag(XItemView::kTipTag, true);
    card->removeChildByTag(XItemView::kTipTag, true);

    card->menuCallBack(buttonWithText("属性", card));
    EXPECT_NE(nullptr, card->childByTag(RoleInfoLayer::kAttributeTipTag));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<RankPersonTipLayer>(card));
    tap(worn[0]);
    EXPECT_EQ(1u, sent(40, 14).size());
    EXPECT_TRUE(card->equipmentLookedUp());
}

TEST_F(RoleInfoLayerTest, PressingTheBadgeOrTheAttributeButtonTwiceReplacesTheTip) {
    connect();
    RoleInfoLayer* card = openAlone(2);
    answer(dressed());
    engine::Node* badge = byTag(RoleInfoLayer::kMarriageBadgeTag, card);
    ASSERT_NE(nullptr, badge);
    auto* badgeItem = dynamic_cast<engine::MenuItem*>(badge);
    ASSERT_NE(nullptr, badgeItem);
    card->menuCallBack(badgeItem);
    card->menuCallBack(badgeItem);
    EXPECT_EQ(1, childrenTagged(card, RoleInfoLayer::kCoupleTipTag));
    EXPECT_EQ((std::vector<long long>{kOtherId, kOtherId}), sentRids<game::GMarry::Msg_270_16>(270, 16));
    auto* coupleFrame = dynamic_cast<BaseTipLayer*>(card->childByTag(RoleInfoLayer::kCoupleTipTag));
    ASSERT_NE(nullptr, coupleFrame);
    EXPECT_EQ(kBaseTipRight, coupleFrame->side());

    engine::MenuItem* attributes = buttonWithText("属性", card);
    ASSERT_NE(nullptr, attributes);
    card->menuCallBack(attributes);
    card->menuCallBack(attributes);
    EXPECT_EQ(1, childrenTagged(card, RoleInfoLayer::kAttributeTipTag));
    // The look-up of the equipment went out once for both presses.
    EXPECT_EQ(1u, sent(40, 14).size());
}

TEST_F(RoleInfoLayerTest, EmbeddedBothTipsGoToTheParentUnaligned) {
    connect();
    engine::Node* host = nullptr;
    RoleInfoLayer* card = openEmbedded(host);
    answer(dressed());
    auto* badge = dynamic_cast<engine::MenuItem*>(byTag(RoleInfoLayer::kMarriageBadgeTag, card));
    ASSERT_NE(nullptr, badge);
    card->menuCallBack(badge);
    card->menuCallBack(buttonWithText("属性", card));

    EXPECT_EQ(nullptr, card->childByTag(RoleInfoLayer::kCoupleTipTag));
    EXPECT_EQ(nullptr, card->childByTag(RoleInfoLayer::kAttributeTipTag));
    engine::Node* couple = host->childByTag(RoleInfoLayer::kCoupleTipTag);
    engine::Node* attributes = host->childByTag(RoleInfoLayer::kAttributeTipTag);
    ASSERT_NE(nullptr, couple);
    ASSERT_NE(nullptr, attributes);
    EXPECT_EQ(RoleInfoLayer::kCoupleTipTag, couple->zOrder());
    // Embedded, the frames stay where the frame puts them (standing alone they are moved out).
    BaseTipLayer* reference = BaseTipLayer::create(15, kBaseTipRight, true);
    EXPECT_EQ(reference->position(), attributes->position());
    // Tip side 2 embedded: the attribute tip on the right, the cells' tips on the left.
    EXPECT_EQ(kBaseTipRight, dynamic_cast<BaseTipLayer*>(attributes)->side());
}

TEST_F(RoleInfoLayerTest, ScriptsMakeTheCardAndDrawARoleOnIt) {
    connect();
    startScripts();
    GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->name = "本人";
    lua_State* L = engine::ScriptEngine::shared()->state();
    ASSERT_EQ(0, luaL_dostring(L, R"lua(
local card = RoleInfoLayer:create(5001, 2, 1, false)
SceneManager:sharedSceneManager():getGameScene():addChild(card, 30)
card:updateRoleView(GlobalDataHelper:sharedGlobalDataHelper().mainRoleObject)
)lua"));
    driver.step();
    auto* card = testsupport::firstNodeOfType<RoleInfoLayer>(scene());
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(2, card->tipSide());
    EXPECT_EQ(1, card->itemTipMode());
    EXPECT_NE(nullptr, byText("本人", card->childByTag(RoleInfoLayer::kContentTag)));
    EXPECT_EQ((std::vector<long long>{kOtherId}), sentRids<game::GRole::Msg_20_6>(20, 6));
}

} // namespace
