// The desktop host's session script: parsed; a parsed script's frames, coordinates and times lie
// within their bounds, its actions name milestones it has, and the names that become screenshot
// file names stay inside the screenshot folder.
#include "fuzz/FuzzSupport.h"
#include "host/SessionScript.h"

#include <cmath>
#include <string>

namespace {

bool staysInTheFolder(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    host::SessionScript script;
    std::string error;
    if (!host::SessionScript::parse(text, script, error))
        return 0;
    for (const host::SessionScript::Action& action : script.actions) {
        if (action.frame < 0 || !std::isfinite(action.x) || !std::isfinite(action.y) || action.x < 0.f ||
            action.y < 0.f || action.x > float(host::SessionScript::kMaxCoordinate) ||
            action.y > float(host::SessionScript::kMaxCoordinate))
            __builtin_trap();
        if (!action.after.empty() && script.milestoneIndex(action.after) < 0)
            __builtin_trap();
        if (action.kind == host::SessionScript::Action::Kind::Shot && !staysInTheFolder(action.name))
            __builtin_trap();
        if (action.kind == host::SessionScript::Action::Kind::Node && (action.node < 0 || action.node > 1000000))
            __builtin_trap();
    }
    for (size_t i = 0; i < script.milestones.size(); ++i)
        if (script.settleFramesOf(i) < 0 || !staysInTheFolder(script.milestones[i].name))
            __builtin_trap();
    if (!(script.limitSeconds > 0.0))
        __builtin_trap();
    return 0;
}
