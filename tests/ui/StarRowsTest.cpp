/*
 * Checks two kinds of star row by turning what they drew into short text and comparing that.
 * QHStarPointNode paints ten places from a level, with a front row in the current tier's frame and
 * a back row that fills the rest from the tier below. StartPointNode lights the first stars of a
 * given count, over an unlit row for one of its kinds. Both are redrawn through showStart, where a
 * refused level leaves the drawing as it was.
 */
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/QHStarPointNode.h"
#include "ui/StartPointNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StarRowsTest : public widgettest::WidgetTest {
protected:
    StarRowsTest() {
        frame("qianghua_star_0_n.png", 20, 20);
        frame("qianghua_star_0_s.png", 20, 20);
        frame("qianghua_star_1_s.png", 20, 20);
        frame("qianghua_star_2_s.png", 20, 20);
        picture("ui/com/icon_star_n.png", 24, 24);
        picture("ui/com/icon_star_s.png", 24, 24);
        picture("ui/com/zuan.png", 24, 24);
    }
    // "frame@x" for every star of a row, in order.
    static std::string row(engine::Node* node) {
        std::string text;
        engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
        for (engine::Node* child : node->children()) {
            auto* star = static_cast<engine::Sprite*>(child);
            // The name part starts after the 14 characters of "qianghua_star_", so
            // "qianghua_star_0_n.png" gives "0_n". A frame outside the list stays "?" and fails
            // the comparison.
            std::string name = "?";
            for (const char* candidate :
                 {"qianghua_star_0_n.png", "qianghua_star_0_s.png", "qianghua_star_1_s.png", "qianghua_star_2_s.png"})
                if (star->shownFrame() == atlas.frameNamed(candidate))
                    name = std::string(candidate).substr(14, 3);
            text += (text.empty() ? "" : " ") + name + "@" + std::to_string(int(star->positionX()));
        }
        return text;
    }
    // A null group and an empty one both give "", so a test that cares about the difference checks
    // the pointer itself.
    static std::string xs(engine::Node* group) {
        std::string text;
        if (group)
            for (engine::Node* child : group->children())
                text += (text.empty() ? "" : " ") + std::to_string(int(child->positionX()));
        return text;
    }
};

TEST_F(StarRowsTest, EnhancementRowsRepaintTenPlacesTierByTier) {
    struct Case {
        int level;
        const char* front;
        const char* back;
    };
    // Spacing 10: the front stars first, the back stars after them.
    const Case cases[] = {
        {0, "", "0_n@0 0_n@10 0_n@20 0_n@30 0_n@40 0_n@50 0_n@60 0_n@70 0_n@80 0_n@90"},
        {10, "0_s@0 0_s@10 0_s@20 0_s@30 0_s@40 0_s@50 0_s@60 0_s@70 0_s@80 0_s@90", ""},
        {11, "1_s@0", "0_s@10 0_s@20 0_s@30 0_s@40 0_s@50 0_s@60 0_s@70 0_s@80 0_s@90"},
        {15, "1_s@0 1_s@10 1_s@20 1_s@30 1_s@40", "0_s@50 0_s@60 0_s@70 0_s@80 0_s@90"},
        {20, "", "1_s@0 1_s@10 1_s@20 1_s@30 1_s@40 1_s@50 1_s@60 1_s@70 1_s@80 1_s@90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        QHStarPointNode* stars = QHStarPointNode::create(3, 10, c.level, 0.5f);
        EXPECT_EQ(c.front, row(stars->frontRow()));
        EXPECT_EQ(c.back, row(stars->backRow()));
        EXPECT_EQ(c.level, stars->getNowlevel());
        if (!stars->backRow()->children().empty()) {
            EXPECT_EQ(0.5f, stars->backRow()->children().front()->scale());
        }
        // Drawn again from nothing it looks the same.
        QHStarPointNode* redrawn = QHStarPointNode::create(0, 10, 4, 0.5f);
        // Going from level 4 to the case's level must leave no star of the old drawing behind.
        redrawn->showStart(c.level);
        EXPECT_EQ(c.front, row(redrawn->frontRow()));
        EXPECT_EQ(c.back, row(redrawn->backRow()));
    }
    // Level 20 names the tier-2 front frame for its zero front stars; level 21 draws one.
    QHStarPointNode* stars = QHStarPointNode::create(0, 10, 21, 1.f);
    EXPECT_EQ("2_s@0", row(stars->frontRow()));
    // A negative level is ignored: neither the stored level nor the stars change.
    stars->showStart(-1);
    EXPECT_EQ(21, stars->getNowlevel());
    EXPECT_EQ("2_s@0", row(stars->frontRow()));
}

TEST_F(StarRowsTest, LevelRowsLightStarsOverUnlitOnes) {
    StartPointNode* stars = StartPointNode::create(0, 4, 30, 2);
    ASSERT_NE(nullptr, stars);
    EXPECT_EQ("0 30 60 90", xs(stars->unlitRow()));
    EXPECT_EQ("0 30", xs(stars->litRow()));
    EXPECT_EQ(-1, stars->unlitRow()->zOrder());
    // 5 is more than the four places, so the call is refused and both stars and level stay at 2.
    // Creation has no earlier level to keep and falls back to 0, as shown further down.
    stars->showStart(5);
    EXPECT_EQ("0 30", xs(stars->litRow()));
    EXPECT_EQ(2, stars->getNowlevel());
    stars->showStart(0);
    EXPECT_EQ("", xs(stars->litRow()));
    stars->showStart(4);
    EXPECT_EQ("0 30 60 90", xs(stars->litRow()));

    StartPointNode* diamonds = StartPointNode::create(1, 3, 40, 3);
    ASSERT_NE(nullptr, diamonds);
    EXPECT_EQ(nullptr, diamonds->unlitRow());
    EXPECT_EQ("0 40 80", xs(diamonds->litRow()));

    // A level beyond the count (a number from a table or the server) lights none, with one line.
    testsupport::LogCapture log;
    StartPointNode* beyond = StartPointNode::create(0, 4, 30, 5);
    ASSERT_NE(nullptr, beyond);
    EXPECT_EQ("", xs(beyond->litRow()));
    EXPECT_EQ(0, beyond->getNowlevel());
    EXPECT_TRUE(log.contains("StartPointNode: level: count 5 refused (0 to 4)"));

    // A count of 0 or a first argument of 5 gives no node at all, unlike a level that is too high.
    EXPECT_EQ(nullptr, StartPointNode::create(0, 0, 30, 0));
    EXPECT_EQ(nullptr, StartPointNode::create(5, 3, 30, 1));
}

} // namespace
