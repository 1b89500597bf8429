/*
 * Builds the common frame of the talk boxes in one call: two sprites from the same picture and a
 * hint label, all placed from the visible area and added to the given layer. The layer holds them,
 * so the returned pointer is good only while the background remains its child.
 */
#include "world/TalkBackdrop.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

namespace {

engine::Sprite* frameSprite(const char* name, const char* owner) {
    if (engine::Sprite* sprite = screenkit::frameSprite(name))
        return sprite;
    engine::log("%s: no frame %s", owner, name);
    return engine::Sprite::create();
}

} // namespace

engine::Sprite* TalkBackdrop::addTo(engine::Node* layer, const char* hintKey, const char* owner) {
    engine::Director& director = engine::Director::shared();
    const engine::Point o = director.visibleOrigin();
    const engine::Size s = director.visibleSize();
    const float cx = o.x + s.width / 2.f;
    SceneManager::sharedSceneManager()->hideAutoTaskBox();
    // The frames must be registered before frameSprite looks one up by name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("npc_talk_bg");
    engine::Sprite* background = frameSprite("npc_talk_bg.png", owner);
    background->setAnchorPoint(engine::Point(0.5f, 0.f));
    background->setScale(2.2f);
    background->setPosition(cx, o.y);
    background->setFlippedX(true);
    layer->addChild(background, 0);
    engine::Sprite* band = frameSprite("npc_talk_bg.png", owner);
    // Anchored at its top edge and flipped vertically, the same picture hangs down from the upper
    // screen edge.
    band->setAnchorPoint(engine::Point(0.5f, 1.f));
    band->setScaleX(2.0f);
    band->setFlippedY(true);
    band->setOpacity(220);
    band->setPosition(cx, o.y + s.height);
    layer->addChild(band, 0);
    // The hint is added after both pictures so that it draws over the band.
    engine::SystemFontLabel* hint = engine::SystemFontLabel::create(texts::get(hintKey), screenkit::kDefaultFont, 28.f);
    hint->setAnchorPoint(engine::Point(1.f, 0.5f));
    hint->setPosition(o.x + s.width - 80.f, o.y + s.height - 35.f);
    layer->addChild(hint);
    return background;
}
