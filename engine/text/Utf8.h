#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// UTF-8 helpers for text that comes from outside (labels, text fields, the input method).
//
// Decoding follows the usual "maximal subpart" rule: every byte sequence that is not well-formed
// UTF-8 (a stray continuation byte, a truncated sequence, an overlong form, a surrogate, a value
// above U+10FFFF) turns into one U+FFFD REPLACEMENT CHARACTER per maximal ill-formed part, and
// decoding goes on with the next byte that could start a character. So invalid text is shown,
// never dropped, and never read past its end.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // One decoded character and the bytes it came from.
    struct Character {
        char32_t codepoint = 0;
        std::size_t offset = 0;
        std::size_t length = 0;
        bool valid = true;
    };

    static std::u32string decode(const std::string& text);
    // Every character with its byte range, in order.
    static std::vector<Character> characters(const std::string& text);
    // The text with every ill-formed part replaced by the encoded replacement character.
    static std::string sanitize(const std::string& text);
    static bool isValid(const std::string& text);
    static void append(std::string& out, char32_t codepoint);
    static std::string encode(const std::u32string& codepoints);
    // Characters as decoding counts them (an ill-formed part counts as one).
    static std::size_t characterCount(const std::string& text);
    // The byte length of the last character (0 for an empty text).
    static std::size_t lastCharacterLength(const std::string& text);
    // The number of trailing bytes to remove so that at least `bytes` bytes go and no character
    // is split: `bytes` rounded up to the start of the character it falls in (at most the whole
    // text; 0 gives 0).
    static std::size_t wholeCharacterTail(const std::string& text, std::size_t bytes);
    // The longest start of the text of at most `bytes` bytes that splits no character (an
    // ill-formed part counts as one character): a text cut to a byte budget stays readable.
    static std::string prefix(const std::string& text, std::size_t bytes);
};

} // namespace engine
