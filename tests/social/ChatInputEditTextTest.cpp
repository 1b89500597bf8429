/*
 * Drives the chat input field through a simulated input method and checks which text it keeps.
 * Typing, deleting and return are tried on a field placed directly in the scene, while the emote
 * picker is tried inside the whole chat window. Both the field's own text and the engine field
 * that displays it are compared, because long texts are shown there only in part.
 */
#include "social/ChatInputEditText.h"
#include "engine/input/InputMethod.h"
#include "social/ChatMainLayer.h"
#include "tests/social/ChatFixture.h"
#include "tests/support/InputMethodInjector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

class ChatInputEditTextTest : public chattest::ChatTest {
protected:
    // The field as the chat window makes it (22 units), with the input method attached.
    ChatInputEditText* field() {
        ChatInputEditText* input = ChatInputEditText::createWithLeft(41, 30.f, 640, 22);
        input->setPosition(640.f, 480.f);
        scene()->addChild(input);
        driver.step();
        // Injected typing reaches the field only once its input method is open.
        input->OpenIME();
        return input;
    }
    testsupport::InputMethodInjector ime;
};

TEST_F(ChatInputEditTextTest, TypingStopsBelowTheUnitByteAndEmoteLimits) {
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    // An emote is seven bytes of mark-up, which is the step used below to type one at a time.
    const std::string e = "</e001>";
    // Sixteen three-byte characters and "a" make 49 bytes, so a further "b" would be the 50th. Six
    // emotes are 42 bytes, still under that limit, so it is not the byte limit that refuses the
    // sixth.
    const Case cases[] = {
        {"21 units are taken", repeat("a", 21), repeat("a", 21)},
        {"the 22nd unit is refused", repeat("a", 22), repeat("a", 21)},
        {"16 three-byte characters (48 bytes)", repeat("好", 16) + "a", repeat("好", 16) + "a"},
        {"a 50th byte is refused", repeat("好", 16) + "ab", repeat("好", 16) + "a"},
        {"five typed emotes", repeat(e, 5), repeat(e, 5)},
        {"a sixth typed emote", repeat("</e002>", 6), repeat("</e002>", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatInputEditText* input = field();
        // Emotes arrive whole, characters one by one.
        if (c.typed.rfind("</e", 0) == 0)
            for (std::size_t i = 0; i < c.typed.size(); i += 7)
                ime.type(c.typed.substr(i, 7));
        else
            for (std::size_t i = 0; i < c.typed.size();) {
                // A lead byte of 0xE0 or more is taken as a three-byte character and anything else
                // as one byte, which covers the characters in the table; other lengths would be
                // cut apart.
                const std::size_t n = (static_cast<unsigned char>(c.typed[i]) >= 0xE0) ? 3 : 1;
                ime.type(c.typed.substr(i, n));
                i += n;
            }
        EXPECT_EQ(c.kept, input->text());
        EXPECT_EQ(c.kept, input->textField()->string()) << "the engine field mirrors the text";
        // Each case makes its own field, so the old one leaves the scene first.
        input->removeFromParent(true);
        driver.step();
    }
}

TEST_F(ChatInputEditTextTest, DeleteReturnAndMirroring) {
    ChatInputEditText* input = field();
    ime.type("ab");
    ime.type("</e003>");
    // One deleted byte at the end of the mark-up takes all seven bytes of it.
    ime.deleteBackwardBytes(1);
    EXPECT_EQ("ab", input->text()) << "the whole emote goes";
    ime.deleteBackwardBytes(1);
    EXPECT_EQ("a", input->text());
    ime.pressReturn();
    EXPECT_EQ("a", input->text());
    EXPECT_FALSE(ime.isKeyboardRequested());
    EXPECT_FALSE(input->isInputOpen());

    // setText takes long texts (the typing limits do not apply) and mirrors the tail from a
    // character start; more than five emotes are refused.
    const std::string long120 = repeat("好", 40);
    // These are 120 bytes; the engine field shows the last 90, which are 30 characters.
    input->setText(long120.c_str());
    EXPECT_EQ(long120, input->text());
    EXPECT_EQ(repeat("好", 30), input->textField()->string());
    const std::string odd = "a" + repeat("好", 40); // 121 bytes: the last 90 start inside a character
    input->setText(odd.c_str());
    EXPECT_EQ(repeat("好", 30), input->textField()->string());
    // A refused text changes nothing, so the previous one stays.
    input->setText(repeat("</e004>", 6).c_str());
    EXPECT_EQ(odd, input->text());
}

TEST_F(ChatInputEditTextTest, ThePickerAddsEmotesUpToFive) {
    connect();
    ChatMainLayer* chat = openChat(0);
    ASSERT_NE(nullptr, chat);
    engine::Node* background = chat->childByTag(ChatMainLayer::kBackgroundTag);
    engine::Node* emoteButton = byTag(ChatMainLayer::kEmoteButtonTag, chat);
    for (int i = 1; i <= 6; ++i) {
        tap(emoteButton);
        ASSERT_NE(nullptr, background->childByTag(ChatMainLayer::kEmotePanelTag));
        // The picker's buttons carry the tags 1001, 1002 and so on, so tag 1003 adds </e003>.
        tap(byTag(1000 + i, background->childByTag(ChatMainLayer::kEmotePanelTag)));
        EXPECT_EQ(nullptr, background->childByTag(ChatMainLayer::kEmotePanelTag)) << "picking closes the panel";
    }
    // The sixth pick closed the panel like the others but added no emote.
    EXPECT_EQ("</e001></e002></e003></e004></e005>", chat->input()->text());
    tap(emoteButton);
    tap(emoteButton);
    EXPECT_EQ(nullptr, background->childByTag(ChatMainLayer::kEmotePanelTag)) << "the button closes it again";
}

} // namespace
