/*
 * Decodes and encodes UTF-8, turning malformed input into replacement characters instead of
 * failing. `readOne` decodes a single character with strict range checks, and `forEachCharacter`
 * walks a text with it, so the methods that count, cut or convert agree on where characters begin.
 * Offsets and lengths are in bytes, and malformed runs count as characters too.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

inline bool inRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Reads one character at `offset`; never reads at or past `size`.
Utf8::Character readOne(const unsigned char* data, std::size_t size, std::size_t offset) {
    Utf8::Character out;
    out.offset = offset;
    // The caller must pass an offset below `size`, as this read is not checked.
    const unsigned char lead = data[offset];
    if (lead < 0x80) {
        out.codepoint = lead;
        out.length = 1;
        return out;
    }
    std::size_t needed = 0;
    char32_t value = 0;
    // The range the first continuation byte must lie in (it excludes overlong forms,
    // surrogates and values above U+10FFFF); the later ones are always 80..BF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only begin overlong forms, so they fall to the last branch with stray
    // continuation bytes and F5 to FF. Each of those is one invalid character of length 1.
    if (inRange(lead, 0xC2, 0xDF)) {
        needed = 1;
        value = lead & 0x1F;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        needed = 2;
        value = lead & 0x0F;
        // After E0 a second byte below A0 would encode a value under U+0800, which fits in two
        // bytes; after ED one above 9F would give a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        needed = 3;
        value = lead & 0x07;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        out.codepoint = Utf8::kReplacement;
        out.length = 1;
        out.valid = false;
        return out;
    }
    std::size_t taken = 1;
    for (std::size_t i = 0; i < needed; ++i) {
        const std::size_t at = offset + taken;
        // The offending byte is not consumed, because it may start a character of its own. E4 BD
        // 41 gives one invalid character of length 2, then "A".
        if (at >= size || !inRange(data[at], low, high)) {
            out.codepoint = Utf8::kReplacement;
            out.length = taken;
            out.valid = false;
            return out;
        }
        // Each continuation byte adds six bits: E4 BD A0 goes 4, 13D, 4F60 (hex).
        value = (value << 6) | (data[at] & 0x3F);
        ++taken;
        // The narrowed range applies to the first continuation byte only.
        low = 0x80;
        high = 0xBF;
    }
    out.codepoint = value;
    out.length = taken;
    return out;
}

template <class Fn> void forEachCharacter(const std::string& text, Fn fn) {
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t offset = 0;
    while (offset < text.size()) {
        Utf8::Character c = readOne(data, text.size(), offset);
        fn(c);
        // The length is at least 1 even for malformed input, so the loop always ends.
        offset += c.length;
    }
}

} // namespace

std::u32string Utf8::decode(const std::string& text) {
    std::u32string out;
    // Each character takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    forEachCharacter(text, [&](const Character& c) { out.push_back(c.codepoint); });
    return out;
}

std::vector<Utf8::Character> Utf8::characters(const std::string& text) {
    std::vector<Character> out;
    out.reserve(text.size());
    forEachCharacter(text, [&](const Character& c) { out.push_back(c); });
    return out;
}

std::string Utf8::sanitize(const std::string& text) {
    if (isValid(text))
        return text;
    std::string out;
    out.reserve(text.size() + 8);
    forEachCharacter(text, [&](const Character& c) {
        // A malformed run, up to three bytes long, becomes one replacement character of three
        // bytes, so the result can be longer than the input.
        if (c.valid)
            out.append(text, c.offset, c.length);
        else
            append(out, kReplacement);
    });
    return out;
}

bool Utf8::isValid(const std::string& text) {
    bool valid = true;
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t offset = 0;
    while (valid && offset < text.size()) {
        // ASCII bytes are valid alone and skip the full decoder.
        if (data[offset] < 0x80) {
            ++offset;
            continue;
        }
        Character c = readOne(data, text.size(), offset);
        valid = c.valid;
        offset += c.length;
    }
    return valid;
}

void Utf8::append(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no valid encoding; replacing them keeps the
    // appended bytes well-formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::encode(const std::u32string& codepoints) {
    std::string out;
    out.reserve(codepoints.size());
    for (char32_t cp : codepoints)
        append(out, cp);
    return out;
}

std::size_t Utf8::characterCount(const std::string& text) {
    std::size_t count = 0;
    forEachCharacter(text, [&](const Character&) { ++count; });
    return count;
}

// Decodes from the front, so a malformed ending is grouped as in the other methods. Empty text
// gives 0.
std::size_t Utf8::lastCharacterLength(const std::string& text) {
    std::size_t last = 0;
    forEachCharacter(text, [&](const Character& c) { last = c.length; });
    return last;
}

// Gives the length of a tail of at least `bytes` bytes, extended back to the start of the
// character it would cut. For "a" followed by E4 BD A0, asking for 2 bytes puts the cut at offset
// 2, inside the character that starts at 1, so the result is 3.
std::size_t Utf8::wholeCharacterTail(const std::string& text, std::size_t bytes) {
    if (bytes == 0 || text.empty())
        return 0;
    if (bytes >= text.size())
        return text.size();
    const std::size_t cut = text.size() - bytes;
    std::size_t start = 0;
    forEachCharacter(text, [&](const Character& c) {
        if (c.offset <= cut)
            start = c.offset;
    });
    return text.size() - start;
}

// Rounds down where `wholeCharacterTail` rounds up: the same four bytes limited to 3 give just
// "a", because the second character ends at 4.
std::string Utf8::prefix(const std::string& text, std::size_t bytes) {
    if (bytes >= text.size())
        return text;
    std::size_t end = 0;
    forEachCharacter(text, [&](const Character& c) {
        if (c.offset + c.length <= bytes)
            end = c.offset + c.length;
    });
    return text.substr(0, end);
}

} // namespace engine
