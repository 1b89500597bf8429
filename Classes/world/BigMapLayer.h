#pragma once

#include "net/Replies.h"
#include "world/BaseMapLayer.h"
#include "world/JumpPoint.h"
#include "world/NPCRole.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class SceneRoleObject;
namespace game {
class MSceneRole;
}
namespace game::GScene {
class Msg_70_0_;
class Msg_70_2_;
class Msg_70_4_;
class Msg_70_6_;
} // namespace game::GScene

// The map of a city: the player's figure and pet, the NPCs and portals of the map data, the other players of the
// scene kept in step with the server's pushes (70, 0), (70, 2), (70, 4) and (70, 6), a position report (70, 3) once a
// second, walks to touched points and NPCs, NPC dialogue or gathering on arrival, and portals into other cities or
// the dungeon selection.
//
// The other players live in the global scene-role list; their figures and pets are found through a map from the
// player's id, never by their tags (id + 10000 and id + 20000 collide between ids X and X + 10000).
class BigMapLayer : public BaseMapLayer {
public:
    static constexpr int kPortalZ = 20;
    static constexpr int kPlayerAddZ = 5;
    static constexpr int kPetZ = 2;
    static constexpr int kGatheringZ = 20;
    static constexpr float kPetOffset = 80.f;
    static constexpr int kHiddenQuestNpc = 51002;
    static constexpr int kDownloadDialogTag = 11;
    static constexpr int kLastAutoQuestDungeon = 13399;

    static BigMapLayer* create(int sceneId, int x, int y);
    using BaseMapLayer::init;
    bool init(int sceneId, int x, int y);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void removeAllNPCTexture() override;

    // Walks the player's figure, and the player's pet, to a target in file coordinates.
    void mainRoleMoveActionWithTarget(const engine::Point& target);
    // Walks to just in front of an NPC standing at p (file coordinates).
    void comeToNpc(const engine::Point& p);
    // The last NPC with the id becomes the target; the NPC check (re)starts.
    void findAndRunToNpcSchedule(int npcId);
    void runToNpcSchedule();
    // Goes for the dungeon portal, or uses the portal the player stands in.
    void comeToCopeMapPoint();
    void hangMainRole(bool sitDown);
    void changeMainRoleModel();
    void changePetModel();
    // While the list holds more players than shown, the first ones go.
    void deleteMoreRoleWhenSetting();
    // Every listed player's figure and pet go; the list stays.
    void deleteOthersRole();
    void showNpcHeadTaskPoint();
    // Takes down the gathering bar unless its request waits for the reply.
    void removeCollectingProgress();

    const std::vector<engine::Retained<NPCRole>>& getNpcRoleArray() const { return npcs_; }
    const std::vector<engine::Retained<JumpPoint>>& getJumpPointArray() const { return portals_; }

    // The figure and pet of another player; null when there is none.
    MainRole* otherFigure(std::int64_t playerId) const;
    Pet* otherPet(std::int64_t playerId) const;
    std::size_t otherFigureCount() const { return others_.size(); }

    bool allOthersLoaded() const { return allOthersLoaded_; }
    void setAllOthersLoaded(bool loaded) { allOthersLoaded_ = loaded; }
    bool showOthers() const { return showOthers_; }
    void setShowOthers(bool show) { showOthers_ = show; }
    int currentPortal() const { return currentPortal_; }
    NPCRole* targetNpc() const { return targetNpc_.get(); }
    NPCRole* questNpc() const { return questNpc_.get(); }
    bool isGathering() const { return gathering_; }
    engine::Node* gatheringNode() const { return gatheringNode_.get(); }
    int linkId() const { return linkId_; }
    const engine::Point& dungeonPortalPoint() const { return dungeonPortalPoint_; }

    // The tags of another player's figure and pet (low 32 bits of the id).
    static int figureTag(std::int64_t playerId);
    static int petTag(std::int64_t playerId);

private:
    struct OtherPlayer {
        engine::Retained<MainRole> figure;
        engine::Retained<Pet> pet;
    };

    void initBigScene();
    void positionReport(float dt);
    void portalTick(float dt);
    void npcCheck(float dt);
    void initOthersRole();
    // Builds the figure (and pet) of a listed player at its file position.
    void buildOther(const SceneRoleObject& record);
    void buildOtherAt(const SceneRoleObject& record, const engine::Point& at, const engine::Point& petAt, int petLight);
    void removeOther(std::int64_t playerId);
    void doorSpCallback(int portalIndex);
    void useDungeonPortal(int dungeonId);
    void offerMapDownload(const char* textKey);
    void respondToNpc(NPCRole* npc);
    // Forgets a gathering bar that took itself off the figure after its reply.
    void forgetFinishedGathering();
    int symbolKind() const;
    int wingLevelGlobal() const;
    int soulLevelGlobal() const;

    void onMessage70_0(const game::GScene::Msg_70_0_& message);
    void onMessage70_2(const game::GScene::Msg_70_2_& message);
    void onMessage70_4(const game::GScene::Msg_70_4_& message);
    void onMessage70_6(const game::GScene::Msg_70_6_& message);

    bool allOthersLoaded_ = false;
    bool showOthers_ = true;
    int currentPortal_ = -1;
    engine::Point lastReported_;
    std::vector<engine::Retained<NPCRole>> npcs_;
    std::vector<engine::Retained<JumpPoint>> portals_;
    int targetNpcId_ = 0;
    engine::Retained<NPCRole> targetNpc_;
    int linkId_ = 0;
    bool npcReached_ = false;
    engine::Point dungeonPortalPoint_;
    engine::Retained<engine::Node> gatheringNode_;
    bool gathering_ = false;
    engine::Retained<NPCRole> questNpc_;
    std::map<std::int64_t, OtherPlayer> others_;
    // Moves of listed players whose figures are not built yet (map coordinates of the push).
    std::map<std::int64_t, engine::Point> pendingMoves_;
    // Players not in the list whose move was logged (once each).
    std::set<std::int64_t> unlistedMovers_;
    Replies replies_;
};
