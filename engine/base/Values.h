#pragma once

#include "engine/base/RefCounted.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

// An engine string: text carried by notifications, arrays and dictionaries. The
// numeric readers parse the leading number of the text, as C's conversion
// functions do, and give 0 when the text does not start with one.
class StringValue : public RefCounted {
public:
    explicit StringValue(std::string text = std::string()) : text_(std::move(text)) {}

    // Autoreleased new values.
    static StringValue* create(const std::string& text);
    static StringValue* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { text_ = text; }

    int intValue() const;
    std::int64_t int64Value() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0", "false" and "no" (any case, surrounding blanks ignored)
    // and for any text whose leading number is zero; true otherwise.
    bool boolValue() const;

private:
    std::string text_;
};

// An engine integer (64 bits).
class IntegerValue : public RefCounted {
public:
    explicit IntegerValue(std::int64_t value = 0) : value_(value) {}
    static IntegerValue* create(std::int64_t value);
    std::int64_t value() const { return value_; }
    int intValue() const { return static_cast<int>(value_); }

private:
    std::int64_t value_;
};

// An engine real number (double precision).
class FloatValue : public RefCounted {
public:
    explicit FloatValue(double value = 0) : value_(value) {}
    static FloatValue* create(double value);
    double value() const { return value_; }

private:
    double value_;
};

// An engine boolean.
class BoolValue : public RefCounted {
public:
    explicit BoolValue(bool value = false) : value_(value) {}
    static BoolValue* create(bool value);
    bool value() const { return value_; }

private:
    bool value_;
};

// Reads any of the four value kinds above as text, integer, real or boolean; `ok` (when
// given) tells whether a value of that kind could be read. Null, other objects and text
// without a leading number (for the numeric readers) give the fallback. Integers read as
// decimal text, reals as the shortest text that reads back the same, booleans as
// "true"/"false"; text reads as a boolean as boolValue() does.
std::string valueAsString(const RefCounted* object, const std::string& fallback = std::string(), bool* ok = nullptr);
std::int64_t valueAsInteger(const RefCounted* object, std::int64_t fallback = 0, bool* ok = nullptr);
double valueAsDouble(const RefCounted* object, double fallback = 0, bool* ok = nullptr);
bool valueAsBool(const RefCounted* object, bool fallback = false, bool* ok = nullptr);

} // namespace engine
