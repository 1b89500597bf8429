#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Animation;
class Sprite;
} // namespace engine

// The escort road's landscape: the sky, and three strips (mountains, floor, trees), each two
// copies wide, scrolling left on their own and jumping back so that they repeat without a seam.
class DartMoveLayer : public engine::Layer {
public:
    static constexpr const char* kSheet = "dart_bg";
    static constexpr float kStripWidth = 1432.f;
    static constexpr float kScrollBy = -1434.f;

    static DartMoveLayer* create();
    bool init() override;
    void onExit() override;

    // The 8-frame animation of a cart quality from the frames "dart_<q - 1>_<i>.png" loaded with
    // the sheet "dart", 0.1 s a frame; frames missing from the cache are left out (null with none).
    static engine::Animation* getAnimationForPlist(int quality);

    engine::Sprite* floorNode() const { return floorNode_; }
    engine::Sprite* mountainNode() const { return mountainNode_; }
    engine::Sprite* treeNode() const { return treeNode_; }

private:
    engine::Sprite* strip(const char* frame, const engine::Point& start, float seconds);

    engine::Sprite* floorNode_ = nullptr;
    engine::Sprite* mountainNode_ = nullptr;
    engine::Sprite* treeNode_ = nullptr;
};
