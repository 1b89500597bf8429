/*
 * Checks how NPCs and portals on the map are built from design table rows and picture sheets, and
 * what they then report. Each test first writes the rows and sheets it needs, then creates the
 * object by its id and reads back the result, so the data has to be in place before the create
 * call. The NPC tests cover the choice between NPC, enemy and pet sheets and the animated quest
 * symbol above the figure. The portal test covers the caption and the rectangle around the portal.
 */
#include "world/BaseRole.h"
#include "world/JumpPoint.h"
#include "world/NPCRole.h"

#include "engine/base/ObjectArray.h"
#include "engine/image/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/support/DesignTables.h"
#include "tests/world/RoleFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rolesheets::frames;

class MapObjectsTest : public RoleFixture {
protected:
    // Only id, kind, model and list vary. The head id 7 and the text "Welcome" that the tests
    // expect are fixed here.
    void npcRow(const std::string& id, const std::string& kind, const std::string& model,
                const std::string& list = "0") {
        testsupport::designRow("NPC", {{"a", id},
                                       {"b", "Elder " + id},
                                       {"c", kind},
                                       {"e", list},
                                       {"f", model},
                                       {"g", "7"},
                                       {"h", "Welcome"},
                                       {"o", "1"}});
    }
    // Symbol frames of kinds 1, 2 and 3, side by side.
    void symbolSheet() {
        // Frames are 16 pixels wide, so kind 1 starts at x 0, kind 2 at 32 and kind 3 at 64, with
        // each second frame 16 further on. The symbol test tells frames apart by these numbers.
        sheet("ui/task/taskPoint.plist",
              {"320_0.png", "320_1.png", "330_0.png", "330_1.png", "340_0.png", "340_1.png"});
    }
};

TEST_F(MapObjectsTest, NpcReadsItsRow) {
    npcRow("401", "1", "3001", "5,,6");
    sheet("npc/3001.plist", {"3001_0.png", "3001_1.png"});
    NPCRole* npc = NPCRole::create(401);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->getID(), 401);
    EXPECT_EQ(npc->getType(), 1);
    EXPECT_EQ(npc->getModle(), 3001);
    EXPECT_EQ(npc->getHeadID(), 7);
    EXPECT_EQ(npc->talkText(), "Welcome");
    EXPECT_EQ(npc->getRangeDistance(), 16000.f);
    ASSERT_NE(npc->listE(), nullptr);
    // The empty item between the two commas counts too: "5,,6" gives three entries.
    EXPECT_EQ(npc->listE()->count(), 3u);
    EXPECT_EQ(npc->textureFile(), "npc/3001.pvr.gz");
    auto* figure = dynamic_cast<engine::Sprite*>(npc->childByTag(NPCRole::kFigureTag));
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->isFlippedX());
    npc->setPosition(100, 200);
    // The position is the middle of the bottom edge: 100 - 80 / 2 = 60 for the NPC rectangle and
    // 100 - 100 / 2 = 50 for the enemy one, both starting at y 200.
    EXPECT_EQ(npc->getNpcRect(), engine::Rect(60, 200, 80, 120));
    EXPECT_EQ(npc->getEnemyRect(), engine::Rect(50, 200, 100, 150));

    // A sheet only in the download folder is used from there.
    npcRow("402", "1", "3002");
    rolesheets::write(folder, "writable/loaddir/npc/3002.plist", {"3002_0.png"});
    NPCRole* downloaded = NPCRole::create(402);
    EXPECT_TRUE(log.contains("use loaddir npc res!"));
    // A downloaded sheet is reported with its full path, a packaged one with its relative path.
    EXPECT_EQ(downloaded->textureFile(), folder.path() + "writable/loaddir/npc/3002.pvr.gz");

    // Without a row the figure stays empty.
    NPCRole* unknown = NPCRole::create(999);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getID(), 0);
    EXPECT_TRUE(unknown->children().empty());
}

TEST_F(MapObjectsTest, MonstersUseEnemyOrPetSheets) {
    sheet("role/Pet/pet_20901.plist", frames("idle", 3, 1));
    sheet("enemy/53005.plist", frames("idle", 0, 1));
    // This row and the next share model 53005 and differ in id and kind. The first ends up with
    // the pet sheet although an enemy sheet for its model exists.
    npcRow("59901", "4", "53005");
    npcRow("500", "28", "53005");
    npcRow("501", "10", "3003");

    NPCRole* petMonster = NPCRole::create(59901);
    auto* pet = dynamic_cast<BaseRole*>(petMonster->childByTag(NPCRole::kMonsterTag));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->kind, kBaseRoleMapPet);
    EXPECT_EQ(petMonster->textureFile(), "role/Pet/pet_20901.pvr.gz");
    EXPECT_TRUE(pet->isFlippedX());

    NPCRole* enemy = NPCRole::create(500);
    auto* body = dynamic_cast<BaseRole*>(enemy->childByTag(NPCRole::kMonsterTag));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->kind, kBaseRoleEnemy);
    EXPECT_EQ(enemy->textureFile(), "enemy/53005.pvr.gz");

    // Kind 10 is not a monster kind: an NPC sheet.
    NPCRole* talker = NPCRole::create(501);
    EXPECT_EQ(talker->childByTag(NPCRole::kMonsterTag), nullptr);
    EXPECT_NE(talker->childByTag(NPCRole::kFigureTag), nullptr);
    // The two lists contain close neighbours, such as 9 and 10 or 17, 18 and 19, so a test for a
    // plain range of kinds would fail.
    for (int kind : {4, 9, 11, 15, 17, 19, 28, 29})
        EXPECT_TRUE(NPCRole::isMonsterKind(kind)) << kind;
    for (int kind : {1, 2, 3, 10, 16, 18, 20, 30})
        EXPECT_FALSE(NPCRole::isMonsterKind(kind)) << kind;
}

TEST_F(MapObjectsTest, QuestSymbols) {
    symbolSheet();
    npcRow("401", "1", "3001");
    npcRow("402", "3", "3001");
    NPCRole* talker = NPCRole::create(401);
    NPCRole* gatherer = NPCRole::create(402);
    scene()->addChild(talker);
    scene()->addChild(gatherer);

    // A gatherable NPC always shows the symbol of kind 3 (frames 340, the fifth and sixth of the sheet).
    gatherer->addSymbol(1);
    EXPECT_EQ(gatherer->symbolKind(), 3);
    ASSERT_NE(gatherer->symbol(), nullptr);
    EXPECT_EQ(gatherer->symbol()->textureRect().origin.x, 64);
    EXPECT_EQ(gatherer->symbol()->position(), engine::Point(0, 195));
    // The sheet's frames leave the cache again.
    EXPECT_EQ(engine::FrameAtlas::shared().frameNamed("340_0.png"), nullptr);

    talker->addSymbol(2);
    EXPECT_EQ(talker->symbol()->textureRect().origin.x, 32);
    // Long enough for the loop to pass from the first frame of kind 2, at 32, to its second, at
    // 48.
    driver.advance(0.45f);
    EXPECT_EQ(talker->symbol()->textureRect().origin.x, 48);
    // The shown kind again is not rebuilt; the loop stays on its frame.
    talker->addSymbol(2);
    driver.step();
    // A rebuilt symbol would have started again at 32.
    EXPECT_EQ(talker->symbol()->textureRect().origin.x, 48);
    // Another kind is.
    talker->addSymbol(1);
    EXPECT_EQ(talker->symbolKind(), 1);
    EXPECT_EQ(talker->symbol()->textureRect().origin.x, 0);

    talker->removeSymbol();
    EXPECT_EQ(talker->symbol(), nullptr);
    EXPECT_EQ(talker->symbolKind(), -1);
    // Removing has to reset the kind to -1: kind 1 was the last one shown, and a request for the
    // shown kind builds nothing.
    talker->addSymbol(1);
    ASSERT_NE(talker->symbol(), nullptr);
    EXPECT_EQ(talker->symbolKind(), 1);
}

TEST_F(MapObjectsTest, PortalCaptionsAndEnterRectangle) {
    testsupport::designRow("CopyMap", {{"a", "13201"}, {"c", "Harbour"}});
    struct Case {
        int target;
        int kind;
        std::string caption;
    };
    // Only a scene portal whose target has a table row shows the row's name. The second case has
    // no row, and the third has one but is a dungeon portal, so both get the general caption.
    const Case cases[] = {
        {13201, JumpPoint::kScenePortal, "AssistantAct_2Harbour"},
        {13301, JumpPoint::kScenePortal, "AssistantAct_2JumpPoint_1"},
        {13201, JumpPoint::kDungeonPortal, "AssistantAct_2JumpPoint_1"},
    };
    for (const Case& c : cases) {
        JumpPoint* portal = JumpPoint::create(c.target, c.kind);
        ASSERT_NE(portal, nullptr);
        EXPECT_EQ(portal->getLableName(), c.caption);
        EXPECT_EQ(portal->getTargetID(), c.target);
        EXPECT_EQ(portal->getType(), c.kind);
    }
    // Without a kind the portal counts as a dungeon portal, but unlike the one above it gets no
    // caption and no children.
    JumpPoint* plain = JumpPoint::create(7);
    EXPECT_EQ(plain->getType(), JumpPoint::kDungeonPortal);
    EXPECT_STREQ(plain->getLableName(), "");
    EXPECT_TRUE(plain->children().empty());

    plain->setPosition(400, 300);
    const engine::Rect rect = plain->getRect();
    // The rectangle is centred on the portal and reaches 80 to each side and 60 up and down. The
    // points lie one unit inside or outside, so the edge itself is left open.
    EXPECT_TRUE(rect.containsPoint({400 + 79, 300 + 59}));
    EXPECT_TRUE(rect.containsPoint({400 - 79, 300 - 59}));
    EXPECT_FALSE(rect.containsPoint({400 + 81, 300}));
    EXPECT_FALSE(rect.containsPoint({400, 300 + 61}));
}

} // namespace
