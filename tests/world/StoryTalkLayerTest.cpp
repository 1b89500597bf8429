/*
 * Checks how a story is played from table rows: an accepted tap moves on one line, and the layer
 * leaves the scene when the next row is missing. The fixture supplies the pictures and turns hooks
 * into recorders, so the effects of a story land in calls and can be compared as one ordered list.
 * Rows have to be written before play() starts the story that reads them.
 */
#include "world/StoryTalkLayer.h"

#include "engine/scene/Sprite.h"
#include "records/HorseObject.h"
#include "records/PetObject.h"
#include "tests/support/PictureFiles.h"
#include "tests/world/QuestFixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designRow;

class StoryTalkLayerTest : public quests::QuestTest {
protected:
    StoryTalkLayerTest() {
        frame("dialog_head_2_1.png", 64, 64);
        frame("npc_talk_bg.png", 400, 100);
        assets.write("ui/npchead/51003.pvr.gz", picturefiles::pvrGz(64, 64));
        assets.write("ui/npchead/1002.pvr.gz", picturefiles::pvrGz(64, 64));
        // The lambdas capture this, so these hooks may run only while the fixture is alive.
        GlobalHandlerViews::shared().playZhanliAnimation = [this](int from, int to) {
            calls.push_back("power " + std::to_string(from) + "->" + std::to_string(to));
        };
        GlobalHandlerViews::shared().changePetModel = [this] { calls.push_back("petModel"); };
        GameHelper::sharedGameHelper()->services().removeMountAnimation = [this] { calls.push_back("noMount"); };
    }
    // The id is the story's number plus the line's position from 1: story 20000 opens with row
    // 20001.
    static void line(int id, const std::string& speaker, const std::string& text) {
        designRow("story", {{"a", std::to_string(id)}, {"b", speaker}, {"c", text}});
    }
    StoryTalkLayer* play(int storyId) {
        // The handle keeps the layer alive through the step. After the return only the scene holds
        // it, so the pointer must not be followed once the story has ended; ask shown() then.
        engine::Retained<StoryTalkLayer> story(StoryTalkLayer::create(storyId));
        SceneManager::sharedSceneManager()->addGameSceneLayer(story.get(), StoryTalkLayer::kTag);
        driver.step();
        return story.get();
    }
    StoryTalkLayer* shown() const { return dynamic_cast<StoryTalkLayer*>(scene()->childByTag(StoryTalkLayer::kTag)); }
    void tap() { touch.tap(at(640.f, 480.f)); }
};

TEST_F(StoryTalkLayerTest, PlaysTheLinesInOrder) {
    line(20001, "1", "师父，我来了");
    line(20002, "51003", "徒儿");
    line(20003, "1", "请指点");
    line(20004, "51003", "去吧");
    line(20005, "1002", "师兄好");
    line(20007, "1", "跳过的一行");
    StoryTalkLayer* story = play(20000);
    ASSERT_EQ(story, shown());
    EXPECT_TRUE(called("hideButtons"));
    struct Expect {
        const char* words;
        const char* name;
        bool flipped;
        std::size_t portraits;
    };
    const Expect lines[] = {
        {"师父，我来了", "李逍遥", false, 1}, {"徒儿", "师父", true, 2},
        {"请指点", "李逍遥", false, 2},       {"去吧", "师父", true, 2},
        {"师兄好", "师妹", true, 3},
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(int(i) + 1, story->line());
        EXPECT_EQ(lines[i].words, story->words());
        EXPECT_EQ(lines[i].name, story->speakerName());
        EXPECT_EQ(lines[i].flipped, story->background()->isFlippedX());
        // The same speaker's portrait is made once and reused; only the current one shows.
        EXPECT_EQ(lines[i].portraits, story->portraitCount());
        int visible = 0;
        for (engine::Node* child : story->children())
            if (child == story->currentHead())
                visible += child->isVisible() ? 1 : 0;
        EXPECT_EQ(1, visible);
        // Two taps within 0.5 s advance one line.
        tap();
        driver.advance(0.2f);
        tap();
        // The next tap comes 0.55 s after the accepted one but only 0.35 s after the ignored one,
        // so an ignored tap must not restart the 0.5 s wait.
        driver.advance(0.35f);
    }
    // Line 6 is missing: the story is over, line 7 is never reached.
    EXPECT_EQ(nullptr, shown());
    EXPECT_TRUE(called("showButtons"));
    EXPECT_FALSE(called("power 0->0"));
}

// The first pet's and the first mount's stories end with the power animation; one without its first line ends at
// once and still plays it.
TEST_F(StoryTalkLayerTest, FirstPetAndMountEndWithThePowerAnimation) {
    store()->strengthValue = 1000;
    store()->mainPetObject->strength = 300;
    store()->mainHorseObject->strength = 120;
    line(11001, "51003", "你的宠物");
    StoryTalkLayer* pet = play(StoryTalkLayer::kFirstPetStory);
    EXPECT_EQ(pet, shown());
    tap();
    EXPECT_EQ(nullptr, shown());
    // The pet's 300 is added to the stored 1000.
    EXPECT_EQ((std::vector<std::string>{"hideButtons", "showButtons", "power 1000->1300", "petModel"}), calls);

    calls.clear();
    play(StoryTalkLayer::kFirstMountStory);
    driver.step();
    EXPECT_EQ(nullptr, shown());
    // The store is not reset between the two stories. The mount's 120 counts as already inside the
    // 1300 the pet's story ended on, so the range starts at 1300 - 120 = 1180.
    EXPECT_EQ((std::vector<std::string>{"hideButtons", "showButtons", "noMount", "power 1180->1300"}), calls);
}

} // namespace
