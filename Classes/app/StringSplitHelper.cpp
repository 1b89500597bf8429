#include "app/StringSplitHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Values.h"

StringSplitHelper* StringSplitHelper::sharedHelper() {
    static StringSplitHelper* instance = new StringSplitHelper();
    return instance;
}

std::vector<std::string> StringSplitHelper::splitStd(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        engine::log("StringSplitHelper::split: empty separator, text kept whole");
        pieces.push_back(text);
        return pieces;
    }
    // As if the separator were appended to the text: the piece after the last separator is always taken, even when
    // empty.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            pieces.emplace_back(text, start);
            return pieces;
        }
        pieces.emplace_back(text, start, end - start);
        start = end + separator.size();
    }
}

engine::ObjectArray* StringSplitHelper::split(const std::string& text, const std::string& separator) {
    engine::ObjectArray* array = engine::ObjectArray::create();
    for (std::string& piece : splitStd(text, separator)) {
        auto* value = new engine::StringValue(std::move(piece));
        array->add(value);
        value->release();
    }
    return array;
}
