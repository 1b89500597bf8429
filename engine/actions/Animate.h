#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"

#include <vector>

namespace engine {

class Sprite;

// Plays an animation on a sprite: each frame is shown when its time comes (a long frame of the
// game loop that passes several animation frames shows the last of them). When the animation
// asks for it, the sprite shows again the frame it showed before, once the action stops
// (finished or stopped early). The duration is the animation's, all loops included. A target
// that is not a sprite is left alone, with a log line.
class AnimateAction : public IntervalAction {
public:
    // Null (with a log line) when the animation is null.
    static AnimateAction* create(Animation* animation);
    bool init(Animation* animation);

    void start(Node* target) override;
    void update(float progress) override;
    void stop() override;

    Animation* animation() const { return animation_.get(); }

private:
    Retained<Animation> animation_;
    // The start of each frame as a fraction of one pass.
    std::vector<float> starts_;
    Sprite* sprite_ = nullptr;
    Retained<SpriteFrame> original_;
    std::size_t nextFrame_ = 0;
    unsigned pass_ = 0;
};

} // namespace engine
