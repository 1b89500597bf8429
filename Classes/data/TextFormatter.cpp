/*
 * Checks a printf format against typed arguments while formatting it. tryFormat copies plain
 * characters, rebuilds one placeholder at a time from accepted parts and lets append print it with
 * the C library; the first mismatch fails the whole text. format wraps this with a logged
 * fallback. Text arguments are held as pointers, so their strings must outlive the call.
 */
#include "data/TextFormatter.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxWidth = 1024;

// Reads a decimal number of at most 4 digits; false when it is larger than kMaxWidth.
bool readNumber(const std::string& format, size_t& i, std::string& placeholder) {
    // No digits at all is fine and leaves the placeholder as it was. The limit of four digits is
    // checked before multiplying, so value cannot overflow: "1024" passes, "1025" and "10000"
    // fail.
    int value = 0;
    size_t digits = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        if (++digits > 4)
            return false;
        value = value * 10 + (format[i] - '0');
        placeholder += format[i++];
    }
    return value <= kMaxWidth;
}

// `placeholder` is one placeholder of the format, rebuilt from checked parts, with a length that matches the value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <class... Values> bool append(std::string& out, const char* placeholder, Values... values) {
    // The first call only measures. The buffer gets one byte more for the terminating zero, which
    // is not appended to out.
    const int size = std::snprintf(nullptr, 0, placeholder, values...);
    if (size < 0)
        return false;
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), placeholder, values...);
    out.append(buffer.data(), static_cast<size_t>(size));
    return true;
}
#pragma GCC diagnostic pop

} // namespace

bool TextFormatter::tryFormat(const std::string& format, std::initializer_list<TextArg> args, std::string& out) {
    // Built apart from out, which is replaced only after the whole format has passed.
    std::string result;
    const TextArg* next = args.begin();
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch != '%') {
            result += ch;
            continue;
        }
        if (i < format.size() && format[i] == '%') {
            result += '%';
            ++i;
            continue;
        }
        // Rebuild the placeholder from the parts that are understood, so that the length given to
        // the C library always matches the value passed.
        std::string placeholder = "%";
        // For "%5.2f" the placeholder grows from "%" to "%5" and "%5.2"; the conversion is added
        // below, and 3.14159 prints as " 3.14".
        while (i < format.size() && std::strchr("-+ #0", format[i]))
            placeholder += format[i++];
        if (!readNumber(format, i, placeholder))
            return false;
        if (i < format.size() && format[i] == '.') {
            placeholder += format[i++];
            if (!readNumber(format, i, placeholder))
                return false;
        }
        // Kept out of the placeholder: it is only checked, and the length that suits the stored
        // value is used instead. "%hhd" with 300 therefore prints 300 and is not cut to a char.
        std::string length;
        while (i < format.size() && std::strchr("hlLjzt", format[i]))
            length += format[i++];
        // A lone '%' at the end, as in "100%", fails here; a literal percent sign has to be
        // written "%%".
        if (i >= format.size() || next == args.end())
            return false;
        const char conversion = format[i++];
        const TextArg& arg = *next++;
        bool ok = false;
        if (std::strchr("diouxXc", conversion)) {
            const bool lengthOk = length.empty() || length == "h" || length == "hh" || length == "l" ||
                                  length == "ll" || length == "j" || length == "z" || length == "t";
            if (arg.kind() != TextArg::Kind::Integer || !lengthOk || (conversion == 'c' && !length.empty()))
                return false;
            if (conversion == 'c') {
                ok = append(result, (placeholder + 'c').c_str(), static_cast<int>(arg.integer()));
            } else if (conversion == 'd' || conversion == 'i') {
                ok = append(result, (placeholder + "ll" + conversion).c_str(), arg.integer());
            } else {
                // The stored value is a signed long long, so an int of -1 prints under %x as
                // sixteen f digits, not eight.
                ok = append(result, (placeholder + "ll" + conversion).c_str(), static_cast<unsigned long long>(arg.integer()));
            }
        } else if (std::strchr("fFeEgGaA", conversion)) {
            if (arg.kind() != TextArg::Kind::Real || !(length.empty() || length == "l" || length == "L"))
                return false;
            ok = append(result, (placeholder + conversion).c_str(), arg.real());
        } else if (conversion == 's') {
            if (arg.kind() != TextArg::Kind::Text || !length.empty())
                return false;
            ok = append(result, (placeholder + 's').c_str(), arg.text());
        }
        // Conversions outside the three groups, such as 'n', 'p' or '*', leave ok false and end
        // here.
        if (!ok)
            return false;
    }
    out.swap(result);
    return true;
}

std::string TextFormatter::format(const std::string& format, std::initializer_list<TextArg> args,
                                  const std::string& fallback) {
    std::string out;
    if (tryFormat(format, args, out))
        return out;
    // The format is passed as an argument of the log line, so its placeholders are printed and not
    // interpreted.
    engine::log("text \"%s\" does not fit its %zu argument(s); showing \"%s\"", format.c_str(), args.size(),
                fallback.c_str());
    return fallback;
}
