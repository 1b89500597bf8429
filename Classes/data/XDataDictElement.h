#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class XDataDictionary;

// One design-table cell: a text that every reader converts on each call. A cell is 16 bytes:
// texts of up to 14 bytes are kept inside it, longer ones in an allocation of their own or, for
// the cells a row builds from the design file, in the row's own storage. A cell held by a row
// reports every change of its text, so that look-up indexes over the rows can tell they are stale.
class XDataDictElement {
public:
    XDataDictElement() : bytes_{} {}
    ~XDataDictElement() { release(); }
    XDataDictElement(const XDataDictElement&) = delete;
    XDataDictElement& operator=(const XDataDictElement&) = delete;

    // Replace the text with a copy of the characters up to the first zero byte (null: empty).
    void setString(const char* text);
    void setString(std::string* text);
    // Copies at most `length` bytes, stopping at the first zero byte among them.
    void setString(const char* bytes, std::size_t length);
    std::string getString() const { return std::string(view()); }
    std::string_view view() const;
    const char* getCString() const;

    // Leading white space, an optional sign and decimal digits; 0 when there are none.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const { return intValue() != 0; }
    long long longlongValue() const;

    // Moves on every change of a cell held by a row (its text, or a row's set of cells).
    static std::uint64_t rowCellRevision() { return rowCellRevision_; }

private:
    friend class XDataDictionary;

    static constexpr std::size_t kInlineCapacity = 14;
    static constexpr unsigned char kLengthMask = 0x0f;
    static constexpr unsigned char kBorrowed = 0x20;
    static constexpr unsigned char kHeldByRow = 0x40;
    static constexpr unsigned char kOutside = 0x80;

    unsigned char tag() const { return bytes_[15]; }
    bool outside() const { return (tag() & kOutside) != 0; }
    const char* outsideText() const;
    std::uint32_t outsideLength() const;
    void setOutside(const char* text, std::uint32_t length, bool borrowed);
    void setEmpty();
    // Frees an allocation of its own; keeps the held-by-row mark.
    void release();
    void assign(const char* bytes, std::size_t length);
    // For a row building its cells: a text the row keeps alive (zero-terminated) or a short one.
    void initFromRow(const char* text, std::size_t length, bool borrowed);
    void markHeldByRow() { bytes_[15] |= kHeldByRow; }
    static void noteRowCellChange() { ++rowCellRevision_; }

    alignas(8) unsigned char bytes_[16];
    static std::uint64_t rowCellRevision_;
};
