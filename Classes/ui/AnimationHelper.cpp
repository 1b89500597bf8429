/*
 * Turns numbered atlas frames into animations and looping sprites. The number of frames comes from
 * the atlas's property list, from probing the names until one is missing, or from a fixed count.
 * The frames themselves are looked up by name in the shared FrameAtlas, so an atlas must be loaded
 * before its animation is built; two of the methods load it themselves and the others rely on the
 * caller. The sprite methods then loop the animation, most of the work being shared by the helpers
 * at the top.
 */
#include "ui/AnimationHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "ui/GameHelper.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PropertyList.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace {

// Numbers are not padded: "ani_001_" and 3 give "ani_001_3.png".
std::string frameName(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

// The number of entries of the "frames" dictionary of an atlas (0 when it cannot be read).
int atlasFrameCount(const std::string& plistPath) {
    const engine::StringDictionary* atlas = engine::PropertyList::readFile(plistPath);
    const engine::StringDictionary* frames = atlas->dictionaryFor("frames");
    // Counts all frames of the atlas, whatever their prefix. If 5 of 8 frames carry the wanted
    // prefix, the callers ask for numbers 0 to 7 and the three unknown names drop out.
    return frames ? static_cast<int>(frames->count()) : 0;
}

// The cached frames prefix 0 to count - 1; missing ones are left out.
engine::Animation* animationOfFrames(const std::string& prefix, int count, float delay) {
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    std::vector<engine::SpriteFrame*> frames;
    // A missing frame is not filtered here and does not end the loop, so the numbers after a gap
    // are still used; leaving it out is up to createFromFrames.
    for (int i = 0; i < count; ++i)
        frames.push_back(cache.frameNamed(frameName(prefix, i)));
    return engine::Animation::createFromFrames(frames, delay);
}

// The cached frames prefix 0, 1, ... up to the first missing one, at most `limit`.
std::vector<engine::SpriteFrame*> probeFrames(const std::string& prefix, int limit) {
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < limit; ++i) {
        engine::SpriteFrame* frame = cache.frameNamed(frameName(prefix, i));
        // The first gap ends the run: with frames 0, 1 and 3 cached, only 0 and 1 are returned.
        if (!frame)
            break;
        frames.push_back(frame);
    }
    return frames;
}

// A sprite of the first frame that loops the animation for ever; null without frames.
engine::Sprite* loopingSprite(engine::Animation* animation) {
    // The test must come first, since front() on an empty frame list is undefined.
    if (!animation || animation->frameCount() == 0)
        return nullptr;
    engine::Sprite* sprite = engine::Sprite::createFromFrame(animation->frames().front().frame.get());
    if (sprite)
        sprite->runAction(engine::LoopAction::create(engine::AnimateAction::create(animation)));
    return sprite;
}

std::string textureBeside(const std::string& plistPath) {
    const std::string extension = ".plist";
    // "ui/a.plist" gives "ui/a.png", and a path without the extension just gets ".png" added.
    if (plistPath.size() > extension.size() &&
        plistPath.compare(plistPath.size() - extension.size(), extension.size(), extension) == 0)
        return plistPath.substr(0, plistPath.size() - extension.size()) + ".png";
    return plistPath + ".png";
}

} // namespace

AnimationHelper* AnimationHelper::sharedAnimationHelper() {
    // Made on the first call and never deleted, so the pointer stays valid until the program ends.
    static AnimationHelper* instance = new AnimationHelper();
    return instance;
}

engine::Animation* AnimationHelper::getAnimationForPlist(const char* base, float delay, const char* prefix) {
    const std::string name = base ? base : "";
    const std::string plistPath = name + ".plist";
    // The atlas has to be in the cache before animationOfFrames asks for its frames by name.
    engine::FrameAtlas::shared().loadAtlas(plistPath, name + ".png");
    return animationOfFrames(prefix ? prefix : "", atlasFrameCount(plistPath), delay);
}

engine::Animation* AnimationHelper::getAnimationForPVRGZFile(const char* base, float delay, const char* prefix) {
    // The property list is read only for its count. Nothing is loaded here, so frames that are not
    // yet cached are missing from the animation.
    const std::string plistPath = std::string(base ? base : "") + ".plist";
    return animationOfFrames(prefix ? prefix : "", atlasFrameCount(plistPath), delay);
}

engine::Animation* AnimationHelper::getAnimationForUIPVR(float delay, const char* prefix) {
    // Needs no property list, but unlike the counted methods it stops at a gap in the numbers.
    return engine::Animation::createFromFrames(probeFrames(prefix ? prefix : "", kMaxProbedFrames), delay);
}

engine::Sprite* AnimationHelper::getAnimateSpriteWithRepeatAction(const char* plistPath, float delay,
                                                                  const char* prefix) {
    const std::string path = plistPath ? plistPath : "";
    const engine::StringDictionary* atlas = engine::PropertyList::readFile(path);
    const engine::StringDictionary* frames = atlas->dictionaryFor("frames");
    const int count = frames ? static_cast<int>(frames->count()) : 0;
    const engine::StringDictionary* metadata = atlas->dictionaryFor("metadata");
    engine::FrameAtlas& cache = engine::FrameAtlas::shared();
    // The texture the atlas names, else the picture of the same name beside it.
    if (metadata && !metadata->stringFor("textureFileName").empty())
        cache.loadAtlas(path);
    else
        cache.loadAtlas(path, textureBeside(path));
    const std::string framePrefix = prefix ? prefix : "";
    engine::Sprite* sprite = nullptr;
    // Frame 0 decides: without it the sprite stays null, even if later numbers exist.
    if (cache.frameNamed(frameName(framePrefix, 0)))
        sprite = loopingSprite(animationOfFrames(framePrefix, count, delay));
    // Must follow the building of the sprite, which finds its frames by name. The frames leave the
    // cache whether or not they were there before this call, so a later lookup by name needs the
    // atlas loaded again.
    cache.removeFramesOfAtlas(path);
    if (!sprite)
        engine::log("AnimationHelper: no frame %s0.png in %s", prefix ? prefix : "", path.c_str());
    return sprite;
}

engine::Sprite* AnimationHelper::getAnimateSpriteWithEmId(const char* emoticonId) {
    constexpr int kEmoticonFrames = 6;
    std::vector<engine::SpriteFrame*> frames =
        probeFrames(std::string("ani_") + (emoticonId ? emoticonId : "") + "_", kEmoticonFrames);
    // A single frame is enough to keep the id's own pictures; the fallback is for an id whose
    // frame 0 is missing.
    if (frames.empty())
        frames = probeFrames("ani_001_", kEmoticonFrames);
    // With all six frames one round lasts 6 x 0.3 = 1.8 seconds.
    engine::Sprite* sprite = loopingSprite(engine::Animation::createFromFrames(frames, 0.3f));
    if (!sprite) {
        engine::log("AnimationHelper: no frames for the emoticon %s", emoticonId ? emoticonId : "");
        return nullptr;
    }
    sprite->setScale(0.9f);
    return sprite;
}

// Chooses at most one glow. The refine glow is tested first, so an item that earns both shows only
// that one.
engine::Sprite* AnimationHelper::addEquipEffect(BagObject* bagObject, engine::Node* node, const engine::Point& position,
                                                int z) {
    if (!bagObject || !node ||
        GameHelper::sharedGameHelper()->getGameSystemIdType(bagObject->sysId) != GameHelper::kEquipmentKind)
        return nullptr;
    ConfigDataHelper* config = design::config();
    const XDataDictionary* equipment = config->findDictWithInt(config->equipArray, "a", bagObject->sysId);
    const XDataArray* refining = config->jinglianArray;
    const EquipAttrObject* state = bagObject->eaObject;
    // An item without attribute data counts as refine level 0. It can still match the top step
    // below, but never the strengthening glow.
    const int refineLevel = state ? state->jinglianLevel : 0;
    if (!equipment || refineLevel < 0 || refineLevel >= refining->count())
        return nullptr;

    // The top refine step of the equipment's level band: the last step whose band is not above it.
    const int band = design::cellInt(equipment, "d") / 10 * 10;
    const int quality = design::cellInt(equipment, "j");
    int topStep = 0;
    // There is no break, so the last matching row wins and the result depends on the table's
    // order. If the rows start at bands 0, 20, 40 and 50, band 40 takes its step from the third.
    // With no match the top step stays 0.
    for (int i = 0; i < refining->count(); ++i) {
        const auto* step = dynamic_cast<const XDataDictionary*>(refining->objectAtIndex(i));
        if (step && design::cellInt(step, "b") <= band)
            topStep = design::cellInt(step, "a");
    }

    const char* prefix = nullptr;
    int frames = 0;
    if (refineLevel == topStep && quality == 5) {
        prefix = "item_effect2_";
        frames = 5;
    } else if (state && state->strengthLevel >= 10) {
        // This prefix has no trailing underscore, so the names run from "equip_10star_effect0.png"
        // to "equip_10star_effect9.png".
        prefix = "equip_10star_effect";
        frames = 10;
    } else {
        return nullptr;
    }
    engine::Animation* glow = animationOfFrames(prefix, frames, 0.2f);
    // Without cached frames the item gets an empty sprite, not null, so a returned sprite does not
    // prove that a glow is visible.
    engine::Sprite* sprite = glow->frameCount() > 0
                                 ? engine::Sprite::createFromFrame(glow->frames().front().frame.get())
                                 : engine::Sprite::create();
    sprite->setPosition(position);
    node->addChild(sprite, z);
    // One round takes 5 x 0.2 = 1 second for the refine glow and 2 seconds for the ten-frame one.
    sprite->runAction(engine::LoopAction::create(engine::AnimateAction::create(glow)));
    return sprite;
}
