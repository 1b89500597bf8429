#include "competition/CompetitionWindows.h"

#include "app/GlobalDataHelper.h"
#include "competition/TTFFightLayer.h"
#include "competition/ZhangmenrenLayer.h"
#include "ui/ScreenKit.h"
#include "ui/WindowRegistry.h"

void CompetitionWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    // The tower floor scene of the held team, as the tower selection left it.
    registry.registerWindow(
        TTFFightLayer::kFunctionId,
        []() -> engine::Node* { return TTFFightLayer::createWithTeam(screenkit::store()->teamdata); },
        TTFFightLayer::kFrameKind);
    // The return with team data: the scene set to the floor given, its figures placed.
    registry.registerPart(WindowRegistry::kTowerFightLayer,
                          [](engine::Node*, int floor) -> engine::Node* { return TTFFightLayer::createAtFloor(floor); });
    screenkit::registerScreen<ZhangmenrenLayer>(ZhangmenrenLayer::kFrameKind);
}
