/*
 * Runs the map on which players walk to a boss, attack it and follow its hit points and the damage
 * ranking. Server messages update the shared WorldBossData, and the bar and ranking are redrawn
 * from there. A touch on a boss or auto-fight sets a target; a repeated check waits until the
 * player is near it and then asks for the attack with 290/1. While the battle scene runs, inFight
 * holds back redraws until the end notification comes. playerDead blocks walking by touch until
 * the player is brought back. Table positions count y from the top, layer positions from the
 * bottom, hence the many subtractions from the map height.
 */
#include "activities/WorldBossMapLayer.h"

#include "boss.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/BossDamageObject.h"
#include "records/BossObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleBossRecord.h"
#include "records/RoleObject.h"
#include "records/SceneRoleObject.h"
#include "records/WorldBossData.h"
#include "scene.pb.h"
#include "script/LuaHelper.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"
#include "world/JumpPoint.h"
#include "world/MainRole.h"
#include "world/MapData.h"
#include "world/NPCRole.h"
#include "world/TaskManager.h"

#include <algorithm>
#include <random>

namespace {

using engine::Point;

constexpr const char* kSheet = "boss_ui";
constexpr const char* kFightEnd = "FightEndNotification";
// Each key names one scheduled callback, so that unschedule can stop that one and leave the others
// running.
constexpr const char* kRunToKey = "WorldBossMapLayer::runToNpcTick";
constexpr const char* kPositionKey = "WorldBossMapLayer::updateMainRolePosToServer";
constexpr const char* kEndTimeKey = "WorldBossMapLayer::bossEndTimeTick";
constexpr const char* kReliveKey = "WorldBossMapLayer::reliveTick";
constexpr const char* kUnlockKey = "WorldBossMapLayer::unlockPersonMenu";
constexpr int kPortalKind = 10;
constexpr int kMainBackButtons = 2;
constexpr int kMainInterfaceChildToClose = 51;
constexpr int kMenuPriority = 49;
constexpr int kRankTogglePriority = 28;
constexpr int kHelpPriority = 47;
constexpr int kFunctionMenuLayerTag = 10;
constexpr float kBossTouchSide = 400.f;
const engine::Color3 kGold(250, 200, 60);
const engine::Color3 kOwnLine(255, 255, 0);
const engine::Color3 kDamageRed(200, 50, 50);
const engine::Color3 kCountdownRed(255, 0, 0);

struct Edges {
    float left, right, bottom, top, cx, cy;
};
// The visible area need not start at 0: an origin of (0, 40) with a size of 640 x 1136 gives
// bottom 40, top 1176 and cy 608. Interface positions are therefore built from these values and
// not from the bare size.
Edges edges() {
    const engine::Director& director = engine::Director::shared();
    const Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    return {origin.x, origin.x + size.width, origin.y, origin.y + size.height, origin.x + size.width / 2.f,
            origin.y + size.height / 2.f};
}

// Gives the shared record itself, so what a handler writes through it is seen by every later
// redraw. Callers use the pointer untested: the boss data must be in the store before this screen
// is created.
WorldBossData* boss() {
    return screenkit::store()->worldBossData;
}

void tip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

int scriptLevel(const char* name) {
    // The returned element belongs to the caller, so the unique_ptr frees it. A global that isn't
    // set counts as level 0.
    std::unique_ptr<XDataDictElement> value(LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name));
    return value ? value->intValue() : 0;
}

// Figures lower on the map must cover those behind them: y = 300 gives depth 9700, y = 500 only
// 9500.
int depthOf(float y) {
    return int(10000.f - y);
}

// Reads one number of a cut table cell. A missing list, record or position gives 0 instead of an
// error. Records count from 0, the positions inside them from 1.
int field(engine::ObjectArray* records, std::size_t record, std::int64_t position) {
    const auto* fields =
        records && record < records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(record)) : nullptr;
    const engine::StringValue* value = fields ? fields->getAs<engine::StringValue>(position) : nullptr;
    return value ? value->intValue() : 0;
}

// A damage in percent of the boss's maximum hit points; 0 below a maximum of 4, where the bar
// has no quarter either.
double percentOf(int damage, int maxHp) {
    // 250 of 10000 gives 2.5. The product is formed in float, as a large damage times 100 could
    // overflow an int.
    return maxHp >= 4 ? double(float(damage) * 100.f / float(maxHp)) : 0.0;
}

engine::SystemFontLabel* arialLabel(engine::Node* parent, const std::string& text, const Point& at, float size,
                                    const engine::Color3& colour, const Point& anchor = Point(0.5f, 0.5f), int z = 0) {
    screenkit::LabelStyle style;
    style.size = size;
    style.colour = colour;
    style.anchor = anchor;
    return screenkit::label(parent, text, at, style, z);
}

std::uint32_t nextRandom() {
    // Seeded once, on the first call. The mask clears the top bit, so the result also fits a
    // non-negative int.
    static std::mt19937 generator(std::random_device{}());
    return generator() & 0x7fffffffu;
}

} // namespace

WorldBossMapLayer* WorldBossMapLayer::create(int mapId, int pictureMapId, int x, int y) {
    return screenkit::createWith(&WorldBossMapLayer::init, mapId, pictureMapId, x, y);
}

WorldBossMapLayer::~WorldBossMapLayer() {
    // Covers a layer that is destroyed without onExit having run; a second removal after onExit
    // finds nothing left to do.
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
}

int WorldBossMapLayer::figureTag(std::int64_t roleId) {
    // The sum is formed in unsigned 32-bit arithmetic, where a large id wraps round instead of
    // overflowing. Ids that differ only above the low 32 bits thus share a tag, so a tag doesn't
    // identify a player; others_ is keyed by the full id.
    return int(std::uint32_t(roleId) + std::uint32_t(kOtherFigureTagBase));
}

int WorldBossMapLayer::petTag(std::int64_t roleId) {
    return int(std::uint32_t(roleId) + std::uint32_t(kOtherPetTagBase));
}

std::int64_t WorldBossMapLayer::secondsUntil(std::int64_t serverMillis) {
    // The division cuts towards zero: 2500 ms ahead gives 2, and anything less than a second
    // before or after now gives 0. The result turns negative only from a full second past the
    // time.
    return (serverMillis - screenkit::store()->serverTime) / 1000;
}

std::vector<std::vector<int>> WorldBossMapLayer::mapRecords(const char* column) const {
    // Each record is the triple id, x, y, with y counted from the top of the map. Parts missing in
    // the cell become 0, so callers may index 0 to 2 without a test. A map without a row, or a
    // cell that can't be cut, gives an empty list. Column "q" places the bosses, column "n" the
    // portals.
    std::vector<std::vector<int>> records;
    XDataDictionary* row = design::findRow(design::config()->copyMapArray, "a", sceneId());
    if (!row)
        return records;
    const std::string text = design::cellText(row, column);
    if (std::string(column) == "q")
        engine::log("cstr = %s = map_id = %d", text.c_str(), sceneId());
    engine::ObjectArray* list = GameHelper::sharedGameHelper()->cutStringToArray(text);
    for (std::size_t i = 0; list && i < list->count(); ++i)
        records.push_back({field(list, i, 1), field(list, i, 2), field(list, i, 3)});
    return records;
}

bool WorldBossMapLayer::init(int mapId, int pictureMapId, int x, int y) {
    if (!initWithMapData(mapId, pictureMapId, x, y, 512, 512))
        return false;
    // Loaded before any of the interface is built; onExit takes the sheet out again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    const float height = mapSize().height;
    engine::Layer* container = tileContainer();

    // The player's figure, never mounted and without its pet on this map.
    const RoleObject* role = screenkit::role();
    if (MainRole* player = MainRole::create(role->job, role->sex, role->getName(), 0, role->fashionId,
                                            scriptLevel("g_wingLevel"), scriptLevel("g_soulLevel"))) {
        player->setOpacity(150);
        player->setTag(kPlayerTag);
        container->addChild(player, 5);
        player->setMoDiamondLevel(0, role->magicStatus);
        player->setTaoZhuang(role->light);
        setPlayerFigure(player);
        const Point start(float(x), height - float(y));
        // A start at the layer's (0, 0) counts as no start, and figure and camera then stay where
        // they are. With a map height of 2000, a table y of 1500 becomes 500 here.
        if (!(start.x == 0.f && start.y == 0.f)) {
            player->setPosition(start);
            container->setPosition(cameraFor(start));
        }
        // The figure was added with a provisional depth of 5; the real one follows from its y,
        // which is settled only now.
        container->changeChildZOrder(player, depthOf(player->positionY()));
        // spawnPos is where a player who died in the fight is put back. lastSentPos starts out
        // equal to the position, so no 70/3 is sent until the player has moved.
        spawnPos = lastSentPos = player->position();
    }

    for (const std::vector<int>& record : mapRecords("q")) {
        const int id = record[0];
        engine::log("%d-(%d,%d)", id, record[1], record[2]);
        NPCRole* figure = NPCRole::create(id);
        if (!figure)
            continue;
        const Point at(float(record[1]), height - float(record[2]));
        figure->setPosition(at);
        // onEventEnd finds the figures again by this tag, built from the same id in column "q", so
        // the two places have to change together.
        figure->setTag(id + kBossTagBase);
        container->addChild(figure, depthOf(at.y));
        npcList.emplace_back(figure);
        // Keyed by model, so figures sharing a model leave one entry and its texture is released
        // once by removeAllNPCTexture.
        npcTextures[figure->getModle()] = figure->textureFile();
    }

    // The handlers are in place before 70/0 is sent below, so its reply finds them.
    replies_.on(70, 0, this, &WorldBossMapLayer::onRoles).parseLog("parse game::GScene::Msg_70_0_ error");
    replies_.on(70, 2, this, &WorldBossMapLayer::onRoleAdded).parseLog("parse game::GScene::Msg_70_2_ error");
    replies_.on(70, 4, this, &WorldBossMapLayer::onRoleMoved);
    replies_.on(70, 6, this, &WorldBossMapLayer::onRoleRemoved).parseLog("parse game::GScene::Msg_70_6 error");
    replies_.on(70, 8, this, &WorldBossMapLayer::onFightReport);
    replies_.on(70, 19, this, &WorldBossMapLayer::onRolePlaced).parseLog("parse game::GScene::Msg_70_19_ error");
    replies_.on(290, 1, this, &WorldBossMapLayer::onAttack);
    replies_.on(290, 3, this, &WorldBossMapLayer::onBonus);
    replies_.on(290, 4, this, &WorldBossMapLayer::onRelive);
    replies_.on(290, 5, this, &WorldBossMapLayer::onHit);
    replies_.on(290, 6, this, &WorldBossMapLayer::onEventEnd);
    replies_.on(290, 7, this, &WorldBossMapLayer::onAttendance);

    SocketHelper::sharedSocketHelper()->sendMessage(70, 0);
    initUILayer();
    return true;
}

std::string WorldBossMapLayer::titleText() const {
    const BossObject* data = boss()->bossObject;
    // Each boss map has five titles, one for each level from 0 to 4, and the clamp keeps the key
    // inside its block: 12 to 16 for the world boss, 17 to 21 for the guild boss. Level 3 on the
    // guild map gives WorldBossMapLayer_20; a level of 9 is treated as 4.
    const int level = std::clamp(data->lingQiLevel, 0, 4);
    if (sceneId() != kWorldBossMap && sceneId() != kGuildBossMap)
        return "Boss";
    const std::string key =
        "WorldBossMapLayer_" + std::to_string((sceneId() == kWorldBossMap ? 12 : 17) + level);
    return texts::format(key.c_str(), {data->name});
}

void WorldBossMapLayer::initUILayer() {
    const Edges e = edges();
    const float visibleHeight = e.top - e.bottom;
    // Below a height of 960 the distances of the two info panels from the centre shrink; above it
    // they stay as they are. A height of 800 gives about 0.83, so 380 becomes about 317.
    const float scale = visibleHeight < 960.f ? visibleHeight / 960.f : 1.f;
    WorldBossData* data = boss();
    GameHelper* helper = GameHelper::sharedGameHelper();

    uiNode.reset(engine::Node::create());
    uiNode->setPosition(0.f, 0.f);
    addChild(uiNode.get(), kUiZ);
    engine::Node* ui = uiNode.get();

    arialLabel(ui, titleText(), Point(e.left + 215.f, e.top - 80.f), 28.f, kGold, Point(0.5f, 0.5f), 1);
    arialLabel(ui, "LV" + std::to_string(data->bossObject->level), Point(e.left + 300.f, e.top - 80.f), 28.f, kGold,
               screenkit::kLeft, 1);
    if (sceneId() == kWorldBossMap) {
        const Point at = helper->isYinni() ? Point(e.left + 180.f, e.top - 160.f) : Point(e.left + 80.f, e.top - 210.f);
        helper->addHelpButton(ui, kHelpId, at, kHelpPriority, 1);
    }
    // Needs uiNode, under which it hangs the boss's head, so it can't move up before the node is
    // made.
    updateBlood();

    // The three labels live on this picture and aren't made without it, which is why the code that
    // updates them later tests each for null.
    if (engine::Sprite* info = screenkit::sprite(ui, "boss_info_bg.png", Point(e.cx + 30.f, e.cy + 380.f * scale), 1)) {
        endTimeLabel = arialLabel(info, texts::format("WorldBossMapLayer_22", {0, 0, 0}), Point(120.f, 110.f), 28.f,
                                  kGold, screenkit::kLeft, 2);
        attendLabel = arialLabel(info, texts::get("WorldBossMapLayer_23"), Point(120.f, 70.f), 28.f, kGold,
                                 screenkit::kLeft, 2);
        bonusLabel = arialLabel(info, texts::format("WorldBossMapLayer_2", {data->roleRecord->attackAdd}),
                                Point(120.f, 30.f), 28.f, kGold, screenkit::kLeft, 1);
    }
    engine::log("bossendtime:%lld , servertime:%lld", static_cast<long long>(data->bossEndTime),
                static_cast<long long>(screenkit::store()->serverTime));
    // Called once by hand, as the schedule fires only after a second and the label would show
    // zeros until then.
    bossEndTimeTick();
    schedule(kEndTimeKey, [this](float) { bossEndTimeTick(); }, 1.f);

    // The bonus buttons are offered only while the bonus is below its ceiling. onBonus removes the
    // panel by its tag once the ceiling is reached, so both conditions must agree.
    if (data->roleRecord->attackAdd < kBonusCeiling) {
        if (engine::Sprite* panel = screenkit::sprite(ui, "boss_info_bg.png", Point(e.cx, e.cy - 380.f * scale), 1)) {
            panel->setTag(kBonusPanelTag);
            struct Option {
                int tag;
                float x;
                const char* icon;
            };
            for (const Option& option : {Option{kFirstBonusTag, 160.f, "ui/item/46257.png"},
                                         Option{kSecondBonusTag, 300.f, "ui/item/46221.png"}}) {
                engine::MenuItem* item =
                    helper->AddSpriteFrameMenu("funcbtn_btn_sm_n.png", "funcbtn_btn_sm_s.png", kMenuPriority, panel,
                                               this, GameHelper::menuHandler(&WorldBossMapLayer::menuCallback),
                                               Point(option.x, 62.f), option.tag, 0, 1);
                if (item)
                    screenkit::picture(item, option.icon, Point(35.f, 35.f), 1, 0.5f);
            }
        }
    }

    rankPanel.reset(screenkit::frameOrBlank("boss_leader_bg.png"));
    // Anchored at its top right corner, the panel sits flush with the screen edge, and a move to
    // the right by its own width hides it completely; toggleRankPanel relies on this.
    rankPanel->setAnchorPoint(Point(1.f, 1.f));
    rankPanel->setPosition(e.right, e.top);
    ui->addChild(rankPanel.get(), 1);
    rankPanelHidden = false;
    engine::Node* rows = engine::Node::create();
    rows->setPosition(0.f, 240.f);
    rankPanel->addChild(rows, 1, kRankRowsTag);
    // A null entry tells cellItem to create the labels of that row under the new rows node. The
    // arrays must be cleared before updateLeaderboard, or it would write to labels of an earlier
    // node.
    std::fill(std::begin(rankLabels), std::end(rankLabels), nullptr);
    std::fill(std::begin(nameLabels), std::end(nameLabels), nullptr);
    std::fill(std::begin(damageLabels), std::end(damageLabels), nullptr);
    updateLeaderboard();
    rankToggleItem_ = helper->AddSpriteFrameMenu(
        "com_btn_hide.png", "com_btn_show.png", kRankTogglePriority, ui, this,
        GameHelper::menuHandler(&WorldBossMapLayer::menuCallback),
        Point(e.right - 29.f, e.top - rankPanel->contentSize().height / 2.f), kRankToggleTag, kRankToggleTag, 2);

    // The player can enter while still waiting to come back, so the stored time decides: if it
    // lies ahead, the screen opens in the dead state with the countdown running.
    const std::int64_t seconds = secondsUntil(data->roleRecord->reliveTime);
    if (seconds > 0) {
        playerDead = true;
        showDeadLayer(int(seconds) + kReliveExtraSeconds);
    }

    screenkit::sprite(ui, "funcbtn_btn_bg.png", Point(e.right - 60.f, e.bottom + 290.f), 0);
    autoFightItem_ = helper->AddSpriteFrameMenu("com_btn_tuoguan.png", "com_btn_quxiao.png", kMenuPriority, ui, this,
                                                GameHelper::menuHandler(&WorldBossMapLayer::menuCallback),
                                                Point(e.right - 60.f, e.bottom + 300.f), kAutoFightTag, kAutoFightTag,
                                                1);

    if (engine::MenuItem* item = helper->AddSpriteFrameMenu(
            "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", kMenuPriority, this, this,
            GameHelper::menuHandler(&WorldBossMapLayer::menuCallback), Point(e.right - 60.f, e.bottom + 180.f),
            kFunctionMenuTag, 0, 10))
        screenkit::sprite(item, "funcbtn_" + std::to_string(kFunctionMenuTag) + ".png", Point(50.f, 50.f));

    // The flag lives in the shared store and may still be set from before this screen, which would
    // keep the function menu shut.
    screenkit::store()->isPersonLayerOpened = false;
}

void WorldBossMapLayer::onEnter() {
    BaseMapLayer::onEnter();
    replies_.enter();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (engine::Node* main = scenes->getMainUILayer()) {
        SceneManager::mainInterface().changeButtonType(main, kMainBackButtons);
        main->removeChildByTag(kMainInterfaceChildToClose);
    }
    TaskManager::sharedTask()->stopAutoTask();
    schedule(kPositionKey, [this](float) { updateMainRolePosToServer(); }, 1.f);
    // Removed before it is added, so that entering again doesn't leave two observers and handle
    // one fight's end twice.
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
    // The notification centre keeps the callback, which must not keep the layer alive or reach it
    // after its end. The weak reference turns null then, and the callback does nothing.
    engine::WeakNodeRef self(this);
    engine::NotificationCenter::shared().addObserver(this, kFightEnd, [self](engine::RefCounted* object) {
        if (auto* layer = self.as<WorldBossMapLayer>())
            layer->fightCallback(object);
    });
    // init has already asked for the list once. A second answer does no harm, because onRoles
    // passes over players who are already shown.
    SocketHelper::sharedSocketHelper()->sendMessage(70, 0);
}

void WorldBossMapLayer::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, kFightEnd);
    // Both ticks can send messages, 70/3 and 290/1, so they stop when the screen is left. Entering
    // again restarts the position report but not the walk to a target.
    unschedule(kPositionKey);
    unschedule(kRunToKey);
    replies_.exit();
    BaseMapLayer::onExit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
}

void WorldBossMapLayer::removeAllNPCTexture() {
    for (const auto& [model, file] : npcTextures)
        if (!file.empty())
            engine::TextureLibrary::shared().removeTextureByKey(file);
}

void WorldBossMapLayer::removeNode(engine::Node* node) {
    if (node)
        node->removeFromParent();
}

void WorldBossMapLayer::updateMainRolePosToServer() {
    MainRole* player = playerFigure();
    // Runs once a second but sends only after a move, so a player standing still causes no
    // traffic.
    if (!player || player->position() == lastSentPos)
        return;
    const Point at = player->position();
    game::GScene::Msg_70_3 request;
    request.mutable_pos()->set_posx(int(at.x));
    // The server counts y from the top: on a map 2000 high, a figure at y = 500 is reported as
    // 1500. Fractions are cut off.
    request.mutable_pos()->set_posy(int(mapSize().height - at.y));
    SocketHelper::sharedSocketHelper()->sendMessage(70, 3, request);
    // Keeps the exact position, not the rounded one that was sent, because the comparison above is
    // with the exact one.
    lastSentPos = at;
}

// ---- Other players -------------------------------------------------------------------------------

MainRole* WorldBossMapLayer::otherFigure(std::int64_t roleId) const {
    auto it = others_.find(roleId);
    return it == others_.end() ? nullptr : it->second.figure.get();
}

// Keeps sceneRoles and others_ in step: a player whose figure can't be made enters neither. The
// caller checks for duplicates and for the limit before calling.
void WorldBossMapLayer::addOther(const game::MSceneRole& role) {
    auto record = std::make_unique<SceneRoleObject>(role);
    MainRole* figure = MainRole::create(record->job, record->sex, record->name.c_str(), 0, record->fashionId,
                                        record->wingLevel, record->soulLevel);
    if (!figure) {
        engine::log("WorldBossMapLayer: no figure for player %lld", static_cast<long long>(record->id));
        return;
    }
    const Point at(float(record->posX), mapSize().height - float(record->posY));
    figure->setTag(figureTag(record->id));
    figure->setPosition(at);
    tileContainer()->addChild(figure, depthOf(at.y));
    figure->setMoDiamondLevel(0, record->magicStatus);
    figure->setTaoZhuang(record->light);
    addOtherFigure(figure);
    others_[record->id].figure.reset(figure);
    // Moved last, since the lines above still read the record and it is null afterwards.
    sceneRoles.push_back(std::move(record));
}

void WorldBossMapLayer::onRoles(const game::GScene::Msg_70_0_& message) {
    // Players beyond kMaxOthers are dropped, not queued. One who was dropped appears only if a
    // later message names them while there is room.
    for (const game::MSceneRole& role : message.scenerolelist())
        if (!otherFigure(role.id()) && sceneRoles.size() < std::size_t(kMaxOthers))
            addOther(role);
}

void WorldBossMapLayer::onRoleAdded(const game::GScene::Msg_70_2_& message) {
    // The same limit as in onRoles: more than kMaxOthers - 1 means that the places are taken.
    if (sceneRoles.size() > std::size_t(kMaxOthers - 1))
        return;
    if (otherFigure(message.scenerole().id())) {
        engine::log("该玩家已经存在!");
        return;
    }
    addOther(message.scenerole());
}

void WorldBossMapLayer::onRoleMoved(const game::GScene::Msg_70_4_& message) {
    const game::MSceneRole& role = message.scenerole();
    MainRole* figure = otherFigure(role.id());
    // A move needs both coordinates. If one is missing the message is ignored, as the absent field
    // would read as 0 and send the figure to the edge of the map.
    if (!figure || !role.has_posx() || !role.has_posy())
        return;
    engine::log("BigMapLayer-移动");
    // The target is passed on as the server sent it, without the subtraction from the map height
    // that onRolePlaced needs for setPosition.
    otherRoleMoveActionWithTarget(figure, Point(float(role.posx()), float(role.posy())));
}

void WorldBossMapLayer::onRoleRemoved(const game::GScene::Msg_70_6_& message) {
    const std::int64_t id = message.rid();
    auto record = std::find_if(sceneRoles.begin(), sceneRoles.end(), [id](const auto& r) { return r->id == id; });
    if (record != sceneRoles.end())
        sceneRoles.erase(record);
    // The figure is found by the role id, never by its tag: a pet tag (id + 20000) can be the
    // figure tag of another player (id + 10000).
    if (auto it = others_.find(id); it != others_.end()) {
        MainRole* figure = it->second.figure.get();
        removeOtherFigure(figure);
        if (engine::Node* pet = figure->getMainPet())
            pet->removeFromParent();
        figure->removeFromParent();
        // Erased last: the entry holds a reference to the figure, and the steps above still use
        // the pointer taken from it.
        others_.erase(it);
    }
}

void WorldBossMapLayer::onRolePlaced(const game::GScene::Msg_70_19_& message) {
    MainRole* figure = otherFigure(message.id());
    if (!figure || !message.has_posx() || !message.has_posy())
        return;
    const Point at(float(message.posx()), mapSize().height - float(message.posy()));
    figure->setPosition(at);
    // A placement is a jump without a walk, so the pet has to be moved along by hand, 80 to the
    // right of its owner.
    if (engine::Node* pet = figure->getMainPet())
        pet->setPosition(at.x + 80.f, at.y);
}

// ---- Touches, walking to the boss and attacking ---------------------------------------------------

bool WorldBossMapLayer::onTouchBegan(engine::Touch* touch) {
    if (!touch)
        return false;
    // A dead player's touch ends here: no walk begins and no target is set.
    if (playerDead)
        return true;
    // A touch on the open ranking must not make the player walk behind it. Once the panel is
    // hidden this test is skipped and the area belongs to the map again.
    if (!rankPanelHidden && rankPanel) {
        const Point local = rankPanel->worldToLocal(touch->location());
        const engine::Size size = rankPanel->contentSize();
        if (engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local))
            return false;
    }
    if (BaseMapLayer::onTouchBegan(touch))
        return false;
    // The container moves under the screen, so its position is subtracted: a touch at (300, 400)
    // with the container at (-500, -200) means the map point (800, 600). walkTo wants y from the
    // top, while the boss test below uses the point as it is.
    const Point point = touch->location() - tileContainer()->position();
    walkTo(Point(point.x, mapSize().height - point.y), true);
    if (engine::Node* main = SceneManager::sharedSceneManager()->getMainUILayer())
        SceneManager::mainInterface().closeFunctionMenu(main);
    NPCRole* touched = nullptr;
    for (const engine::Retained<NPCRole>& figure : npcList) {
        // The area is 400 wide, centred on the figure's x, and reaches 400 up from its y, where
        // the feet stand. If areas overlap, the last figure in the list wins.
        const engine::Rect area(figure->positionX() - kBossTouchSide / 2.f, figure->positionY(), kBossTouchSide,
                                kBossTouchSide);
        if (area.containsPoint(point))
            touched = figure.get();
    }
    if (touched) {
        engine::log("点到这个npc %d", touched->getID());
        target(touched);
    } else {
        // A touch beside the bosses gives up the target. A check that is still scheduled then
        // returns at once in runToNpcTick and no attack is sent.
        targetNpc = nullptr;
    }
    SceneManager::sharedSceneManager()->hideAutoTaskBox();
    // Comes after the walk has been started above: setAutoFight(false) calls stopMainRoleMove and
    // unschedules the approach check. The touch that ends auto-fight therefore doesn't lead on to
    // an attack.
    if (autoFight)
        setAutoFight(false);
    return false;
}

void WorldBossMapLayer::walkTo(const Point& tablePoint, bool convertFlag) {
    // The point has its y counted from the top of the map, so callers holding a layer position
    // convert it first.
    if (MainRole* player = playerFigure())
        mainRoleMoveActionWithTarget(player, tablePoint, convertFlag);
}

void WorldBossMapLayer::target(NPCRole* figure) {
    targetNpc = figure;
    runToNpcSchedule();
}

void WorldBossMapLayer::runToNpcSchedule() {
    // The old check is dropped and the approach reset, so a new target starts afresh and just one
    // check runs at a time.
    unschedule(kRunToKey);
    approach.reset();
    schedule(kRunToKey, [this](float dt) { runToNpcTick(dt); }, ApproachCheck::kSeconds);
}

void WorldBossMapLayer::runToNpcTick(float) {
    MainRole* player = playerFigure();
    if (!targetNpc || !player)
        return;
    // The walk itself doesn't report its end here; this test, repeated every
    // ApproachCheck::kSeconds, decides from both positions and the boss's range when the attack
    // may be asked for.
    if (approach.step(player->position(), targetNpc->position(), targetNpc->getRangeDistance()))
        npcResponse();
}

void WorldBossMapLayer::npcResponse() {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->hideAutoTaskBox();
    SocketHelper::sharedSocketHelper()->sendMessage(290, 1, Loading::Long);
    scenes->isNowFighting = true;
    // Stops the check after the first success. Left running, it would send 290/1 again at each
    // tick while the player stands by the boss.
    unschedule(kRunToKey);
    approach.reset();
}

void WorldBossMapLayer::aotuGoToTarget() {
    SceneManager::sharedSceneManager()->showAutoTaskBox();
    // While a boss is left, auto-fight heads for the first in the list and attacks on arrival.
    // After that it walks to the first portal of column "n" without setting a target.
    if (!npcList.empty()) {
        NPCRole* first = npcList.front().get();
        walkTo(Point(first->positionX(), mapSize().height - first->positionY()), true);
        target(first);
        return;
    }
    const std::vector<std::vector<int>> portals = mapRecords("n");
    // Portal records already count y from the top and go in unchanged, unlike the figure's layer
    // position above, which had to be turned back.
    if (!portals.empty())
        walkTo(Point(float(portals[0][1]), float(portals[0][2])), false);
}

void WorldBossMapLayer::onAttack(const game::MBoss::Msg_290_1_& message) {
    RoleBossRecord* record = boss()->roleRecord;
    record->damage = message.damage();
    record->reliveTime = message.relivetime();
    // Only a 1 changes the flag; any other value leaves it as it is and can't bring a dead player
    // back. The dead panel isn't opened here but in fightCallback, when the battle is over.
    if (message.isdead() == 1)
        playerDead = true;
}

void WorldBossMapLayer::onFightReport(const game::GScene::Msg_70_8_& report) {
    // Set before the battle scene opens: from now on onHit stores its data without drawing, until
    // fightCallback clears the flag.
    inFight = true;
    // A report without a result counts as 0, and the boss stays on the map, as only a 1 removes
    // it.
    const int result = report.has_result() ? report.result().result() : 0;
    engine::log("battle result = %d", result);
    if (result == 1 && targetNpc) {
        NPCRole* beaten = targetNpc;
        targetNpc = nullptr;
        // The entry is looked up first and erased last: npcList holds a reference that keeps the
        // figure alive while it is taken off the map.
        auto it = std::find_if(npcList.begin(), npcList.end(), [beaten](const auto& f) { return f.get() == beaten; });
        beaten->removeFromParent();
        if (it != npcList.end())
            npcList.erase(it);
        // The way out opens when the last boss is beaten. The portals come from the same records
        // aotuGoToTarget reads, so auto-fight finds them where they are drawn.
        if (npcList.empty())
            for (const std::vector<int>& record : mapRecords("n"))
                if (JumpPoint* portal = JumpPoint::create(kPortalKind)) {
                    portal->setPosition(float(record[1]), mapSize().height - float(record[2]));
                    tileContainer()->addChild(portal, 1, kPortalTag);
                }
    }
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

void WorldBossMapLayer::fightCallback(engine::RefCounted* object) {
    // The notification is shared by different kinds of fight. One that carries no number, or
    // another kind than kBossBattle, isn't meant for this map.
    const auto* type = dynamic_cast<engine::IntegerValue*>(object);
    if (!type || type->value() != kBossBattle)
        return;
    // Cleared first, then the bar, the damage number and the ranking catch up with what onHit
    // stored during the battle.
    inFight = false;
    fightBossCallback();
    if (!playerDead)
        return;
    MainRole* player = playerFigure();
    if (player) {
        // A player who died goes back to the start with the camera, and 70/18 is sent, whether or
        // not any waiting time is left.
        player->setPosition(spawnPos);
        player->setDirection(Down_Right);
        tileContainer()->setPosition(cameraFor(spawnPos));
    }
    SocketHelper::sharedSocketHelper()->sendMessage(70, 18);
    const std::int64_t seconds = secondsUntil(boss()->roleRecord->reliveTime);
    // The waiting time may have run out during the battle. The player then comes back at once,
    // without a panel, and auto-fight goes on if it is switched on.
    if (seconds > 0) {
        showDeadLayer(int(seconds) + kReliveExtraSeconds);
        return;
    }
    playerDead = false;
    tip(texts::get("WorldBossMapLayer_4"));
    if (autoFight)
        aotuGoToTarget();
}

// ---- The boss's bar and the ranking ----------------------------------------------------------------

void WorldBossMapLayer::onHit(const game::MBoss::Msg_290_5_& message) {
    WorldBossData* data = boss();
    data->bossObject->hp = message.hp();
    data->order = message.order();
    lastHitDamage = message.damage();
    // The message carries the whole ranking, so the list is emptied and filled again, not merged.
    // The list takes over the new entries.
    data->damageList->removeAllObjects(true);
    for (const game::MBoss::MDamageOrder& entry : message.damageorder())
        data->damageList->addObject(new BossDamageObject(entry));
    // During a battle this map isn't in front; fightCallback makes up for the skipped redraw.
    if (!inFight)
        fightBossCallback();
}

void WorldBossMapLayer::fightBossCallback() {
    updateBlood();
    if (lastHitDamage > 0) {
        const Edges e = edges();
        engine::BitmapFontLabel* number =
            engine::BitmapFontLabel::create("-" + std::to_string(lastHitDamage), "fonts/number_red.fnt", 24.f);
        if (number) {
            number->setColor(kDamageRed);
            number->setPosition(e.left + 270.f, e.top - 120.f);
            uiNode->addChild(number, 10);
            // The number waits a second, then jumps 150 to 199 to the right and between 10 down
            // and 9 up, 80 to 129 high, so that hits in quick succession don't cover each other.
            const std::uint32_t r1 = nextRandom(), r2 = nextRandom(), r3 = nextRandom();
            // The remainder is turned into an int before 10 is taken off; as an unsigned number, 3
            // - 10 would wrap round to a huge value.
            number->runAction(engine::SequenceAction::create(
                {engine::DelayAction::create(1.f),
                 engine::JumpAction::by(1.f, Point(150.f + float(r1 % 50), float(int(r2 % 20) - 10)),
                                        80.f + float(r3 % 50), 1),
                 engine::RemoveSelfAction::create()}));
        }
    }
    updateLeaderboard();
}

void WorldBossMapLayer::updateBlood() {
    const Edges e = edges();
    engine::Node* head = uiNode->childByTag(kHeadTag);
    if (!head) {
        head = screenkit::frameOrBlank(sceneId() == kGuildBossMap ? "gang_monster_head.png" : "boss_head.png");
        head->setAnchorPoint(Point(0.f, 1.f));
        head->setPosition(e.left + 5.f, e.top - 5.f);
        uiNode->addChild(head, 0, kHeadTag);
    }
    // The head stays and everything on it is rebuilt, so bars and numbers of the last state can't
    // pile up.
    head->removeAllChildren();
    const BossObject* data = boss()->bossObject;
    // The bar treats negative hit points as 0, while the number printed on it shows the stored
    // value.
    const int hp = std::max(data->hp, 0);
    const int quarter = data->maxHp / 4;
    // Below four hit points of maximum (or before any data) the bar stays empty: no quarter to divide by.
    const float quarters = quarter > 0 ? float(hp) / float(quarter) : 0.f;
    // The hit points are shown as four bars on top of each other, one per quarter. With 600 of
    // 1000 a quarter is 250, so 2.4 quarters are left: two whole bars and 0.4 of a third.
    hpBarCount = int(quarters);
    const float width = head->contentSize().width;
    arialLabel(head, std::to_string(data->hp), Point(width / 2.f, 88.f), 24.f, engine::Color3(255, 255, 255),
               Point(0.5f, 0.5f), 5);
    if (quarter <= 0)
        return;
    const float frac = float(hp) / (float(data->maxHp) * 0.25f) - float(hpBarCount);
    // At most two bars are drawn: the topmost full one and, above it, the partly filled one. For
    // 2.4 quarters that is bar 2 in full (boss_hp_03.png) and bar 3 cut to 40 percent
    // (boss_hp_02.png). Bars outside 1 to 4 are skipped: at full health there is no fifth, in the
    // last quarter no full one below.
    for (int m = 0; m < 2; ++m) {
        const int n = hpBarCount + m;
        if (n < 1 || n > 4)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "boss_hp_%02d.png", 5 - n);
        engine::Sprite* bar = screenkit::frameOrBlank(name);
        bar->setAnchorPoint(Point(0.f, 0.5f));
        bar->setPosition(145.f, 88.f);
        head->addChild(bar, n, kBarTag + m);
        if (m == 1) {
            engine::Rect rect = bar->textureRect();
            // The clamp is needed when the maximum isn't a multiple of 4. With 1003, 750 hit
            // points make 3 quarters of 250 but only 2.99 of 250.75, so frac comes out slightly
            // negative.
            rect.size.width *= std::clamp(frac, 0.f, 1.f);
            bar->setTextureRect(rect);
            break;
        }
    }
    // The bar begun counts too: 2.4 quarters are shown as "x3", exactly 2 as "x2". With a single
    // bar left the label is omitted.
    if (quarters > float(hpBarCount))
        ++hpBarCount;
    if (hpBarCount >= 2)
        arialLabel(head, "x" + std::to_string(hpBarCount), Point(width - 100.f, 88.f), 28.f,
                   engine::Color3(255, 255, 255), Point(0.5f, 0.5f), 5);
}

void WorldBossMapLayer::updateLeaderboard() {
    if (!rankPanel)
        return;
    WorldBossData* data = boss();
    engine::Node* own = rankPanel->childByTag(kOwnRankTag);
    if (!own) {
        own = engine::Node::create();
        own->setPosition(0.f, 0.f);
        rankPanel->addChild(own, 0, kOwnRankTag);
    }
    own->removeAllChildren();
    // An order of 0 means the player isn't ranked, and one text takes the place of rank and
    // percentage. This line is rebuilt on each call, since the two forms have different labels.
    if (data->order != 0) {
        arialLabel(own, texts::format("WorldBossMapLayer_26", {data->order}), Point(100.f, 30.f), 24.f, kOwnLine,
                   Point(0.5f, 0.5f), 1);
        arialLabel(own,
                   texts::format("WorldBossMapLayer_27",
                                 {percentOf(data->roleRecord->damage, data->bossObject->maxHp)}),
                   Point(320.f, 30.f), 24.f, kOwnLine, Point(0.5f, 0.5f), 1);
    } else {
        arialLabel(own, texts::get("WorldBossMapLayer_25"), Point(226.f, 30.f), 32.f, kOwnLine, Point(0.5f, 0.5f), 1);
    }
    engine::Node* rows = rankPanel->childByTag(kRankRowsTag);
    for (int i = 0; rows && i < 5; ++i)
        cellItem(rows, i);
}

void WorldBossMapLayer::cellItem(engine::Node* rows, int row) {
    WorldBossData* data = boss();
    // Fewer than five players may be ranked; rows past the end of the list return before any label
    // is made for them.
    if (row >= data->damageList->count())
        return;
    auto* entry = dynamic_cast<BossDamageObject*>(data->damageList->objectAtIndex(row));
    if (!entry)
        return;
    const float y = 25.f - 45.f * float(row);
    const engine::Color3 white(255, 255, 255);
    // The three labels of a row are made together, so testing one is enough. Later calls only
    // change the texts. Rows lie 45 apart, from y = 25 for the first to -155 for the fifth.
    if (!rankLabels[row]) {
        rankLabels[row] = arialLabel(rows, "", Point(30.f, y), 28.f, white, screenkit::kLeft);
        nameLabels[row] = arialLabel(rows, "", Point(120.f, y), 28.f, white);
        damageLabels[row] = arialLabel(rows, "", Point(220.f, y), 28.f, white, screenkit::kLeft);
    }
    rankLabels[row]->setString(std::to_string(row + 1));
    nameLabels[row]->setString(entry->name);
    damageLabels[row]->setString(
        texts::format("WorldBossMapLayer_44", {percentOf(entry->damage, data->bossObject->maxHp)}));
}

void WorldBossMapLayer::toggleRankPanel() {
    const Edges e = edges();
    // A move still under way is stopped, or the two would pull the panel to different places. Both
    // targets are absolute, so a toggle in mid-move still ends in the right spot.
    rankPanel->stopAllActions();
    if (rankPanelHidden) {
        rankPanel->runAction(engine::MoveAction::to(0.5f, Point(e.right, e.top)));
        if (rankToggleItem_)
            rankToggleItem_->unselect();
    } else {
        rankPanel->runAction(engine::MoveAction::to(0.5f, Point(e.right + rankPanel->contentSize().width, e.top)));
        if (rankToggleItem_)
            rankToggleItem_->select();
    }
    // Changes at once, not when the move ends, so onTouchBegan already follows the new state
    // during the half second of sliding.
    rankPanelHidden = !rankPanelHidden;
}

// ---- Death and coming back ------------------------------------------------------------------------

void WorldBossMapLayer::showDeadLayer(int seconds) {
    // A second call replaces the panel instead of laying another over it.
    if (deadPanel)
        deadPanel->removeFromParent();
    const Edges e = edges();
    deadPanel.reset(screenkit::frameOrBlank("dialog_bg.png"));
    deadPanel->setPosition(e.cx, e.cy);
    uiNode->addChild(deadPanel.get(), 100);
    const engine::Size size = deadPanel->contentSize();
    const float w = size.width, h = size.height;
    const engine::Color3 white(255, 255, 255);
    arialLabel(deadPanel.get(), texts::get("WorldBossMapLayer_29"), Point(w / 2.f, h / 2.f + 70.f), 28.f, white);
    arialLabel(deadPanel.get(), texts::get("WorldBossMapLayer_30"), Point(w / 2.f + 5.f, h / 2.f), 32.f, white,
               screenkit::kLeft);
    reliveCountdown = seconds;
    reliveLabel = arialLabel(deadPanel.get(), texts::format("WorldBossMapLayer_31", {seconds}), Point(w / 2.f, h / 2.f),
                             32.f, kCountdownRed, Point(1.f, 0.5f));
    schedule(kReliveKey, [this](float) { reliveTick(); }, 1.f);
    GameHelper::sharedGameHelper()->AddTextMenu(texts::get("WorldBossMapLayer_32"), kMenuPriority, deadPanel.get(),
                                                this, GameHelper::menuHandler(&WorldBossMapLayer::menuCallback),
                                                int(w / 2.f), 80, kReliveButtonTag, kReliveButtonTag);
}

// Reached from the countdown and from the server's answer to 290/4, whichever is first. It stops
// the countdown, so the other way can't bring the player back a second time.
void WorldBossMapLayer::comeBack() {
    unschedule(kReliveKey);
    tip(texts::get("WorldBossMapLayer_4"));
    if (deadPanel) {
        deadPanel->removeFromParent();
        deadPanel.reset();
        // The label was a child of the panel and goes with it, so the pointer must not be kept.
        reliveLabel = nullptr;
    }
    // Cleared before auto-fight resumes, so that touches and setAutoFight work normally again
    // during the walk.
    playerDead = false;
    if (autoFight)
        aotuGoToTarget();
}

void WorldBossMapLayer::reliveTick() {
    // The count goes down before it is shown: started at 5, the label reads 4, 3, 2, 1, 0 and the
    // player comes back on the fifth tick.
    --reliveCountdown;
    if (reliveLabel)
        reliveLabel->setString(texts::format("WorldBossMapLayer_31", {reliveCountdown}));
    if (reliveCountdown <= 0)
        comeBack();
}

void WorldBossMapLayer::onRelive(const ResponseData&) {
    relivePending = false;
    engine::log("WorldBossMapLayer-isDead:%d", playerDead ? 1 : 0);
    // The countdown may have ended while the request was on its way. The player is then already
    // back, and the answer merely clears the pending flag.
    if (playerDead)
        comeBack();
}

// ---- Bonus, auto-fight, function menu, the event's end ------------------------------------------

void WorldBossMapLayer::onBonus(const game::MBoss::Msg_290_3_& message) {
    // Cleared for a refusal as well, or the player could not ask for a bonus again.
    bonusPending = false;
    if (message.status() != 0) {
        tip(texts::get("WorldBossMapLayer_3"));
        return;
    }
    const int added = message.attackadd();
    tip(texts::format("WorldBossMapLayer_1", {added}));
    // Stored before anything else reads it: the button handler checks this value against the
    // ceiling.
    boss()->roleRecord->attackAdd = added;
    if (bonusLabel)
        bonusLabel->setString(texts::format("WorldBossMapLayer_2", {added}));
    if (added > kBonusCeiling - 1)
        uiNode->removeChildByTag(kBonusPanelTag);
}

void WorldBossMapLayer::askBonus(int type) {
    // One request at a time: a second confirmation before the answer is ignored, and onBonus opens
    // the way again.
    if (bonusPending)
        return;
    bonusPending = true;
    game::MBoss::Msg_290_3 request;
    request.set_type(type);
    SocketHelper::sharedSocketHelper()->sendMessage(290, 3, request, Loading::Quick);
}

void WorldBossMapLayer::setAutoFight(bool on) {
    autoFight = on;
    if (autoFightItem_) {
        if (on)
            autoFightItem_->select();
        else
            autoFightItem_->unselect();
    }
    // A dead player only changes the setting and the button's look. comeBack and fightCallback
    // read the flag later and set off then.
    if (playerDead)
        return;
    if (on) {
        aotuGoToTarget();
        return;
    }
    SceneManager::sharedSceneManager()->hideAutoTaskBox();
    // Switching off ends both halves of the approach, the check that would start the attack and
    // the walk itself, and then the walking animation.
    unschedule(kRunToKey);
    stopMainRoleMove();
    if (MainRole* player = playerFigure())
        player->StopAnimation_callback(player);
}

void WorldBossMapLayer::openFunctionMenu() {
    GlobalDataHelper* store = screenkit::store();
    // The flag stays set for two seconds, so quick repeated taps can't open the menu twice; a tap
    // in that time gets a hint instead.
    if (store->isPersonLayerOpened) {
        tip(texts::get("WorldBossMapLayer_43"));
        return;
    }
    store->isPersonLayerOpened = true;
    scheduleOnce(kUnlockKey, [this](float) { unlockPersonMenu(); }, 2.f);
    const auto& menu = GameHelper::sharedGameHelper()->services().mainUIMenuFunctions;
    // The service that supplies the entries may not be set; the menu is then created from an empty
    // list.
    const std::vector<int> ids = menu ? menu(kFunctionMenuTag) : std::vector<int>();
    if (FunctionLayer* layer = FunctionLayer::createWithArray(ids, 0, 0, FunctionLayer::tFunctionLayerType_FullScene))
        SceneManager::sharedSceneManager()->addGameSceneLayer(layer, kFunctionMenuLayerTag);
}

void WorldBossMapLayer::unlockPersonMenu() {
    screenkit::store()->isPersonLayerOpened = false;
}

void WorldBossMapLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kReliveButtonTag:
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                texts::format("WorldBossMapLayer_33",
                              {GameHelper::sharedGameHelper()->getConstantPriceFromID(kRelivePriceConstant)}),
                texts::get("WorldBossMapLayer_9"), texts::get("WorldBossMapLayer_35"), this,
                YesNoDialog::action(&WorldBossMapLayer::dialogCallback))) {
            // Both the price questions and the result share one dialogCallback, and this tag tells
            // it which dialog was confirmed. A dialog without a known tag does nothing there.
            dialog->setTag(kReliveDialogTag);
            dialog->show();
        }
        return;
    case kAutoFightTag:
        setAutoFight(!autoFight);
        return;
    case kRankToggleTag:
        toggleRankPanel();
        return;
    case kFirstBonusTag:
    case kSecondBonusTag: {
        // Checked again on the tap, because the bonus may have reached its ceiling since the panel
        // was built.
        if (boss()->roleRecord->attackAdd > kBonusCeiling - 1) {
            tip(texts::get("WorldBossMapLayer_39"));
            return;
        }
        const bool first = sender->tag() == kFirstBonusTag;
        const std::string text =
            first ? std::string(texts::get("WorldBossMapLayer_36"))
                  : texts::format("WorldBossMapLayer_45", {GameHelper::sharedGameHelper()->getConstantPriceFromID(
                                                              kSecondBonusPriceConstant)});
        if (YesNoDialog* dialog =
                YesNoDialog::createYesNoDialog(text, texts::get("WorldBossMapLayer_9"),
                                               texts::get("WorldBossMapLayer_35"), this,
                                               YesNoDialog::action(&WorldBossMapLayer::dialogCallback))) {
            dialog->setTag(first ? kFirstBonusDialogTag : kSecondBonusDialogTag);
            dialog->show();
        }
        return;
    }
    case kFunctionMenuTag:
        openFunctionMenu();
        return;
    default:
        return;
    }
}

void WorldBossMapLayer::dialogCallback(engine::Node* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kReliveDialogTag:
        // The countdown runs on behind the dialog, so the player may be back before confirming;
        // nothing is sent then. The pending flag stops a second 290/4 before the first is
        // answered.
        if (playerDead && !relivePending) {
            relivePending = true;
            SocketHelper::sharedSocketHelper()->sendMessage(290, 4, Loading::Quick);
        }
        return;
    case kFirstBonusDialogTag:
        askBonus(1);
        return;
    case kSecondBonusDialogTag:
        askBonus(2);
        return;
    case kResultDialogTag:
        // The request to leave goes out once, even if more than one result dialog is confirmed.
        if (!leaveSent) {
            leaveSent = true;
            SocketHelper::sharedSocketHelper()->sendMessage(70, 1);
        }
        return;
    default:
        return;
    }
}

void WorldBossMapLayer::onEventEnd(const game::MBoss::Msg_290_6_& message) {
    // The message doesn't say who won; the last stored hit points do. Type 0 also names the
    // experience gained, the other types just rank and damage.
    const bool defeated = boss()->bossObject->hp == 0;
    const std::string text =
        message.type() == 0
            ? texts::format(defeated ? "WorldBossMapLayer_5" : "WorldBossMapLayer_6",
                            {message.order(), message.damage(), message.rewardexp()})
            : texts::format(defeated ? "WorldBossMapLayer_7" : "WorldBossMapLayer_8", {message.order(), message.damage()});
    if (YesNoDialog* dialog = YesNoDialog::createNoDialog(text, texts::get("WorldBossMapLayer_9"), this,
                                                          YesNoDialog::action(&WorldBossMapLayer::dialogCallback))) {
        dialog->setTag(kResultDialogTag);
        dialog->show();
    }
    for (const std::vector<int>& record : mapRecords("q"))
        tileContainer()->removeChildByTag(record[0] + kBossTagBase);
    // The list still holds its figures after the removal by tag, so this loop works on live
    // objects and also takes off a figure the table records didn't lead to.
    for (const engine::Retained<NPCRole>& figure : npcList)
        figure->removeFromParent();
    npcList.clear();
    // The target may be one of the figures just released, so it is forgotten and the approach
    // check stopped with it.
    targetNpc = nullptr;
    unschedule(kRunToKey);
    if (autoFight) {
        autoFight = false;
        if (autoFightItem_)
            autoFightItem_->unselect();
        // A dead player isn't walking, so there is no movement to stop.
        if (!playerDead) {
            SceneManager::sharedSceneManager()->hideAutoTaskBox();
            stopMainRoleMove();
        }
    }
}

void WorldBossMapLayer::onAttendance(const game::MBoss::Msg_290_7_& message) {
    if (attendLabel)
        attendLabel->setString(texts::format("WorldBossMapLayer_10", {message.attendcount()}));
}

void WorldBossMapLayer::bossEndTimeTick() {
    const std::int64_t s = secondsUntil(boss()->bossEndTime);
    // Past the end the label keeps its last text instead of counting into negative numbers.
    if (s < 0 || !endTimeLabel)
        return;
    // 3725 seconds are split into 1 hour, 2 minutes and 5 seconds.
    endTimeLabel->setString(
        texts::format("WorldBossMapLayer_22", {int(s / 3600), int((s % 3600) / 60), int(s % 60)}));
}
