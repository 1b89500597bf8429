/*
 * Checks that Utf8 decodes and repairs ill-formed bytes predictably and cuts strings only between
 * characters. Decoding and sanitizing share one table, so both must agree on where a bad part
 * ends. The two cutting tests use byte counts that fall inside characters.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Utf8;

TEST(Utf8Test, IllFormedPartsBecomeOneReplacementEach) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const char32_t R = Utf8::kReplacement;
    // A cut-off but so far valid start, such as E4 B8, becomes one replacement. Bytes that cannot
    // continue their lead count singly: A0 may not follow ED, so the surrogate gives three.
    const Case cases[] = {
        {"ascii and CJK", "a\xE4\xB8\xAD", {U'a', 0x4E2D}},
        {"four-byte character", "\xF0\x9F\x98\x80", {0x1F600}},
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"truncated at the end", "\xE4\xB8", {R}},
        {"truncated before ascii", "\xE4\xB8z", {R, U'z'}},
        {"overlong", "\xC0\xAF", {R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"invalid lead", "\xFF\xFE", {R, R}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::decode(c.bytes), c.expected) << c.name;
        EXPECT_EQ(Utf8::decode(Utf8::sanitize(c.bytes)), c.expected) << c.name;
        EXPECT_TRUE(Utf8::isValid(Utf8::sanitize(c.bytes))) << c.name;
    }
}

TEST(Utf8Test, TailsEndOnCharacterBoundaries) {
    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x98\x80"; // a, 中, an emoji
    struct Case {
        std::size_t bytes;
        std::size_t removed;
    };
    // The tail grows to take in a whole character: 1 byte asks for the emoji's 4, and 5 reaches
    // into 中, giving 4 + 3 = 7. Requests beyond the text stop at 8.
    const Case cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 7}, {7, 7}, {8, 8}, {30, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::wholeCharacterTail(text, c.bytes), c.removed) << c.bytes;
    EXPECT_EQ(Utf8::lastCharacterLength(text), 4u);
    EXPECT_EQ(Utf8::characterCount(text), 3u);
}

TEST(Utf8Test, StartsCutToAByteBudgetEndOnCharacterBoundaries) {
    // a, 中, an emoji, and a character cut off by the end (one ill-formed part of two bytes)
    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x98\x80\xE4\xB8";
    struct Case {
        std::size_t bytes;
        std::size_t kept;
    };
    // Here the cut moves back instead: 3 bytes end inside 中, so only "a" is kept. The cut-off
    // ending counts as one unit, so 9 gives 8 and 10 keeps it.
    const Case cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 4}, {7, 4}, {8, 8}, {9, 8}, {10, 10}, {70, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::prefix(text, c.bytes), text.substr(0, c.kept)) << c.bytes;
}

} // namespace
