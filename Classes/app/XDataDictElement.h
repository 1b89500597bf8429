#pragma once

#include <cstddef>
#include <string>

// One design-table cell: a text that every reader converts on each call.
class XDataDictElement {
public:
    XDataDictElement() = default;
    XDataDictElement(const XDataDictElement&) = delete;
    XDataDictElement& operator=(const XDataDictElement&) = delete;

    // Replace the text with a copy of the characters up to the first zero byte (null: empty).
    void setString(const char* text);
    void setString(std::string* text);
    // Copies at most `length` bytes, stopping at the first zero byte among them.
    void setString(const char* bytes, std::size_t length);
    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }

    // Leading white space, an optional sign and decimal digits; 0 when there are none.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const { return intValue() != 0; }
    long long longlongValue() const;

private:
    std::string text_;
};
