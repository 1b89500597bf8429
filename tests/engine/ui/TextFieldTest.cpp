/*
 * Drives a text field through an injected input method and checks its text, its attachment and the
 * keyboard requests that follow. Typed or deleted text first goes to the field's delegate, whose
 * answer decides whether the field acts on it. The fixture puts a fresh field with a recording
 * delegate into a running scene, and the tests compare the recorded calls with the resulting
 * string. Input reaches the field only while it is attached, so the typing tests attach first. The
 * keyboard test uses listeners of its own instead of the field.
 */
#include "engine/ui/TextField.h"
#include "engine/input/InputMethod.h"
#include "engine/text/Utf8.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/InputMethodInjector.h"

#include <string>
#include <vector>

namespace {

using engine::TextField;

// Answers the field's hooks as told and records what it was asked.
struct Hooks : engine::TextFieldDelegate {
    // In all four hooks true means refuse. The call is recorded before the answer is given, so
    // refused requests show up in the list too.
    bool onTextFieldAttachWithIME(TextField*) override {
        calls.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextField*) override {
        calls.push_back("detach");
        return refuseDetach;
    }
    bool onTextFieldInsertText(TextField*, const char* text, int length) override {
        calls.push_back("insert " + std::string(text, std::size_t(length)));
        return refuseInsert;
    }
    bool onTextFieldDeleteBackward(TextField*, const char* text, int length) override {
        calls.push_back("delete " + std::string(text, std::size_t(length)));
        return refuseDelete;
    }
    // All false by default, so a test that sets none of them sees the field act on every request.
    bool refuseAttach = false, refuseDetach = false, refuseInsert = false, refuseDelete = false;
    std::vector<std::string> calls;
};

// Hears the keyboard notifications, as a screen's keyboard delegate does.
struct KeyboardListener : engine::InputMethodDelegate {
    void keyboardWillShow(engine::KeyboardInfo& info) override { seen("will show", info); }
    void keyboardDidShow(engine::KeyboardInfo& info) override { seen("did show", info); }
    void keyboardWillHide(engine::KeyboardInfo& info) override { seen("will hide", info); }
    void keyboardDidHide(engine::KeyboardInfo& info) override { seen("did hide", info); }
    // Pushes to both lists, so an index in one names the same notification in the other.
    void seen(const std::string& what, const engine::KeyboardInfo& info) {
        events.push_back(what);
        ends.push_back(info.end);
    }
    std::vector<std::string> events;
    std::vector<engine::Rect> ends;
};

class TextFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The placeholder's length matters: "type here" is nine characters with the space, and the
        // last test counts nine glyphs.
        field = TextField::create("type here", engine::Size(450, 0), engine::TextAlignment::Left, "Arial", 28);
        field->setDelegate(&hooks);
        scene()->addChild(field);
    }
    testsupport::InputMethodInjector ime;
    Hooks hooks;
    TextField* field = nullptr;
};

TEST_F(TextFieldTest, InsertHookReturningTrueKeepsTheFieldFromInserting) {
    struct Case {
        const char* name;
        bool refuse;
        std::string typed;
        std::string text;
    };
    // The byte FF never occurs in UTF-8, so "a\xFF" becomes "a" followed by EF BF BD, the
    // replacement character U+FFFD.
    const Case cases[] = {
        {"allowed", false, "ab", "ab"},
        {"refused", true, "ab", ""},
        {"Chinese", false, "\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD"},
        {"invalid bytes", false, "a\xFF", "a\xEF\xBF\xBD"},
    };
    ASSERT_TRUE(field->attachToInputMethod());
    for (const Case& c : cases) {
        field->setString("");
        // Drops the "attach" entry, or the previous case's insert, so that exactly one call is
        // expected below.
        hooks.calls.clear();
        hooks.refuseInsert = c.refuse;
        ime.type(c.typed);
        EXPECT_EQ(field->string(), c.text) << c.name;
        // The hook sees the sanitized text, and a run of several characters arrives as one call.
        EXPECT_EQ(hooks.calls, std::vector<std::string>{"insert " + engine::Utf8::sanitize(c.typed)}) << c.name;
        EXPECT_EQ(field->isShowingPlaceHolder(), c.text.empty()) << c.name;
    }
}

TEST_F(TextFieldTest, TheReturnKeyReachesTheHookAndClosesTheKeyboardUnlessRefused) {
    ASSERT_TRUE(field->attachToInputMethod());
    EXPECT_TRUE(ime.isKeyboardRequested());
    hooks.refuseInsert = true;
    ime.pressReturn();
    EXPECT_TRUE(field->isAttachedWithInputMethod());
    hooks.refuseInsert = false;
    hooks.calls.clear();
    // The run is split at the line break: "ab" is inserted, the break is offered alone, and
    // accepting it detaches the field, so "cd" is dropped.
    ime.type("ab\ncd");
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"insert ab", "insert \n", "detach"}));
    EXPECT_EQ(field->string(), "ab");
    EXPECT_FALSE(field->isAttachedWithInputMethod());
    EXPECT_FALSE(ime.isKeyboardRequested());
    // Nothing reaches a detached field.
    ime.type("x");
    EXPECT_EQ(field->string(), "ab");
}

TEST_F(TextFieldTest, DeleteHookReturningTrueKeepsTheTextAndNoCharacterIsSplit) {
    ASSERT_TRUE(field->attachToInputMethod());
    field->setString("a\xE4\xB8\xAD\xE6\x96\x87"); // a中文
    hooks.calls.clear();
    hooks.refuseDelete = true;
    ime.deleteBackward();
    EXPECT_EQ(field->string(), "a\xE4\xB8\xAD\xE6\x96\x87");
    hooks.refuseDelete = false;
    ime.deleteBackward();
    EXPECT_EQ(field->string(), "a\xE4\xB8\xAD");
    // The input method names one byte; the whole character goes.
    ime.deleteBackwardBytes(1);
    EXPECT_EQ(field->string(), "a");
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"delete \xE6\x96\x87", "delete \xE6\x96\x87", "delete \xE4\xB8\xAD"}));
    // One character is left for three deletions. The hook is asked once for "a" and not again on
    // the empty text, which brings the total to four calls.
    ime.deleteBackward(3);
    EXPECT_EQ(field->string(), "");
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_EQ(hooks.calls.size(), 4u);
}

TEST_F(TextFieldTest, AttachAndDetachHooksMayRefuse) {
    hooks.refuseAttach = true;
    EXPECT_FALSE(field->attachToInputMethod());
    EXPECT_FALSE(ime.isKeyboardRequested());
    hooks.refuseAttach = false;
    EXPECT_TRUE(field->attachToInputMethod());
    hooks.refuseDetach = true;
    EXPECT_FALSE(field->detachFromInputMethod());
    // Another field cannot take the input method while this one holds on.
    auto* other = TextField::create("", "Arial", 20);
    scene()->addChild(other);
    // Attaching a second field asks the first to detach, so the first field's refusal makes this
    // attach fail.
    EXPECT_FALSE(other->attachToInputMethod());
    hooks.refuseDetach = false;
    EXPECT_TRUE(other->attachToInputMethod());
    EXPECT_FALSE(field->isAttachedWithInputMethod());
    ime.type("z");
    EXPECT_EQ(other->string(), "z");
    EXPECT_EQ(field->string(), "");
}

TEST_F(TextFieldTest, KeyboardNotificationsReachEveryDelegateWithTheKeyboardRectangle) {
    // Nothing registers these two by a call; being live InputMethodDelegate objects is enough to
    // be notified.
    KeyboardListener first, second;
    ime.showKeyboard(400);
    ime.hideKeyboard();
    const std::vector<std::string> expected = {"will show", "did show", "will hide", "did hide"};
    EXPECT_EQ(first.events, expected);
    EXPECT_EQ(second.events, expected);
    EXPECT_EQ(first.ends[1], engine::Rect(0, 0, 1280, 400));
    // Hidden, the rectangle keeps its size and sits one keyboard height lower: y is -400, so its
    // top edge is at 0.
    EXPECT_EQ(first.ends[3], engine::Rect(0, -400, 1280, 400));
    EXPECT_FALSE(engine::InputMethod::shared().isKeyboardShown());
}

TEST_F(TextFieldTest, ShowsThePlaceholderWhileEmptyAndDotsWhenSecure) {
    EXPECT_EQ(field->glyphs().size(), 9u);
    field->setString("abc");
    EXPECT_EQ(field->glyphs().size(), 3u);
    field->setSecureTextEntry(true);
    EXPECT_EQ(field->glyphs()[0].codepoint, char32_t(0x2022));
    // Only the drawn glyphs are masked; the stored text stays readable.
    EXPECT_EQ(field->string(), "abc");
    field->setString("");
    // Secure entry is still on here, yet the empty field shows the nine placeholder glyphs again.
    EXPECT_EQ(field->glyphs().size(), 9u);
    EXPECT_EQ(field->drawColor(), field->placeHolderColor());
}

} // namespace
