#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// One argument of a checked format: an integer, a real or a text.
class TextArg {
public:
    enum class Kind { Integer, Real, Text };

    TextArg(int value) : kind_(Kind::Integer), integer_(value) {}                                        // NOLINT
    TextArg(long value) : kind_(Kind::Integer), integer_(value) {}                                       // NOLINT
    TextArg(long long value) : kind_(Kind::Integer), integer_(value) {}                                  // NOLINT
    TextArg(unsigned value) : kind_(Kind::Integer), integer_(value) {}                                   // NOLINT
    TextArg(unsigned long value) : kind_(Kind::Integer), integer_(static_cast<long long>(value)) {}      // NOLINT
    TextArg(unsigned long long value) : kind_(Kind::Integer), integer_(static_cast<long long>(value)) {} // NOLINT
    TextArg(double value) : kind_(Kind::Real), real_(value) {}                                           // NOLINT
    TextArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}                         // NOLINT
    TextArg(const std::string& value) : kind_(Kind::Text), text_(value.c_str()) {}                       // NOLINT

    Kind kind() const { return kind_; }
    long long integer() const { return integer_; }
    double real() const { return real_; }
    const char* text() const { return text_; }

private:
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0;
    const char* text_ = "";
};

// Formats texts that come from outside (the downloadable text tables) as printf formats, safely:
// every placeholder is checked against the kind of the argument it takes before anything is
// formatted. Accepted: "%%", and %d %i %u %o %x %X %c (integers), %f %F %e %E %g %G %a %A (reals),
// %s (texts), with the flags "-+ #0", a width and a precision of at most 1024 and the usual length
// modifiers. Anything else ("%n", "%p", "*", "%1$d", a placeholder without an argument, a kind
// mismatch) fails the whole text. Arguments left over are ignored, as printf does.
class TextFormatter {
public:
    // True with the formatted text in `out`; false (and `out` untouched) when the format does not
    // fit the arguments.
    static bool tryFormat(const std::string& format, std::initializer_list<TextArg> args, std::string& out);
    // The formatted text, or the fallback with a log line when the format does not fit.
    static std::string format(const std::string& format, std::initializer_list<TextArg> args,
                              const std::string& fallback);
};
