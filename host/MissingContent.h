// The log lines that name content the package lacks: a text, a picture file, a frame, an atlas, a
// sound or a design table. The gallery counts them per entry; the session's test fails on them.
#pragma once

#include <string>
#include <vector>

namespace hostlog {

enum class MissingKind { Text, File, Frame, Table };

struct Missing {
    MissingKind kind;
    std::string item;
};

namespace detail {

struct Marker {
    const char* text;
    MissingKind kind;
    // Where the name ends: the text after it ("" for the end of the line); a quoted name ends at its
    // closing quote.
    const char* end;
};

// The markers, the longer of two that begin alike first.
inline const std::vector<Marker>& markers() {
    static const std::vector<Marker> list = {
        {"LocalizeUtil: no text for key ", MissingKind::Text, "\""},
        {"file not found: ", MissingKind::File, ""},
        {"no sprite frame named ", MissingKind::Frame, ""},
        {"no sprite frame ", MissingKind::Frame, ""},
        {"no atlas ", MissingKind::File, ""},
        {"design: no table named ", MissingKind::Table, ""},
        // A glyph of a title drawn letter by letter.
        {"图片--", MissingKind::Frame, "--没有"},
        {"audio: no sound file ", MissingKind::File, " ("},
        {"property list ", MissingKind::File, " not found"},
    };
    return list;
}

} // namespace detail

// What the line names as missing (none, one, or more when it names several things).
inline std::vector<Missing> missingContentIn(const std::string& line) {
    std::vector<Missing> found;
    std::size_t taken = std::string::npos; // the start of a marker matched, so that "no sprite frame" counts once
    for (const detail::Marker& marker : detail::markers()) {
        const std::size_t at = line.find(marker.text);
        if (at == std::string::npos || at == taken)
            continue;
        std::string rest = line.substr(at + std::char_traits<char>::length(marker.text));
        if (rest.size() >= 2 && rest.front() == '"') {
            const std::size_t end = rest.find('"', 1);
            rest = rest.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        } else if (*marker.end) {
            const std::size_t end = rest.find(marker.end);
            if (end != std::string::npos)
                rest = rest.substr(0, end);
            else if (marker.kind != MissingKind::Text)
                continue;
        }
        found.push_back({marker.kind, rest});
        taken = at;
    }
    return found;
}

} // namespace hostlog
