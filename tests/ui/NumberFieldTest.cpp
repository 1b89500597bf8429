/*
 * Checks a number field together with the keypad it opens, mostly through simulated taps. A tap on
 * the field opens the keypad on the other half of the scene, its keys edit the field's text and
 * post a notification, and a tap outside the keys closes it and tells the field's delegate. The
 * fixture counts the notifications and records the closings. It also works out key positions from
 * the known key sizes, so a change to the keypad's layout has to be followed here.
 */
#include "engine/base/NotificationCenter.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;

class Closings : public XNumberFieldDelegate {
public:
    void numberfieldCloseLayerEvnet(XNumberField* field) override { closed.push_back(field); }
    std::vector<XNumberField*> closed;
};

// A field at (300, 480) of the scene opens its keypad on the right half: the key node's lower-left
// corner then stands at (688, 245).
class NumberFieldTest : public widgettest::WidgetTest {
protected:
    NumberFieldTest() {
        // Keys are 120 x 110 and stand 10 px apart. The 0 key spans two columns, 120 + 10 + 120 =
        // 250, and the whole block measures 3 * 120 + 2 * 10 = 380 by 4 * 110 + 3 * 10 = 470.
        for (const char* name :
             {"numInput_num_n.png", "numInput_num_s.png", "numInput_del_n.png", "numInput_del_s.png"})
            frame(name, 120, 110);
        frame("numInput_num_0_n.png", 250, 110);
        frame("numInput_num_0_s.png", 250, 110);
        engine::NotificationCenter::shared().addObserver(this, XNumberInputLayer::kNotification,
                                                         [this](engine::RefCounted*) { ++notifications; });
    }
    // The centre is shared and its callback captures this fixture, so the observer must go before
    // the fixture does.
    ~NumberFieldTest() override { engine::NotificationCenter::shared().removeAllObservers(this); }

    XNumberField* addField(float x) {
        XNumberField* field = XNumberField::create(-5, "数量", "Arial", 24.f, 120);
        field->setPosition(x, 480.f);
        field->delegate = &closings;
        scene()->addChild(field);
        driver.step();
        return field;
    }
    // Gives null while no keypad is in the scene, which is how the tests tell open from closed.
    XNumberInputLayer* keypad() const { return testsupport::firstNodeOfType<XNumberInputLayer>(scene()); }
    // The centre of a standard key of the open keypad (right half), by column and row from the bottom.
    static Point key(int column, int row) { return Point(688.f + 60.f + 130.f * column, 245.f + 55.f + 120.f * row); }
    void press(const Point& p) { touch.tap(at(p.x, p.y)); }
    // Digits run from the top row down: 1 is at column 0, row 3, 5 at column 1, row 2, and 9 at
    // column 2, row 1. The wide 0 key has its own centre, 125 from the left edge.
    void pressDigit(int digit) {
        if (digit == 0)
            press(Point(688.f + 125.f, 300.f));
        else
            press(key((digit - 1) % 3, 3 - (digit - 1) / 3));
    }

    int notifications = 0;
    Closings closings;
};

TEST_F(NumberFieldTest, KeypadEditsTheFieldUpToItsMaximum) {
    XNumberField* field = addField(300.f);
    EXPECT_EQ("数量", field->string());
    // Grey marks the placeholder; a typed value is white.
    EXPECT_EQ(engine::Color3(127, 127, 127), field->color());
    touch.tap(at(300, 480));
    ASSERT_NE(nullptr, keypad());
    // The key block is centred on 640 + 238 = 878, and half its width of 380 to the left gives the
    // 688 used for the key positions.
    EXPECT_EQ(Point(238.f, 0.f), keypad()->position());
    EXPECT_EQ(engine::Size(380, 470), keypad()->keyNode()->contentSize());

    struct Step {
        int digit; // -1 delete
        const char* shown;
    };
    // Typing 3 after 12 would make 123, which is cut to the maximum 99, so the next delete leaves
    // 9 and not 12. The last delete meets an empty field and changes nothing.
    const Step steps[] = {{1, "1"}, {2, "12"}, {3, "99"}, {-1, "9"}, {0, "90"}, {-1, "9"}, {-1, "数量"}, {-1, "数量"}};
    int expectedNotifications = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        if (s.digit < 0)
            press(key(2, 0));
        else
            pressDigit(s.digit);
        EXPECT_EQ(s.shown, field->string());
        // Every key press notifies, even the delete that had nothing to remove.
        EXPECT_EQ(++expectedNotifications, notifications);
    }
    // An empty field reads as 0 and as an empty text; the placeholder is never returned as the
    // value.
    EXPECT_EQ(0, field->getNumber());
    EXPECT_EQ("", field->getString());
    EXPECT_EQ(engine::Color3(127, 127, 127), field->color());

    pressDigit(1);
    pressDigit(2);
    EXPECT_EQ(engine::Color3(255, 255, 255), field->color());
    // Lowering the maximum cuts the present value 12 at once, without waiting for the next key.
    field->setMaxNum(5);
    EXPECT_EQ("5", field->string());
    EXPECT_EQ(5, field->getNumber());
    EXPECT_TRUE(closings.closed.empty());
}

TEST_F(NumberFieldTest, TextsAreParsedSafely) {
    XNumberField* field = addField(300.f);
    struct Case {
        const char* text;
        const char* kept;
    };
    // 2147483648 is one more than a 32-bit int can hold; such values must end at the nearer limit
    // and not wrap round. Null empties the field, whereas a negative number leaves a 0. The
    // closing 7 is the text that the insertions below add to.
    const Case cases[] = {
        {"42", "42"},         {"-3", "0"},           {"100", "99"}, {"99999999999999999999", "99"},
        {"2147483648", "99"}, {"-99999999999", "0"}, {nullptr, ""}, {"7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        field->setString(c.text);
        EXPECT_EQ(c.kept, field->getString());
    }
    field->insertText("8\n5", 3); // up to the line feed
    EXPECT_EQ("78", field->getString());
    EXPECT_EQ(2, field->getCharCount());
    field->insertText("\n", 1);
    EXPECT_EQ("78", field->getString());
    // The maximum has to be raised first, or the next text would be cut to 99.
    field->setMaxNum(1000000);
    field->setString("999999");
    EXPECT_EQ(999999, field->getNumber());
}

TEST_F(NumberFieldTest, KeypadOpensOnTheOtherHalfAndClosesOnATouchOutside) {
    XNumberField* right = addField(1000.f);
    touch.tap(at(1000, 480));
    ASSERT_NE(nullptr, keypad());
    EXPECT_EQ(Point(-238.f, 0.f), keypad()->position());
    EXPECT_EQ(SceneManager::kNumberInputZ, keypad()->zOrder());
    // With the keypad on the left, its keys begin at 640 - 238 - 190 = 212, so x = 100 is outside
    // them.
    touch.tap(at(100, 100));
    driver.step();
    EXPECT_EQ(nullptr, keypad());
    ASSERT_EQ(1u, closings.closed.size());
    EXPECT_EQ(right, closings.closed[0]);

    XNumberField* left = addField(300.f);
    touch.tap(at(300 + 70, 480)); // beyond the touch width
    EXPECT_EQ(nullptr, keypad());
    left->setCanTouch(false);
    touch.tap(at(300, 480));
    EXPECT_EQ(nullptr, keypad());
    left->setCanTouch(true);
    touch.tap(at(300, 480));
    ASSERT_NE(nullptr, keypad());
    // The gap between two keys lies inside the key node: nothing closes, nothing is typed.
    press(Point(688.f + 125.f, 660.f));
    EXPECT_NE(nullptr, keypad());
    EXPECT_EQ(0, notifications);
    // The count is still the one from the first keypad.
    EXPECT_EQ(1u, closings.closed.size());
    // While the keypad is up the field below gets no touch.
    touch.tap(at(300, 480));
    driver.step();
    EXPECT_EQ(nullptr, keypad());
    // The tap that closes the keypad is used up by it; had the field received it as well, a new
    // keypad would be open.
    EXPECT_EQ(2u, closings.closed.size());
}

TEST_F(NumberFieldTest, AKeypadOutlivingItsFieldTypesIntoNothing) {
    XNumberField* field = addField(300.f);
    touch.tap(at(300, 480));
    ASSERT_NE(nullptr, keypad());
    // The keypad stays open without its field: a key still notifies, and a touch outside still
    // closes it.
    field->removeFromParent();
    driver.step();
    pressDigit(4);
    EXPECT_EQ(1, notifications);
    touch.tap(at(100, 100));
    driver.step();
    EXPECT_EQ(nullptr, keypad());
}

} // namespace
