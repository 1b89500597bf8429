#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

// The arena's rank-reward popup: the reward of the player's rank band and of the next better band,
// from "竞技场奖励". It sends nothing; a touch outside its panel closes it, and no touch reaches the
// screen below while it is shown.
class ArenaBoxLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 48;

    static ArenaBoxLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Node* panel() const { return panel_.get(); }

private:
    void addReward(int bandId, const engine::Point& iconAt, const engine::Point& textAt);

    engine::WeakNodeRef panel_;
};
