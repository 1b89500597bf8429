#pragma once

#include "engine/base/ObjectDictionary.h"

#include <string>

namespace engine {

// Reads XML property lists into engine objects: dict -> StringDictionary, array
// -> ObjectArray, string -> StringValue, integer -> IntegerValue, real ->
// FloatValue, true/false -> BoolValue. The top level must be a dictionary.
class PropertyList {
public:
    // The file is resolved through FileUtils. Never null: a missing, unreadable
    // or broken file gives an empty autoreleased dictionary and one log line.
    static StringDictionary* readFile(const std::string& path);
    // `source` names the text in log lines.
    static StringDictionary* parse(const std::string& xmlText, const std::string& source = "<text>");
};

} // namespace engine
