#pragma once

#include "activities/ApproachCheck.h"
#include "engine/base/RefCounted.h"
#include "net/Replies.h"
#include "world/BaseMapLayer.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
class Node;
class RefCounted;
} // namespace engine
namespace game::GScene {
class Msg_70_8_;
}
class BaseRole;
class NPCRole;

// The map of a dungeon stage: the player's figure and pet, the stage's monsters from "CopyMap"
// (column "q") each with a fight button, the walk to a monster and the fight asked once the figure
// is within reach (70/8), the report played, a beaten monster removed; once every monster is
// beaten the exits (column "n") go up and walking into the first one leaves the dungeon (70/1).
class FuBenMapLayer : public BaseMapLayer {
public:
    static constexpr int kExitTag = 111111;
    static constexpr int kMonsterTagBase = 100000;
    static constexpr int kFightButtonPriority = 48;
    static constexpr int kAutoWalkLevel = 30;
    static constexpr int kFirstPetStory = 11000;
    static constexpr int kFirstMountStory = 12000;
    static constexpr int kFirstStory = 10001;
    static constexpr int kFirstMountModel = 24501;
    static constexpr int kDungeonBattle = 0;
    static constexpr int kMonsterReach = 16000;

    static FuBenMapLayer* create(int stageId, int mapPictureId, int x, int y);
    ~FuBenMapLayer() override;
    bool init(int stageId, int mapPictureId, int x, int y);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void removeAllNPCTexture() override;

    void tick(float dt);
    void runToNpcTick(float dt);
    void runToNpcSchedule();
    void npcResponse();
    void aotuGoToTarget();
    void StoryTalkEvent(engine::RefCounted* object);
    void FirstAddPet();
    void FirstZuoQiAnimation();
    void removeZuoQiAnimation();

    // The monsters still on the map in table order, and the fight button of each.
    const std::vector<engine::Retained<NPCRole>>& monsters() const { return monsters_; }
    engine::Node* fightButtonOf(const NPCRole* monster) const;

    ApproachCheck approach;
    NPCRole* targetMonster = nullptr;
    NPCRole* foughtMonster = nullptr;
    int targetId = 0;
    bool leaving = false;
    BaseRole* mountFigure = nullptr;
    bool walkingToExit = false;
    bool lastFightWon = false;
    bool autoWalking = false;

private:
    struct Monster;
    void updateView(const game::GScene::Msg_70_8_& report);
    void target(NPCRole* monster);
    void walkTo(const engine::Point& tablePoint);
    void removeMonster(NPCRole* monster);
    void placeExits();
    // The records of a column of the stage's "CopyMap" row as (field 1, field 2, field 3).
    std::vector<std::vector<int>> stageRecords(const char* column) const;
    Pet* buildPet();

    std::vector<engine::Retained<NPCRole>> monsters_;
    std::vector<engine::Retained<engine::Node>> fightButtons_;
    std::vector<std::string> monsterTextures_;
    Replies replies_;
};
