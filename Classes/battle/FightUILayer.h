#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>

namespace engine {
class ProgressView;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The fight's interface over the battlefield: the turn counter, the skill-name banner and the
// player's hp, mp and anger bars. Its origin is the middle of the screen.
class FightUILayer : public engine::Layer {
public:
    static constexpr int kDigitSets = 3; // units, tens, hundreds
    static constexpr float kParked = 2000.f;

    static FightUILayer* create();
    ~FightUILayer() override;
    bool init() override;

    void initBar(int hp, int hpMax, int mp, int mpMax, int anger);
    void setUIHpMpAngry(int hp, int mp, int anger);
    void setRoundNumber(int turn);
    void showSkiillName(const char* name);
    void hideSkillName();
    void initTopSkillName();

    int currentTurn() const { return turn_; }
    const engine::Point& counterPoint() const { return counterPoint_; }
    // The digit sprite of a set (0 units, 1 tens, 2 hundreds) and a digit.
    engine::Sprite* digit(int set, int value) const;
    engine::SystemFontLabel* bannerLabel() const { return bannerLabel_; }
    engine::Sprite* bannerBackground() const { return bannerBackground_; }
    engine::ProgressView* hpBar() const { return hpBar_; }
    engine::ProgressView* mpBar() const { return mpBar_; }
    engine::ProgressView* angerBar() const { return angerBar_; }
    engine::Sprite* fullAngerSign() const { return fullAnger_; }
    int hp() const { return hp_; }
    int anger() const { return anger_; }

private:
    void initRoundCounter();
    void initBars();
    void park();

    int hp_ = 0, hpMax_ = 0, mp_ = 0, mpMax_ = 0, anger_ = 0;
    engine::ProgressView* hpBar_ = nullptr;
    engine::ProgressView* mpBar_ = nullptr;
    engine::ProgressView* angerBar_ = nullptr;
    engine::Sprite* fullAnger_ = nullptr;
    engine::Point counterPoint_;
    int turn_ = 1;
    std::array<engine::Sprite*, 10 * kDigitSets> digits_{};
    std::array<engine::Sprite*, kDigitSets> shown_{};
    engine::Sprite* bannerBackground_ = nullptr;
    engine::Sprite* bannerLight_ = nullptr;
    engine::Retained<engine::Animation> lightAnimation_;
    engine::SystemFontLabel* bannerLabel_ = nullptr;
};
