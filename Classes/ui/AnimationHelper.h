#pragma once

#include "engine/base/Geometry.h"

#include <string>

class BagObject;

namespace engine {
class Animation;
class Node;
class Sprite;
} // namespace engine

// Builds frame animations whose frames are named "<prefix><number>.png" from 0 on, and the animated sprites the
// interface reuses (the equipment glow and the chat emoticons). A frame that the frame cache does not hold is left out
// of an animation; an animation without frames shows nothing. Animations and sprites are autoreleased. A stateless
// singleton, created on first use and reachable from scripts. Main thread only.
class AnimationHelper {
public:
    // At most this many frames are probed by getAnimationForUIPVR.
    static constexpr int kMaxProbedFrames = 50;

    static AnimationHelper* sharedAnimationHelper();

    // Loads the atlas "<base>.plist" with "<base>.png" and animates as many frames as its "frames" dictionary lists.
    engine::Animation* getAnimationForPlist(const char* base, float delay, const char* prefix);
    // The same count from "<base>.plist", with frames that must already be loaded.
    engine::Animation* getAnimationForPVRGZFile(const char* base, float delay, const char* prefix);
    // The loaded frames prefix 0, 1, ... up to the first one missing, at most 50.
    engine::Animation* getAnimationForUIPVR(float delay, const char* prefix);
    // A sprite looping every frame of the atlas; the atlas's frames leave the frame cache again (the sprite keeps what
    // it shows). Null when frame 0 does not exist.
    engine::Sprite* getAnimateSpriteWithRepeatAction(const char* plistPath, float delay, const char* prefix);
    // The chat emoticon of the id ("ani_<id>_0.png" to "ani_<id>_5.png", up to the first missing), looping at 0.3 s per
    // frame at scale 0.9; the emoticon "001" stands in for an id without frames. Null when neither has frames.
    engine::Sprite* getAnimateSpriteWithEmId(const char* emoticonId);
    // The glow of a piece of equipment on an item cell: "item_effect2_" (5 frames) for quality 5 at the top refine
    // step of its level band, else "equip_10star_effect" (10 frames) from strengthening level 10 on, looping at
    // 0.2 s per frame in a new sprite added to the node at the position with z. Null when the record is not a piece
    // of equipment with design rows, or earns no glow.
    engine::Sprite* addEquipEffect(BagObject* bagObject, engine::Node* node, const engine::Point& position, int z);

private:
    AnimationHelper() = default;
};
