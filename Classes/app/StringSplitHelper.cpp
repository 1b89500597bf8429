/*
 * Cuts a text at a separator in one scan that hands out views, and builds the owning forms on top
 * of it: splitStd copies each view into a string, and split moves those strings into engine
 * values. The views share the caller's text, which must stay alive and unchanged while they are
 * used. Only the view forms can drop empty pieces; splitStd and split keep them.
 */
#include "app/StringSplitHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Values.h"

StringSplitHelper* StringSplitHelper::sharedHelper() {
    static StringSplitHelper* instance = new StringSplitHelper();
    return instance;
}

void StringSplitHelper::pieces(std::string_view text, std::string_view separator, EmptyPieces empty,
                               std::vector<std::string_view>& out) {
    out.clear();
    const bool keepEmpty = empty == EmptyPieces::Keep;
    if (separator.empty()) {
        if (keepEmpty || !text.empty())
            out.push_back(text);
        return;
    }
    // As if the separator were appended to the text: the piece after the last separator is always taken, even when
    // empty (if empty pieces are kept).
    std::size_t start = 0;
    for (;;) {
        // For "a,,b" the finds give 1 and 2, so the pieces are "a", an empty one and, with nothing
        // more found from 3, "b". After a match start is at most text.size(), which substr
        // accepts.
        const std::size_t end = text.find(separator, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (keepEmpty || !piece.empty())
            out.push_back(piece);
        if (end == std::string_view::npos)
            return;
        start = end + separator.size();
    }
}

std::vector<std::string_view> StringSplitHelper::pieces(std::string_view text, std::string_view separator,
                                                        EmptyPieces empty) {
    std::vector<std::string_view> out;
    pieces(text, separator, empty, out);
    return out;
}

std::vector<std::string> StringSplitHelper::splitStd(const std::string& text, const std::string& separator) {
    if (separator.empty())
        engine::log("StringSplitHelper::split: empty separator, text kept whole");
    std::vector<std::string> result;
    for (std::string_view piece : pieces(text, separator, EmptyPieces::Keep))
        result.emplace_back(piece);
    return result;
}

engine::ObjectArray* StringSplitHelper::split(const std::string& text, const std::string& separator) {
    engine::ObjectArray* array = engine::ObjectArray::create();
    for (std::string& piece : splitStd(text, separator)) {
        auto* value = new engine::StringValue(std::move(piece));
        array->add(value);
        // The array holds its own reference by now, so the one from new is given back.
        value->release();
    }
    return array;
}
