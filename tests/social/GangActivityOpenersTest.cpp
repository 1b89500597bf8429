// The guild info page's donation and many-heroes circles open those screens over the guild window,
// in the function frame, as the game opens them.

#include "social/GangActiveManyHeroLayer.h"
#include "social/GangActivieDonateLayer.h"
#include "social/GangChange.h"
#include "social/GangInforLayer.h"
#include "tests/social/GuildFixture.h"

#include "family.pb.h"

#include <gtest/gtest.h>

namespace {

class GangActivityOpenersTest : public guildtest::GuildActivityTest {
protected:
    GangActivityOpenersTest() {
        frames({"gang_infor_circle_n.png", "gang_infor_circle_s.png"});
        loadActivityTables();
        screenkit::role()->gangId = 42;
    }
    engine::Node* functionFrame() const {
        return byTag(SceneManager::kFuncFullScreenTag, SceneManager::sharedSceneManager()->getGameScene());
    }
};

TEST_F(GangActivityOpenersTest, TheInfoPagesCirclesOpenDonationAndManyHeroes) {
    connect();
    gangchange::openGuildWindow();
    driver.step();
    auto* page = testsupport::firstNodeOfType<GangInforLayer>(scene());
    ASSERT_NE(nullptr, page);
    game::GFamily::Msg_120_2_ info;
    info.mutable_family()->set_name("天下会");
    reply(120, 2, info);

    tap(byTag(GangInforLayer::kDonateTag, page));
    ASSERT_NE(nullptr, functionFrame());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangActivieDonateLayer>(functionFrame()));
    EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->getFuncLayer());
    SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
    driver.step();
    // The answer to the donation screen's request lifts the loading box it left.
    reply(120, 2, info);

    tap(byTag(GangInforLayer::kManyHeroesTag, page));
    ASSERT_NE(nullptr, functionFrame());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangActiveManyHeroLayer>(functionFrame()));
    EXPECT_EQ(1u, sent(120, 28).size());
}

} // namespace
