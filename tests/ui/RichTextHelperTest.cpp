/*
 * Checks how rich-text mark-up becomes units and how units become mark-up again.
 * TextAnalysisToUnit gives one unit per character, TextAnalysisToBlack joins neighbours of one
 * kind and colour, and vectorToString writes either result back. The escape functions come before
 * parsing, so that player text shows literally. Results are mostly compared as strings made by
 * compact() and describe(), which keeps a failed case readable.
 */
#include "data/RichTextHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color3;

// Passed as the base colour to the parser and the writer, and also what the table gives for a name
// it does not know.
const Color3 kWhite(255, 255, 255);
const Color3 kYellow(250, 200, 60);
const Color3 kRed(200, 50, 50);

// A unit written compactly: kind, text or name, colour (text kinds only).
struct Unit {
    int kind;
    std::string text;
    Color3 color;
};

// Keeps just what the tests compare. A picture, animation or line break gets the default colour,
// so whatever colour such a unit carries is left out of the comparison.
std::vector<Unit> compact(const std::vector<TextInfo>& units) {
    std::vector<Unit> out;
    for (const TextInfo& u : units)
        out.push_back({u.kind, u.isText() ? u.text : u.name, u.isText() ? u.color : Color3()});
    return out;
}

// Turns units into one string, so a single EXPECT_EQ covers kinds, texts, colours and order, and a
// failure prints both lists. A red 5 ends in "'5' 200,50,50]".
std::string describe(const std::vector<Unit>& units) {
    std::string s;
    for (const Unit& u : units)
        s += "[" + std::to_string(u.kind) + " '" + u.text + "' " + std::to_string(u.color.r) + "," +
             std::to_string(u.color.g) + "," + std::to_string(u.color.b) + "]";
    return s;
}

const TextInfo::Kind T = TextInfo::kText, P = TextInfo::kPicture, N = TextInfo::kLineBreak, A = TextInfo::kAnimation,
                     M = TextInfo::kClickable;

// Shared by the parsing and the merging test, which differ in the parser they call and so in the
// units they expect.
struct ParseCase {
    const char* markup;
    std::vector<Unit> units;
};

// A tag opens with "</", a kind letter and, for text, a three-letter colour. Tags do not nest: in
// "</cyelA</n>B" the break ends the yellow run and B is white. A lone ">" disappears, a "<"
// without a slash is text, and an unknown kind as in "</x" loses its opening but keeps the x.
TEST(RichTextHelper, ParsesMarkupIntoUnits) {
    // Matches the default colour that compact() gives to units without text.
    const Color3 none;
    const std::vector<ParseCase> cases = {
        {"Lv</cred5>!", {{T, "L", kWhite}, {T, "v", kWhite}, {T, "5", kRed}, {T, "!", kWhite}}},
        {"</cyelAB>", {{T, "A", kYellow}, {T, "B", kYellow}}},
        {"</cxyzhi>", {{T, "h", kWhite}, {T, "i", kWhite}}},
        {"a>b", {{T, "a", kWhite}, {T, "b", kWhite}}},
        {"a<b", {{T, "a", kWhite}, {T, "<", kWhite}, {T, "b", kWhite}}},
        {"a</xb", {{T, "a", kWhite}, {T, "x", kWhite}, {T, "b", kWhite}}},
        {"</cyelA</n>B", {{T, "A", kYellow}, {N, "", none}, {T, "B", kWhite}}},
        {"</cyelA</p091>B", {{T, "A", kYellow}, {P, "091", none}, {T, "B", kWhite}}},
        {"x</e005>", {{T, "x", kWhite}, {A, "005", none}}},
        {"</mgreAB>c", {{M, "A", Color3(4, 255, 0)}, {M, "B", Color3(4, 255, 0)}, {T, "c", kWhite}}},
        {"金😀", {{T, "金", kWhite}, {T, "😀", kWhite}}},
        // A tag cut off by the end is dropped; nothing past the end is read.
        {"ab</c", {{T, "a", kWhite}, {T, "b", kWhite}}},
        {"ab</cre", {{T, "a", kWhite}, {T, "b", kWhite}}},
        {"ab</p09", {{T, "a", kWhite}, {T, "b", kWhite}}},
        {"ab</", {{T, "a", kWhite}, {T, "b", kWhite}}},
        {"ab<", {{T, "a", kWhite}, {T, "b", kWhite}, {T, "<", kWhite}}},
        // Bytes that do not form a whole character are units of one byte each.
        {"a\xE9\x87", {{T, "a", kWhite}, {T, "\xE9", kWhite}, {T, "\x87", kWhite}}},
        {"\xFF"
         "b",
         {{T, "\xFF", kWhite}, {T, "b", kWhite}}},
        {"\xE9"
         "ab",
         {{T, "\xE9", kWhite}, {T, "a", kWhite}, {T, "b", kWhite}}},
    };
    for (const ParseCase& c : cases) {
        const auto units = compact(RichTextHelper::shared()->TextAnalysisToUnit(c.markup, kWhite));
        EXPECT_EQ(describe(c.units), describe(units)) << "mark-up: " << c.markup;
    }
}

TEST(RichTextHelper, ByteCountsFollowTheCharacters) {
    // The units take 1, 3, 2, 4 and 1 bytes, which add up to the 11 bytes of the input. The stray
    // 0xFF counts as one byte.
    const auto units = RichTextHelper::shared()->TextAnalysisToUnit("a金é😀\xFF", kWhite);
    std::vector<int> counts;
    for (const TextInfo& u : units)
        counts.push_back(u.byteCount);
    EXPECT_EQ((std::vector<int>{1, 3, 2, 4, 1}), counts);
    // The result is the number of leading one bits: 0xFF has eight, 0xE9 is 11101001 and has
    // three, 0x41 starts with a zero. A plain ASCII byte therefore gives 0, although its unit is
    // one byte long.
    EXPECT_EQ(8, RichTextHelper::getCharNum(0xFF));
    EXPECT_EQ(3, RichTextHelper::getCharNum(0xE9));
    EXPECT_EQ(0, RichTextHelper::getCharNum(0x41));
    // Positions count from the highest bit, so 0x80 has its one at position 0. Position 8 lies
    // past the byte and reads as 1 even when the byte is zero.
    EXPECT_EQ(1, RichTextHelper::getbit(0x80, 0));
    EXPECT_EQ(0, RichTextHelper::getbit(0x80, 1));
    EXPECT_EQ(1, RichTextHelper::getbit(0x00, 8));
}

TEST(RichTextHelper, ColourTable) {
    EXPECT_EQ(Color3(51, 204, 255), RichTextHelper::getColor("blu"));
    EXPECT_EQ(Color3(255, 255, 51), RichTextHelper::getColor("gol"));
    EXPECT_EQ(Color3(166, 166, 166), RichTextHelper::getColor("gra"));
    EXPECT_EQ(kWhite, RichTextHelper::getColor("xyz"));
    // A name shorter than three letters falls back to white, like an unknown one.
    EXPECT_EQ(kWhite, RichTextHelper::getColor("re"));
}

// Both kind and colour must match. Two clickable tags in yellow become one "ABCD", while yellow
// text followed by a yellow clickable stays two units.
TEST(RichTextHelper, MergesRunsOfOneKindAndColour) {
    const Color3 none;
    const std::vector<ParseCase> cases = {
        {"</cyelAB>", {{T, "AB", kYellow}}},
        {"</myelAB></myelCD>", {{M, "ABCD", kYellow}}},
        {"ab</cyelcd>ef", {{T, "ab", kWhite}, {T, "cd", kYellow}, {T, "ef", kWhite}}},
        // A picture always starts a new run, also between two runs of the same colour.
        {"ab</p091>cd", {{T, "ab", kWhite}, {P, "091", none}, {T, "cd", kWhite}}},
        {"</cyelA></myelB>", {{T, "A", kYellow}, {M, "B", kYellow}}},
        {"金币</cred10>个", {{T, "金币", kWhite}, {T, "10", kRed}, {T, "个", kWhite}}},
    };
    for (const ParseCase& c : cases) {
        const auto units = compact(RichTextHelper::shared()->TextAnalysisToBlack(c.markup, kWhite));
        EXPECT_EQ(describe(c.units), describe(units)) << "mark-up: " << c.markup;
    }
}

// Text in the base colour is written bare, other text in a colour tag. A clickable keeps its tag
// even in white, because the tag is what makes it clickable. Unmerged units get a tag each, so
// "</cyelAB>" comes back as two tags.
TEST(RichTextHelper, WritesUnitsBackIntoMarkup) {
    RichTextHelper* helper = RichTextHelper::shared();
    struct Case {
        const char* markup;
        // Chooses the parser: merged runs when true, single characters when false.
        bool merged;
        const char* written;
    };
    const std::vector<Case> cases = {
        {"</cyelAB>", false, "</cyelA></cyelB>"},
        {"</cyelAB>", true, "</cyelAB>"},
        {"Lv</cred5>!", true, "Lv</cred5>!"},
        {"</mwhiAB>", true, "</mwhiAB>"},
        {"a</p091></n></e005>", true, "a</p091></n></e005>"},
        {"</cgreok>", true, "</cgreok>"},
    };
    for (const Case& c : cases) {
        const auto units =
            c.merged ? helper->TextAnalysisToBlack(c.markup, kWhite) : helper->TextAnalysisToUnit(c.markup, kWhite);
        EXPECT_EQ(c.written, helper->vectorToString(units, kWhite)) << "mark-up: " << c.markup;
    }
    // A colour outside the table is written as white.
    TextInfo odd;
    odd.kind = TextInfo::kText;
    odd.text = "x";
    odd.color = Color3(1, 2, 3);
    EXPECT_EQ("</cwhix>", helper->vectorToString({odd}, kWhite));
}

// The promise is equal units after parsing, writing and parsing again, not equal mark-up.
TEST(RichTextHelper, RoundTripsKeepTheUnits) {
    RichTextHelper* helper = RichTextHelper::shared();
    // Holds a closing bracket and a tag opening that must stay literal inside the yellow tag built
    // around it below.
    const std::string chat = RichTextHelper::escapeText("a>b </cred x");
    // In the byte cases \x01 is the escape byte. In "\xE7\x01\x9F\x9F" it keeps E7 apart from the
    // bytes after it. If the writer left it out, E7 9F 9F would parse as one three-byte character
    // and the units would change.
    for (const std::string& markup : {std::string("Lv</cred5>!"), std::string("</myel张三>: 你好</p091>"),
                                      std::string("</cbluA</n>B</e003>"), "</cyel" + chat + ">",
                                      // units of one byte each that side by side would form a character
                                      std::string("\xE7\x01\x9F\x9F"), std::string("</cred\xE4\x01\xB8>\xAD"),
                                      std::string("a\xFF\xE4\xB8"), std::string("\xF0\x01\x9F\x01\x98\x01\x80")}) {
        // Both parsers are tried, because a merged run hands the writer several such bytes in one
        // text.
        for (bool merged : {false, true}) {
            const auto first =
                merged ? helper->TextAnalysisToBlack(markup, kWhite) : helper->TextAnalysisToUnit(markup, kWhite);
            const std::string written = helper->vectorToString(first, kWhite);
            const auto second =
                merged ? helper->TextAnalysisToBlack(written, kWhite) : helper->TextAnalysisToUnit(written, kWhite);
            EXPECT_EQ(describe(compact(first)), describe(compact(second))) << markup << " -> " << written;
        }
    }
}

TEST(RichTextHelper, EscapedTextShowsLiterallyAndAddsNoRuns) {
    RichTextHelper* helper = RichTextHelper::shared();
    // A chat line composed the way the chat composes one: the sender clickable, the text after.
    const std::string line = "</myel" + RichTextHelper::escapeText("Bob>") +
                             ">: " + RichTextHelper::escapeText("</cred FAKE></p091></n>\nx");
    const auto units = helper->TextAnalysisToBlack(line, kWhite);
    // Two units mean that the sender's ">" did not close the clickable tag early and that none of
    // the escaped tags started a run.
    ASSERT_EQ(2u, units.size()) << describe(compact(units));
    EXPECT_EQ(TextInfo::kClickable, units[0].kind);
    EXPECT_EQ("Bob>", units[0].text);
    EXPECT_EQ(TextInfo::kText, units[1].kind);
    EXPECT_EQ(kWhite, units[1].color);
    // The tags come out as typed, and the line break inside the text has become a space.
    EXPECT_EQ(": </cred FAKE></p091></n> x", units[1].text);
    // The escape byte itself is escaped too, and a lone one at the end is dropped.
    EXPECT_EQ("\x01", helper->TextAnalysisToBlack(RichTextHelper::escapeText("\x01"), kWhite).at(0).text);
    // With no byte after it the escape has nothing to protect, so no unit results.
    EXPECT_TRUE(helper->TextAnalysisToUnit("\x01", kWhite).empty());
}

// Emotes 001 to 040 pass through as mark-up and the rest is escaped. Numbers 000 and 041 fall
// outside the range, 00a is not a number, and a tag cut off by the end counts as plain text.
TEST(RichTextHelper, ChatTextKeepsOnlyTheFortyEmotesAsMarkUp) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"hi</e001>", "hi</e001>"},
        {"</e040></e041>", "</e040>" + RichTextHelper::escapeText("</e041>")},
        {"</e000></e00a>", RichTextHelper::escapeText("</e000></e00a>")},
        {"</cred FAKE></e005>", RichTextHelper::escapeText("</cred FAKE>") + "</e005>"},
        {"</p091></n>", RichTextHelper::escapeText("</p091></n>")},
        {"</e01", RichTextHelper::escapeText("</e01")},
        {"x</e0", RichTextHelper::escapeText("x</e0")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.escaped, RichTextHelper::escapeChatText(c.text)) << c.text;
    // Escaping and parsing together: the fake colour tag is visible text and the emote after it
    // still becomes an animation.
    const auto units =
        RichTextHelper::shared()->TextAnalysisToBlack(RichTextHelper::escapeChatText("</cred FAKE></e005>"), kWhite);
    ASSERT_EQ(2u, units.size());
    EXPECT_EQ("</cred FAKE>", units[0].text);
    EXPECT_EQ(TextInfo::kAnimation, units[1].kind);
}

} // namespace
