#pragma once

#include "competition/ArenaRankLayer.h"
#include "engine/scene/Layer.h"

// The cross-server ranking's panel of the selected player: class icon, figure with fashion, wings
// and soul effect, name, fighting power and level, all from the ranking entry; it asks nothing.
class KuaFuRoleInfoLayer : public engine::Layer {
public:
    static constexpr int kContentTag = 800;

    static KuaFuRoleInfoLayer* create(const ArenaRankLayer::Entry& entry);
    using engine::Layer::init;
    bool init(const ArenaRankLayer::Entry& entry);
    void onEnter() override;
    void onExit() override;
};
