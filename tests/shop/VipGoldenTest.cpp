// The golden picture of the VIP screen: the VIP line with its bar, the three war-soul tiers with the
// first selected, the privileges of the level and the running countdown.

#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "shop/VipMainLayer.h"
#include "tests/support/DesignTables.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <gtest/gtest.h>

namespace {

using configwriter::Cell;
using engine::Color4;
using testsupport::discPicture;
using testsupport::panelPicture;
// Every column of the level table is typed as text, which is why the numbers in the rows below go
// through std::to_string.
constexpr signed char T = configwriter::kTextColumn;

// Supplies stand-alone pictures, texts and one design table, so the rendered screen depends on
// values set here.
class VipGoldenTest : public testsupport::ScreenTest {
protected:
    VipGoldenTest() {
        const Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        pictures.frame("com_layer_bg.png", panelPicture(980, 600, 3, Color4(60, 40, 28, 255), gold));
        pictures.frame("com_bottom_bg.png", panelPicture(1000, 540, 2, Color4(80, 56, 38, 255), gold));
        pictures.frame("vip_wuhun_right_bg.png", panelPicture(470, 540, 2, Color4(70, 48, 34, 255), gold));
        pictures.frame("vip_icon.png", discPicture(60, Color4(240, 190, 60, 255), 12));
        pictures.frame("vip_progressbar_bg.png", panelPicture(460, 30, 2, dark, gold));
        // The bar is 452 by 22 inside a 460 by 30 trough, which leaves 4 pixels on each side when
        // it is centred and full.
        pictures.frame("vip_progressbar.png", panelPicture(452, 22, 1, Color4(240, 190, 60, 255), Color4(240, 190, 60, 255)));
        pictures.frame("vip_wuhun_item_bg.png", panelPicture(400, 115, 2, Color4(70, 48, 32, 255), gold));
        pictures.frame("vip_wuhun_bg.png", discPicture(96, dark, 0, 0));
        // A transparent middle keeps the tier visible under the frame, and the 12 extra pixels
        // each way put the border 6 pixels outside the 400 by 115 item.
        pictures.frame("vip_wuhun_select.png", panelPicture(412, 127, 5, Color4(0, 0, 0, 0), Color4(255, 220, 60, 255)));
        const Color4 tiers[] = {Color4(60, 160, 80, 255), Color4(60, 120, 200, 255), Color4(150, 70, 200, 255)};
        for (int t = 1; t <= 3; ++t)
            pictures.frame("vip_wuhun_" + std::to_string(t) + ".png", discPicture(80, tiers[t - 1], 6 * t));
        pictures.file("fonts/vip_number.png", panelPicture(290, 40, 2, Color4(255, 215, 90, 255), dark));
        pictures.file("fonts/zl_num_small.png", testsupport::digitStrip());
        pictures.file("ui/moneyicon/moneyicon_1.png", discPicture(30, Color4(240, 200, 60, 255), 4));
        std::vector<std::vector<Cell>> rows;
        // The first row holds, in its last two columns, the formats for the numbers that the level
        // rows keep in the same columns.
        rows.push_back({"新", "", "", "每日%d次", "格子%d格"});
        // Ids run one ahead of the levels: level 3 becomes id 4 with the values 2000, 4 and 15.
        for (int level = 0; level <= 10; ++level)
            rows.push_back({std::to_string(level + 1), std::to_string(level), std::to_string(500 * (level + 1)),
                            std::to_string(level + 1), std::to_string(level * 5)});
        testsupport::loadDesignTables(assets, {testsupport::designTable(VipMainLayer::kLevelTable,
                                                                        {{'a', T}, {'b', T}, {'c', T}, {'d', T}, {'e', T}},
                                                                        rows)});
        texts({{"VipMainLayer_5", "再充%d升VIP%d"}, {"VipMainLayer_12", "剩余%s"}, {"VipMainLayer_13", "天"},
               {"VipMainLayer_11", "续费"}, {"VipMainLayer_1", "七日"}, {"VipMainLayer_2", "月"},
               {"VipMainLayer_3", "年"}, {"VipMainLayer_7", "充值"}, {"VipMainLayer_9", "特权对比"}});
    }
    // Built after the base class that owns the assets and before the constructor body, which
    // already draws through it.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(VipGoldenTest, VipScreen) {
    RoleObject* role = screenkit::role();
    // The role is filled in before the screen opens, so the first drawing already sees level 3 and
    // the charge.
    role->vipLevel = 3;
    role->chargeYuanbao = 1200;
    // Server time counts in milliseconds, so this is five days ahead.
    role->vipTime = screenkit::store()->serverTime + 5 * 86400000LL;
    auto* vip = open<VipMainLayer>();
    ASSERT_NE(nullptr, vip);
    // A fixed advance matters because the countdown is running: another length could change the
    // drawn time.
    driver.advance(1.5f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "vip_screen.png");
}

} // namespace
