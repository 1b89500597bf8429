#pragma once

#include "engine/base/ObjectArray.h"

#include <string>
#include <vector>

// The plain string splitter: every piece between separators, empty pieces included, so that field positions count every
// separator. A stateless singleton, reachable from scripts.
class StringSplitHelper {
public:
    static StringSplitHelper* sharedHelper();

    // The pieces of the text at every occurrence of the separator, as an autoreleased engine array of engine strings:
    // "a,,b" gives "a", "" and "b"; "a,b," gives "a", "b" and ""; an empty text gives one empty piece. An empty
    // separator cannot split: the whole text comes back as the one piece, with a log line.
    engine::ObjectArray* split(const std::string& text, const std::string& separator);
    // The same pieces as plain strings.
    std::vector<std::string> splitStd(const std::string& text, const std::string& separator);

private:
    StringSplitHelper() = default;
};
