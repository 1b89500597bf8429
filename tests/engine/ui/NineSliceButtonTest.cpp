/*
 * Exercises three touch controls, a button, a slider and a switch, by sending touches to screen
 * positions and recording the events their handlers receive. The button tests share a factory that
 * logs event names in order, so a whole touch can be compared with a list of words. The slider and
 * switch tests build their control from frames of known size, which lets positions be turned into
 * values by hand. Handlers are attached before the actions whose events are checked.
 */
#include "engine/ui/NineSliceButton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SliderControl.h"
#include "engine/ui/SwitchControl.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <string>
#include <vector>

namespace {

using engine::Control;
using engine::NineSliceButton;
using engine::ControlEvent;
using engine::ControlState;
using engine::NineSliceSprite;
using engine::Point;
using engine::Size;

// Turns a single event into a word, so that a failed comparison prints a readable list. An event
// outside the nine cases gives "?", which matches no expected list.
std::string eventName(ControlEvent e) {
    switch (e) {
    case engine::kControlTouchDown:
        return "down";
    case engine::kControlDragInside:
        return "drag inside";
    case engine::kControlDragOutside:
        return "drag outside";
    case engine::kControlDragEnter:
        return "enter";
    case engine::kControlDragExit:
        return "exit";
    case engine::kControlTouchUpInside:
        return "up inside";
    case engine::kControlTouchUpOutside:
        return "up outside";
    case engine::kControlTouchCancel:
        return "cancel";
    case engine::kControlValueChanged:
        return "changed";
    default:
        return "?";
    }
}

class NineSliceButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        picture("ui/com/btn_n.png", 60, 40);
        picture("ui/com/btn_s.png", 60, 40);
    }
    // A dialog button: a white Arial 28 title on a 140 x 60 nine-slice background, not adjusted to
    // the title, centred at (640, 480).
    NineSliceButton* dialogButton(const std::string& title) {
        auto* button = NineSliceButton::create(engine::SystemFontLabel::create(title, "Arial", 28),
                                             NineSliceSprite::create("ui/com/btn_n.png"));
        button->setBackgroundForState(NineSliceSprite::create("ui/com/btn_s.png"), ControlState::Highlighted);
        // With adjusting left on, a long title would widen the button past 140 and the edges that
        // the touch tests count on would move.
        button->setAdjustsBackgroundToTitle(false);
        button->setPreferredSize(Size(140, 60));
        button->setPosition(Point(640, 480));
        // One handler for all events keeps them in a single list, so their order can be checked as
        // well as their presence.
        button->addHandler(engine::kControlAllEvents,
                           [this](Control*, ControlEvent e) { events.push_back(eventName(e)); });
        scene()->addChild(button);
        return button;
    }
    std::vector<std::string> events;
};

TEST_F(NineSliceButtonTest, KeepsItsPreferredSizeOrFollowsTheTitle) {
    // The title is wider than 140, so an unchanged size shows that the title has no say; the
    // background has to keep the same size as the button.
    NineSliceButton* fixed = dialogButton("A title far wider than the button");
    EXPECT_EQ(fixed->contentSize(), Size(140, 60));
    EXPECT_EQ(static_cast<NineSliceSprite*>(fixed->currentBackground())->preferredSize(), Size(140, 60));

    auto* title = engine::SystemFontLabel::create("OK", "Arial", 28);
    auto* adjusting = NineSliceButton::create(title, NineSliceSprite::create("ui/com/btn_n.png"));
    // 10 x 10 is too small for the title, so the button takes the title's size plus 24 across and
    // 4 up. The later 200 x 80 is larger and is used as it stands, with the title at its centre,
    // (100, 40).
    adjusting->setPreferredSize(Size(10, 10));
    EXPECT_EQ(adjusting->contentSize(), Size(title->contentSize().width + 24, title->contentSize().height + 4));
    adjusting->setPreferredSize(Size(200, 80));
    EXPECT_EQ(adjusting->contentSize(), Size(200, 80));
    EXPECT_EQ(title->position(), Point(100, 40));
}

TEST_F(NineSliceButtonTest, ReportsTheCourseOfATouch) {
    struct Case {
        const char* name;
        std::vector<Point> path;
        std::vector<std::string> events;
    };
    // The button covers x from 570 to 710 and y from 450 to 510, so 720 misses it by 10 and 800 is
    // well outside. Crossing the edge reports the exit or enter first and then the drag on the new
    // side.
    const Case cases[] = {
        {"tap", {{640, 480}}, {"down", "up inside"}},
        {"release outside", {{640, 480}, {800, 480}}, {"down", "exit", "drag outside", "up outside"}},
        {"out and back in",
         {{640, 480}, {800, 480}, {650, 470}},
         {"down", "exit", "drag outside", "enter", "drag inside", "up inside"}},
        {"outside the button", {{720, 480}}, {}},
    };
    NineSliceButton* button = dialogButton("OK");
    for (const Case& c : cases) {
        events.clear();
        touch.begin(at(c.path.front().x, c.path.front().y));
        // The first point is the press and the remaining ones are moves; the release repeats the
        // last point. A path of one point therefore sends no move and yields no drag event.
        for (std::size_t i = 1; i < c.path.size(); ++i)
            touch.move(at(c.path[i].x, c.path[i].y));
        touch.end(at(c.path.back().x, c.path.back().y));
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_FALSE(button->isHighlighted()) << c.name;
    }
}

TEST_F(NineSliceButtonTest, ShowsTheHighlightedLookWhilePressedAndTakesNoTouchWhenDisabled) {
    NineSliceButton* button = dialogButton("OK");
    button->setTitleColorForState(engine::Color3(255, 255, 0), ControlState::Highlighted);
    // Both backgrounds are fetched before the press, since the button keeps the two nodes and
    // swaps their visibility.
    engine::Node* normal = button->backgroundForState(ControlState::Normal);
    engine::Node* pressed = button->backgroundForState(ControlState::Highlighted);
    touch.begin(at(640, 480));
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_EQ(button->titleLabel()->color(), engine::Color3(255, 255, 0));
    touch.end(at(640, 480));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(button->titleLabel()->color(), engine::Color3::white());

    // The press above has filled the list, which must be empty for the check on the disabled
    // button to mean anything.
    events.clear();
    button->setEnabled(false);
    touch.tap(at(640, 480));
    EXPECT_TRUE(events.empty());
}

class SliderControlTest : public uitest::UiTest {};

TEST_F(SliderControlTest, ValueStaysInItsRangeAndFollowsTheFinger) {
    frame("settingBase_progress_bg.png", 200, 20);
    frame("settingBase_progress_n.png", 200, 20);
    frame("settingBase_head.png", 30, 30);
    auto* slider = engine::SliderControl::create(engine::Sprite::createFromFrameName("settingBase_progress_bg.png"),
                                                 engine::Sprite::createFromFrameName("settingBase_progress_n.png"),
                                                 engine::Sprite::createFromFrameName("settingBase_head.png"));
    ASSERT_TRUE(slider);
    slider->setMinimumValue(10);
    slider->setMaximumValue(20);
    std::vector<float> changes;
    // Attached after the range is set, so a change of value caused by setting the limits wouldn't
    // be recorded.
    slider->addHandler(engine::kControlValueChanged, [&](Control* sender, ControlEvent) {
        changes.push_back(static_cast<engine::SliderControl*>(sender)->value());
    });
    slider->setPosition(Point(640, 300));
    scene()->addChild(slider);
    EXPECT_EQ(slider->contentSize(), Size(200, 20));

    slider->setValue(15);
    // Setting the same value again reports nothing, and 99 is cut to the maximum of 20, so three
    // calls give the two changes 15 and 20.
    slider->setValue(15);
    slider->setValue(99);
    EXPECT_EQ(changes, (std::vector<float>{15, 20}));
    EXPECT_EQ(slider->thumb()->position().x, 200);
    EXPECT_EQ(slider->progress()->contentSize().width, 200);

    // The track runs from x = 540 to 740 on the screen.
    changes.clear();
    // 590 is 50 along the track of 200, a quarter of the range from 10 to 20, so 12.5. 700 is 160
    // along, giving 18. The release at 900 lies past the end and still sets the value, cut to 20.
    touch.begin(at(590, 300));
    touch.move(at(700, 305));
    touch.end(at(900, 305));
    EXPECT_EQ(changes, (std::vector<float>{12.5f, 18, 20}));
    // The reverse way: 12.5 is a quarter of the range, so the thumb stands at 50 and the progress
    // picture is 50 wide.
    slider->setValue(12.5f);
    EXPECT_EQ(slider->thumb()->position().x, 50);
    EXPECT_EQ(slider->progress()->contentSize().width, 50);
}

class SwitchControlTest : public uitest::UiTest {};

TEST_F(SwitchControlTest, ATapFlipsItAndADragTakesTheSideReleasedOn) {
    frame("switch_mask.png", 100, 40);
    frame("switch_on.png", 160, 40);
    frame("switch_off.png", 160, 40);
    frame("switch_thumb.png", 40, 40);
    auto sprite = [](const char* name) { return engine::Sprite::createFromFrameName(name); };
    auto* toggle = engine::SwitchControl::create(sprite("switch_mask.png"), sprite("switch_on.png"),
                                                 sprite("switch_off.png"), sprite("switch_thumb.png"),
                                                 engine::SystemFontLabel::create("on", "Arial-BoldMT", 16),
                                                 engine::SystemFontLabel::create("off", "Arial-BoldMT", 16));
    ASSERT_TRUE(toggle);
    toggle->setPosition(Point(200, 200));
    int changes = 0;
    toggle->addHandler(engine::kControlValueChanged, [&](Control*, ControlEvent) { ++changes; });
    scene()->addChild(toggle);
    ASSERT_TRUE(toggle->isOn());
    // The thumb is 40 wide in a switch of 100, so its centre runs from 20 when off to 80 when on.
    EXPECT_EQ(toggle->thumbX(), 80);

    touch.tap(at(200, 200));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->thumbX(), 20);
    // Dragged most of the way right: on.
    touch.drag(at(160, 200), at(210, 200));
    EXPECT_TRUE(toggle->isOn());
    // Dragged only a little left: it stays on.
    touch.drag(at(230, 200), at(215, 200));
    EXPECT_TRUE(toggle->isOn());
    // The tap and the first drag change the state; the second drag ends on the side it started
    // from and reports nothing.
    EXPECT_EQ(changes, 2);
}

// The shown side's word stands between the switch's end and the thumb; the hidden side's word lies
// wholly beyond the switch's edge, where its clip leaves nothing of it, not half under the thumb.
TEST_F(SwitchControlTest, EachWordShowsOnItsSideAndLeavesTheSwitchWithIt) {
    frame("switch_mask.png", 100, 40);
    frame("switch_side.png", 100, 40);
    frame("switch_thumb.png", 30, 40);
    auto sprite = [](const char* name) { return engine::Sprite::createFromFrameName(name); };
    engine::SystemFontLabel* on = engine::SystemFontLabel::create("on", "Arial-BoldMT", 16);
    engine::SystemFontLabel* off = engine::SystemFontLabel::create("off", "Arial-BoldMT", 16);
    auto* toggle = engine::SwitchControl::create(sprite("switch_mask.png"), sprite("switch_side.png"),
                                                 sprite("switch_side.png"), sprite("switch_thumb.png"), on, off);
    ASSERT_TRUE(toggle);
    scene()->addChild(toggle);
    // The thumb is 30 wide, which leaves 70 for a word. A wider one couldn't fit, and the checks
    // below would fail for that reason alone.
    ASSERT_LT(off->contentSize().width, 70.f);
    for (bool state : {true, false}) {
        SCOPED_TRACE(state ? "on" : "off");
        toggle->setOn(state);
        const engine::Rect shown = (state ? on : off)->boundsInParent();
        const engine::Rect hidden = (state ? off : on)->boundsInParent();
        const engine::Rect thumb = toggle->thumb()->boundsInParent();
        // When on, the thumb covers 70 to 100 and the word is centred in 0 to 70, at 35. When off,
        // it covers 0 to 30 and the word is centred in 30 to 100, at 65.
        EXPECT_GE(shown.minX(), state ? 0.f : thumb.maxX());
        EXPECT_LE(shown.maxX(), state ? thumb.minX() : 100.f);
        EXPECT_NEAR(shown.midX(), state ? 35.f : 65.f, 0.01f);
        // The hidden word leaves on the thumb's side: "off" beyond the right edge at 100 when on,
        // "on" beyond the left edge at 0 when off.
        if (state)
            EXPECT_GE(hidden.minX(), 100.f);
        else
            EXPECT_LE(hidden.maxX(), 0.f);
    }
}

} // namespace
