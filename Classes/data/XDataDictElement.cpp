/*
 * Packs a text into 16 bytes and converts it to numbers on request. The last byte is a tag: its
 * low four bits hold the length of an inline text, its high bits say whether the text is outside,
 * borrowed, or in a cell held by a row. For an outside text the first bytes hold a pointer and a
 * 32-bit length instead. Changing a text means releasing the old storage before its pointer is
 * overwritten, while the held-by-row bit has to survive so that changes keep moving the shared
 * revision.
 */
#include "data/XDataDictElement.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

static_assert(sizeof(XDataDictElement) == 16, "a cell is 16 bytes: rows keep a million of them");

std::uint64_t XDataDictElement::rowCellRevision_ = 0;

// Frees nothing, so release() has to run first or an owned text would leak.
void XDataDictElement::setEmpty() {
    const unsigned char held = static_cast<unsigned char>(bytes_[15] & kHeldByRow);
    std::memset(bytes_, 0, sizeof bytes_);
    bytes_[15] = held;
}

// Leaves the pointer and tag as they were; a caller that keeps using the cell must overwrite them
// at once. A borrowed text is part of the row's block and is not freed here.
void XDataDictElement::release() {
    if (outside() && !(tag() & kBorrowed))
        delete[] outsideText();
}

const char* XDataDictElement::outsideText() const {
    const char* text;
    std::memcpy(&text, bytes_, sizeof text);
    return text;
}

std::uint32_t XDataDictElement::outsideLength() const {
    std::uint32_t length;
    std::memcpy(&length, bytes_ + 8, sizeof length);
    return length;
}

void XDataDictElement::setOutside(const char* text, std::uint32_t length, bool borrowed) {
    const unsigned char held = static_cast<unsigned char>(bytes_[15] & kHeldByRow);
    std::memcpy(bytes_, &text, sizeof text);
    std::memcpy(bytes_ + 8, &length, sizeof length);
    // Rebuilding the tag drops the inline length bits. A borrowed text in a held cell gives 0x40 |
    // 0x80 | 0x20 = 0xE0.
    bytes_[15] = static_cast<unsigned char>(held | kOutside | (borrowed ? kBorrowed : 0));
}

std::string_view XDataDictElement::view() const {
    if (outside())
        return std::string_view(outsideText(), outsideLength());
    return std::string_view(reinterpret_cast<const char*>(bytes_), tag() & kLengthMask);
}

const char* XDataDictElement::getCString() const {
    // Inline texts are zero-terminated too: 14 characters fill bytes 0 to 13 and byte 14 stays
    // zero.
    return outside() ? outsideText() : reinterpret_cast<const char*>(bytes_);
}

void XDataDictElement::assign(const char* bytes, std::size_t length) {
    if (length > UINT32_MAX - 1)
        length = UINT32_MAX - 1;
    // The new text is made before the old one goes: it may be a part of it.
    char* own = nullptr;
    if (length > kInlineCapacity) {
        own = new char[length + 1];
        std::memcpy(own, bytes, length);
        own[length] = '\0';
    }
    if (own) {
        release();
        setOutside(own, static_cast<std::uint32_t>(length), false);
    } else {
        // The source may lie inside this cell, and setEmpty() would wipe it, hence the copy on the
        // stack.
        char copy[kInlineCapacity];
        std::memcpy(copy, bytes, length);
        release();
        setEmpty();
        std::memcpy(bytes_, copy, length);
        // The length joins the kept held bit: 14 characters in a held cell give 0x4E.
        bytes_[15] = static_cast<unsigned char>(bytes_[15] | length);
    }
    if (tag() & kHeldByRow)
        noteRowCellChange();
}

// Expects a cell that is still empty, because the length is or-ed into the tag and no old text is
// released.
void XDataDictElement::initFromRow(const char* text, std::size_t length, bool borrowed) {
    if (borrowed) {
        setOutside(text, static_cast<std::uint32_t>(length), true);
    } else {
        std::memcpy(bytes_, text, length);
        bytes_[15] = static_cast<unsigned char>(bytes_[15] | length);
    }
}

void XDataDictElement::setString(const char* text) {
    if (!text)
        return assign("", 0);
    assign(text, std::strlen(text));
}

void XDataDictElement::setString(std::string* text) {
    setString(text ? text->c_str() : nullptr);
}

void XDataDictElement::setString(const char* bytes, std::size_t length) {
    if (!bytes)
        return assign("", 0);
    const void* zero = std::memchr(bytes, 0, length);
    // For the five bytes "ab\0cd" the length becomes 2.
    assign(bytes, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : length);
}

int XDataDictElement::intValue() const {
    // The C library's integer reading, kept to the int width by truncation as atoi does, but
    // without its undefined behaviour on values outside the int range.
    const long long value = std::strtoll(getCString(), nullptr, 10);
    // Keeps the low 32 bits: "4294967297" gives 1. Text beyond the long long range is first
    // clamped by strtoll, so a huge positive number gives -1.
    return static_cast<int>(static_cast<unsigned long long>(value) & 0xffffffffULL);
}

float XDataDictElement::floatValue() const {
    const double value = doubleValue();
    // Converting a double outside the float range is undefined, so "1e39" is turned into infinity
    // here.
    if (value > FLT_MAX)
        return HUGE_VALF;
    if (value < -FLT_MAX)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

double XDataDictElement::doubleValue() const {
    return std::strtod(getCString(), nullptr);
}

long long XDataDictElement::longlongValue() const {
    return std::strtoll(getCString(), nullptr, 10);
}
