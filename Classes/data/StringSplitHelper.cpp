/*
 * Collects the pieces that forEachPiece finds into different containers: views, strings, engine
 * objects or nested records. split builds on splitStd, so both keep empty pieces and share its log
 * line for an empty separator, while records skips empty pieces at both levels.
 */
#include "data/StringSplitHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Values.h"

StringSplitHelper* StringSplitHelper::sharedHelper() {
    static StringSplitHelper* instance = new StringSplitHelper();
    return instance;
}

std::vector<std::string_view> StringSplitHelper::pieces(std::string_view text, std::string_view separator,
                                                        EmptyPieces empty) {
    std::vector<std::string_view> out;
    forEachPiece(text, separator, empty, [&out](std::string_view piece) { out.push_back(piece); });
    return out;
}

std::vector<std::string> StringSplitHelper::splitStd(const std::string& text, const std::string& separator) {
    if (separator.empty())
        engine::log("StringSplitHelper::split: empty separator, text kept whole");
    std::vector<std::string> result;
    forEachPiece(text, separator, EmptyPieces::Keep, [&result](std::string_view piece) { result.emplace_back(piece); });
    return result;
}

engine::ObjectArray* StringSplitHelper::split(const std::string& text, const std::string& separator) {
    engine::ObjectArray* array = engine::ObjectArray::create();
    // The returned vector lives until the loop ends and belongs to nobody else, so its strings can
    // be moved out.
    for (std::string& piece : splitStd(text, separator))
        array->add(engine::makeRetained<engine::StringValue>(std::move(piece)).get());
    return array;
}

// "a_b,,_,c" gives {a, b} and {c}. Skipping also closes gaps inside a record: "a__b" has two
// fields, so a field's index does not count separators.
std::vector<std::vector<std::string>> StringSplitHelper::records(std::string_view cell) {
    std::vector<std::vector<std::string>> result;
    forEachPiece(cell, ",", EmptyPieces::Skip, [&](std::string_view record) {
        std::vector<std::string> fields;
        forEachPiece(record, "_", EmptyPieces::Skip, [&](std::string_view field) { fields.emplace_back(field); });
        if (!fields.empty())
            result.push_back(std::move(fields));
    });
    return result;
}
