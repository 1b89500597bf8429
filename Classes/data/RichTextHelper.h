#pragma once

#include "data/TextInfo.h"
#include "engine/base/Color.h"

#include <string>
#include <vector>

// The rich-text mark-up of every coloured, clickable or illustrated text:
//
//   "</c" + colour name + text + ">"   coloured run      "</p" + id + ">"   picture
//   "</m" + colour name + text + ">"   clickable run     "</e" + id + ">"   animation
//   "</n>"                            line break
//
// A '>' ends the open run. Colour names and ids are three bytes. Text from players or the server
// goes into mark-up only through `escapeText`, which marks '<', '>' and the escape byte itself
// so that they show as characters and can open or close nothing.
//
// The scanner never reads past the end of its text: a tag cut off by the end is dropped, and a
// byte that does not start a complete UTF-8 character (a stray continuation byte, a lead byte
// such as 0xFF, or a character cut off by the end) becomes a unit of that one byte; writing units
// back escapes such a byte, so that it reads back as the same unit whatever follows it.
class RichTextHelper {
public:
    // The byte that makes the next byte plain text.
    static constexpr char kEscape = '\x01';

    static RichTextHelper* shared();

    // One unit per character or tag.
    std::vector<TextInfo> TextAnalysisToUnit(const std::string& text, const engine::Color3& defaultColor) const;
    // The same with neighbouring text units of the same kind and colour merged into runs.
    std::vector<TextInfo> TextAnalysisToBlack(const std::string& text, const engine::Color3& defaultColor) const;
    // Mark-up for a unit list (the text of units is escaped where needed).
    std::string vectorToString(const std::vector<TextInfo>& units, const engine::Color3& defaultColor) const;

    // The colour of a 3-letter name; white for any other name.
    static engine::Color3 getColor(const std::string& name);
    // The name of a colour of the table ("whi" for any other colour).
    static const char* colorName(const engine::Color3& color);
    // Bit 7 - i of the byte; 1 for i outside 0 to 7.
    static int getbit(unsigned char byte, int i);
    // The number of consecutive 1 bits from the top of the byte (0 to 8).
    static int getCharNum(unsigned char byte);

    // Text that shows literally inside mark-up: every composer of mark-up passes names, chat
    // lines and notices from players or the server through this.
    static std::string escapeText(const std::string& text);
    // The same for a chat text, except the emote animations "</e001>" to "</e040>", which stay
    // mark-up so that a player's emotes are drawn; every other tag shows as characters.
    static std::string escapeChatText(const std::string& text);
    static constexpr int kChatEmotes = 40;

    // Logs one line per unit.
    void printTestText(const std::vector<TextInfo>& units) const;

private:
    RichTextHelper() = default;
};
