#include "social/SocialWindows.h"

#include "social/MarriedRankTipLayer.h"
#include "social/MarriedTipLayer.h"
#include "ui/WindowRegistry.h"

void SocialWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    registry.registerPart(kMarriedTipPart, [](engine::Node*, int) { return MarriedTipLayer::create(); });
    registry.registerRolePart(WindowRegistry::kMarriedRankTip,
                              [](long long roleId) { return MarriedRankTipLayer::create(roleId); });
}
