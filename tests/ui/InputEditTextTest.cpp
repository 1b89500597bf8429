/*
 * Drives the text input box through simulated touches and an injected keyboard, then compares the
 * text it stores with the text its field shows. A tap on the box or OpenIME attaches it to the
 * keyboard, and typed or deleted text then reaches the stored string. The shown string is cut from
 * that one and can be shorter. Return, an outside touch or another field taking the keyboard
 * closes the box, which decides whether the next touch reaches the nodes below.
 */
#include "ui/InputEditText.h"
#include "engine/input/InputMethod.h"
#include "tests/support/InputMethodInjector.h"
#include "tests/ui/DialogTestSupport.h"
#include "tests/ui/WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts pieces, not bytes: repeat("é", 50) is 100 bytes long. Zero or a negative count gives an
// empty string.
std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A box 200 wide at the centre of the screen.
class InputEditTextTest : public widgettest::WidgetTest {
protected:
    // The limit is in characters. Each box starts at the same centre point, so a test with two of
    // them has to move one before tapping.
    InputEditText* addInput(int limit, engine::TextAlignment alignment = engine::TextAlignment::Left) {
        InputEditText* input = InputEditText::create(-5, "名字", "Arial", 24.f, alignment, 200, limit);
        input->setPosition(640.f, 480.f);
        scene()->addChild(input);
        driver.step();
        return input;
    }
    testsupport::InputMethodInjector ime;
};

TEST_F(InputEditTextTest, LimitsCharactersNotBytes) {
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
        std::string afterDelete;
    };
    // Each row types six characters into a box for five. The Chinese row is 18 bytes and keeps 15;
    // a limit of five bytes would cut into its second character.
    const Case cases[] = {
        {"one delivery past the limit", "abcdefg", "abcde", "abcd"},
        {"three-byte characters", "你好世界啊吗", "你好世界啊", "你好世界"},
        {"two-byte characters", "éééééé", "ééééé", "éééé"},
        {"mixed", "a你b好c世", "a你b好c", "a你b好"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputEditText* input = addInput(5);
        touch.tap(at(640, 480));
        ASSERT_TRUE(ime.isKeyboardRequested());
        ime.type(c.typed);
        EXPECT_EQ(c.kept, input->text());
        ime.type("z"); // full: ignored
        EXPECT_EQ(c.kept, input->text());
        ime.deleteBackwardBytes(1); // the whole last character goes
        EXPECT_EQ(c.afterDelete, input->text());
        // The next case puts its box on the same spot, so this one must be gone before that tap.
        input->removeFromParent();
        driver.step();
    }
}

TEST_F(InputEditTextTest, ReturnClosesTheKeyboardAndIsNeverStored) {
    InputEditText* input = addInput(10);
    touch.tap(at(640, 480));
    EXPECT_TRUE(input->isKeyboardOpen());
    ime.type("ab");
    ime.pressReturn();
    EXPECT_FALSE(ime.isKeyboardRequested());
    EXPECT_EQ("ab", input->text());
    ime.type("c\nd"); // nothing is attached any more
    EXPECT_EQ("ab", input->text());
    EXPECT_EQ("ab", input->textField()->string());

    // After Return the field is closed: the first touch outside goes on to what lies below.
    EXPECT_FALSE(input->isKeyboardOpen());
    dialogtest::TouchCounter* below = dialogtest::TouchCounter::create();
    scene()->addChild(below);
    driver.step();
    touch.tap(at(100, 100));
    EXPECT_EQ(1, below->touches);
}

TEST_F(InputEditTextTest, ATouchOutsideWhileOpenOnlyClosesTheKeyboard) {
    InputEditText* input = addInput(10);
    dialogtest::TouchCounter* below = dialogtest::TouchCounter::create();
    scene()->addChild(below);
    driver.step();
    touch.tap(at(640, 480));
    ASSERT_TRUE(input->isKeyboardOpen());
    touch.tap(at(100, 100));
    EXPECT_FALSE(input->isKeyboardOpen());
    EXPECT_FALSE(ime.isKeyboardRequested());
    // The touch that closes the keyboard is swallowed, so the count stays 0; the same touch
    // repeated on the closed box gets through.
    EXPECT_EQ(0, below->touches);
    touch.tap(at(100, 100));
    EXPECT_EQ(1, below->touches);
}

TEST_F(InputEditTextTest, AnotherFieldTakingTheKeyboardClosesThisOne) {
    InputEditText* first = addInput(10);
    InputEditText* second = addInput(10);
    second->setPosition(640.f, 200.f);
    dialogtest::TouchCounter* below = dialogtest::TouchCounter::create();
    scene()->addChild(below);
    driver.step();
    touch.tap(at(640, 480));
    // Opened by code instead of by a tap, so the first box sees no outside touch and has to notice
    // the loss of the keyboard itself.
    second->OpenIME();
    EXPECT_TRUE(second->textField()->isAttachedWithInputMethod());
    EXPECT_FALSE(first->isKeyboardOpen());
    second->CloseIME();
    // Had the first box still counted as open, it would swallow this touch and the counter would
    // stay at 0.
    touch.tap(at(100, 100));
    EXPECT_EQ(1, below->touches);
}

TEST_F(InputEditTextTest, LongTextsShowTheirTailFromACharacter) {
    InputEditText* input = addInput(200);
    // 50 two-byte characters and a letter: 101 bytes; 90 bytes from the end falls inside a character.
    const std::string text = repeat("é", 50) + "x";
    input->setText(text.c_str());
    EXPECT_EQ(text, input->text());
    // The cut at 101 - 90 = 11 hits the second byte of the sixth character, so the tail starts at
    // byte 12 and keeps 89 bytes: 44 characters and the letter.
    EXPECT_EQ(repeat("é", 44) + "x", input->textField()->string());
    // 100 bytes are still shown whole; one more byte switches to the 90-byte tail.
    input->setText(repeat("a", 100).c_str());
    EXPECT_EQ(repeat("a", 100), input->textField()->string());
    input->setText(repeat("a", 101).c_str());
    EXPECT_EQ(repeat("a", 90), input->textField()->string());

    // Deleting a byte count that falls inside a character of the stored text removes that character whole.
    touch.tap(at(640, 480));
    input->setText((repeat("a", 99) + "你好").c_str());
    // Four bytes cover the last character and one byte of the one before it, so both go and 99 of
    // 105 bytes stay.
    ime.deleteBackwardBytes(4);
    EXPECT_EQ(repeat("a", 99), input->text());
}

TEST_F(InputEditTextTest, WideTextsShowTheirRightEnd) {
    InputEditText* input = addInput(40);
    touch.tap(at(640, 480));
    ime.type(repeat("W", 30));
    engine::TextField* field = input->textField();
    EXPECT_EQ(200.f, field->contentSize().width);
    EXPECT_EQ(engine::Point(0, 0), field->position());
    EXPECT_EQ(1.f, field->visibleTextureRect().origin.y);
    EXPECT_EQ(28.f, field->visibleTextureRect().size.height);
    while (input->text().size() > 2)
        ime.deleteBackward();
    const float width = field->contentSize().width;
    EXPECT_LT(width, 200.f);
    // The field is placed by its centre: a text 40 wide in the 200 box stands at -80 and spans
    // -100 to -60.
    EXPECT_FLOAT_EQ((width - 200.f) / 2.f, field->positionX()); // starts at the box's left edge

    InputEditText* centred = addInput(40, engine::TextAlignment::Center);
    centred->setText("WW");
    EXPECT_EQ(engine::Point(0, 0), centred->textField()->position());
}

} // namespace
