// Rich-text mark-up from players, the server and the design tables: parsed into units, merged
// into runs, and written back, which must read back as the same units and runs.
#include "fuzz/FuzzSupport.h"
#include "data/RichTextHelper.h"

#include <vector>

namespace {

bool same(const std::vector<TextInfo>& a, const std::vector<TextInfo>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].text != b[i].text || a[i].name != b[i].name ||
            (a[i].isText() && !(a[i].color == b[i].color)))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    fuzzsupport::Input input(data, size);
    // The default colour: one of the table or one outside it.
    const engine::Color3 defaults[] = {{255, 255, 255}, {250, 200, 60}, {1, 2, 3}};
    const engine::Color3 defaultColor = defaults[input.byte() % 3];
    const std::string markup = input.rest();
    const RichTextHelper* helper = RichTextHelper::shared();

    const std::vector<TextInfo> units = helper->TextAnalysisToUnit(markup, defaultColor);
    for (const TextInfo& unit : units)
        if (unit.isText() && (unit.text.empty() || unit.byteCount != int(unit.text.size())))
            __builtin_trap();
    if (!same(units, helper->TextAnalysisToUnit(helper->vectorToString(units, defaultColor), defaultColor)))
        __builtin_trap();
    const std::vector<TextInfo> runs = helper->TextAnalysisToBlack(markup, defaultColor);
    if (!same(runs, helper->TextAnalysisToBlack(helper->vectorToString(runs, defaultColor), defaultColor)))
        __builtin_trap();

    // Escaped text adds no units but its own characters.
    const std::string escaped = RichTextHelper::escapeText(markup);
    for (const TextInfo& unit : helper->TextAnalysisToUnit(escaped, defaultColor))
        if (unit.kind != TextInfo::kText)
            __builtin_trap();
    return 0;
}
