#pragma once

#include "activities/ApproachCheck.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "net/Replies.h"
#include "world/BaseMapLayer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class Node;
class RefCounted;
class Sprite;
class SystemFontLabel;
class Touch;
} // namespace engine
namespace game {
class MSceneRole;
namespace GScene {
class Msg_70_0_;
class Msg_70_2_;
class Msg_70_4_;
class Msg_70_6_;
class Msg_70_8_;
class Msg_70_19_;
} // namespace GScene
namespace MBoss {
class Msg_290_1_;
class Msg_290_3_;
class Msg_290_5_;
class Msg_290_6_;
class Msg_290_7_;
} // namespace MBoss
} // namespace game
class NPCRole;
class SceneRoleObject;

// The map of the world boss and the guild boss: the player, the other players on the map and the
// boss figures of the map's "CopyMap" row (column "q"); walking up to a boss asks for an attack
// (290/1) once per approach, the fight report is played, and the server's hit pushes (290/5) move
// the boss's hit-point bar and the damage ranking. Over the map: the boss's head and bar, the time
// left, the attendance and the attack bonus, the bonus panel, the ranking panel, auto-fight, the
// function menu and, while the player is dead, the death panel with its countdown. The event's
// end (290/6) shows the result dialog, whose button takes the player back (70/1).
class WorldBossMapLayer : public BaseMapLayer {
public:
    static constexpr int kWorldBossMap = 22101;
    static constexpr int kGuildBossMap = 22201;
    static constexpr int kBossTagBase = 100000;
    static constexpr int kPortalTag = 111111;
    static constexpr int kUiZ = 5000;
    static constexpr int kMaxOthers = 30;
    static constexpr int kBossBattle = 12;
    static constexpr int kReliveExtraSeconds = 5;
    static constexpr int kBossReach = 16000;
    static constexpr int kHelpId = 10;
    static constexpr int kRelivePriceConstant = 22;
    static constexpr int kSecondBonusPriceConstant = 23;
    static constexpr int kBonusCeiling = 100;

    // Tags of the interface's nodes and buttons.
    enum Tag {
        kReliveButtonTag = 1000,
        kReliveDialogTag = 1001,
        kAutoFightTag = 1002,
        kRankToggleTag = 1003,
        kFirstBonusTag = 1004,
        kFirstBonusDialogTag = 1005,
        kSecondBonusTag = 1006,
        kSecondBonusDialogTag = 1007,
        kOwnRankTag = 1009,
        kBonusPanelTag = 1010,
        kHeadTag = 1100,
        kFunctionMenuTag = 1100,
        kBarTag = 1101,
        kResultDialogTag = 1200,
        kRankRowsTag = 2000,
    };

    static WorldBossMapLayer* create(int mapId, int pictureMapId, int x, int y);
    ~WorldBossMapLayer() override;
    bool init(int mapId, int pictureMapId, int x, int y);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void removeAllNPCTexture() override;

    void initUILayer();
    void updateMainRolePosToServer();
    void aotuGoToTarget();
    void runToNpcSchedule();
    void runToNpcTick(float dt);
    void npcResponse();
    void updateBlood();
    void updateLeaderboard();
    void cellItem(engine::Node* rows, int row);
    void fightBossCallback();
    void fightCallback(engine::RefCounted* object);
    void showDeadLayer(int seconds);
    void reliveTick();
    void bossEndTimeTick();
    void unlockPersonMenu();
    void removeNode(engine::Node* node);
    void menuCallback(engine::MenuItem* sender);
    void dialogCallback(engine::Node* sender);

    // The figure of another player on this map (tag id + 10000), or null.
    MainRole* otherFigure(std::int64_t roleId) const;
    std::size_t otherCount() const { return sceneRoles.size(); }
    static int figureTag(std::int64_t roleId);
    static int petTag(std::int64_t roleId);
    // The seconds from the server clock to a server time (integer division of the milliseconds).
    static std::int64_t secondsUntil(std::int64_t serverMillis);

    const std::vector<engine::Retained<NPCRole>>& bosses() const { return npcList; }
    engine::Node* interfaceNode() const { return uiNode.get(); }
    engine::Sprite* rankingPanel() const { return rankPanel.get(); }
    engine::Sprite* deathPanel() const { return deadPanel.get(); }

    ApproachCheck approach;
    NPCRole* targetNpc = nullptr;
    engine::Point lastSentPos;
    engine::Point spawnPos;
    bool autoFight = false;
    bool inFight = false;
    bool rankPanelHidden = false;
    int hpBarCount = 0;
    int lastHitDamage = 0;
    int reliveCountdown = 0;
    bool playerDead = false;
    // A paid request is on its way: a second press sends nothing until its reply.
    bool bonusPending = false;
    bool relivePending = false;
    bool leaveSent = false;
    engine::SystemFontLabel* reliveLabel = nullptr;
    engine::SystemFontLabel* endTimeLabel = nullptr;
    engine::SystemFontLabel* attendLabel = nullptr;
    engine::SystemFontLabel* bonusLabel = nullptr;

private:
    struct Other {
        engine::Retained<MainRole> figure;
    };
    void onRoles(const game::GScene::Msg_70_0_& message);
    void onRoleAdded(const game::GScene::Msg_70_2_& message);
    void onRoleMoved(const game::GScene::Msg_70_4_& message);
    void onRoleRemoved(const game::GScene::Msg_70_6_& message);
    void onRolePlaced(const game::GScene::Msg_70_19_& message);
    void onFightReport(const game::GScene::Msg_70_8_& report);
    void onAttack(const game::MBoss::Msg_290_1_& message);
    void onBonus(const game::MBoss::Msg_290_3_& message);
    void onRelive(const ResponseData& response);
    void onHit(const game::MBoss::Msg_290_5_& message);
    void onEventEnd(const game::MBoss::Msg_290_6_& message);
    void onAttendance(const game::MBoss::Msg_290_7_& message);

    void addOther(const game::MSceneRole& role);
    void target(NPCRole* boss);
    void walkTo(const engine::Point& tablePoint, bool convertFlag);
    void comeBack();
    void setAutoFight(bool on);
    void toggleRankPanel();
    void openFunctionMenu();
    void askBonus(int type);
    std::string titleText() const;
    // The records of a column of the map's "CopyMap" row as (field 1, field 2, field 3).
    std::vector<std::vector<int>> mapRecords(const char* column) const;

    std::vector<engine::Retained<NPCRole>> npcList;
    std::map<int, std::string> npcTextures;
    std::vector<std::unique_ptr<SceneRoleObject>> sceneRoles;
    std::map<std::int64_t, Other> others_;
    engine::Retained<engine::Node> uiNode;
    engine::Retained<engine::Sprite> rankPanel;
    engine::Retained<engine::Sprite> deadPanel;
    engine::MenuItem* autoFightItem_ = nullptr;
    engine::MenuItem* rankToggleItem_ = nullptr;
    engine::SystemFontLabel* rankLabels[5] = {};
    engine::SystemFontLabel* nameLabels[5] = {};
    engine::SystemFontLabel* damageLabels[5] = {};
    Replies replies_;
};
