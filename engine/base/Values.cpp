/*
 * Wraps text, integers, reals and booleans in reference-counted objects and reads them back as any
 * of these kinds. The valueAs functions find the object's real class by dynamic_cast and convert
 * from there; for text they share the parsing helpers with StringValue's own readers. The two
 * differ on failure: the numeric readers of StringValue give 0, while the valueAs functions give
 * the caller's fallback and report through ok. The create functions return autoreleased objects,
 * so a caller that keeps one needs a reference of its own.
 */
#include "engine/base/Values.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Parses the leading integer of `text` (blanks, sign, digits) with saturation
// at the range limits; false when the text does not start with a number.
bool parseLeadingInteger(const std::string& text, std::int64_t& out) {
    // end stays at begin when no digits were found, which tells "abc" from "0". Text after the
    // number is ignored: "12px" gives 12. On failure out is left as it was.
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    if (end == begin)
        return false;
    out = static_cast<std::int64_t>(value); // strtoll already saturates on overflow
    return true;
}

// Works like parseLeadingInteger() but takes fractions and exponents too: "1.5e3x" gives 1500.
bool parseLeadingReal(const std::string& text, double& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    if (end == begin)
        return false;
    out = value;
    return true;
}

// Truncates toward zero, saturating at the limits; NaN gives 0.
std::int64_t saturatingInteger(double value) {
    // Has to be tested first: NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value))
        return 0;
    // As a double this constant is rounded up to 2 to the power 63, one more than INT64_MAX. The
    // comparison therefore has to include equality, or that value would reach the cast, which is
    // undefined outside the range.
    if (value >= 9223372036854775807.0)
        return INT64_MAX;
    if (value <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

int clampToInt(std::int64_t value) {
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The shortest "%.*g" form (15 to 17 digits) that reads back as the same
// double.
std::string realToText(double value) {
    // Ample room: sign, 17 digits, point and a three-digit exponent take 24 characters.
    char buffer[64];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

// " Yes\n" becomes "yes", and text of blanks only becomes empty. The casts to unsigned char are
// needed because isspace and tolower are undefined for negative char values, which bytes above 127
// can be.
std::string trimmedLower(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    std::string result = text.substr(first, last - first);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

StringValue* StringValue::create(const std::string& text) {
    auto* value = new StringValue(text);
    value->autorelease();
    return value;
}

StringValue* StringValue::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formatting takes two passes, and each uses up its argument list, so the measuring pass gets
    // a copy.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // One byte more for the terminator, which is not taken into the text: "%d/%d" with 3 and
        // 10 measures 4 and needs 5. A length of zero or a formatting error gives an empty string.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    return create(text);
}

// Saturates at the limits of int: "3000000000" gives 2147483647.
int StringValue::intValue() const {
    return clampToInt(int64Value());
}

std::int64_t StringValue::int64Value() const {
    std::int64_t value = 0;
    return parseLeadingInteger(text_, value) ? value : 0;
}

float StringValue::floatValue() const {
    return static_cast<float>(doubleValue());
}

double StringValue::doubleValue() const {
    double value = 0;
    return parseLeadingReal(text_, value) ? value : 0;
}

bool StringValue::boolValue() const {
    // The words are compared first and the leading number decides next, so "0.0" and "0 lives" are
    // false. Text that is neither counts as true, even "off".
    std::string word = trimmedLower(text_);
    if (word.empty() || word == "false" || word == "no")
        return false;
    if (word == "true" || word == "yes")
        return true;
    double number = 0;
    if (parseLeadingReal(word, number))
        return number != 0;
    return true;
}

IntegerValue* IntegerValue::create(std::int64_t value) {
    auto* object = new IntegerValue(value);
    object->autorelease();
    return object;
}

FloatValue* FloatValue::create(double value) {
    auto* object = new FloatValue(value);
    object->autorelease();
    return object;
}

BoolValue* BoolValue::create(bool value) {
    auto* object = new BoolValue(value);
    object->autorelease();
    return object;
}

std::string valueAsString(const RefCounted* object, const std::string& fallback, bool* ok) {
    // Success is assumed so that each branch can return at once; only the way out at the bottom
    // takes it back. A null object gets there too, as dynamic_cast of null gives null.
    if (ok)
        *ok = true;
    if (auto* text = dynamic_cast<const StringValue*>(object))
        return text->text();
    if (auto* integer = dynamic_cast<const IntegerValue*>(object))
        return std::to_string(integer->value());
    // Whole reals lose their point: 2.0 becomes "2".
    if (auto* real = dynamic_cast<const FloatValue*>(object))
        return realToText(real->value());
    if (auto* flag = dynamic_cast<const BoolValue*>(object))
        return flag->value() ? "true" : "false";
    if (ok)
        *ok = false;
    return fallback;
}

std::int64_t valueAsInteger(const RefCounted* object, std::int64_t fallback, bool* ok) {
    bool found = true;
    std::int64_t result = fallback;
    if (auto* text = dynamic_cast<const StringValue*>(object)) {
        // Text is read as an integer, not as a real that is then truncated: "1e3" gives 1 here but
        // 1000 in valueAsDouble().
        if (!parseLeadingInteger(text->text(), result)) {
            result = fallback;
            found = false;
        }
    } else if (auto* integer = dynamic_cast<const IntegerValue*>(object)) {
        result = integer->value();
    } else if (auto* real = dynamic_cast<const FloatValue*>(object)) {
        // Drops the fraction: 2.7 gives 2 and -2.7 gives -2.
        result = saturatingInteger(real->value());
    } else if (auto* flag = dynamic_cast<const BoolValue*>(object)) {
        result = flag->value() ? 1 : 0;
    } else {
        found = false;
    }
    if (ok)
        *ok = found;
    return result;
}

double valueAsDouble(const RefCounted* object, double fallback, bool* ok) {
    bool found = true;
    double result = fallback;
    if (auto* text = dynamic_cast<const StringValue*>(object)) {
        if (!parseLeadingReal(text->text(), result)) {
            result = fallback;
            found = false;
        }
    } else if (auto* integer = dynamic_cast<const IntegerValue*>(object)) {
        // Integers beyond 2 to the power 53 may be rounded: 9007199254740993 becomes
        // 9007199254740992.
        result = static_cast<double>(integer->value());
    } else if (auto* real = dynamic_cast<const FloatValue*>(object)) {
        result = real->value();
    } else if (auto* flag = dynamic_cast<const BoolValue*>(object)) {
        result = flag->value() ? 1 : 0;
    } else {
        found = false;
    }
    if (ok)
        *ok = found;
    return result;
}

bool valueAsBool(const RefCounted* object, bool fallback, bool* ok) {
    bool found = true;
    bool result = fallback;
    // Text counts as readable whatever it says, so an empty string gives false with ok set, not
    // the fallback.
    if (auto* text = dynamic_cast<const StringValue*>(object))
        result = text->boolValue();
    else if (auto* integer = dynamic_cast<const IntegerValue*>(object))
        result = integer->value() != 0;
    else if (auto* real = dynamic_cast<const FloatValue*>(object))
        result = real->value() != 0;
    else if (auto* flag = dynamic_cast<const BoolValue*>(object))
        result = flag->value();
    else
        found = false;
    if (ok)
        *ok = found;
    return result;
}

} // namespace engine
