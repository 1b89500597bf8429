#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"
#include "scene.pb.h"

#include <cstdint>

namespace engine {
class IntDictionary;
class ObjectArray;
} // namespace engine

// The player's arena, tower, escort and dungeon progress: the dungeon statuses (CopyStatusObj),
// the dungeon ids unlocked per scene, the arena, tower and escort values, and the scripture
// pavilion's floors (CJGDataObject) and rewards (LotteryObject). The record owns its lists and the
// records in them and holds one reference to its dictionary.
class RoleBattleObject : public XDataObject {
public:
    // Empty lists and dictionary, every value 0.
    RoleBattleObject();
    // Every kept field of the message; each dungeon status with its scene from "CopyMap".
    explicit RoleBattleObject(const game::MRoleBattle& message);
    ~RoleBattleObject() override;

    // Partial update from a battle-progress push: each kept value only when the message carries
    // it; the pavilion's floor and reward lists replaced only when the message has entries for
    // them. The dungeon statuses are not touched (they change through updateList).
    void copyFromMsg(const game::MRoleBattle& message);

    // Column "r" of the "CopyMap" row whose column "a" is the dungeon id; 0 without a row.
    static int copyIdToScene(int dungeonId);
    // Merges dungeon statuses: every held status with an entry's id takes its status; an id that
    // none holds is appended with its scene.
    void updateList(const game::GScene::Msg_70_11_& message);
    // The dungeon ids of the scene that the value unlocks, as engine strings in table order: column
    // "a" of every "CopyMap" row of that scene (column "r") whose column "s" is 0 or at most the
    // value. The array is handed to the release pool.
    static engine::ObjectArray* addNewCopyArrays(int sceneId, int value);
    // Sets the status of a dungeon: the held status of the dungeon's scene takes the id and the
    // status, and the id joins that scene's unlocked ids; without one, a new status is appended and
    // the scene's unlocked ids become those the dungeon id unlocks.
    void updateCopyStatus(int dungeonId, int status);

    XDataArray* copyList;
    engine::IntDictionary* chapterCopyDict;
    int competeContinuWin = 0;
    int competeOrder = 0;
    int headCurrentLayer = 0;
    int headLayer = 0;
    int tongTianLayer = 0;
    int wanAnLayer = 0;
    int roleLocation = 0;
    int petLocation = 0;
    std::int64_t competeTime = 0;
    std::int64_t robDeliveryTime = 0;
    int tongTianCurLayer = 0;
    int wanAnCurLayer = 0;
    XDataArray* cangJingGeDataList;
    XDataArray* cangJingGeAwardList;
    int cangJingGeFloor = 0;
    int tongTianDiYuLayer = 0;
    int jiangHuXingId = 0;
    std::int64_t robKFDeliveryTime = 0;
    int difficultyWanAnLayer = 0;
};
