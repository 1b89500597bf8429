/*
 * Checks TextFormatter's printf-like formatting, which compares the placeholders with the
 * arguments before it gives a result. tryFormat reports by its return value whether the text fits,
 * and format falls back to a given text instead. Two tables hold the texts that fit and those that
 * are refused.
 */
#include "data/TextFormatter.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

struct Case {
    const char* format;
    // The list does not own its elements. They live as long as the cases array that is initialised
    // with them, so a Case must not be copied out of its test.
    std::initializer_list<TextArg> args;
    const char* expected; // null: the text does not fit its arguments
};

TEST(TextFormatter, FormatsPlaceholdersThatFitTheirArguments) {
    const std::string name = "令狐";
    // Arguments left over are accepted: "%d" with 1 and 2 gives "1".
    const Case cases[] = {
        {"第%d/%d张", {3, 87}, "第3/87张"},
        {"%s获得%d银两", {name, 500}, "令狐获得500银两"},
        {"%5.2f%%", {1.5}, " 1.50%"},
        {"%-4d|%04d|%+d", {7, 7, 7}, "7   |0007|+7"},
        {"%ld %lld %hd", {1, 9000000000LL, 2}, "1 9000000000 2"},
        {"%x %X %o %u", {255, 255, 8, 4294967295u}, "ff FF 10 4294967295"},
        {"%c%.2s", {65, "xyz"}, "Axy"},
        {"%lf %e", {2.0, 1000.0}, "2.000000 1.000000e+03"},
        {"no placeholders", {1}, "no placeholders"},
        {"%d", {1, 2}, "1"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Starts with other text to show that the result replaces it and is not appended.
        std::string out = "untouched";
        ASSERT_TRUE(TextFormatter::tryFormat(c.format, c.args, out));
        EXPECT_EQ(c.expected, out);
    }
}

TEST(TextFormatter, RefusesTextsThatDoNotFit) {
    // Types must match exactly: 5 does not serve %f, nor 2.5 %d. Some forms are refused even with
    // enough arguments, such as %n, %p, a width taken from an argument, numbered arguments and
    // very large widths or precisions.
    const Case cases[] = {
        {"%s", {5}, nullptr},        {"%d", {"five"}, nullptr}, {"%f", {5}, nullptr},      {"%d", {2.5}, nullptr},
        {"%d and %d", {1}, nullptr}, {"%d", {}, nullptr},       {"%n", {1}, nullptr},      {"%d%n", {1, 2}, nullptr},
        {"%p", {1}, nullptr},        {"%*d", {1, 2}, nullptr},  {"%1$d", {1}, nullptr},    {"100%", {}, nullptr},
        {"%ls", {"x"}, nullptr},     {"%5%", {}, nullptr},      {"%99999d", {1}, nullptr}, {"%.2000f", {1.0}, nullptr},
        {"%lc", {65}, nullptr},      {"%q", {1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::string out = "untouched";
        EXPECT_FALSE(TextFormatter::tryFormat(c.format, c.args, out));
        // A refusal must leave the caller's string as it was.
        EXPECT_EQ("untouched", out);
    }
    testsupport::LogCapture log;
    EXPECT_EQ("Key_1", TextFormatter::format("%s!", {1}, "Key_1"));
    EXPECT_TRUE(log.contains("does not fit"));
}

} // namespace
