/*
 * Runs a shared scene with portals, NPCs, the player's figure and pet, and other players fed by
 * server messages of group 70. The layer's init builds the fixed parts and the player; onEnter
 * requests the scene list and starts the timers, and the portal tick then builds missing figures
 * one at a time. The store's scene list holds the records and others_ the built figures, so both
 * must change together when a player leaves. Touches become walks, and a separate check answers an
 * NPC once the player stands near it. Walk targets have y down, node positions y up.
 */
#include "world/BigMapLayer.h"

#include "data/Texts.h"
#include "data/XDataDictElement.h"
#include "engine/base/Log.h"
#include "engine/base/PointArray.h"
#include "engine/image/TextureLibrary.h"
#include "engine/input/Touch.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/PetObject.h"
#include "records/RoleObject.h"
#include "records/SceneRoleObject.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"
#include "world/MapData.h"
#include "world/TaskManager.h"

#include "scene.pb.h"

#include <memory>

namespace {

// Each timer is started and stopped by its key, so the same constant must be used for schedule and
// unschedule.
constexpr const char* kPortalTickKey = "BigMapLayer::portalTick";
constexpr const char* kPositionReportKey = "BigMapLayer::positionReport";
constexpr const char* kNpcCheckKey = "BigMapLayer::npcCheck";
constexpr float kPortalTickSeconds = 0.1f;
constexpr float kPositionReportSeconds = 1.f;
constexpr float kNpcCheckSeconds = 0.1f;

GlobalDataHelper* store() {
    return screenkit::store();
}

GameHelper::Services& services() {
    return GameHelper::sharedGameHelper()->services();
}

// A figure lower on the screen has a smaller y, gets a larger z and so covers those behind it: y
// 300.5 gives 9699, y 800 gives 9200.
int depthOf(float y) {
    return truncatedCoordinate(10000.f - y);
}

// The listed record of a player, looked up afresh (records are never kept across ticks).
SceneRoleObject* listedRecord(std::int64_t playerId, int* index = nullptr) {
    // A linear search in which the first match wins. The index is written only on a hit, so a
    // caller must preset it; a null list or an unknown id gives null.
    XDataArray* list = store()->sceneRoleArray;
    for (int i = 0; list && i < list->count(); ++i) {
        auto* record = dynamic_cast<SceneRoleObject*>(list->objectAtIndex(i));
        if (record && record->id == playerId) {
            if (index)
                *index = i;
            return record;
        }
    }
    return nullptr;
}

// The returned value object is owned here and freed on return; when the script gives none, the
// level counts as 0.
int scriptLevel(const char* name) {
    std::unique_ptr<XDataDictElement> value(LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name));
    return value ? value->intValue() : 0;
}

} // namespace

BigMapLayer* BigMapLayer::create(int sceneId, int x, int y) {
    return screenkit::create<BigMapLayer>(sceneId, x, y);
}

// Just the low 32 bits of the id are used, and the sum is unsigned so that it wraps instead of
// overflowing. Player 7 gets 10007 here and 20007 for the pet. Figures are looked up through
// others_ by the full id, not by tag.
int BigMapLayer::figureTag(std::int64_t playerId) {
    return static_cast<int>(static_cast<std::uint32_t>(playerId) + 10000u);
}

int BigMapLayer::petTag(std::int64_t playerId) {
    return static_cast<int>(static_cast<std::uint32_t>(playerId) + 20000u);
}

// The scene id also serves as the map id. The map data must load first, because the portals, NPCs
// and start position all come from it and from the map height.
bool BigMapLayer::init(int sceneId, int x, int y) {
    if (!initWithMapData(sceneId, sceneId, x, y, 512, 512))
        return false;
    allOthersLoaded_ = false;
    showOthers_ = true;
    targetNpc_.reset();
    targetNpcId_ = 0;
    gathering_ = false;
    dungeonPortalPoint_ = engine::Point(0.f, 0.f);
    replies_.on(70, 0, this, &BigMapLayer::onMessage70_0);
    replies_.on(70, 2, this, &BigMapLayer::onMessage70_2);
    replies_.on(70, 4, this, &BigMapLayer::onMessage70_4);
    replies_.on(70, 6, this, &BigMapLayer::onMessage70_6).parseLog("parse game::GScene::Msg_70_6 error");
    initBigScene();
    return true;
}

int BigMapLayer::wingLevelGlobal() const {
    return scriptLevel("g_wingLevel");
}

int BigMapLayer::soulLevelGlobal() const {
    return scriptLevel("g_soulLevel");
}

// A task in status 1 whose level is not yet reached shows symbol 4; in all other cases the status
// itself is the symbol number.
int BigMapLayer::symbolKind() const {
    const MainTaskData* task = TaskManager::sharedTask()->nowMainTask;
    if (task->status == 1 && !task->isReachLevel)
        return 4;
    return task->status;
}

// Fills the tile container in a fixed order: portals, player, pet, NPCs, then the start position
// and camera. The pet needs the player's figure to be created, and the last part needs both the
// figure and the portals. NPCs are placed even when no player figure could be made.
void BigMapLayer::initBigScene() {
    const float height = mapSize().height;
    engine::Layer* container = tileContainer();

    const std::vector<MapJumpPointData>& records = mapData()->jumpPoints;
    for (std::size_t i = 0; i < records.size(); ++i) {
        JumpPoint* portal = JumpPoint::create(records[i].sceneId, records[i].kind);
        if (!portal)
            continue;
        portal->setPosition(static_cast<float>(records[i].x), height - static_cast<float>(records[i].y));
        // The tag is the index of the map record, not the position in portals_. The two drift
        // apart once a portal fails to be created, and doorSpCallback relies on the tag to find
        // its record.
        container->addChild(portal, kPortalZ, static_cast<int>(i));
        portals_.emplace_back(portal);
        // With several dungeon portals the last one is remembered as the goal of
        // comeToCopeMapPoint.
        if (records[i].kind == JumpPoint::kDungeonPortal)
            dungeonPortalPoint_ = portal->position();
    }

    const int wingLevel = wingLevelGlobal();
    const int soulLevel = soulLevelGlobal();
    engine::log("soulLevel=%d", soulLevel);

    const RoleObject* role = store()->mainRoleObject;
    MainRole* player = MainRole::create(role->job, role->sex, role->getName(), store()->mainHorseObject->model,
                                        role->fashionId, wingLevel, soulLevel);
    if (player) {
        player->setTaoZhuang(role->light);
        player->setTag(kPlayerTag);
        player->setMoDiamondLevel(role->vipLevel, role->magicStatus);
        container->addChild(player, kPlayerAddZ);
        setPlayerFigure(player);
    }

    if (player && store()->isHasPet) {
        const PetObject* record = store()->mainPetObject;
        if (Pet* pet = Pet::create(player, record->name.c_str(), record->model)) {
            container->addChild(pet, kPetZ, kPlayerPetTag);
            player->setMainPet(pet);
            pet->setPetbuffer(record->light);
            setPlayerPet(pet);
        }
    }

    // An id of 0 means that no NPC gets the quest symbol.
    const int questNpcId = TaskManager::sharedTask()->nowMainTask->npcId;
    for (const MapNpcData& placement : mapData()->npcs) {
        NPCRole* npc = NPCRole::create(placement.npcId);
        if (!npc)
            continue;
        const float y = height - static_cast<float>(placement.y);
        npc->setPosition(static_cast<float>(placement.x), y);
        container->addChild(npc, depthOf(y));
        if (questNpcId != 0 && placement.npcId == questNpcId) {
            npc->addSymbol(symbolKind());
            questNpc_.reset(npc);
        }
        npcs_.emplace_back(npc);
    }
    if (!questNpc_) {
        if (!npcs_.empty())
            questNpc_ = npcs_.front();
        else
            questNpc_.reset(NPCRole::create(kHiddenQuestNpc));
    }

    if (!player)
        return;
    // The start comes in file coordinates and is flipped: with a map height of 2048, a start y of
    // 500 becomes node y 1548. If the result is exactly the node origin, neither the figures nor
    // the camera are moved.
    const engine::Point start(static_cast<float>(startX()), height - static_cast<float>(startY()));
    if (!(start.x == 0.f && start.y == 0.f)) {
        player->setPosition(start);
        if (playerPet())
            playerPet()->setPosition(start.x + kPetOffset, start.y);
        container->setPosition(cameraFor(start));
    }
    // Counting the start as already reported keeps positionReport silent until the player really
    // moves.
    lastReported_ = player->position();
    // Replaces the z given at adding with the depth for the final position, which was not known
    // then.
    container->changeChildZOrder(player, depthOf(player->positionY()));

    // A player who arrives inside a portal is marked as already in it. Without this, the first
    // steps would trigger the portal and send the player straight on; now the portal opens only
    // after it has been left and entered again.
    currentPortal_ = -1;
    for (const engine::Retained<JumpPoint>& portal : portals_)
        if (portal->getRect().containsPoint(player->position())) {
            currentPortal_ = portal->tag();
            engine::log("刚好主角在跳转点却不能动 %f,%f", player->positionX(), player->positionY());
        }
}

// The reply handlers are switched on before the scene list is requested, so that the answer finds
// them ready.
void BigMapLayer::onEnter() {
    BaseMapLayer::onEnter();
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(70, 0);
    schedule(
        kPortalTickKey, [this](float dt) { portalTick(dt); }, kPortalTickSeconds);
    schedule(
        kPositionReportKey, [this](float dt) { positionReport(dt); }, kPositionReportSeconds);
    SceneManager::MainInterface& main = SceneManager::mainInterface();
    if (!main.changeButtonType(SceneManager::sharedSceneManager()->getMainUILayer(), 0))
        engine::log("BigMapLayer: no main interface to show the city buttons on");
}

// Stops the timers and handlers before the base class leaves the scene. The NPC check may not be
// running at this point, but it must not outlive the others.
void BigMapLayer::onExit() {
    unschedule(kPortalTickKey);
    unschedule(kPositionReportKey);
    unschedule(kNpcCheckKey);
    replies_.exit();
    BaseMapLayer::onExit();
}

// Sends the player's place at most once per second, and only if it differs from the last one sent.
// The exact node position is remembered, not the rounded one, so even a move of less than a pixel
// counts as a change.
void BigMapLayer::positionReport(float) {
    MainRole* player = playerFigure();
    if (!player || player->position() == lastReported_)
        return;
    const engine::Point at = player->position();
    const engine::Size size = mapSize();
    // The server gets whole file coordinates from 0 to size - 1. On a map 1024 high, node y 0
    // flips to 1024, which is just outside, and is sent as 1023; a point beyond the opposite edge
    // is sent as 0.
    int posX = truncatedCoordinate(at.x);
    if (posX >= size.width)
        posX = static_cast<int>(size.width - 1.f);
    if (posX < 0)
        posX = 0;
    int posY = truncatedCoordinate(size.height - at.y);
    if (posY >= size.height)
        posY = static_cast<int>(size.height - 1.f);
    if (posY < 0)
        posY = 0;
    game::GScene::Msg_70_3 request;
    request.mutable_pos()->set_posx(posX);
    request.mutable_pos()->set_posy(posY);
    SocketHelper::sharedSocketHelper()->sendMessage(70, 3, request);
    lastReported_ = at;
}

// A portal fires once on entry, not on every tick inside it: currentPortal_ is set on the way in
// and cleared on the way out. While it is set, no other portal can fire. If a step leads from
// portal 2 right into portal 0, portal 0 is tested while 2 is still current, so it opens on the
// next tick if the player is still walking.
void BigMapLayer::portalTick(float) {
    MainRole* player = playerFigure();
    if (player && player->walking) {
        for (std::size_t i = 0; i < portals_.size(); ++i) {
            JumpPoint* portal = portals_[i].get();
            const bool inside = portal->getRect().containsPoint(player->position());
            if (!inside && currentPortal_ == portal->tag()) {
                currentPortal_ = -1;
            } else if (inside && currentPortal_ == -1) {
                currentPortal_ = portal->tag();
                doorSpCallback(portal->tag());
            }
        }
    }
    forgetFinishedGathering();
    // Figures are added only while other players are shown: hidden players come back through the map manager.
    if (!allOthersLoaded_ && showOthers_)
        initOthersRole();
}

// Builds the first listed player who has no figure yet and returns, which spreads the work over
// the ticks: 20 players take about 2 seconds at 0.1 second each. The flag is set only by a pass
// that finds nobody missing. An empty list leaves it unset, so the search goes on until the
// server's list arrives.
void BigMapLayer::initOthersRole() {
    XDataArray* list = store()->sceneRoleArray;
    if (!list || list->count() == 0)
        return;
    for (int i = 0; i < list->count(); ++i) {
        auto* record = dynamic_cast<SceneRoleObject*>(list->objectAtIndex(i));
        if (!record || others_.count(record->id) != 0)
            continue;
        buildOther(*record);
        return;
    }
    allOthersLoaded_ = true;
    engine::log("其他玩家加载完了---good");
}

// Converts the record's file position to a node position and sets the pet beside its owner at the
// usual offset.
void BigMapLayer::buildOther(const SceneRoleObject& record) {
    const engine::Point at(static_cast<float>(record.posX), mapSize().height - static_cast<float>(record.posY));
    buildOtherAt(record, at, engine::Point(at.x + kPetOffset, at.y), record.petLight);
}

// Takes the places as arguments because a figure rebuilt after a change of clothes must appear
// where it stood, while the record may still hold the place from the list.
void BigMapLayer::buildOtherAt(const SceneRoleObject& record, const engine::Point& at, const engine::Point& petAt,
                               int petLight) {
    MainRole* figure = MainRole::create(record.job, record.sex, record.name.c_str(), record.zqModel, record.fashionId,
                                        record.wingLevel, record.soulLevel);
    if (!figure) {
        engine::log("BigMapLayer: no figure for player %lld", static_cast<long long>(record.id));
        return;
    }
    figure->setTag(figureTag(record.id));
    figure->setPosition(at);
    const int z = depthOf(at.y);
    tileContainer()->addChild(figure, z);
    addOtherFigure(figure);
    if (record.hangType > 0)
        figure->sitdown(0);
    figure->setTaoZhuang(record.light);
    figure->setMoDiamondLevel(0, record.magicStatus);
    // From here on the player counts as built, and initOthersRole passes over the record.
    OtherPlayer& entry = others_[record.id];
    entry.figure.reset(figure);
    // A move that came while the figure waited to be built is walked now.
    if (auto pending = pendingMoves_.find(record.id); pending != pendingMoves_.end()) {
        // The target is copied before the erase, which invalidates the iterator it is read
        // through.
        const engine::Point target = pending->second;
        pendingMoves_.erase(pending);
        engine::log("BigMapLayer-移动[%d,%d]", static_cast<int>(target.x), static_cast<int>(target.y));
        otherRoleMoveActionWithTarget(figure, target);
    }
    // A pet model of 0 means that this player has no pet, and the entry's pet stays null.
    if (record.petModel != 0) {
        if (Pet* pet = Pet::create(figure, record.petName.c_str(), record.petModel)) {
            pet->setTag(petTag(record.id));
            pet->setPosition(petAt);
            tileContainer()->addChild(pet, z);
            figure->setMainPet(pet);
            pet->setPetbuffer(petLight);
            entry.pet.reset(pet);
        }
    }
}

// Takes a player off the map but leaves the scene list alone, so callers who mean a real departure
// must remove the record too. A waiting move is dropped even if the figure was never built.
void BigMapLayer::removeOther(std::int64_t playerId) {
    pendingMoves_.erase(playerId);
    auto it = others_.find(playerId);
    if (it == others_.end())
        return;
    // The copy keeps figure and pet alive after the map entry is gone, until both have left the
    // container and the base class's list.
    OtherPlayer entry = it->second;
    others_.erase(it);
    if (entry.pet)
        entry.pet->removeFromParent();
    if (entry.figure) {
        removeOtherFigure(entry.figure.get());
        entry.figure->removeFromParent();
    }
}

// Null means that the figure is not built, which is also the case for a listed player still
// waiting for a tick. The pointer is not retained for the caller.
MainRole* BigMapLayer::otherFigure(std::int64_t playerId) const {
    auto it = others_.find(playerId);
    return it == others_.end() ? nullptr : it->second.figure.get();
}

Pet* BigMapLayer::otherPet(std::int64_t playerId) const {
    auto it = others_.find(playerId);
    return it == others_.end() ? nullptr : it->second.pet.get();
}

// Replaces the records, cut to the display limit: with 50 sent and a limit of 30, the first 30 are
// kept. No figure is built here; clearing the flag makes the portal tick fill in those without
// one.
void BigMapLayer::onMessage70_0(const game::GScene::Msg_70_0_& message) {
    engine::log("msg.scenerolelist_size() = %d", message.scenerolelist_size());
    XDataArray* list = store()->sceneRoleArray;
    list->removeAllObjects(true);
    const int shown = std::min(message.scenerolelist_size(), store()->currSceneShowRoleMaxNum);
    for (int i = 0; i < shown; ++i)
        list->addObject(new SceneRoleObject(message.scenerolelist(i)));
    allOthersLoaded_ = false;
    // The new list gives every player's place: moves of the old one are over.
    pendingMoves_.clear();
    unlistedMovers_.clear();
}

// Adds one newcomer. At the display limit the player is dropped without a record, and later moves
// of that player are then treated as those of an unlisted one. While others are hidden, only the
// record is added.
void BigMapLayer::onMessage70_2(const game::GScene::Msg_70_2_& message) {
    XDataArray* list = store()->sceneRoleArray;
    if (list->count() >= store()->currSceneShowRoleMaxNum)
        return;
    const std::int64_t id = message.scenerole().id();
    // A second record of one player would outlive the player's leaving push and bring the figure back.
    if (others_.count(id) != 0 || listedRecord(id)) {
        engine::log("该玩家已经存在!");
        return;
    }
    auto* record = new SceneRoleObject(message.scenerole());
    list->addObject(record);
    if (showOthers_)
        buildOther(*record);
}

// Applies a partial update: just the fields present in the push are handled. Most are written both
// to the figure and to the record, because a later rebuild reads the record and would otherwise
// bring back the old look.
void BigMapLayer::onMessage70_4(const game::GScene::Msg_70_4_& message) {
    const game::MSceneRole& push = message.scenerole();
    const std::int64_t id = push.id();
    MainRole* figure = otherFigure(id);
    if (!figure) {
        // A listed player's figure is built one per tick: the move waits for it (the latest wins), so
        // a walk that comes with the list is not lost.
        if (push.has_posx() && push.has_posy()) {
            const engine::Point target(static_cast<float>(push.posx()), static_cast<float>(push.posy()));
            // The set lets the log line appear once per unlisted player until the next full list
            // clears it; repeated moves stay quiet.
            if (listedRecord(id))
                pendingMoves_[id] = target;
            else if (unlistedMovers_.insert(id).second)
                engine::log("BigMapLayer: a move for player %lld, who is not in the scene list, is ignored",
                            static_cast<long long>(id));
        }
        return;
    }
    if (push.has_posx() && push.has_posy()) {
        engine::log("BigMapLayer-移动[%d,%d]", push.posx(), push.posy());
        otherRoleMoveActionWithTarget(figure,
                                      engine::Point(static_cast<float>(push.posx()), static_cast<float>(push.posy())));
    }
    // Any nonzero hangtype seats the figure and zero stands it up. The record keeps the value so
    // that a rebuilt figure can sit down again.
    if (push.has_hangtype() || push.has_lqtype()) {
        if (push.hangtype() != 0) {
            figure->sitdown(0);
            engine::log("BigMapLayer-挂机");
        } else {
            figure->normal();
            engine::log("BigMapLayer-不挂机");
        }
        if (SceneRoleObject* record = listedRecord(id))
            record->hangType = push.hangtype();
    }
    if (push.has_light()) {
        figure->setTaoZhuang(push.light());
        if (SceneRoleObject* record = listedRecord(id))
            record->light = push.light();
    }
    if (push.has_magicstatus())
        if (SceneRoleObject* record = listedRecord(id))
            record->magicStatus = push.magicstatus();
    if (push.has_petlight()) {
        engine::log("宠物光环--%d", push.petlight());
        if (Pet* pet = otherPet(id)) {
            engine::log("宠物光环==set--%d", push.petlight());
            pet->setPetbuffer(push.petlight());
        }
        if (SceneRoleObject* record = listedRecord(id))
            record->petLight = push.petlight();
    }
    // A new outfit or wing level is fixed when a figure is created, so the figure is taken down
    // and built anew.
    if (push.has_fashionid() || push.has_winglevel()) {
        if (push.has_winglevel())
            engine::log("BigMapLayer-翅膀-%d", push.winglevel());
        if (push.has_fashionid())
            engine::log("BigMapLayer-换装-%d", push.fashionid());
        // Both places must be read before removeOther, which gives up this layer's references; the
        // figure and pet pointers must not be used after it.
        const engine::Point at = figure->position();
        Pet* pet = otherPet(id);
        const engine::Point petAt = pet ? pet->position() : engine::Point(at.x + kPetOffset, at.y);
        removeOther(id);
        SceneRoleObject* record = listedRecord(id);
        if (!record) {
            engine::log("BigMapLayer: player %lld is not in the scene list, figure not rebuilt",
                        static_cast<long long>(id));
            return;
        }
        if (push.has_fashionid())
            record->fashionId = push.fashionid();
        if (push.has_winglevel())
            record->wingLevel = push.winglevel();
        // A light sent in the same push takes precedence over the stored one.
        buildOtherAt(*record, at, petAt, push.has_petlight() ? push.petlight() : record->petLight);
    }
}

// Removes the record first and then the figure. If the record stayed, initOthersRole could build
// the player again. For a player never built, this just clears the record and any waiting move.
void BigMapLayer::onMessage70_6(const game::GScene::Msg_70_6_& message) {
    const std::int64_t id = message.rid();
    int index = -1;
    if (listedRecord(id, &index))
        store()->sceneRoleArray->removeObjectAtIndex(index, true);
    removeOther(id);
}

// Cuts the list from the front until it fits a lowered limit: 50 records with a limit of 30 lose
// the first 20, together with their figures.
void BigMapLayer::deleteMoreRoleWhenSetting() {
    XDataArray* list = store()->sceneRoleArray;
    while (list->count() > store()->currSceneShowRoleMaxNum) {
        auto* record = dynamic_cast<SceneRoleObject*>(list->objectAtIndex(0));
        // The id is copied because the record must not be read once it has left the list.
        const std::int64_t id = record ? record->id : 0;
        list->removeObjectAtIndex(0, true);
        if (record)
            removeOther(id);
    }
}

// The ids are collected first, since removeOther erases from others_ and would invalidate a
// running loop over it. The records stay in the scene list.
void BigMapLayer::deleteOthersRole() {
    std::vector<std::int64_t> ids;
    for (const auto& entry : others_)
        ids.push_back(entry.first);
    for (std::int64_t id : ids)
        removeOther(id);
}

// Turns a touch into a walk, either to an NPC or to the bare point. It returns false on every
// path, also when the base class has used the touch up.
bool BigMapLayer::onTouchBegan(engine::Touch* touch) {
    if (BaseMapLayer::onTouchBegan(touch))
        return false;
    // Subtracting the container's position removes the camera shift: a touch at x 300 with the
    // container at x -500 is the map point x 800.
    const engine::Point point = touch->location() - tileContainer()->position();
    engine::log("nextMapPoint %f %f", point.x, point.y);
    NPCRole* touched = nullptr;
    for (const engine::Retained<NPCRole>& npc : npcs_)
        if (npc->getNpcRect().containsPoint(point)) {
            touched = npc.get();
            break;
        }
    // A touched NPC is walked up to, to the place in front of it where every walk to an NPC ends;
    // the touched point lies on its figure, and the player would stop inside it.
    if (touched)
        comeToNpc(engine::Point(touched->position().x, mapSize().height - touched->position().y));
    else
        mainRoleMoveActionWithTarget(engine::Point(point.x, mapSize().height - point.y));
    // A new touch breaks off gathering, unless the bar's request is already under way;
    // removeCollectingProgress decides that.
    if (gathering_)
        removeCollectingProgress();
    if (touched) {
        targetNpc_ = touched;
        targetNpcId_ = touched->getID();
        engine::log("点到这个npc %d", targetNpcId_);
        runToNpcSchedule();
        return false;
    }
    // After a touch on open ground the old target must be forgotten, or stopping near that NPC
    // would still open its talk.
    targetNpc_.reset();
    targetNpcId_ = 0;
    unschedule(kNpcCheckKey);
    return false;
}

// Walks the player to a target in file coordinates, while the start is a node position;
// waypointsTo expects exactly this mix. When it returns null, the figure and its pet are left as
// they are. Otherwise both get the same points, so the pet takes the player's route.
void BigMapLayer::mainRoleMoveActionWithTarget(const engine::Point& target) {
    MainRole* player = playerFigure();
    if (!player)
        return;
    const engine::Point from = player->position();
    engine::log("start_x = %d, start_y = %d;   end_x = %d, end_y = %d",
                truncatedCoordinate(from.x) / MapData::kCellSize,
                truncatedCoordinate(mapSize().height - from.y) / MapData::kCellSize,
                truncatedCoordinate(target.x) / MapData::kCellSize, truncatedCoordinate(target.y) / MapData::kCellSize);
    engine::log("start: x = %.f, y = %.f  end : x = %.f, y = %.f;", from.x, from.y, target.x, target.y);
    engine::PointArray* points = waypointsTo(from, target, "原地不动!");
    if (!points)
        return;
    player->MoveToTarget(points);
    if (Pet* pet = playerPet())
        pet->FollowToTarget(points);
}

// The point is in file coordinates, where y grows downward, so adding 50 puts the goal in front of
// the NPC: file y 400 leads to 450.
void BigMapLayer::comeToNpc(const engine::Point& p) {
    mainRoleMoveActionWithTarget(engine::Point(p.x, p.y + 50.f));
}

// Sets the target and starts the check, but no walk; the caller has to start that, for example
// with comeToNpc. For an id that is not on this map the target stays null and the check never
// answers.
void BigMapLayer::findAndRunToNpcSchedule(int npcId) {
    targetNpcId_ = npcId;
    targetNpc_.reset();
    for (const engine::Retained<NPCRole>& npc : npcs_)
        if (npc->getID() == npcId)
            targetNpc_ = npc;
    runToNpcSchedule();
}

// Unscheduling first means that a repeated call restarts the one check instead of asking for a
// second.
void BigMapLayer::runToNpcSchedule() {
    unschedule(kNpcCheckKey);
    schedule(
        kNpcCheckKey, [this](float dt) { npcCheck(dt); }, kNpcCheckSeconds);
}

// Waits until the player has stopped, so passing an NPC on the way does not trigger it. If the
// player stops out of range, the check keeps running and may succeed after a later walk.
void BigMapLayer::npcCheck(float) {
    MainRole* player = playerFigure();
    NPCRole* npc = targetNpc_.get();
    if (npc && player && !player->walking) {
        const float dx = npc->positionX() - player->positionX();
        const float dy = npc->positionY() - player->positionY();
        // The distance is compared squared, so the NPC's range must be a squared value too: a
        // player exactly 50 below it has 0 + 50 * 50 = 2500.
        if (dx * dx + dy * dy <= npc->getRangeDistance() && !npcReached_) {
            npcReached_ = true;
            // The extra reference keeps the NPC alive through the response, even if targetNpc_ is
            // changed meanwhile.
            engine::Retained<NPCRole> reached(npc);
            respondToNpc(reached.get());
            unschedule(kNpcCheckKey);
            npcReached_ = false;
            return;
        }
    }
    npcReached_ = false;
}

// Kinds 1, 2 and 18 open the talk, kind 3 starts gathering, and any other kind does nothing.
void BigMapLayer::respondToNpc(NPCRole* npc) {
    const int kind = npc->getType();
    if (kind == 1 || kind == 2 || kind == 18) {
        services().openNpcTalk(npc);
        return;
    }
    if (kind != 3)
        return;
    // A bar that has already finished is cleared first; otherwise gathering_ would still be true
    // and block the new one.
    forgetFinishedGathering();
    if (gathering_)
        return;
    MainRole* player = playerFigure();
    if (!player)
        return;
    engine::Node* bar = services().createCollectingProgress(npc->getID());
    if (!bar)
        return;
    // As a child of the figure, the bar moves with it. The reference kept besides lets
    // forgetFinishedGathering ask later whether the bar still has a parent.
    player->addChild(bar, kGatheringZ);
    gatheringNode_.reset(bar);
    gathering_ = true;
}

void BigMapLayer::forgetFinishedGathering() {
    // A bar whose reply came took itself off the figure: the next gathering may start.
    if (gathering_ && gatheringNode_ && !gatheringNode_->parent()) {
        gathering_ = false;
        gatheringNode_.reset();
    }
}

// With a request pending, the bar and the flag both stay, and the bar is noticed as finished
// later, when it has left the figure. Without a bar this only resets the state.
void BigMapLayer::removeCollectingProgress() {
    engine::Node* bar = gatheringNode_.get();
    if (bar && services().isCollectingRequestPending(bar))
        return;
    gathering_ = false;
    if (bar)
        bar->removeFromParent();
    gatheringNode_.reset();
}

// The button callback reaches the download through the shared helper and captures nothing of this
// layer.
void BigMapLayer::offerMapDownload(const char* textKey) {
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::get(textKey), this, [](engine::Node*, engine::Node*) {
        GameHelper::sharedGameHelper()->services().openMapModelDownload();
    });
    if (!dialog)
        return;
    dialog->setTag(kDownloadDialogTag);
    dialog->show();
}

// Handles entry into the portal with this tag. A scene portal leads to the record's sceneId, any
// other kind passes the record's id on as a dungeon; an index outside the records is ignored.
void BigMapLayer::doorSpCallback(int portalIndex) {
    const std::vector<MapJumpPointData>& records = mapData()->jumpPoints;
    if (portalIndex < 0 || portalIndex >= static_cast<int>(records.size()))
        return;
    const MapJumpPointData& record = records[static_cast<std::size_t>(portalIndex)];
    if (record.kind == JumpPoint::kScenePortal) {
        linkId_ = record.sceneId;
        // The server is asked to switch only when the target map's files are present; otherwise
        // the player is offered the download and stays here.
        if (GameHelper::sharedGameHelper()->hasTheMapData(linkId_)) {
            engine::log("linkSceneID = %d", linkId_);
            game::GScene::Msg_70_5 request;
            request.set_state(0);
            request.set_sceneid(linkId_);
            SceneManager::sharedSceneManager()->sendMessageSwitchScenes(70, 5, request, 1);
        } else {
            offerMapDownload("BigMap_1");
        }
        return;
    }
    linkId_ = record.id;
    useDungeonPortal(linkId_);
}

// Normally opens the dungeon selection. During an automatic walk for the main quest, and for ids
// up to kLastAutoQuestDungeon, it skips the selection and asks for the quest's own scene, not for
// the dungeon given.
void BigMapLayer::useDungeonPortal(int dungeonId) {
    TaskManager* tasks = TaskManager::sharedTask();
    const bool mainQuestWalk = tasks->isAutoTask && tasks->autoTaskSelect == TaskManager::kAutoTaskSelect_Main;
    if (!mainQuestWalk || dungeonId > kLastAutoQuestDungeon) {
        services().openDungeonSelect(dungeonId);
        return;
    }
    const int target = tasks->nowMainTask->sceneId;
    if (GameHelper::sharedGameHelper()->hasTheMapData(target)) {
        game::GScene::Msg_70_5 request;
        request.set_state(0);
        request.set_sceneid(target);
        SocketHelper::sharedSocketHelper()->sendMessage(70, 5, request, Loading::Long);
    } else {
        offerMapDownload("BigMap_1");
    }
}

// Outside any portal this walks to the remembered dungeon portal, and portalTick opens it on
// arrival. Inside one, portalTick will not fire again until it is left, so the portal is used
// directly here.
void BigMapLayer::comeToCopeMapPoint() {
    if (currentPortal_ == -1) {
        // The remembered point is a node position, so its y is flipped back for the walk.
        mainRoleMoveActionWithTarget(engine::Point(dungeonPortalPoint_.x, mapSize().height - dungeonPortalPoint_.y));
        return;
    }
    const std::vector<MapJumpPointData>& records = mapData()->jumpPoints;
    if (currentPortal_ < 0 || currentPortal_ >= static_cast<int>(records.size()))
        return;
    linkId_ = records[static_cast<std::size_t>(currentPortal_)].id;
    useDungeonPortal(linkId_);
}

void BigMapLayer::hangMainRole(bool sitDown) {
    MainRole* player = playerFigure();
    if (!player)
        return;
    if (sitDown)
        player->sitdown(0);
    else
        player->normal();
}

// Replaces the player's figure after a change of look. The old position is read before the figure
// is released and given to the new one. If creation fails, the map goes on without a player
// figure, which is why other methods test for null.
void BigMapLayer::changeMainRoleModel() {
    MainRole* old = playerFigure();
    const engine::Point at = old ? old->position() : engine::Point();
    if (old)
        old->removeFromParent();
    setPlayerFigure(nullptr);
    const RoleObject* role = store()->mainRoleObject;
    MainRole* player = MainRole::create(role->job, role->sex, role->getName(), store()->mainHorseObject->model,
                                        role->fashionId, wingLevelGlobal(), soulLevelGlobal());
    if (!player)
        return;
    player->setPosition(at);
    player->setOpacity(150);
    player->setTag(kPlayerTag);
    tileContainer()->addChild(player, kPlayerAddZ);
    player->setTaoZhuang(role->light);
    setPlayerFigure(player);
    // The pet survives the change, so both links must be renewed: its master is still the old
    // figure, and the new figure knows no pet yet.
    if (Pet* pet = playerPet()) {
        pet->setMosterRole(player);
        player->setMainPet(pet);
    }
}

// Serves both a changed and a lost pet. The old one is removed and unlinked from the figure first;
// if the store then says there is no pet, the method ends there.
void BigMapLayer::changePetModel() {
    if (Pet* old = playerPet())
        old->removeFromParent();
    setPlayerPet(nullptr);
    MainRole* player = playerFigure();
    if (!player)
        return;
    player->setMainPet(nullptr);
    if (!store()->isHasPet)
        return;
    const PetObject* record = store()->mainPetObject;
    Pet* pet = Pet::create(player, record->name.c_str(), record->model);
    if (!pet)
        return;
    pet->setPosition(player->positionX() + kPetOffset, player->positionY());
    tileContainer()->addChild(pet, kPetZ, kPlayerPetTag);
    player->setMainPet(pet);
    pet->setPetbuffer(record->light);
    setPlayerPet(pet);
}

// Moves the quest symbol to the current task's NPC. If that NPC already holds it, only the symbol
// kind is refreshed. If the NPC is not on this map, the old symbol still disappears, and questNpc_
// keeps pointing at the previous holder.
void BigMapLayer::showNpcHeadTaskPoint() {
    const int questNpcId = TaskManager::sharedTask()->nowMainTask->npcId;
    if (questNpc_ && questNpc_->getID() == questNpcId) {
        questNpc_->addSymbol(symbolKind());
        return;
    }
    NPCRole* holder = nullptr;
    for (const engine::Retained<NPCRole>& npc : npcs_)
        if (npc->getID() == questNpcId)
            holder = npc.get();
    if (questNpc_)
        questNpc_->removeSymbol();
    if (holder) {
        holder->addSymbol(symbolKind());
        questNpc_.reset(holder);
    }
}

// Drops cache entries by file name and leaves the NPC nodes in place; an NPC with an empty name
// has no key to remove.
void BigMapLayer::removeAllNPCTexture() {
    for (const engine::Retained<NPCRole>& npc : npcs_)
        if (!npc->textureFile().empty())
            engine::TextureLibrary::shared().removeTextureByKey(npc->textureFile());
}
