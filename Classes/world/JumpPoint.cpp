/*
 * Builds the animated door sprite for a portal, with or without a caption. Both create functions
 * end in a JumpPointinit overload, which wraps the shared setUp in a temporary switch of the
 * default texture format. The overload that takes a kind then adds the caption.
 */
#include "world/JumpPoint.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/AnimationHelper.h"
#include "ui/ScreenKit.h"

JumpPoint* JumpPoint::create(int targetId, int kind) {
    return screenkit::create<JumpPoint>(targetId, kind);
}

JumpPoint* JumpPoint::create(int targetId) {
    return screenkit::create<JumpPoint>(targetId);
}

bool JumpPoint::setUp(int targetId, int kind) {
    if (!engine::Sprite::init())
        return false;
    // Without a usable animation the portal is still made; it just has no running door.
    if (engine::Animation* door =
            AnimationHelper::sharedAnimationHelper()->getAnimationForPlist("ui/door_anmi", 0.2f, "0_");
        door && door->frameCount() > 0)
        runAction(engine::LoopAction::create(engine::AnimateAction::create(door)));
    targetId_ = targetId;
    kind_ = kind;
    return true;
}

bool JumpPoint::JumpPointinit(int targetId) {
    // The default format is shared state, so it is RGBA4444 just while this portal's textures are
    // made. Both overloads set it to RGBA8888 on every way out.
    engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    const bool made = setUp(targetId, kDungeonPortal);
    engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    return made;
}

bool JumpPoint::JumpPointinit(int targetId, int kind) {
    engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    if (!setUp(targetId, kind)) {
        engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
        return false;
    }
    // A scene portal is named after its map row; a missing row or name, or another kind, falls
    // back to the general text.
    XDataDictionary* row =
        kind == kScenePortal ? design::findRow(design::config()->copyMapArray, "a", targetId) : nullptr;
    const std::string name = row && row->valueForKey("c") ? design::cellText(row, "c") : texts::get("JumpPoint_1");
    caption_ = std::string(texts::get("AssistantAct_2")) + name;
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(caption_, screenkit::kDefaultFont, 30);
    label->setPosition(80, 20);
    addChild(label, 21);
    engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    return true;
}

engine::Rect JumpPoint::getRect() const {
    // At position (100, 200) this covers x 20 to 180 and y 140 to 260.
    return engine::Rect(position().x - 80, position().y - 60, 160, 120);
}
