#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace host {

// The host's own scene: colour blocks that turn and move, a half-transparent band, and a marker
// that follows the touch; the back key ends the run.
class TestScene : public engine::Scene {
public:
    static TestScene* create();
    bool init() override;
};

// The touch and key layer of the test scene.
class TestSceneLayer : public engine::Layer {
public:
    static TestSceneLayer* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onBackKey() override;

private:
    engine::Node* marker_ = nullptr;
};

} // namespace host
