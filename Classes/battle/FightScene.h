#pragma once

#include "battle/BattleData.h"
#include "battle/BattleUnitManager.h"
#include "battle/FightChoreography.h"
#include "battle/FightSceneHelper.h"
#include "battle/SkillEffectManager.h"
#include "engine/image/ImageInfo.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <memory>
#include <string>
#include <vector>

class BattleUnit;
class FightBackgroundLayer;
class FightLoadingLayer;
class FightRoleLayer;
class FightUILayer;

namespace engine {
class Action;
}

// Plays one fight report: loads the fight's pieces over six short ticks, stands the units on
// their slots, plays the steps one after another at the pace of the skill table, offers the
// pass button, shows the result and the rewards, and hands control back to the map. It judges
// nothing: every value comes from the report. The scene manager adds it to the running scene
// (tag and z 800); it removes itself through the scene manager at its end.
namespace game::GScene {
class Msg_70_20_;
}

class FightScene : public engine::Layer {
public:
    enum State { kCreated = 0, kLoading = 2, kFighting = 3, kEnded = 4 };
    static constexpr int kStageCount = 6;
    static constexpr float kStageInterval = 0.05f;
    static constexpr float kStartDelay = 1.8f;
    static constexpr int kTouchPriority = 6;
    static constexpr int kCountdownTag = 800;
    static constexpr int kResultZ = 9;
    static constexpr int kLoadingZ = 10;
    static constexpr int kPassZ = 11;
    static constexpr float kShakeSeconds = 6.f;
    static constexpr const char* kEndNotification = "FightEndNotification";
    static constexpr const char* kShakeNotification = "FightShakeAction";

    static FightScene* createWithData(BattleData* data);
    ~FightScene() override;
    bool init() override { return initData(nullptr); }
    // Keeps the model (the demonstration fight without one) and starts loading.
    bool initData(BattleData* data);

    void loadingStart();
    void loadingFileUpdate();
    void setScaleLayer(float scale);
    void startFight();
    // The clock runs at the fight speed while the fight plays and at normal speed otherwise.
    void setFightSpeed();
    void initUnit(const std::vector<BattleUnitData>& units);
    void initStep(const std::vector<BattleStepData>& steps);
    void initStep_callback(const BattleStepData& step);

    void makeFightPassButton();
    void makeFightPassButtonByTick();
    void menuCallback();

    void endFighting();
    void endFightRelease();

    void FightLayerShakyAction();
    void FightLayerShakyAction_callback();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*) override { return true; }

    // The reward tips of a result record, in showing order.
    static std::vector<std::string> rewardTips(const BattleResultData& result);

    State state() const { return state_; }
    int countdown() const { return countdown_; }
    bool passButtonMade() const { return passMade_; }
    bool isShaking() const { return shaking_; }
    int playerUnitId() const { return playerBid_; }
    int currentSkill() const { return currentSkill_; }
    // Steps whose slot in the playback sequence has begun.
    int stepsPlayed() const { return stepsPlayed_; }
    int loadingStage() const { return stage_; }
    BattleData* battleData() const { return data_.get(); }
    FightBackgroundLayer* backgroundLayer() const { return background_; }
    FightRoleLayer* roleLayer() const { return roles_; }
    FightUILayer* uiLayer() const { return ui_; }
    FightLoadingLayer* loadingLayer() const { return loading_; }
    const BattleUnitManager* unitManager() const { return units_.get(); }
    const FightSceneHelper* skillLookup() const { return skills_.get(); }
    SkillEffectManager* effectManager() const { return effects_.get(); }
    engine::Action* playbackSequence() const { return sequence_.get(); }
    FightChoreography& choreography() { return choreography_; }

private:
    // The answer to the pass request (70, 20): a status other than 0 ends the fight.
    void onPassReply(const game::GScene::Msg_70_20_& reply);
    // The step's movements; its slot in the playback sequence keeps its length whatever they do.
    void playChoreography(const BattleStepData& step, BattleUnit* actor);
    void runStage(int stage);

    engine::Retained<engine::Action> sequence_;
    State state_ = kCreated;
    int countdown_ = 0;
    bool countdownStarted_ = false;
    bool passMade_ = false;
    bool passPressed_ = false;
    int stage_ = 0;
    FightBackgroundLayer* background_ = nullptr;
    FightRoleLayer* roles_ = nullptr;
    FightUILayer* ui_ = nullptr;
    FightLoadingLayer* loading_ = nullptr;
    int playerBid_ = 0;
    engine::Retained<BattleData> data_;
    int currentSkill_ = 0;
    int stepsPlayed_ = 0;
    std::unique_ptr<FightSceneHelper> skills_;
    Replies replies_;
    std::unique_ptr<BattleUnitManager> units_;
    engine::Retained<SkillEffectManager> effects_;
    FightChoreography choreography_{this};
    bool shaking_ = false;
    engine::PixelFormat formatBefore_ = engine::PixelFormat::RGBA8888;
    bool released_ = false;
};
