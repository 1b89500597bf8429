#include "app/XDataDictElement.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

void XDataDictElement::setString(const char* text) {
    text_.assign(text ? text : "");
}

void XDataDictElement::setString(std::string* text) {
    text_.assign(text ? text->c_str() : "");
}

void XDataDictElement::setString(const char* bytes, std::size_t length) {
    if (!bytes) {
        text_.clear();
        return;
    }
    const void* zero = std::memchr(bytes, 0, length);
    text_.assign(bytes, zero ? static_cast<const char*>(zero) - bytes : length);
}

int XDataDictElement::intValue() const {
    // The C library's integer reading, kept to the int width by truncation as atoi does, but
    // without its undefined behaviour on values outside the int range.
    const long long value = std::strtoll(text_.c_str(), nullptr, 10);
    return static_cast<int>(static_cast<unsigned long long>(value) & 0xffffffffULL);
}

float XDataDictElement::floatValue() const {
    const double value = doubleValue();
    if (value > FLT_MAX)
        return HUGE_VALF;
    if (value < -FLT_MAX)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

double XDataDictElement::doubleValue() const {
    return std::strtod(text_.c_str(), nullptr);
}

long long XDataDictElement::longlongValue() const {
    return std::strtoll(text_.c_str(), nullptr, 10);
}
