/*
 * Checks that a label finds a character's cell by its distance from a first character, counting
 * along the rows of a grid picture, and refuses unusable input.
 */
#include "engine/ui/CharMapLabel.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::CharMapLabel;
using engine::Rect;
using engine::Size;

class CharMapLabelTest : public uitest::UiTest {};

TEST_F(CharMapLabelTest, EachCharacterTakesOneCellFromTheFirstCharacterOn) {
    // Ten digits in two rows of five cells of 20 x 26.
    picture("fonts/zl_num_small.png", 100, 52);
    auto* label = CharMapLabel::create("1060", "fonts/zl_num_small.png", 20, 26, '0');
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), Size(80, 26));
    ASSERT_EQ(label->quads().size(), 4u);
    // With five cells a row, '1' is cell 1 at (20, 0) and '6' is cell 6, second row, second
    // column, at (20, 26).
    EXPECT_EQ(label->quads()[0].source, Rect(20, 0, 20, 26));
    EXPECT_EQ(label->quads()[2].source, Rect(20, 26, 20, 26));
    EXPECT_EQ(label->quads()[3].destination, Rect(60, 0, 20, 26));

    // A character without a cell keeps its place empty.
    label->setString("9x/");
    // '/' comes just before '0' and 'x' lies 72 after it, past the ten cells; both still take 20
    // of the width.
    EXPECT_EQ(label->contentSize(), Size(60, 26));
    ASSERT_EQ(label->quads().size(), 1u);
    EXPECT_EQ(label->quads()[0].source, Rect(80, 26, 20, 26));
}

TEST_F(CharMapLabelTest, AMissingPictureGivesNullAndOneLogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(CharMapLabel::create("12", "fonts/none.png", 20, 26, '0'), nullptr);
    EXPECT_EQ(log.count("char map label"), 1u);
    picture("fonts/digits.png", 200, 26);
    EXPECT_EQ(CharMapLabel::create("12", "fonts/digits.png", 0, 26, '0'), nullptr);
}

} // namespace
