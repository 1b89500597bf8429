#pragma once

#include "engine/base/ObjectArray.h"

#include <string>
#include <string_view>
#include <vector>

// The game's one string splitter. The plain split keeps every piece between separators, empty pieces included, so
// that field positions count every separator; the record strings of the design tables (GameHelper::cutStringToArray,
// the server list) skip empty pieces. A stateless singleton, reachable from scripts.
class StringSplitHelper {
public:
    enum class EmptyPieces { Keep, Skip };

    static StringSplitHelper* sharedHelper();

    // Calls `visit` with each piece of the text at every occurrence of the separator, in order, as a view into the
    // text. Keep: "a,,b" gives "a", "" and "b"; "a,b," gives "a", "b" and ""; an empty text gives one empty piece.
    // Skip: only the pieces that are not empty ("a,,b" gives "a" and "b"; an empty text none). An empty separator
    // cannot split: the whole text is the one piece (none when it is empty and skipped).
    template <class Visit>
    static void forEachPiece(std::string_view text, std::string_view separator, EmptyPieces empty, Visit&& visit) {
        const bool keepEmpty = empty == EmptyPieces::Keep;
        if (separator.empty()) {
            if (keepEmpty || !text.empty())
                visit(text);
            return;
        }
        // As if the separator were appended to the text: the piece after the last separator is always taken, even
        // when empty (if empty pieces are kept).
        const bool oneCharacter = separator.size() == 1;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = oneCharacter ? text.find(separator[0], start) : text.find(separator, start);
            const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
            if (keepEmpty || !piece.empty())
                visit(piece);
            if (end == std::string_view::npos)
                return;
            start = end + separator.size();
        }
    }
    // The same pieces, collected.
    static std::vector<std::string_view> pieces(std::string_view text, std::string_view separator, EmptyPieces empty);
    // The views point into the text, so a temporary string would leave them dangling.
    static std::vector<std::string_view> pieces(std::string&& text, std::string_view separator, EmptyPieces empty) = delete;
    static std::vector<std::string_view> pieces(const char* text, std::string_view separator, EmptyPieces empty) {
        return pieces(std::string_view(text ? text : ""), separator, empty);
    }

    // The records of a design-table cell ("a_b_c,d_e_f"): split at every ",", each record's fields at every "_",
    // empty pieces and records without a field skipped.
    static std::vector<std::vector<std::string>> records(std::string_view cell);

    // The kept pieces as an autoreleased engine array of engine strings. An empty separator gives the whole text as
    // the one piece, with a log line.
    engine::ObjectArray* split(const std::string& text, const std::string& separator);
    // The same pieces as plain strings.
    std::vector<std::string> splitStd(const std::string& text, const std::string& separator);

private:
    StringSplitHelper() = default;
};
