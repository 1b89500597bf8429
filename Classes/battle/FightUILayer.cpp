/*
 * Builds the bars, the turn counter and the skill banner once in init(), then only moves, shows or
 * animates those nodes. Each building step loads its atlas, takes sprites from it by frame name
 * and removes the atlas frames again; the destructor drops the textures. The last hp, anger and
 * turn are remembered, and an update that repeats a value leaves its display alone. initBar() has
 * to come before setUIHpMpAngry(), because it stores the maximum that turns later hp values into a
 * percentage.
 */
#include "battle/FightUILayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

#include <cstdio>

namespace {

constexpr const char* kFaceSheet = "FightScene/BattleFaceUI.plist";
constexpr const char* kFaceTexture = "FightScene/BattleFaceUI.png";
constexpr const char* kNumberSheet = "FightScene/Fight_Number.plist";
constexpr const char* kNumberTexture = "FightScene/Fight_Number.png";
constexpr const char* kBannerSheet = "FightScene/SkillNameBG.plist";
constexpr const char* kBannerTexture = "FightScene/SkillNameBG.pvr.gz";

// The rate picks the axis the bar changes along and the midpoint the place it changes from. The hp
// and mp bars pass (0.5, 0) with rate (0, 1) and so change vertically; the anger bar passes (0,
// 0.5) with rate (1, 0) and changes horizontally.
engine::ProgressView* bar(const char* frame, const engine::Point& midpoint, const engine::Point& rate) {
    engine::ProgressView* view = engine::ProgressView::create(screenkit::frameOrBlank(frame));
    view->setType(engine::ProgressViewType::Bar);
    view->setMidpoint(midpoint);
    view->setBarChangeRate(rate);
    view->setPercentage(100.f);
    return view;
}

// 45 of 60 gives 75. A maximum of 0, as before initBar() has run, gives 0 instead of dividing by
// zero.
float percent(int value, int maximum) {
    return maximum > 0 ? 100.f * float(value) / float(maximum) : 0.f;
}

} // namespace

FightUILayer* FightUILayer::create() {
    return engine::createAutoreleased<FightUILayer>();
}

// The init steps remove only atlas frames, so the textures are taken out of the shared library
// here, with their file paths as keys.
FightUILayer::~FightUILayer() {
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    textures.removeTextureByKey(kBannerTexture);
    textures.removeTextureByKey(kFaceTexture);
    textures.removeTextureByKey(kNumberTexture);
}

bool FightUILayer::init() {
    if (!engine::Layer::init())
        return false;
    initBars();
    initRoundCounter();
    initTopSkillName();
    return true;
}

void FightUILayer::initBars() {
    const float h = engine::Director::shared().visibleSize().height;
    engine::FrameAtlas::shared().loadAtlas(kFaceSheet);
    // If the group can't be made, a plain node takes its place, so the sprites below still have a
    // parent.
    engine::Node* holder = engine::SpriteGroup::createFromFile(kFaceTexture, 10);
    if (!holder)
        holder = engine::Node::create();
    holder->setVisible(false);
    addChild(holder, 4);
    engine::Sprite* background = screenkit::frameOrBlank("Skill_BackGround.png");
    // Heights are counted up from the bottom edge, since the origin is mid-screen: with a visible
    // height of 640 this is -320 + 45 = -275.
    background->setPosition(0.f, -h / 2.f + 45.f);
    holder->addChild(background);
    fullAnger_ = screenkit::frameOrBlank("PowerFull.png");
    fullAnger_->setPosition(-122.f, -h / 2.f + 65.f);
    holder->addChild(fullAnger_);
    hpBar_ = bar("HP.png", engine::Point(0.5f, 0.f), engine::Point(0.f, 1.f));
    hpBar_->setPosition(-192.f, -h / 2.f + 46.f);
    hpBar_->setVisible(false);
    // Depth 3 puts the hp and mp bars beneath the holder at 4, while the anger bar at 5 lies above
    // it.
    addChild(hpBar_, 3);
    mpBar_ = bar("MP.png", engine::Point(0.5f, 0.f), engine::Point(0.f, 1.f));
    mpBar_->setPosition(-156.f, -h / 2.f + 46.f);
    mpBar_->setVisible(false);
    addChild(mpBar_, 3);
    angerBar_ = bar("Power_Progress.png", engine::Point(0.f, 0.5f), engine::Point(1.f, 0.f));
    angerBar_->setPosition(30.f, -h / 2.f + 57.f);
    angerBar_->setVisible(false);
    addChild(angerBar_, 5);
    // Stays last, because the sprites above are fetched from this atlas by frame name.
    engine::FrameAtlas::shared().removeFramesOfAtlas(kFaceSheet);
}

// Makes all thirty digit sprites up front, ten for each of the three places. A number can repeat a
// digit, as 222 does, and one sprite can't stand in two places, so each place needs its own set.
void FightUILayer::initRoundCounter() {
    const engine::Size size = engine::Director::shared().visibleSize();
    engine::FrameAtlas::shared().loadAtlas(kNumberSheet);
    engine::Node* holder = engine::SpriteGroup::createFromFile(kNumberTexture, 29);
    if (!holder)
        holder = engine::Node::create();
    addChild(holder, 5);
    counterPoint_ = engine::Point(size.width / 2.f - 120.f, size.height / 2.f - 50.f);
    engine::Sprite* title = screenkit::frameOrBlank("FightTitle.png");
    // Only the title moves when isYinni() holds; the digits are placed from counterPoint_ in both
    // cases.
    title->setPosition(GameHelper::sharedGameHelper()->isYinni()
                           ? engine::Point(counterPoint_.x - 130.f, counterPoint_.y)
                           : counterPoint_);
    holder->addChild(title);
    for (int set = 0; set < kDigitSets; ++set)
        for (int value = 0; value < 10; ++value) {
            char name[16];
            std::snprintf(name, sizeof name, "y%d.png", value);
            engine::Sprite* sprite = screenkit::frameOrBlank(name);
            // Digits not in use stay visible but stand far outside the screen, so showing one is
            // only a change of position.
            sprite->setPosition(kParked, kParked);
            holder->addChild(sprite);
            digits_[std::size_t(set * 10 + value)] = sprite;
        }
    // The counter starts as "01". As turn_ is already 1, setRoundNumber(1) returns early and keeps
    // the leading zero; turn 2 then shows a single digit.
    turn_ = 1;
    shown_[1] = digit(1, 0);
    shown_[1]->setPosition(counterPoint_.x - 40.f, counterPoint_.y);
    shown_[0] = digit(0, 1);
    shown_[0]->setPosition(counterPoint_.x - 10.f, counterPoint_.y);
    engine::FrameAtlas::shared().removeFramesOfAtlas(kNumberSheet);
}

void FightUILayer::initTopSkillName() {
    const float h = engine::Director::shared().visibleSize().height;
    engine::FrameAtlas::shared().loadAtlas(kBannerSheet);
    bannerBackground_ = screenkit::frameOrBlank("SkillNameBG0.png");
    bannerBackground_->setPosition(-10.f, h / 2.f - 50.f);
    bannerBackground_->setVisible(false);
    addChild(bannerBackground_);
    bannerLabel_ = screenkit::label(this, "", engine::Point(-10.f, h / 2.f - 45.f),
                                    {screenkit::kDefaultFontSize, engine::Color3(255, 255, 0)}, 2);
    bannerLight_ = screenkit::frameOrBlank("SkillNameLight_0.png");
    bannerLight_->setPosition(-10.f, h / 2.f - 50.f);
    bannerLight_->setVisible(false);
    addChild(bannerLight_);
    // Fetched while the banner atlas is still loaded; it may be null, in which case the banner
    // appears without the moving light.
    engine::Animation* light = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.15f, "SkillNameLight_");
    // Only the first six frames are kept, which at 0.15 seconds each last 0.9 seconds, so the
    // light ends before the banner's 1.5 seconds are over. A shorter animation is used as it is.
    if (light && light->frameCount() > 6) {
        std::vector<engine::SpriteFrame*> six;
        for (std::size_t i = 0; i < 6; ++i)
            six.push_back(light->frames()[i].frame.get());
        light = engine::Animation::createFromFrames(six, 0.15f);
    }
    // The retaining member keeps the animation alive after init(), since later banners play it
    // again.
    lightAnimation_ = light;
    engine::FrameAtlas::shared().removeFramesOfAtlas(kBannerSheet);
}

// Sets lie one after another in digits_, so the tens digit 7 is at 1 * 10 + 7 = 17. Out-of-range
// arguments give null, not a neighbour's sprite.
engine::Sprite* FightUILayer::digit(int set, int value) const {
    if (set < 0 || set >= kDigitSets || value < 0 || value > 9)
        return nullptr;
    return digits_[std::size_t(set * 10 + value)];
}

void FightUILayer::park() {
    // Taken by reference so that the slot itself is cleared; empty slots, such as the hundreds of
    // a two-digit turn, are skipped.
    for (engine::Sprite*& sprite : shown_) {
        if (sprite)
            sprite->setPosition(kParked, kParked);
        sprite = nullptr;
    }
}

// Replaces the digits on show when the turn changes. A turn outside 0 to 999 doesn't fit the three
// sets: it is remembered for currentTurn(), but the digits stay as they were.
void FightUILayer::setRoundNumber(int turn) {
    if (turn == turn_)
        return;
    turn_ = turn;
    if (turn >= 1000 || turn < 0)
        return;
    // Every digit the number lacks is parked, so no digit of an earlier turn stays in front.
    park();
    const engine::Point& r = counterPoint_;
    // Records the sprite in shown_ as well as moving it, because park() only clears what is
    // recorded there. The branches below pass digits from 0 to 9 only, so digit() can't return
    // null here.
    auto place = [&](int set, int value, float dx) {
        shown_[std::size_t(set)] = digit(set, value);
        shown_[std::size_t(set)]->setPosition(r.x - dx, r.y);
    };
    // The spacing depends on the length: 7 stands at x - 10; 42 puts 4 at x - 40 and 2 at x - 10;
    // 305 puts 3 at x - 60, 0 at x - 30 and 5 at x.
    if (turn < 10) {
        place(0, turn, 10.f);
    } else if (turn < 100) {
        place(1, turn / 10, 40.f);
        place(0, turn % 10, 10.f);
    } else {
        place(2, turn / 100, 60.f);
        // Drops the units, then the hundreds: 305 / 10 is 30, and 30 % 10 is 0.
        place(1, turn / 10 % 10, 30.f);
        place(0, turn % 10, 0.f);
    }
}

// Shows the banner for 1.5 seconds, with the light running its own sequence beside it. A new name
// may arrive while an old one is still up, and then everything restarts.
void FightUILayer::showSkiillName(const char* name) {
    std::vector<engine::TimedAction*> light{engine::VisibilityAction::show()};
    if (lightAnimation_)
        light.push_back(engine::AnimateAction::create(lightAnimation_.get()));
    light.push_back(engine::VisibilityAction::hide());
    bannerLight_->stopAllActions();
    bannerLight_->runAction(engine::SequenceAction::create(light));
    bannerLabel_->setString(name ? name : "");
    bannerLabel_->setVisible(true);
    bannerLabel_->setScale(1.5f);
    bannerBackground_->setScale(1.5f);
    // Without this, the timer of the previous banner would go on and hide the new one too early.
    bannerBackground_->stopAllActions();
    // The hide step affects the background only, so the callback at the end hides the label, which
    // is a separate child of the layer.
    bannerBackground_->runAction(engine::SequenceAction::create(
        {engine::VisibilityAction::show(), engine::DelayAction::create(1.5f), engine::VisibilityAction::hide(),
         engine::CallAction::create([this] { hideSkillName(); })}));
}

void FightUILayer::hideSkillName() {
    bannerLabel_->setVisible(false);
}

// Sets the bars at once, without animation, and stores the values that later updates compare with.
// Anger is used directly as a percentage, so 100 means a full bar.
void FightUILayer::initBar(int hp, int hpMax, int mp, int mpMax, int anger) {
    hp_ = hp;
    hpMax_ = hpMax;
    mp_ = mp;
    mpMax_ = mpMax;
    anger_ = anger;
    hpBar_->setPercentage(percent(hp, hpMax));
    mpBar_->setPercentage(percent(mp, mpMax));
    angerBar_->setPercentage(float(anger));
    fullAnger_->setVisible(anger == 100);
}

void FightUILayer::setUIHpMpAngry(int hp, int mp, int anger) {
    if (hp != hp_) {
        // Ends a change still under way, so that two animations don't drive the same bar within
        // the 0.6 seconds.
        hpBar_->stopAllActions();
        hpBar_->runAction(engine::ProgressAction::to(0.6f, percent(hp, hpMax_)));
    }
    if (anger != anger_) {
        // The sign changes only when anger reaches or leaves 100: 80 to 100 shows it, 100 to 40
        // hides it, and 40 to 60 leaves it alone.
        if (anger == 100)
            fullAnger_->setVisible(true);
        else if (anger_ == 100)
            fullAnger_->setVisible(false);
        angerBar_->stopAllActions();
        angerBar_->runAction(engine::ProgressAction::to(0.6f, float(anger)));
    }
    // Stored last, because the comparisons above need the previous values.
    hp_ = hp;
    mp_ = mp;
    anger_ = anger;
}
