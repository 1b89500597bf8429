// The golden picture of the fishing screen while fishing: the player's fisher with its label, four
// other fishers around it, the information panel and the latest log line.

#include "tests/activities/FishingFixture.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

namespace {

using namespace fishingtest;
using engine::Color4;
using testsupport::discPicture;
using testsupport::panelPicture;

// Passes false to the fixture so that its plain pictures are not registered; the constructor draws
// distinct ones instead, under the same frame names the screen asks for.
class FishGoldenTest : public FishingTest {
protected:
    FishGoldenTest() : FishingTest(false) {
        const Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        pictures.frame("fish_bg.jpg", panelPicture(640, 480, 1, Color4(60, 120, 170, 255), Color4(40, 90, 140, 255)));
        pictures.frame("fish_title_bg.png", panelPicture(300, 60, 2, Color4(110, 60, 25, 255), gold));
        pictures.frame("fish_tips_bg2.png", panelPicture(560, 140, 3, Color4(50, 34, 24, 230), gold));
        pictures.frame("fish_tips_bg.png", panelPicture(640, 72, 3, Color4(50, 34, 24, 230), gold));
        pictures.frame("funcbtn_btn_bg.png", discPicture(100, Color4(120, 40, 30, 255), 0, 0));
        pictures.frame("funcbtn_btn_bg_s.png", discPicture(100, Color4(160, 60, 40, 255), 0, 0));
        pictures.frame("fish_btn_0520.png", discPicture(70, Color4(60, 150, 80, 255), 12));
        pictures.frame("fish_btn_0521.png", discPicture(70, Color4(200, 120, 30, 255), 24));
        pictures.frame("fish_numicon.png", discPicture(40, Color4(220, 30, 30, 255), 0, 0));
        pictures.frame("btn_icon_speed.png", discPicture(50, Color4(60, 120, 190, 255), 8));
        // Indexed by sex. The coat tells the sex, the trim tells the facing and the third
        // argument, 3 or 4, tells the two frames apart, so a wrong choice of frame changes the
        // rendered picture.
        const Color4 coats[] = {Color4(200, 90, 120, 255), Color4(80, 110, 200, 255)};
        for (int sex : {0, 1})
            for (int facing : {0, 1})
                for (int f = 0; f < 2; ++f)
                    pictures.frame("fish_" + std::to_string(sex) + "_" + std::to_string(facing) + "00" +
                                       std::to_string(f) + ".png",
                                   panelPicture(70, 110, 3 + f, coats[sex], facing ? gold : dark));
    }
    // Members are initialised before the constructor's body runs, so this is ready for the calls
    // above although it is declared after them.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(FishGoldenTest, FishingWithFourOthersAndALogLine) {
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    // Four sexes and the player make the five placed fishers expected below.
    reply(330, 7, opening(kNow + 60'000, 3, kNow + 65'000, {0, 1, 1, 0}));
    reply(330, 1, started(3, 1250, {line(0, kGreenItem), line(2, kOrangeItem, "渔夫")}));
    // The loading box would otherwise be liable to show in the picture.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    EXPECT_EQ(5, screen->placedFisherCount());
    // Countdowns depend on the clock, so it is put back to kNow and the labels are refreshed just
    // before rendering: 90 s to the catch give 01:30 and 65 s of cooldown give 01:05.
    ServerClock::set(kNow);
    screen->nextfishtimeUpdate();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "fishing_screen.png");
}

} // namespace
