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

    // The pieces of the text at every occurrence of the separator, as views into the text, in `out` (emptied first).
    // Keep: "a,,b" gives "a", "" and "b"; "a,b," gives "a", "b" and ""; an empty text gives one empty piece. Skip:
    // only the pieces that are not empty ("a,,b" gives "a" and "b"; an empty text none). An empty separator cannot
    // split: the whole text is the one piece (none when it is empty and skipped).
    static void pieces(std::string_view text, std::string_view separator, EmptyPieces empty,
                       std::vector<std::string_view>& out);
    static std::vector<std::string_view> pieces(std::string_view text, std::string_view separator, EmptyPieces empty);

    // The kept pieces as an autoreleased engine array of engine strings. An empty separator gives the whole text as
    // the one piece, with a log line.
    engine::ObjectArray* split(const std::string& text, const std::string& separator);
    // The same pieces as plain strings.
    std::vector<std::string> splitStd(const std::string& text, const std::string& separator);

private:
    StringSplitHelper() = default;
};
