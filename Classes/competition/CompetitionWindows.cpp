#include "competition/CompetitionWindows.h"

#include "competition/ArenaLayer.h"
#include "competition/NewRankPersonLayer.h"
#include "competition/RankGangLayer.h"
#include "competition/RankKunLunLayer.h"
#include "competition/RankPersonLayer.h"
#include "competition/RankPetHorseLayer.h"
#include "competition/RankPetLayer.h"
#include "competition/RoleInfoLayer.h"
#include "competition/TTFBazhuLayer2.h"
#include "competition/TTFFightLayer.h"
#include "competition/TowerSelectLayer.h"
#include "competition/ZhangmenrenLayer.h"
#include "records/GlobalDataHelper.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

void CompetitionWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    registry.registerRolePart(WindowRegistry::kRoleInfoPopup,
                              [](long long roleId) { return RoleInfoLayer::create(roleId, 1, 0, false); });
    registry.registerRolePart(WindowRegistry::kRoleInfoPopupRightTips,
                              [](long long roleId) { return RoleInfoLayer::create(roleId, 2, 0, false); });
    // The rankings window's left tabs (its pages 1610 to 1630 are strips of these).
    registry.registerTab(39, []() -> engine::Node* { return NewRankPersonLayer::create(1); });
    registry.registerTab(40, []() -> engine::Node* { return RankPersonLayer::create(2); });
    registry.registerTab(41, []() -> engine::Node* { return RankPersonLayer::create(3); });
    registry.registerTab(42, []() -> engine::Node* { return NewRankPersonLayer::create(2); });
    registry.registerTab(43, []() -> engine::Node* { return RankPetLayer::create(2); });
    registry.registerTab(44, []() -> engine::Node* { return NewRankPersonLayer::create(3); });
    registry.registerTab(45, []() -> engine::Node* { return RankPetHorseLayer::create(2); });
    registry.registerTab(76, []() -> engine::Node* { return RankGangLayer::create(); });
    // The rankings window's pages of one screen.
    registry.registerWindow(1640, []() -> engine::Node* { return RankGangLayer::create(); });
    registry.registerWindow(1650, []() -> engine::Node* { return RankKunLunLayer::create(); });
    // The tower floor scene of the held team, as the tower selection left it.
    registry.registerWindow(
        TTFFightLayer::kFunctionId,
        []() -> engine::Node* { return TTFFightLayer::createWithTeam(screenkit::store()->teamdata); },
        TTFFightLayer::kFrameKind);
    // The return with team data: the scene set to the floor given, its figures placed.
    registry.registerPart(WindowRegistry::kTowerFightLayer,
                          [](engine::Node*, int floor) -> engine::Node* { return TTFFightLayer::createAtFloor(floor); });
    screenkit::registerScreen<ZhangmenrenLayer>(ZhangmenrenLayer::kFrameKind);
    // The tower selection screens and the overlord board of the floor scene.
    screenkit::registerScreen<TTFLayer>();
    screenkit::registerScreen<WASLayer>();
    TTFFightLayer::createBoard = [](XDataArray* seats, int kind) -> engine::Node* {
        return TTFBazhuLayer2::create(seats, kind);
    };
    // The arena; its cross-server arena is opened from it and returns to it.
    screenkit::registerScreen<ArenaLayer>(ArenaLayer::kFrameKind);
}
