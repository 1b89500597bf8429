// The guild info page's tasks and card circles open the guild task board and the card-flip adventure in the
// function frame over the guild window, as registered at start-up.
#include "social/BangTaskLayer.h"
#include "social/GangChange.h"
#include "social/GangInforLayer.h"
#include "social/JHLixianLayer.h"

#include "engine/scene/Layer.h"
#include "family.pb.h"
#include "familytask.pb.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/ScreenFixture.h"
#include "ui/FuncFullScreenLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <gtest/gtest.h>

namespace {

class GuildActivityCirclesTest : public testsupport::ScreenTest {
protected:
    GuildActivityCirclesTest() {
        frames({"gang_infor_circle_n.png", "gang_infor_circle_s.png", "btn_icon_ok.png", "com_bottom_bg.png"});
        screenkit::role()->gangId = 42;
    }
};

TEST_F(GuildActivityCirclesTest, TheTasksAndCardCirclesOpenTheirScreens) {
    connect();
    gangchange::openGuildWindow();
    driver.step();
    auto* page = testsupport::firstNodeOfType<GangInforLayer>(scene());
    ASSERT_NE(nullptr, page);
    // The page's own request answered: its loading box goes.
    game::GFamily::Msg_120_2_ info;
    info.mutable_family()->set_id(42);
    info.mutable_family()->set_name("天下会");
    reply(120, 2, info);
    SceneManager* scenes = SceneManager::sharedSceneManager();

    tap(byTag(GangInforLayer::kTasksTag, page));
    auto* board = testsupport::firstNodeOfType<BangTaskLayer>(scene());
    ASSERT_NE(nullptr, board);
    EXPECT_NE(nullptr, dynamic_cast<FuncFullScreenLayer*>(board->parent()));
    EXPECT_EQ(1u, sent(460, 2).size());
    game::GFamilyTask::Msg_460_2_ list;
    game::MFamilyTaskData* task = list.add_familytaskdata();
    task->set_id(5);
    task->set_status(1);
    reply(460, 2, list);
    // The board's buttons take touches inside the function frame.
    tap(board->button(BangTaskLayer::kMainActionTag));
    EXPECT_EQ(1u, sent(460, 1).size());
    reply(460, 1, game::GFamilyTask::Msg_460_1_());
    scenes->closeFuncFullScreenLayer();
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<BangTaskLayer>(scene()));

    tap(byTag(GangInforLayer::kAdventureTag, page));
    auto* cards = testsupport::firstNodeOfType<JHLixianLayer>(scene());
    ASSERT_NE(nullptr, cards);
    EXPECT_NE(nullptr, dynamic_cast<FuncFullScreenLayer*>(cards->parent()));
    EXPECT_NE(nullptr, scenes->getFuncLayer()); // the guild window stays beneath
    scenes->closeFuncFullScreenLayer();
    driver.step();
}

} // namespace
