/*
 * Converts between marked-up strings and lists of TextInfo units. TextAnalysisToUnit scans the
 * bytes once, TextAnalysisToBlack joins its units into runs, and vectorToString writes units back
 * as mark-up. Reading and writing share characterLength, the escape byte and the colour table, so
 * a change to the syntax has to be made on both sides. escapeText and escapeChatText prepare raw
 * text to be placed inside mark-up. The shared instance holds no data, so calls do not depend on
 * each other.
 */
#include "data/RichTextHelper.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cstring>

namespace {

// The scanner takes exactly three bytes after "</c" or "</m", so a new entry needs a three-letter
// name.
struct NamedColor {
    const char* name;
    engine::Color3 color;
};

// In the order names are looked for when a colour is written back.
constexpr NamedColor kWriteOrder[] = {
    {"blu", {51, 204, 255}},  {"bla", {0, 0, 0}},      {"gra", {166, 166, 166}}, {"gre", {4, 255, 0}},
    {"mag", {255, 0, 255}},   {"ora", {255, 119, 0}},  {"pur", {222, 69, 199}},  {"red", {200, 50, 50}},
    {"whi", {255, 255, 255}}, {"yel", {250, 200, 60}}, {"gol", {255, 255, 51}},
};

// The length of the UTF-8 character that starts at `p`, or 1 when the bytes there do not form
// a complete character.
std::size_t characterLength(const std::string& text, std::size_t p) {
    const auto lead = static_cast<unsigned char>(text[p]);
    const int count = RichTextHelper::getCharNum(lead);
    // An ASCII byte gives 0, a continuation byte 1 and 0xFF gives 8, so they all count as one
    // byte. 0xE4 gives 3 and passes only if two more bytes are left in the text.
    if (count < 2 || count > 4 || p + std::size_t(count) > text.size())
        return 1;
    for (int i = 1; i < count; ++i)
        if ((static_cast<unsigned char>(text[p + std::size_t(i)]) & 0xC0) != 0x80)
            return 1;
    return std::size_t(count);
}

// The text of a unit, written so that it reads back as the same units: the mark-up bytes are
// escaped, and so is every byte above 0x7F that starts no complete character here (a unit of
// one byte), which the bytes written after it could otherwise complete into a character.
void appendEscaped(std::string& out, const std::string& text) {
    std::size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        const std::size_t length = characterLength(text, p);
        if (c == '<' || c == '>' || c == RichTextHelper::kEscape ||
            (length == 1 && static_cast<unsigned char>(c) > 0x7F))
            out += RichTextHelper::kEscape;
        out.append(text, p, length);
        p += length;
    }
}

} // namespace

// Created on first use and kept until the program ends; callers must not delete it.
RichTextHelper* RichTextHelper::shared() {
    static RichTextHelper* instance = new RichTextHelper();
    return instance;
}

engine::Color3 RichTextHelper::getColor(const std::string& name) {
    for (const NamedColor& entry : kWriteOrder)
        if (name == entry.name)
            return entry.color;
    return engine::Color3(255, 255, 255);
}

// The colours of the table are all different, so a name turned into a colour comes back as the
// same name.
const char* RichTextHelper::colorName(const engine::Color3& color) {
    for (const NamedColor& entry : kWriteOrder)
        if (entry.color == color)
            return entry.name;
    return "whi";
}

int RichTextHelper::getbit(unsigned char byte, int i) {
    if (i < 0 || i > 7)
        return 1;
    return (byte >> (7 - i)) & 1;
}

// The count is the length a UTF-8 lead byte announces: 0xE4 is 11100100 in binary and gives 3. The
// bound of 8 is needed because getbit answers 1 for positions outside the byte.
int RichTextHelper::getCharNum(unsigned char byte) {
    int count = 0;
    while (count < 8 && getbit(byte, count) == 1)
        ++count;
    return count;
}

std::vector<TextInfo> RichTextHelper::TextAnalysisToUnit(const std::string& text,
                                                         const engine::Color3& defaultColor) const {
    std::vector<TextInfo> units;
    const std::size_t n = text.size();
    // Runs do not nest: a new "</c" or "</m" replaces the open one, and a single '>' returns to
    // the default colour. clickable is true only while colored is, and runColor counts only then.
    bool colored = false, clickable = false;
    engine::Color3 runColor = defaultColor;
    std::size_t p = 0;
    while (p < n) {
        const char c = text[p];
        // Stepping over the escape leads past the tag branches to the plain character code below,
        // so an escaped '<' becomes a text unit. An escape byte at the very end is dropped.
        if (c == kEscape) {
            // The next character is plain text whatever it is.
            ++p;
            if (p >= n)
                break;
        } else if (c == '<' && p + 1 < n && text[p + 1] == '/') {
            if (p + 2 >= n)
                break; // "</" at the very end
            const char tag = text[p + 2];
            if (tag == 'n') {
                TextInfo unit;
                unit.kind = TextInfo::kLineBreak;
                units.push_back(unit);
                // Only "</n" is consumed. The '>' after it is handled by the next pass, where it
                // also ends an open run; the same goes for the '>' of a picture or animation.
                p += 3;
                continue;
            }
            if (tag == 'c' || tag == 'm' || tag == 'p' || tag == 'e') {
                // "</cred" needs all six bytes; a text that ends in "</cre" loses those five.
                if (p + 6 > n)
                    break; // the parameter is cut off by the end
                const std::string parameter = text.substr(p + 3, 3);
                if (tag == 'c' || tag == 'm') {
                    runColor = getColor(parameter);
                    colored = true;
                    clickable = tag == 'm';
                } else {
                    TextInfo unit;
                    unit.kind = tag == 'p' ? TextInfo::kPicture : TextInfo::kAnimation;
                    unit.name = parameter;
                    units.push_back(unit);
                }
                p += 6;
                continue;
            }
            // For an unknown tag only "</" is dropped, and scanning resumes at the letter: "</x"
            // gives the text unit "x".
            p += 2;
            continue;
        } else if (c == '>') {
            colored = false;
            clickable = false;
            ++p;
            continue;
        }
        const std::size_t length = characterLength(text, p);
        TextInfo unit;
        unit.kind = clickable ? TextInfo::kClickable : TextInfo::kText;
        unit.byteCount = int(length);
        unit.color = colored ? runColor : defaultColor;
        unit.text = text.substr(p, length);
        units.push_back(std::move(unit));
        p += length;
    }
    return units;
}

std::vector<TextInfo> RichTextHelper::TextAnalysisToBlack(const std::string& text,
                                                          const engine::Color3& defaultColor) const {
    const engine::Color3 marker(1, 1, 1);
    std::vector<TextInfo> merged;
    int previousKind = 0;
    engine::Color3 previousColor = marker;
    for (TextInfo& unit : TextAnalysisToUnit(text, defaultColor)) {
        // Since '>' yields no unit, two separate clickable runs of the same colour that touch,
        // such as "</mredA></mredB>", become one run "AB". Pictures, animations and line breaks
        // are not merged, and they separate the text around them.
        if (!merged.empty() && unit.isText() && unit.kind == previousKind && unit.color == previousColor) {
            // Only the text grows; byteCount stays that of the first character of the run.
            merged.back().text += unit.text;
            continue;
        }
        previousKind = unit.kind;
        previousColor = unit.isText() ? unit.color : marker;
        merged.push_back(std::move(unit));
    }
    return merged;
}

std::string RichTextHelper::vectorToString(const std::vector<TextInfo>& units,
                                           const engine::Color3& defaultColor) const {
    std::string out;
    for (const TextInfo& unit : units) {
        switch (unit.kind) {
        case TextInfo::kText:
            // Text in the default colour is written bare, so the result must be read back with the
            // same defaultColor to give the same units.
            if (unit.color == defaultColor) {
                appendEscaped(out, unit.text);
            } else {
                out += "</c";
                out += colorName(unit.color);
                appendEscaped(out, unit.text);
                out += '>';
            }
            break;
        case TextInfo::kPicture:
            // The name goes in unescaped and is read back as exactly three bytes, so it must have
            // that length here and for animations.
            out += "</p" + unit.name + ">";
            break;
        case TextInfo::kLineBreak:
            out += "</n>";
            break;
        case TextInfo::kAnimation:
            out += "</e" + unit.name + ">";
            break;
        case TextInfo::kClickable:
            out += "</m";
            out += colorName(unit.color);
            appendEscaped(out, unit.text);
            out += '>';
            break;
        default:
            break;
        }
    }
    return out;
}

std::string RichTextHelper::escapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        // A line of someone else's text stays one line.
        if (c == '\n' || c == '\r') {
            // Replaced one for one, so "\r\n" becomes two spaces.
            out += ' ';
            continue;
        }
        if (c == '<' || c == '>' || c == kEscape)
            out += kEscape;
        out += c;
    }
    return out;
}

std::string RichTextHelper::escapeChatText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    // Start of the text not yet copied. It is escaped only once an emote or the end is reached, so
    // an escape byte just before an emote is itself escaped and cannot turn the emote into plain
    // text.
    std::size_t plain = 0;
    for (std::size_t i = 0; i + 7 <= text.size(); ++i) {
        if (text.compare(i, 3, "</e") != 0 || text[i + 6] != '>')
            continue;
        const char* digits = text.data() + i + 3;
        // The cast is needed because isdigit is undefined for negative values, which bytes above
        // 0x7F can be as plain char.
        if (!std::isdigit(static_cast<unsigned char>(digits[0])) ||
            !std::isdigit(static_cast<unsigned char>(digits[1])) ||
            !std::isdigit(static_cast<unsigned char>(digits[2])))
            continue;
        // "040" gives 40 and stays a tag; "000" and "041" fall outside the range and are escaped
        // with the surrounding text.
        const int id = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
        if (id < 1 || id > kChatEmotes)
            continue;
        out += escapeText(text.substr(plain, i - plain));
        out.append(text, i, 7);
        plain = i + 7;
        // Together with the ++i of the loop this moves past the 7 bytes of the tag.
        i += 6;
    }
    out += escapeText(text.substr(plain));
    return out;
}

// Units of another kind, such as a default-constructed one with kind 0, log nothing.
void RichTextHelper::printTestText(const std::vector<TextInfo>& units) const {
    for (const TextInfo& unit : units) {
        switch (unit.kind) {
        case TextInfo::kText:
            engine::log("%s(颜色:r%d,g%d,b%d)", unit.text.c_str(), unit.color.r, unit.color.g, unit.color.b);
            break;
        case TextInfo::kPicture:
            engine::log("(图片:%s.png)", unit.name.c_str());
            break;
        case TextInfo::kLineBreak:
            engine::log("(换行)");
            break;
        case TextInfo::kAnimation:
            engine::log("(动画:%s.ani)", unit.name.c_str());
            break;
        case TextInfo::kClickable:
            engine::log("[按钮]%s(颜色:r%d,g%d,b%d)", unit.text.c_str(), unit.color.r, unit.color.g, unit.color.b);
            break;
        default:
            break;
        }
    }
}
