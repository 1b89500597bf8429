#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "ui/ScreenKit.h"

namespace engine {
class MenuItem;
}

// The achievement page of tab-frame function 1180: two empty panels; it answers no message.
class AchievementLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFunctionId = 1180;
    static AchievementLayer* create() { return screenkit::create<AchievementLayer>(); }
    bool init() override;
    void updateViewForMessage(ResponseData*) override {}
    void menuCallBack(engine::MenuItem*) {}
};
