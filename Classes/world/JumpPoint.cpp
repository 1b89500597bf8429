#include "world/JumpPoint.h"

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/AnimationHelper.h"

JumpPoint* JumpPoint::create(int targetId, int kind) {
    return engine::createAutoreleased<JumpPoint>(targetId, kind);
}

JumpPoint* JumpPoint::create(int targetId) {
    return engine::createAutoreleased<JumpPoint>(targetId);
}

bool JumpPoint::setUp(int targetId, int kind) {
    if (!engine::Sprite::init())
        return false;
    if (engine::Animation* door =
            AnimationHelper::sharedAnimationHelper()->getAnimationForPlist("ui/door_anmi", 0.2f, "0_");
        door && door->frameCount() > 0)
        runAction(engine::LoopAction::create(engine::AnimateAction::create(door)));
    targetId_ = targetId;
    kind_ = kind;
    return true;
}

bool JumpPoint::JumpPointinit(int targetId) {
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
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    std::string name;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* row = kind == kScenePortal && config->copyMapArray
                               ? config->findDictWithInt(config->copyMapArray, "a", targetId)
                               : nullptr;
    XDataDictElement* cell = row ? row->valueForKey("c") : nullptr;
    name = cell ? cell->getString() : texts->getContentForKey("JumpPoint_1");
    caption_ = std::string(texts->getContentForKey("AssistantAct_2")) + name;
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(caption_, "Arial", 30);
    label->setPosition(80, 20);
    addChild(label, 21);
    engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    return true;
}

engine::Rect JumpPoint::getRect() const {
    return engine::Rect(position().x - 80, position().y - 60, 160, 120);
}
