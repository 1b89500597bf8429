/*
 * Runs a dungeon stage map, from its monsters to its exit. init places the player, the pet and the
 * stage's monsters with their fight buttons from the copy map table. A tap or the automatic walk
 * sets a target, a repeated check waits until the player is in range, and npcResponse then asks
 * the server for the fight with 70/8. updateView notes a win and opens the battle, and
 * StoryTalkEvent removes the beaten monster when it ends. After the last one the exits appear, and
 * tick sends 70/1 when the player stands on one. Table points count y from the top, engine
 * positions from the bottom.
 */
#include "activities/FuBenMapLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataDictElement.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/input/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/PetObject.h"
#include "records/RoleObject.h"
#include "scene.pb.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "world/BaseRole.h"
#include "world/BaseRoleDataSource.h"
#include "world/JumpPoint.h"
#include "world/MainRole.h"
#include "world/MapData.h"
#include "world/MapManager.h"
#include "world/NPCRole.h"
#include "world/Pet.h"
#include "world/StoryTalkLayer.h"
#include "world/TaskManager.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kTickKey = "FuBenMapLayer::tick";
constexpr const char* kRunToKey = "FuBenMapLayer::runToNpcTick";
constexpr const char* kFightEnd = "FightEndNotification";
constexpr int kExitPortalKind = 10;
constexpr float kPetOffset = 80.f;
constexpr float kFirstFigureOffset = 100.f;

// The script value arrives as an object the caller owns, hence the unique_ptr. A missing global
// counts as level 0.
int scriptLevel(const char* name) {
    std::unique_ptr<XDataDictElement> value(LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name));
    return value ? value->intValue() : 0;
}

// Figures lower on the map are drawn in front: y 300 gives 9700 and y 500 gives 9500. Recompute it
// whenever a figure is placed anew.
int depthOf(float y) {
    return int(10000.f - y);
}

// record counts from 0, but position is a dictionary key and starts at 1. A missing record, field
// or value reads as 0 instead of failing.
int field(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->intValue() : 0;
}

} // namespace

FuBenMapLayer* FuBenMapLayer::create(int stageId, int mapPictureId, int x, int y) {
    return screenkit::createWith(&FuBenMapLayer::init, stageId, mapPictureId, x, y);
}

FuBenMapLayer::~FuBenMapLayer() {
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
}

// Cuts a column of this stage's row into records of an id, x and y. Each has exactly three
// numbers, so callers may index 0 to 2 freely; without a row the list is empty. Column "q" holds
// the monsters and "n" the exits.
std::vector<std::vector<int>> FuBenMapLayer::stageRecords(const char* column) const {
    std::vector<std::vector<int>> records;
    XDataDictionary* row = design::findRow(design::config()->copyMapArray, "a", sceneId());
    if (!row)
        return records;
    const std::string text = design::cellText(row, column);
    // Compared as a string because column is a bare pointer, where == would compare addresses.
    if (std::string(column) == "q")
        engine::log("cstr = %s = map_id = %d", text.c_str(), sceneId());
    engine::ObjectArray* list = GameHelper::sharedGameHelper()->cutStringToArray(text);
    for (std::size_t i = 0; list && i < list->count(); ++i)
        records.push_back({field(list, i, 1), field(list, i, 2), field(list, i, 3)});
    return records;
}

// Needs the player figure set first, since the pet is created for it and attached to it. Null
// means no player, no owned pet or a failed creation. The pet is added at depth 1, and the callers
// position it and correct its depth.
Pet* FuBenMapLayer::buildPet() {
    MainRole* player = playerFigure();
    GlobalDataHelper* store = screenkit::store();
    if (!player || !store->isHasPet || !store->mainPetObject)
        return nullptr;
    const PetObject* record = store->mainPetObject;
    Pet* pet = Pet::create(player, record->name.c_str(), record->model);
    if (!pet)
        return nullptr;
    tileContainer()->addChild(pet, 1, kPlayerPetTag);
    player->setMainPet(pet);
    pet->setPetbuffer(record->light);
    setPlayerPet(pet);
    return pet;
}

bool FuBenMapLayer::init(int stageId, int mapPictureId, int x, int y) {
    if (!initWithMapData(stageId, mapPictureId, x, y, 1280, 960))
        return false;
    const float height = mapSize().height;
    engine::Layer* container = tileContainer();

    const RoleObject* role = screenkit::role();
    MainRole* player = MainRole::create(role->job, role->sex, role->getName(), screenkit::store()->mainHorseObject->model,
                                        role->fashionId, scriptLevel("g_wingLevel"), scriptLevel("g_soulLevel"));
    if (player) {
        player->setOpacity(150);
        player->setTaoZhuang(role->light);
        player->setTag(kPlayerTag);
        container->addChild(player, 5);
        // Has to come before buildPet, which fetches the player through playerFigure().
        setPlayerFigure(player);
        buildPet();
        // Flips the table's y: on a map 1200 high, the point (400, 300) becomes (400, 900), and
        // the pet stands beside it at (480, 900).
        const engine::Point start(float(x), height - float(y));
        if (!(start.x == 0.f && start.y == 0.f)) {
            player->setPosition(start);
            if (playerPet())
                playerPet()->setPosition(start.x + kPetOffset, start.y);
            container->setPosition(cameraFor(start));
        }
        // Depths are set after positioning, because depthOf works from the final y.
        if (playerPet())
            container->changeChildZOrder(playerPet(), depthOf(playerPet()->positionY()));
        container->changeChildZOrder(player, depthOf(player->positionY()));
    }

    for (const std::vector<int>& record : stageRecords("q")) {
        const int id = record[0];
        engine::log("%d-(%d,%d)", id, record[1], record[2]);
        NPCRole* monster = NPCRole::create(id);
        // Skipped before anything is stored, so monsters_ and fightButtons_ stay the same length
        // and share their indices. fightButtonOf and removeMonster depend on that.
        if (!monster)
            continue;
        const engine::Point at(float(record[1]), height - float(record[2]));
        monster->setPosition(at);
        monster->setTag(id + kMonsterTagBase);
        container->addChild(monster, depthOf(at.y));
        monsters_.emplace_back(monster);
        monsterTextures_.push_back(monster->textureFile());

        // The fight button carries its monster: a tap targets exactly this one.
        engine::WeakNodeRef self(this);
        engine::WeakNodeRef weakMonster(monster);
        auto* button = engine::SpriteMenuItem::create(
            screenkit::frameOrBlank("com_zhandou.png"), screenkit::frameOrBlank("com_zhandou.png"), nullptr,
            [self, weakMonster](engine::MenuItem*) {
                auto* layer = self.as<FuBenMapLayer>();
                auto* target = weakMonster.as<NPCRole>();
                if (!layer || !target || !layer->playerFigure())
                    return;
                layer->target(target);
                // walkTo takes table points, so the monster's engine y is flipped back.
                layer->walkTo(engine::Point(target->positionX(), layer->mapSize().height - target->positionY()));
            });
        engine::Menu* menu = engine::Menu::create({button});
        menu->setTouchPriority(kFightButtonPriority);
        menu->setPosition(at.x, at.y + 140.f);
        container->addChild(menu, depthOf(at.y));
        // The button bobs ten points down and up again, half a second each way; equal and opposite
        // moves keep it from drifting.
        menu->runAction(engine::LoopAction::create(engine::SequenceAction::create(
            {engine::MoveAction::by(0.5f, engine::Point(0.f, -10.f)), engine::MoveAction::by(0.5f, engine::Point(0.f, 10.f))})));
        fightButtons_.emplace_back(menu);
    }

    replies_.on(70, 8, this, &FuBenMapLayer::updateView);
    SocketHelper::sharedSocketHelper()->sendMessage(70, 0);
    autoWalking = false;
    return true;
}

// Looks the monster up by identity and returns the button at the same index, or null once it has
// been removed.
engine::Node* FuBenMapLayer::fightButtonOf(const NPCRole* monster) const {
    for (std::size_t i = 0; i < monsters_.size(); ++i)
        if (monsters_[i].get() == monster)
            return fightButtons_[i].get();
    return nullptr;
}

void FuBenMapLayer::onEnter() {
    BaseMapLayer::onEnter();
    replies_.enter();
    // Removing first keeps a repeated entry from registering twice, which would handle one fight's
    // end two times.
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
    engine::WeakNodeRef self(this);
    engine::NotificationCenter::shared().addObserver(this, kFightEnd, [self](engine::RefCounted* object) {
        if (auto* layer = self.as<FuBenMapLayer>())
            layer->StoryTalkEvent(object);
    });
    schedule(kTickKey, [this](float dt) { tick(dt); }, ApproachCheck::kSeconds);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (engine::Node* main = scenes->getMainUILayer())
        SceneManager::mainInterface().changeButtonType(main, 1);
    // Up to kAutoWalkLevel the player is led to the first monster on entry; above it the automatic
    // task is stopped and the player walks by hand.
    if (screenkit::role()->level > kAutoWalkLevel)
        TaskManager::sharedTask()->stopAutoTask();
    else
        aotuGoToTarget();
}

void FuBenMapLayer::onExit() {
    unschedule(kTickKey);
    unschedule(kRunToKey);
    replies_.exit();
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
    BaseMapLayer::onExit();
}

// Setting a monster restarts the approach check, and null stops it. targetId is kept alongside
// because it is what npcResponse sends.
void FuBenMapLayer::target(NPCRole* monster) {
    targetMonster = monster;
    targetId = monster ? monster->getID() : 0;
    if (monster)
        runToNpcSchedule();
    else
        unschedule(kRunToKey);
}

void FuBenMapLayer::walkTo(const engine::Point& tablePoint) {
    if (MainRole* player = playerFigure())
        mainRoleMoveActionWithTarget(player, tablePoint, false);
}

// A tap walks to the point and retargets, so tapping bare ground also cancels a pending fight.
// Every path returns false, so the layer does not claim the touch.
bool FuBenMapLayer::onTouchBegan(engine::Touch* touch) {
    if (!touch || BaseMapLayer::onTouchBegan(touch))
        return false;
    // Taking off the container's position turns the screen point into a map point, which is what
    // the monsters' rectangles are tested against.
    const engine::Point point = touch->location() - tileContainer()->position();
    walkTo(engine::Point(point.x, mapSize().height - point.y));
    if (engine::Node* main = SceneManager::sharedSceneManager()->getMainUILayer())
        SceneManager::mainInterface().closeFunctionMenu(main);
    NPCRole* touched = nullptr;
    for (const engine::Retained<NPCRole>& monster : monsters_)
        if (monster->getEnemyRect().containsPoint(point)) {
            touched = monster.get();
            // Where rectangles overlap, the monster earlier in the table wins.
            break;
        }
    if (touched)
        engine::log("点到这个npc %d", touched->getID());
    target(touched);
    SceneManager::sharedSceneManager()->hideAutoTaskBox();
    autoWalking = false;
    return false;
}

void FuBenMapLayer::runToNpcSchedule() {
    // The old check is dropped and its state reset, so that nothing gathered on the way to an
    // earlier target counts toward the new one.
    unschedule(kRunToKey);
    approach.reset();
    schedule(kRunToKey, [this](float dt) { runToNpcTick(dt); }, ApproachCheck::kSeconds);
}

void FuBenMapLayer::runToNpcTick(float) {
    MainRole* player = playerFigure();
    if (!targetMonster || !player)
        return;
    if (approach.step(player->position(), targetMonster->position(), targetMonster->getRangeDistance()))
        npcResponse();
}

void FuBenMapLayer::npcResponse() {
    // Remembered apart from the target, which may change before the battle ends; StoryTalkEvent
    // removes this one.
    foughtMonster = targetMonster;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->hideAutoTaskBox();
    engine::log("touch role id = %d", targetId);
    game::GScene::Msg_70_8 request;
    request.set_id(targetId);
    SocketHelper::sharedSocketHelper()->sendMessage(70, 8, request, Loading::Long);
    scenes->isNowFighting = true;
    // Stops the check so that standing in range does not send the request again on the next step.
    unschedule(kRunToKey);
    approach.reset();
    autoWalking = false;
}

// Only a win is recorded here, and the flag waits until StoryTalkEvent uses it. The monster stays
// on the map until then.
void FuBenMapLayer::updateView(const game::GScene::Msg_70_8_& report) {
    if (report.has_result() && report.result().result() == 1)
        lastFightWon = true;
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

void FuBenMapLayer::removeMonster(NPCRole* monster) {
    for (std::size_t i = 0; i < monsters_.size(); ++i)
        if (monsters_[i].get() == monster) {
            // The figures leave the map first and the entries are erased last, since the retained
            // entry holds the monster while it is still compared below. The return matters too:
            // erasing shifts the indices the loop runs on.
            fightButtons_[i]->removeFromParent();
            monster->removeFromParent();
            if (targetMonster == monster)
                target(nullptr);
            fightButtons_.erase(fightButtons_.begin() + std::ptrdiff_t(i));
            monsters_.erase(monsters_.begin() + std::ptrdiff_t(i));
            return;
        }
}

void FuBenMapLayer::placeExits() {
    for (const std::vector<int>& record : stageRecords("n"))
        if (JumpPoint* exit = JumpPoint::create(kExitPortalKind)) {
            // Exits use the same record layout as the monsters; the id in record[0] is not needed
            // here. The tag is how tick finds the portal.
            exit->setPosition(float(record[1]), mapSize().height - float(record[2]));
            tileContainer()->addChild(exit, 1, kExitTag);
        }
}

// Handles the end of a fight, ignoring notifications of other battle types before any state
// changes. A lost fight leaves the monsters as they are but still lets a waiting story play.
void FuBenMapLayer::StoryTalkEvent(engine::RefCounted* object) {
    const auto* type = dynamic_cast<engine::IntegerValue*>(object);
    if (!type || type->value() != kDungeonBattle)
        return;
    GlobalDataHelper* store = screenkit::store();
    if (lastFightWon) {
        // Cleared at once so that a later defeat is not taken for this win.
        lastFightWon = false;
        if (foughtMonster) {
            removeMonster(foughtMonster);
            if (monsters_.empty()) {
                placeExits();
                // With a story waiting the player is not sent on to the exit, so the talk is not
                // played over a walking figure.
                if (store->storyId < kFirstStory)
                    aotuGoToTarget();
            }
        }
        foughtMonster = nullptr;
    }
    const int story = store->storyId;
    if (story >= kFirstStory) {
        if (StoryTalkLayer* talk = StoryTalkLayer::create(story))
            SceneManager::sharedSceneManager()->addGameSceneLayer(talk, 10);
        if (story == kFirstPetStory)
            FirstAddPet();
        else if (story == kFirstMountStory)
            FirstZuoQiAnimation();
        // Reset so that the next fight's end does not repeat the story.
        store->storyId = 0;
    }
}

// Heads for the first remaining monster, or for the first exit once none are left. StoryTalkEvent
// calls it just after emptying the list, so from there it leads to the exit.
void FuBenMapLayer::aotuGoToTarget() {
    SceneManager::sharedSceneManager()->showAutoTaskBox();
    autoWalking = true;
    if (!monsters_.empty()) {
        NPCRole* first = monsters_.front().get();
        walkTo(engine::Point(first->positionX(), mapSize().height - first->positionY()));
        target(first);
        return;
    }
    const std::vector<std::vector<int>> exits = stageRecords("n");
    if (exits.empty())
        return;
    // Exit records are already table points and go in unflipped, unlike the monster's position
    // above.
    walkTo(engine::Point(float(exits[0][1]), float(exits[0][2])));
    walkingToExit = true;
}

void FuBenMapLayer::tick(float) {
    // leaving latches after the first request; without it each tick spent on the portal would send
    // 70/1 again.
    if (!monsters_.empty() || leaving)
        return;
    auto* exit = dynamic_cast<JumpPoint*>(tileContainer()->childByTag(kExitTag));
    MainRole* player = playerFigure();
    if (!exit || !player || !exit->getRect().containsPoint(player->position()))
        return;
    SocketHelper::sharedSocketHelper()->sendMessage(70, 1, Loading::Long);
    leaving = true;
    SceneManager::sharedSceneManager()->hideAutoTaskBox();
    autoWalking = false;
    // An exit reached after the automatic walk was sent there asks the map manager to go on with
    // the task.
    if (walkingToExit)
        MapManager::sharedMapManager()->resumeAutoTask = true;
}

void FuBenMapLayer::FirstAddPet() {
    MainRole* player = playerFigure();
    if (!player)
        return;
    if (Pet* pet = buildPet()) {
        // Placed 100 points to the player's left, then given the depth for that spot in place of
        // the 1 from buildPet.
        pet->setPosition(player->positionX() - kFirstFigureOffset, player->positionY());
        tileContainer()->changeChildZOrder(pet, depthOf(pet->positionY()));
    }
}

void FuBenMapLayer::FirstZuoQiAnimation() {
    MainRole* player = playerFigure();
    // An existing mount blocks a second one. removeZuoQiAnimation hides the figure without
    // clearing mountFigure, so this holds afterwards as well.
    if (!player || mountFigure)
        return;
    BaseRole* mount = BaseRole::create(BaseRoleDataSource::createWithId(kBaseRoleMount, kFirstMountModel));
    if (!mount)
        return;
    mount->setPosition(player->positionX() - kFirstFigureOffset, player->positionY());
    tileContainer()->addChild(mount, depthOf(mount->positionY()));
    mount->playAnimation();
    mount->setDirection(Down_Left);
    mountFigure = mount;
}

void FuBenMapLayer::removeZuoQiAnimation() {
    if (mountFigure)
        mountFigure->setVisible(false);
    if (MainRole* player = playerFigure())
        player->addFirstRider();
}

// Works from the file names noted in init, not from monsters_, so textures of monsters already
// beaten are released too. Monsters sharing a picture list it more than once.
void FuBenMapLayer::removeAllNPCTexture() {
    for (const std::string& file : monsterTextures_)
        if (!file.empty())
            engine::TextureLibrary::shared().removeTextureByKey(file);
}
