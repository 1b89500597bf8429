/*
 * Builds a landscape that scrolls without any per-frame code: each strip is a holder node with two
 * copies of a picture and an endless move-and-jump action. The strips differ only in picture,
 * start and duration. It also supplies the cart animations, which use another sheet than the one
 * loaded here.
 */
#include "activities/DartMoveLayer.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

#include <string>
#include <vector>

DartMoveLayer* DartMoveLayer::create() {
    return screenkit::create<DartMoveLayer>();
}

bool DartMoveLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    screenkit::sprite(this, "dart_bg_sky.png", engine::Point(), 0, 2.f);
    // Ties the trees to the bottom of the visible area, whatever the screen's height.
    const float y0 = engine::Director::shared().visibleOrigin().y;
    mountainNode_ = strip("dart_bg_mountain.png", engine::Point(0.f, -50.f), 20.f);
    floorNode_ = strip("dart_bg_floor.png", engine::Point(0.f, 0.f), 6.f);
    treeNode_ = strip("dart_bg_tree.png", engine::Point(0.f, y0 - 370.f), 6.f);
    return true;
}

engine::Sprite* DartMoveLayer::strip(const char* frame, const engine::Point& start, float seconds) {
    engine::Sprite* holder = engine::Sprite::create();
    holder->setPosition(start);
    addChild(holder);
    for (float x : {0.f, kStripWidth})
        screenkit::sprite(holder, frame, engine::Point(x, 0.f), 0, 2.f);
    // The holder moves, not the copies, so they keep their spacing. The mountains take 20 seconds
    // for the distance the floor covers in 6, which makes them look farther away.
    holder->runAction(engine::LoopAction::create(engine::SequenceAction::create(
        {engine::MoveAction::to(seconds, engine::Point(start.x + kScrollBy, start.y)),
         engine::PlaceAction::create(start)})));
    return holder;
}

void DartMoveLayer::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

engine::Animation* DartMoveLayer::getAnimationForPlist(int quality) {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < 8; ++i) {
        // Quality 3 reads dart_2_0.png to dart_2_7.png.
        const std::string name = "dart_" + std::to_string(quality - 1) + "_" + std::to_string(i) + ".png";
        if (engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name))
            frames.push_back(frame);
    }
    return frames.empty() ? nullptr : engine::Animation::createFromFrames(frames, 0.1f);
}
