// The guild funds panel on its own: the movable funds (the funds less ten times the level's column
// "b" of "帮会基础表"), shown as 0 when negative and not at all without a row for the level; the
// amount field bounded by them; a confirm button that sends nothing.

#include "engine/ui/SystemFontLabel.h"
#include "records/GangObject.h"
#include "records/GlobalDataHelper.h"
#include "social/GangMoveRichLayer.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/ScreenFixture.h"
#include "ui/ScreenKit.h"
#include "ui/XNumberField.h"

#include <optional>

namespace {

using guildtest::I;

class GangMoveRichTest : public guildtest::GuildTest {
protected:
    GangMoveRichTest() {
        texts({{"GangMoveRich_2", "确定"}});
        frames({"com_title_bg_short.png", "com_line_short.png", "gang_infor_input.png"});
        picture("ui/moneyicon/moneyicon_3.png", 24, 24);
        loadTables({guildtest::designTable(GangMoveRichLayer::kGuildTable, {{'a', I}, {'b', I}}, {{1, 20}, {2, 50}})});
    }
};

TEST_F(GangMoveRichTest, MovableFundsAreTheFundsLessWhatTheLevelKeeps) {
    struct Case {
        int level, riches;
        std::optional<int> movable;
        const char* shown;
        int maximum;
    } cases[] = {{1, 500, 300, "300", 300}, {2, 400, -100, "0", 0}, {2, 500, 0, "0", 0}, {3, 900, std::nullopt, nullptr, 0}};
    connect();
    for (const Case& c : cases) {
        screenkit::store()->gangObject->level = c.level;
        screenkit::store()->gangObject->riches = c.riches;
        EXPECT_EQ(GangMoveRichLayer::movableRiches(), c.movable) << c.level << " " << c.riches;
        GangMoveRichLayer* panel = GangMoveRichLayer::create();
        ASSERT_NE(panel, nullptr);
        scene()->addChild(panel, 5);
        driver.step();
        // The funds' icon, a picture file, stands before both amounts.
        EXPECT_EQ(2u, testsupport::spritesOfFile(panel, "ui/moneyicon/moneyicon_3.png").size());
        auto* amount = dynamic_cast<engine::SystemFontLabel*>(panel->childByTag(GangMoveRichLayer::kAmountLabelTag));
        EXPECT_EQ(amount != nullptr, c.shown != nullptr) << c.level << " " << c.riches;
        if (amount && c.shown) {
            EXPECT_EQ(amount->string(), c.shown);
        }
        EXPECT_EQ(panel->amountField()->maxNum(), c.maximum);
        tap(buttonWithText("确定", panel));
        panel->removeFromParent(true);
    }
    EXPECT_TRUE(sent().empty());
}

} // namespace
