/*
 * Checks the label that counts from an old value to a new one in timed ticks and then removes
 * itself. startPlay() fixes step, tick count and interval from the difference; after that the
 * driver's frames move the count on. play() runs one label to its end and returns the pairs it
 * showed and its lifetime, which the tests compare with the plan.
 */
#include "ui/XZhanliChangeLabel.h"
#include "tests/ui/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using toolkit::ToolkitTest;

class XZhanliChangeLabelTest : public ToolkitTest {
protected:
    XZhanliChangeLabelTest() {
        // The shortest interval that play() meets is 1/15 s, or 40 of these frames, so looking
        // once a frame misses no tick.
        driver.setFrameInterval(1.f / 600.f);
        for (const char* name : {"zli_txt_zhan.png", "zli_num_jia.png", "zli_num_jian.png"})
            frame(name, 40, 40);
        for (const char* sheet : {"fonts/zl_num_yellow.png", "fonts/zl_num_green.png", "fonts/zl_num_red.png"})
            picture(sheet, 500, 60);
    }
    // (value, difference) shown at each tick, until the label is gone; and the seconds it lived.
    std::pair<std::vector<std::pair<int, int>>, double> play(int from, int to) {
        XZhanliChangeLabel* label = XZhanliChangeLabel::create(from, to);
        // The label destroys itself at the end, so the loop may ask only a weak reference whether
        // it is still there. The limit of 3 s ends the loop if the label stays.
        engine::WeakNodeRef alive(label);
        scene()->addChild(label, 72, 72);
        label->startPlay();
        std::vector<std::pair<int, int>> shown;
        int tick = 0;
        const double start = driver.elapsed();
        while (alive && driver.elapsed() - start < 3.0) {
            driver.step();
            // alive is tested again because the step just made may have been the one that removed
            // the label.
            if (alive && label->currentTick() != tick) {
                tick = label->currentTick();
                shown.emplace_back(label->shownValue(), label->shownDifference());
            }
        }
        return {shown, driver.elapsed() - start};
    }
};

TEST_F(XZhanliChangeLabelTest, TickPlanFollowsTheDifference) {
    struct Case {
        int from, to;
        float step;
        int ticks;
        float interval;
    };
    // In each row ticks times interval is 1 s. A difference of 30 takes 15 ticks of 2 and one of
    // 10 takes 10 ticks of 1; for 3 there are more ticks than units, and the step stays at 1.
    for (const Case& c : {Case{1000, 1000, 0.f, 1, 1.f}, Case{1000, 1003, 1.f, 5, 0.2f}, Case{50, 40, 1.f, 10, 0.1f},
                          Case{1000, 970, 2.f, 15, 1.f / 15.f}}) {
        XZhanliChangeLabel* label = XZhanliChangeLabel::create(c.from, c.to);
        label->startPlay();
        EXPECT_FLOAT_EQ(c.step, label->step()) << c.from << " -> " << c.to;
        EXPECT_EQ(c.ticks, label->tickCount()) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(c.interval, label->interval()) << c.from << " -> " << c.to;
        EXPECT_EQ(c.to >= c.from, label->isRising());
    }
    // Counts decimal digits: zero has one, and a minus sign is not counted.
    EXPECT_EQ(1, XZhanliChangeLabel::getNum(0));
    EXPECT_EQ(3, XZhanliChangeLabel::getNum(-120));
    EXPECT_EQ(6, XZhanliChangeLabel::getNum(123456));
}

TEST_F(XZhanliChangeLabelTest, CountsToTheNewValueAndRemovesItself) {
    const auto rise = play(1000, 1003);
    // The target is reached at the third of five ticks; the last two repeat it instead of running
    // past it.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1001, 2}, {1002, 1}, {1003, 0}, {1003, 0}, {1003, 0}}), rise.first);
    // The label goes one interval after its last tick: (5 + 1) * 0.2 = 1.2 s. The same sum gives
    // 16/15 s for 15 ticks and 2 s for a single one.
    EXPECT_NEAR(1.2, rise.second, 0.02);

    const auto fall = play(1000, 970);
    ASSERT_EQ(15u, fall.first.size());
    EXPECT_EQ(std::make_pair(998, 28), fall.first[0]);
    EXPECT_EQ(std::make_pair(996, 26), fall.first[1]);
    EXPECT_EQ(std::make_pair(970, 0), fall.first[14]);
    EXPECT_NEAR(16.0 / 15.0, fall.second, 0.02);

    const auto same = play(7, 7);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{7, 0}}), same.first);
    EXPECT_NEAR(2.0, same.second, 0.02);

    const auto ten = play(100, 110);
    EXPECT_EQ(10u, ten.first.size());
    EXPECT_EQ(std::make_pair(101, 9), ten.first[0]);
}

TEST_F(XZhanliChangeLabelTest, RowIsCentredOnceAndShowsTheSignOfTheChange) {
    XZhanliChangeLabel* label = XZhanliChangeLabel::create(5, 123456);
    scene()->addChild(label);
    // Caption 160, five... one digit of 5, sign, six digits of the difference.
    const float end = float(1 * 50 + 160 + 20 + 50 + 20);
    // end is 300, and the difference 123451 has six digits, which add another 300, so the row
    // starts at -300.
    EXPECT_FLOAT_EQ(-(end + float(6 * 50)) / 2.f, label->row()->positionX());
    const float centred = label->row()->positionX();
    label->startPlay();
    driver.advance(0.5f);
    EXPECT_GT(label->shownValue(), 5);
    // The row keeps its place while the value gains digits; centring it again would make it jump
    // sideways during the count.
    EXPECT_FLOAT_EQ(centred, label->row()->positionX());
    ASSERT_EQ(4u, label->row()->childCount());
    // The value moved right as it gained digits.
    EXPECT_FLOAT_EQ(float(XZhanliChangeLabel::getNum(label->shownValue()) * 50 + 180),
                    label->row()->children()[2]->positionX());
}

} // namespace
