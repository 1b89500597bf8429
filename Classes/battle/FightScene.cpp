/*
 * Drives a fight from loading to hand-back as a chain of timed callbacks on one layer. initData
 * starts a tick that builds one piece at a time; the last stage turns the report's steps into one
 * action sequence, which startFight runs once the loading cover has gone. That sequence, the pass
 * button or the server's reply ends in endFighting, which shows the result and schedules
 * endFightRelease. State flags make the repeated ways in harmless. The scheduler's time scale and
 * the default texture format are shared with the whole game, so both are put back on leaving.
 */
#include "battle/FightScene.h"

#include "battle/BattleBuff.h"
#include "battle/BattleUnit.h"
#include "battle/FightBackgroundLayer.h"
#include "battle/FightFontAnimateLayer.h"
#include "battle/FightLoadingLayer.h"
#include "battle/FightRoleLayer.h"
#include "battle/FightUILayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "script/LuaHelper.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <cstdlib>

namespace {

// Scheduled callbacks are found by these keys, so schedule, isScheduled and unschedule must use
// the same one.
constexpr const char* kLoadingTick = "FightScene::loadingFileUpdate";
constexpr const char* kCountdownTick = "FightScene::makeFightPassButtonByTick";
constexpr const char* kStartKey = "FightScene::startFight";
constexpr const char* kReleaseKey = "FightScene::endFightRelease";
constexpr const char* kShakeKey = "FightScene::FightLayerShakyAction_callback";
constexpr const char* kPassSheet = "FightScene/Fight_PassFight.plist";
constexpr const char* kPassTexture = "FightScene/Fight_PassFight.pvr.gz";
constexpr float kUnitScale = 1.15f;

int playerLevel() {
    RoleObject* role = screenkit::role();
    return role ? role->level : 0;
}

engine::Size windowSize() {
    return engine::Director::shared().designResolution();
}

} // namespace

FightScene* FightScene::createWithData(BattleData* data) {
    return screenkit::createWith(&FightScene::initData, data);
}

FightScene::~FightScene() {
    engine::TextureLibrary::shared().removeTextureByKey(kPassTexture);
    unschedule(kCountdownTick);
    engine::log("before battleData");
    data_.reset();
    engine::log("before skillEffectManager");
    effects_.reset();
    engine::log("before fightSceneHelper");
    skills_.reset();
    engine::log("before battleUnitManager");
    units_.reset();
    engine::log("after battleUnitManager");
}

bool FightScene::initData(BattleData* data) {
    if (!engine::Layer::init())
        return false;
    replies_.on(70, 20, this, &FightScene::onPassReply);
    // Without data the local fight 1 is played, so the code after this line can rely on data_
    // being set by the caller or by that fallback.
    data_ = data ? data : BattleData::createLocalData(1);
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    // The old format is stored before the switch, since endFightRelease and onExit both restore
    // it. RGBA4444 takes 16 bits a pixel, half of RGBA8888.
    formatBefore_ = textures.defaultPixelFormat();
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    loading_ = FightLoadingLayer::create();
    addChild(loading_, kLoadingZ);
    GameAudioManager::sharedManager()->playBattleMusic();
    countdownStarted_ = passMade_ = passPressed_ = false;
    stage_ = 0;
    playerBid_ = 0;
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    loadingStart();
    return true;
}

void FightScene::loadingStart() {
    // A repeated call while loading must not start the stages again.
    if (state_ == kLoading || isScheduled(kLoadingTick))
        return;
    state_ = kLoading;
    schedule(
        kLoadingTick, [this](float) { loadingFileUpdate(); }, kStageInterval);
}

// The order of the stages matters. Stage 3 hands roles_ from stage 2 to the effect manager, and
// stage 5 uses the managers of stage 0, the role layer of stage 2 and the bars of stage 4. The
// layers stay hidden until every stage is done.
void FightScene::runStage(int stage) {
    const engine::Point centre = screenkit::visibleCentre();
    switch (stage) {
    case 0:
        skills_ = std::make_unique<FightSceneHelper>();
        units_ = std::make_unique<BattleUnitManager>();
        break;
    case 1:
        background_ = FightBackgroundLayer::creatWithZhen(0, data_->myZhen, data_->otherZhen);
        background_->setVisible(false);
        addChild(background_, 0);
        break;
    case 2:
        roles_ = FightRoleLayer::create();
        roles_->setPosition(centre);
        roles_->setVisible(false);
        addChild(roles_, 1);
        break;
    case 3:
        effects_ = engine::Retained<SkillEffectManager>(new SkillEffectManager(roles_), engine::adopt);
        break;
    case 4:
        ui_ = FightUILayer::create();
        ui_->setPosition(centre);
        ui_->setVisible(false);
        addChild(ui_, 2);
        break;
    case 5:
        initUnit(data_->units);
        initStep(data_->steps);
        break;
    default:
        break;
    }
}

// One stage is run per tick so that the spinner can be drawn between them. Six ticks build the
// pieces and the seventh finishes, so with a 0.05 s interval loading takes about 0.35 s or more.
void FightScene::loadingFileUpdate() {
    if (stage_ < kStageCount) {
        runStage(stage_++);
        return;
    }
    unschedule(kLoadingTick);
    const engine::Size size = engine::Director::shared().visibleSize();
    // A 1920 x 1080 view has an aspect of 1.78 and gets scale 1.1; 1024 x 768 has 1.33 and gets
    // 1.3. A zero height counts as aspect 0 and so takes 1.3 too.
    const float aspect = size.height > 0.f ? size.width / size.height : 0.f;
    setScaleLayer(aspect > 1.55f ? 1.1f : 1.3f);
    float wait = 0.f;
    if (loading_) {
        // The duration is computed inside fadeOutAndRemove, so it has to be read after that call.
        loading_->fadeOutAndRemove();
        wait = loading_->fadeDuration();
        loading_ = nullptr; // it removes itself
    }
    background_->setVisible(true);
    roles_->setVisible(true);
    ui_->setVisible(true);
    // The layers are already visible under the black sheet, but the fight waits until the sheet
    // has faded.
    scheduleOnce(
        kStartKey, [this](float) { startFight(); }, wait);
}

void FightScene::setScaleLayer(float scale) {
    engine::Director& director = engine::Director::shared();
    const engine::Size size = director.visibleSize();
    const engine::Point origin = director.visibleOrigin();
    // Places the middle of a scaled sheet so that its lower left corner stays on the visible
    // origin. For a 1000 x 600 view at scale 1.1 and origin 0 this is (550, 330), not the centre
    // (500, 300).
    const engine::Point placed(origin.x + scale * size.width / 2.f, origin.y + scale * size.height / 2.f);
    if (background_) {
        if (background_->battlefield())
            background_->battlefield()->setPosition(screenkit::visibleCentre());
        background_->formationLayer()->setScale(scale);
        background_->formationLayer()->setPosition(placed);
    }
    if (roles_) {
        roles_->setScale(scale);
        roles_->setPosition(placed);
    }
}

void FightScene::startFight() {
    // The state comes first because setFightSpeed derives the time scale from it.
    state_ = kFighting;
    engine::log("FightScene: the fight of type %d begins (%d unit(s), %d step(s))", data_->battleType,
                data_->unitCount(), data_->stepCount());
    setFightSpeed();
    if (sequence_)
        runAction(sequence_.get());
    addChild(FightFontAnimateLayer::create(kFightStart, 0.075f), kResultZ);
    // Test passes and replays get the button at once. The countdown still runs, but passMade_
    // keeps it from adding a second one.
    if (screenkit::store()->isTestPassFight || data_->isVideo)
        makeFightPassButton();
}

void FightScene::setFightSpeed() {
    engine::Director::shared().scheduler().setTimeScale(state_ == kFighting ? SceneManager::kFightTimeScale : 1.f);
}

void FightScene::initUnit(const std::vector<BattleUnitData>& units) {
    for (const BattleUnitData& record : units) {
        BattleUnit* unit = BattleUnit::create();
        unit->initData(record);
        units_->addUnit(unit);
        roles_->addChild(unit, unit->slotZ());
        unit->setScale(kUnitScale);
        // The first unit of the role type with direction 1 is taken as the player's and fills the
        // bars. A playerBid_ of 0 means none has been found yet, so later matches are ignored.
        if (playerBid_ == 0 && record.type == BattleUnit::kTypeRole && record.direction == 1) {
            playerBid_ = record.bid;
            ui_->initBar(record.hp, record.hpMax, 0, 0, record.angry);
        }
    }
}

// Builds the playback without running it. Each step is a callback followed by a delay for its
// skill, so steps of 2 s and 3 s begin at 1.8 s and 3.8 s of playback time and endFighting is
// called at 6.8 s. The sequence is retained in sequence_ because startFight runs it only after the
// loading cover is gone.
void FightScene::initStep(const std::vector<BattleStepData>& steps) {
    std::vector<engine::TimedAction*> playback{engine::DelayAction::create(kStartDelay)};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // The model is held for the life of the scene, so the step records stay put.
        const BattleStepData* step = &steps[index];
        playback.push_back(engine::CallAction::create([this, step] { initStep_callback(*step); }));
        playback.push_back(engine::DelayAction::create(skills_->mainStepDelayTime(step->skillId)));
    }
    playback.push_back(engine::CallAction::create([this] { endFighting(); }));
    sequence_ = engine::SequenceAction::create(playback);
}

// Runs at the start of a step's slot. The slot's length comes from the sequence, so returning
// early for an unknown unit leaves a pause of the usual length and the next step still begins on
// time. stepsPlayed_ counts such steps too.
void FightScene::initStep_callback(const BattleStepData& step) {
    ++stepsPlayed_;
    // The first step starts the countdown to the pass button: level 35 or below waits 3 ticks,
    // level 36 and up waits 10. Without a role the level counts as 0.
    if (!countdownStarted_) {
        countdownStarted_ = true;
        countdown_ = playerLevel() > 35 ? 10 : 3;
        const engine::Size size = windowSize();
        engine::SystemFontLabel* label =
            screenkit::label(this, texts::format("FightSce_1", {countdown_}),
                             engine::Point(size.width - 20.f, size.height * 0.75f + 10.f),
                             {32.f, engine::Color3(255, 255, 255), engine::Point(1.f, 0.5f)}, kPassZ);
        label->setTag(kCountdownTag);
        schedule(
            kCountdownTick, [this](float) { makeFightPassButtonByTick(); }, 1.f);
    }
    ui_->setRoundNumber(step.turn);
    BattleUnit* actor = units_->findUnit(step.bid);
    if (!actor) {
        engine::log("FightScene: the step of turn %d names unit %d, which the report does not list; skipped", step.turn,
                    step.bid);
        return;
    }
    // Unknown targets are only reported; the step is still played with its full target list.
    for (const BattleTargetData& target : step.targets)
        if (!units_->findUnit(target.bid))
            engine::log("FightScene: a target of unit %d names unit %d, which the report does not list; skipped",
                        step.bid, target.bid);
    if (actor->buffs())
        actor->buffs()->dealwithBuffer(step.buffs);
    currentSkill_ = step.skillId;
    // A step without a skill has no name to show and does not touch the player's bars here.
    if (step.skillId == 0) {
        playChoreography(step, actor);
        return;
    }
    if (skills_->skillID_to_job(step.skillId) <= 4)
        ui_->showSkiillName(skills_->skillID_to_name(step.skillId).c_str());
    playChoreography(step, actor);
    if (actor->bid() == playerBid_)
        ui_->setUIHpMpAngry(step.hp, 0, step.angry);
}

void FightScene::playChoreography(const BattleStepData& step, BattleUnit* actor) {
    choreography_.play(step, actor);
}

// From 3 the label shows 3, 2 and 1, and the third tick replaces it with the button. The tick
// unschedules itself there, or it would go on counting below zero.
void FightScene::makeFightPassButtonByTick() {
    --countdown_;
    if (countdown_ <= 0) {
        removeChildByTag(kCountdownTag);
        makeFightPassButton();
        unschedule(kCountdownTick);
        return;
    }
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kCountdownTag)))
        label->setString(texts::format("FightSce_1", {countdown_}));
}

void FightScene::makeFightPassButton() {
    if (passMade_)
        return;
    passMade_ = true;
    // The sheet's frames are needed only while the two sprites are made and are dropped at the
    // end; the destructor removes the texture.
    engine::FrameAtlas::shared().loadAtlas(kPassSheet);
    engine::Sprite* normal = screenkit::frameOrBlank("Fight_PassFight_n.png");
    engine::Sprite* pressed = screenkit::frameOrBlank("Fight_PassFight_s.png");
    engine::SpriteMenuItem* item =
        engine::SpriteMenuItem::create(normal, pressed, nullptr, [this](engine::MenuItem*) { menuCallback(); });
    item->setScale(2.f);
    engine::Menu* menu = engine::Menu::create({item});
    const engine::Size size = windowSize();
    menu->setPosition(size.width - 150.f, size.height * 0.75f);
    menu->alignItemsVertically(60.f);
    addChild(menu, kPassZ);
    engine::FrameAtlas::shared().removeFramesOfAtlas(kPassSheet);
}

// Only the first press counts. Types 3, 4 and 5 ask the server and end the fight in onPassReply
// when the status is not 0; with status 0 the playback runs on to its own end. Other types end at
// once.
void FightScene::menuCallback() {
    if (passPressed_)
        return;
    passPressed_ = true;
    const int type = data_->battleType;
    if (type == 3 || type == 4 || type == 5) {
        game::GScene::Msg_70_20 request;
        request.set_battletype(type);
        SocketHelper::sharedSocketHelper()->sendMessage(70, 20, request, Loading::Quick);
        return;
    }
    endFighting();
}

void FightScene::onPassReply(const game::GScene::Msg_70_20_& reply) {
    if (reply.status() != 0)
        endFighting();
}

// Reached from the sequence's end, the pass button or the reply; the first one wins. A report
// without a result record counts as result 0 and takes the defeat branches.
void FightScene::endFighting() {
    if (state_ == kEnded)
        return;
    state_ = kEnded;
    // The playback stops here, so its own end cannot end the fight a second time.
    if (sequence_)
        stopAction(sequence_.get());
    const int result = data_->result ? data_->result->result : 0;
    float wait = 0.1f;
    // A replay shows no result words and leaves after 0.1 s.
    if (data_->isVideo) {
        wait = 0.1f;
    } else if (result == 1) {
        FightFontAnimateLayer* victory = FightFontAnimateLayer::create(kFightVictory, 0.1f);
        addChild(victory, kResultZ);
        wait = victory->duration();
    } else if (data_->battleType == 1 || data_->battleType == 20) {
        // For these two types a Lua layer shows the loss, so no defeat words are added and the
        // wait stays at 0.1 s.
        LuaHelper::sharedLuaHelper()->callLuaFunction("openFightLoseLayer", "i", data_->battleType);
    } else {
        FightFontAnimateLayer* defeat = FightFontAnimateLayer::create(kFightDefeat, 0.1f);
        addChild(defeat, kResultZ);
        wait = defeat->duration();
    }
    scheduleOnce(
        kReleaseKey, [this](float) { endFightRelease(); }, wait);
}

// Tips come in a fixed order: experience, the five amounts, then the goods. Amounts of zero or
// less are left out.
std::vector<std::string> FightScene::rewardTips(const BattleResultData& result) {
    std::vector<std::string> tips;
    // With an experience item the tip also gives what expValue has above 100, so 150 shows as 50.
    if (result.dropExp > 0)
        tips.push_back(result.expItemId > 0 ? texts::format("FightSce_2", {result.dropExp, result.expValue - 100})
                                            : texts::format("BangTask_12", {result.dropExp}));
    const std::pair<int, const char*> amounts[] = {{result.dropMoney, "1120_1"},
                                                   {result.shengWang, "GangActDonate_20"},
                                                   {result.yueli, "FightSce_3"},
                                                   {result.xinFa, "FightSce_4"},
                                                   {result.lingQi, "FightSce_5"}};
    for (const auto& amount : amounts)
        if (amount.first > 0)
            tips.push_back(texts::format(amount.second, {amount.first}));
    if (!result.dropGood.empty()) {
        GameHelper* helper = GameHelper::sharedGameHelper();
        // Each record holds the goods id in field 0 and the count in field 1, both as text; a
        // missing field reads as 0. An id without a table row still gives a tip, with an empty
        // name and quality 1.
        engine::ObjectArray* records = helper->cutStringToArray(result.dropGood);
        for (std::size_t i = 0; i < records->count(); ++i) {
            const auto* fields = records->atAs<engine::IntDictionary>(i);
            const auto* idField = fields ? fields->getAs<engine::StringValue>(0) : nullptr;
            const auto* countField = fields ? fields->getAs<engine::StringValue>(1) : nullptr;
            const int id = idField ? std::atoi(idField->text().c_str()) : 0;
            const int count = countField ? std::atoi(countField->text().c_str()) : 0;
            const char* qualityColumn = nullptr;
            XDataDictionary* row = design::config()->goodsRow(id, &qualityColumn);
            const std::string name = row ? helper->getItemNameById(id) : std::string();
            const int quality = row ? design::config()->getItemColorIndex(id) : 1;
            tips.push_back(texts::format("FightSce_6", {helper->getItemColorStr(quality), name, count}));
        }
    }
    return tips;
}

void FightScene::endFightRelease() {
    if (released_)
        return;
    released_ = true;
    // Everything used after the layer leaves the scene is copied first, and the layer is kept
    // alive until this call returns.
    engine::Retained<FightScene> keep(this);
    const bool replay = data_->isVideo != 0;
    const int battleType = data_->battleType;
    const BattleResultData result = data_->result ? *data_->result : BattleResultData();

    // Pending callbacks are cancelled before the children go, so neither the countdown nor a late
    // start can act on a scene that has been emptied.
    unscheduleAllCallbacks();
    if (sequence_) {
        stopAction(sequence_.get());
        sequence_.reset();
    }
    stopAllActions();
    removeAllChildren(true);
    // These are plain pointers to the children just removed, so they are cleared; setScaleLayer
    // and the shake methods test them for null.
    background_ = nullptr;
    roles_ = nullptr;
    ui_ = nullptr;
    loading_ = nullptr;
    engine::TextureLibrary::shared().setDefaultPixelFormat(formatBefore_);
    // The state is kEnded by the usual route here, so this returns the clock to normal speed.
    setFightSpeed();
    GameAudioManager::sharedManager()->playLoginMusic();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->popFightScene();
    engine::log("FightScene: the fight of type %d is over (result %d)", battleType, result.result);
    scenes->hideAutoTaskBox();
    // A replay stops at this point: it gives no reward tips and posts no end notification.
    if (replay)
        return;
    const std::vector<std::string> tips = rewardTips(result);
    if (!tips.empty())
        scenes->showQuickTipArray(tips);
    // Posted last, so observers hear of the end after the scene has been popped and the tips
    // handed over. It carries the battle type.
    engine::NotificationCenter::shared().post(kEndNotification, engine::IntegerValue::create(battleType));
}

// Requests that arrive within the 6 s of a running one are ignored; the scheduled callback clears
// the flag and so lets the next one in.
void FightScene::FightLayerShakyAction() {
    if (shaking_)
        return;
    if (roles_)
        roles_->stopAllActions();
    if (background_)
        background_->stopAllActions();
    shaking_ = true;
    scheduleOnce(
        kShakeKey, [this](float) { FightLayerShakyAction_callback(); }, kShakeSeconds);
}

void FightScene::FightLayerShakyAction_callback() {
    shaking_ = false;
    if (roles_)
        roles_->stopAllActions();
    if (background_)
        background_->stopAllActions();
}

// The reply handlers and the shake observer are active only between onEnter and onExit. The
// observer captures this, so onExit has to remove it before the layer can be destroyed.
void FightScene::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    engine::NotificationCenter::shared().addObserver(this, kShakeNotification,
                                                     [this](engine::RefCounted*) { FightLayerShakyAction(); });
}

void FightScene::onExit() {
    replies_.exit();
    engine::NotificationCenter::shared().removeObserver(this, kShakeNotification);
    engine::Layer::onExit();
    // However the fight leaves the scene, the clock and the texture format of before come back.
    engine::Director::shared().scheduler().setTimeScale(1.f);
    engine::TextureLibrary::shared().setDefaultPixelFormat(formatBefore_);
}
