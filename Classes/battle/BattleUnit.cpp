/*
 * Draws one fighter and plays what the fight report does to it. create must be followed by
 * initData, which stores the record, builds the figure, name, bar, buffs and, for a role, the
 * aura, and places the unit on its slot. After that, BattleUnitBeAttack_callback passes a hit via
 * applyRecord to HpBarcallback, showAngryEffect and the buffs. hp_ and alive_ decide whether the
 * unit falls, stands up or merely moves its bar. The figure's movements are passed on to parts_
 * and skipped when it is null.
 */
#include "battle/BattleUnit.h"

#include "battle/BattleData.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kInfoZ = 13;
constexpr int kAuraZ = 4;
constexpr int kShadowZ = -5;
constexpr int kAuraFrames = 8;
constexpr int kAuraActionTag = 41;
constexpr float kAuraFrameDelay = 0.2f;
constexpr const char* kAuraSheet = "FightScene/nuqibuffer2.plist";

// A maximum of 0 or less gives an empty bar instead of a division by zero; 2500 of 10000 gives 25.
float percentOf(int hp, int hpMax) {
    return hpMax > 0 ? 100.f * float(hp) / float(hpMax) : 0.f;
}

} // namespace

BattleUnit* BattleUnit::create() {
    BattleUnit* unit = new BattleUnit();
    if (!unit->battleUnitInit()) {
        unit->release();
        return nullptr;
    }
    unit->autorelease();
    return unit;
}

BattleUnit::~BattleUnit() = default;

bool BattleUnit::battleUnitInit() {
    return engine::Node::init();
}

// Slot 12 means r = 0 and c = 1: side 1 puts it at (60, -75), side 2 at (-60, -5). A higher column
// lowers x and y on both sides, while a higher row moves the two sides in opposite directions.
engine::Point BattleUnit::slotPosition(int slot, int side) {
    int row = slot / 10, column = slot % 10;
    if (row < 1 || row > 3 || column < 1 || column > 3 || slot > 33)
        row = column = 2;
    const float r = float(row - 1), c = float(column - 1);
    if (side == 1)
        return engine::Point(180.f + 120.f * r - 120.f * c, -5.f - 70.f * r - 70.f * c);
    return engine::Point(60.f - 120.f * r - 120.f * c, 65.f + 70.f * r - 70.f * c);
}

// Side 2 uses 1 to 9 and side 1 uses 10 to 18, each value once, so no two valid slots tie and side
// 1 draws over side 2. Within a side, a slot with a smaller y gets the higher value.
int BattleUnit::slotZOrder(int slot, int side) {
    static const int kSide1[3][3] = {{10, 11, 13}, {12, 14, 16}, {15, 17, 18}};
    static const int kSide2[3][3] = {{6, 8, 9}, {3, 5, 7}, {1, 2, 4}};
    int row = slot / 10, column = slot % 10;
    if (row < 1 || row > 3 || column < 1 || column > 3 || slot > 33)
        row = column = 2;
    return side == 1 ? kSide1[row - 1][column - 1] : kSide2[row - 1][column - 1];
}

void BattleUnit::initData(const BattleUnitData& record) {
    bid_ = record.bid;
    type_ = record.type;
    sysId_ = record.sysId;
    side_ = record.direction;
    slot_ = record.position;
    name_ = record.name;
    hp_ = record.hp;
    hpMax_ = record.hpMax;
    sex_ = record.sex;
    job_ = record.job;
    anger_ = record.angry;
    level_ = record.level;
    wingLevel_ = record.wingLevel;
    soulLevel_ = record.soulLevel;
    // Only the figure gets the capped job: for job 5 it is built as 3, while job_ and job() keep
    // 5.
    const int figureJob = job_ > kMaxFigureJob ? kMaxFigureJob : job_;

    if (engine::Sprite* shadow = engine::Sprite::createFromFile("FightScene/yinying.png"))
        addChild(shadow, kShadowZ);

    parts_ = BattleUnitParts::create(type_, side_, sex_, figureJob, record.fashionId, record.body2, record.weapon,
                                     sysId_, wingLevel_, soulLevel_);
    if (parts_)
        for (BaseRole* layer : parts_->layerList())
            addChild(layer);

    nameLabel_ = screenkit::label(this, name_, engine::Point(0.f, 125.f), {30.f, engine::Color3(255, 255, 0)}, kInfoZ);
    if (nameLabel_)
        nameLabel_->setScale(0.75f);

    if (engine::Sprite* frame = engine::Sprite::createFromFile("FightScene/BattleFace1.png")) {
        frame->setPosition(0.f, 110.f);
        frame->setScale(0.8f);
        addChild(frame, kInfoZ);
    }
    hpBar_ = engine::ProgressView::create(engine::Sprite::createFromFile("FightScene/BattleFace2.png"));
    if (hpBar_) {
        hpBar_->setType(engine::ProgressViewType::Bar);
        // Midpoint x 0 with a horizontal-only change rate makes the bar shrink toward its left
        // end.
        hpBar_->setMidpoint(engine::Point(0.f, 0.5f));
        hpBar_->setBarChangeRate(engine::Point(1.f, 0.f));
        hpBar_->setPercentage(percentOf(hp_, hpMax_));
        hpBar_->setPosition(0.f, 110.f);
        hpBar_->setScale(0.8f);
        addChild(hpBar_, kInfoZ);
    }

    alive_ = 1;
    buffs_ = std::make_unique<BattleBuff>(this);
    if (parts_)
        parts_->setDirection(facing());
    home_ = slotPosition(slot_, side_);
    z_ = slotZOrder(slot_, side_);
    setPosition(home_);

    // Other types keep a null aura_, on which showAngryEffect returns at once.
    if (type_ == kTypeRole) {
        engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
        atlas.loadAtlas(kAuraSheet);
        std::vector<engine::SpriteFrame*> frames;
        for (int n = 0; n < kAuraFrames; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "nuqibuffer_%d.png", n);
            if (engine::SpriteFrame* frame = atlas.frameNamed(name))
                frames.push_back(frame);
        }
        aura_ = engine::Sprite::create();
        aura_->setVisible(false);
        addChild(aura_.get(), kAuraZ);
        if (!frames.empty())
            auraAnimation_ = engine::Animation::createFromFrames(frames, kAuraFrameDelay);
        // frames holds raw pointers, so the animation has to be built before the sheet leaves the
        // shared atlas.
        atlas.removeFramesOfAtlas(kAuraSheet);
    }
}

void BattleUnit::attack(int n) {
    if (parts_)
        parts_->attackAnimatiom(n);
}

// The wait is measured when the action is built, not when it plays. The call captures this, so the
// unit has to stay alive until the action has run.
engine::TimedAction* BattleUnit::attackTimeAction(int n) {
    return engine::SequenceAction::create(
        {engine::CallAction::create([this, n] { attack(n); }), engine::DelayAction::create(getTime(n))});
}

float BattleUnit::getTime(int n) const {
    return parts_ ? parts_->getTime(n) : 0.f;
}

void BattleUnit::beAttackAnimatiom() {
    if (parts_)
        parts_->beAttackAnimatiom();
}

void BattleUnit::deathAnimatiom() {
    if (parts_)
        parts_->deathAnimatiom();
}

void BattleUnit::jianyimianmian() {
    if (parts_)
        parts_->jianyimianmian();
}

void BattleUnit::setFlixTrue() {
    if (parts_)
        parts_->setDirection(side_ == 1 ? Down_Right : Up_Left);
}

void BattleUnit::setFlixFalse() {
    if (parts_)
        parts_->setDirection(facing());
}

void BattleUnit::HideWings() {
    if (parts_)
        parts_->hideWings();
}

void BattleUnit::ShowWings() {
    if (parts_)
        parts_->showWings();
}

void BattleUnit::HideWeapen() {
    if (parts_)
        parts_->hideWeapen();
}

void BattleUnit::ShowWeapen() {
    if (parts_)
        parts_->showaWeapen();
}

void BattleUnit::showAngryEffect(int anger) {
    if (!aura_)
        return;
    if (anger < 100) {
        aura_->setVisible(false);
        aura_->stopActionByTag(kAuraActionTag);
        return;
    }
    aura_->setVisible(true);
    // The tag tells whether the loop already runs, so repeated calls at 100 or more do not restart
    // it.
    if (auraAnimation_ && !aura_->actionByTag(kAuraActionTag)) {
        engine::LoopAction* loop = engine::LoopAction::create(engine::AnimateAction::create(auraAnimation_.get()));
        loop->setTag(kAuraActionTag);
        aura_->runAction(loop);
    }
}

void BattleUnit::attacker_Callback(engine::Node*, int anger) {
    if (type_ == kTypeRole && anger == 100)
        showAngryEffect(100);
}

void BattleUnit::HpBarcallback(int hp, int) {
    // An unchanged hp ends here, so a repeated 0 does not play the fall twice.
    if (hp == hp_)
        return;
    if (!alive_) {
        alive_ = 1;
        ShowWings();
        setFlixFalse();
    }
    hp_ = hp;
    float duration = 1.f;
    if (hp <= 0) {
        alive_ = 0;
        // A monster waits 0.5 s, slides away for 0.5 s and is hidden, while its figure fades;
        // other types lose their wings and play the death animation in place.
        if (type_ == kTypeMonster) {
            runAction(engine::SequenceAction::create({engine::DelayAction::create(0.5f),
                                                      engine::MoveAction::by(0.5f, engine::Point(-240.f, 140.f)),
                                                      engine::VisibilityAction::hide()}));
            if (parts_)
                parts_->fadeOutAction();
        } else {
            HideWings();
            deathAnimatiom();
        }
        showAngryEffect(0);
        duration = 0.6f;
    }
    if (hpBar_) {
        // A bar movement still running is dropped first, or two actions would set the percentage
        // at once. From 10000 to 7500 of 10000 the bar glides to 75 in one second.
        hpBar_->stopAllActions();
        hpBar_->runAction(engine::ProgressAction::to(duration, percentOf(hp_, hpMax_)));
    }
}

// buffs is taken as the full set the unit now carries: kinds absent from it lose their sprites,
// and an empty list removes them all.
void BattleUnit::applyRecord(int hp, int angry, const std::vector<int>& buffs) {
    HpBarcallback(hp);
    if (type_ == kTypeRole)
        showAngryEffect(angry);
    if (buffs_)
        buffs_->dealwithBuffer(buffs);
}

void BattleUnit::BattleUnitBeAttack_callback(engine::Node*, const BattleTargetData& record) {
    applyRecord(record.hp, record.angry, record.buffs);
}

void BattleUnit::BattleUnitBeAttack_callback(engine::Node*, const BattleCounterData& record) {
    applyRecord(record.hp, record.angry, record.buffs);
}

void BattleUnit::BattleUnitCounterattack_callback(engine::Node*, const BattleCounterData& counter) {
    HpBarcallback(counter.hp);
}

void BattleUnit::stopParsAnimation() {
    // The figure's layers run actions of their own, so each is stopped separately; the hp bar,
    // aura and buff sprites are not touched.
    stopAllActions();
    if (parts_)
        for (BaseRole* layer : parts_->layerList())
            layer->stopAllActions();
}

bool BattleUnit::isAuraRunning() const {
    return aura_ && aura_->actionByTag(kAuraActionTag) != nullptr;
}
