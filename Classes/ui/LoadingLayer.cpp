/*
 * Draws the loading screen and counts textures as they load, moving the bar, the percentage and
 * the star together. Names queued by addImage are loaded by the tick that startToLoading
 * schedules, while addImageAsync schedules a load of its own. Both routes end in addImageCallBack,
 * which raises loaded_ and compares it with total_. When the two are equal the tick is stopped and
 * the completion action runs. Queue the files before starting, because the action runs whenever
 * loaded_ catches up with total_.
 */
#include "ui/LoadingLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/RichTextOneLine.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The hint of a random row of "加载提示" in the text "Loading_1"; empty without rows.
std::string randomHint() {
    XDataArray* table = design::config()->loadingTipArray;
    // An empty table has to leave here, since the modulo below would divide by zero.
    if (!table || table->count() == 0)
        return std::string();
    auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(std::rand() % table->count()));
    // A row of another type, or one without "d", still gives a formatted text, with an empty
    // string as its argument.
    XDataDictElement* hint = row ? row->valueForKey("d") : nullptr;
    return texts::format("Loading_1", {hint ? hint->getString() : std::string()});
}

} // namespace

LoadingLayer* LoadingLayer::create() {
    return engine::createAutoreleased<LoadingLayer>(1);
}

LoadingLayer* LoadingLayer::create(engine::Node* target, Action action) {
    return engine::createAutoreleased<LoadingLayer>(target, std::move(action));
}

bool LoadingLayer::init(engine::Node* target, Action action) {
    target_.reset(target);
    action_ = std::move(action);
    // The counters and the queue start empty before the screen is built, so addImage counts from
    // zero.
    total_ = 0;
    loaded_ = 0;
    fileNames_.clear();
    return init(0);
}

bool LoadingLayer::init(int tipKind) {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    const engine::Point c = screenkit::visibleCentre();
    // The sheet's frames are registered first because the lookups below go by frame name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("big_loading");
    if (engine::Sprite* picture = screenkit::frameSprite("ad_big2.jpg")) {
        picture->setPosition(c.x, c.y + 60.f);
        addChild(picture);
    }
    if (engine::Sprite* frame = screenkit::frameSprite("loading_bg.png")) {
        frame->setPosition(c);
        frame->setScale(2.f);
        addChild(frame);
    }
    // A missing picture leaves its member null and the rest of the screen is still built;
    // changeTheProgress checks bar_, star_ and percentLabel_ before using them.
    if (engine::Sprite* barPicture = screenkit::frameSprite("loadingBar.png")) {
        bar_ = engine::ProgressView::create(barPicture);
        bar_->setType(engine::ProgressViewType::Bar);
        // The midpoint at x 0 fixes the fill at the left end, and the horizontal change rate of 1
        // lets it grow across the whole width, in the direction the star travels.
        bar_->setMidpoint(engine::Point(0.f, 0.f));
        bar_->setBarChangeRate(engine::Point(1.f, 0.01f));
        bar_->setPosition(c.x, c.y - 280.f);
        bar_->setPercentage(0.f);
        addChild(bar_);
    } else {
        engine::log("LoadingLayer: no bar picture loadingBar.png");
    }
    if ((star_ = screenkit::frameSprite("loading_star_0.png"))) {
        // The same place that changeTheProgress computes for 0 percent; change the offsets in both
        // or the star jumps at the first progress step.
        star_->setPosition(c.x - 266.f, c.y - 280.f);
        star_->setScale(2.f);
        addChild(star_, 1);
        std::vector<engine::SpriteFrame*> frames;
        // Frames that are not found are left out of the animation. With all six present, one round
        // takes 6 * 0.15 = 0.9 s.
        for (int i = 0; i <= 5; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "loading_star_%d.png", i);
            if (engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name))
                frames.push_back(frame);
        }
        engine::Animation* animation = engine::Animation::createFromFrames(frames, 0.15f);
        animation->setRestoresOriginalFrame(true);
        star_->runAction(engine::LoopAction::create(engine::AnimateAction::create(animation)));
    }
    if (engine::Sprite* sword = screenkit::frameSprite("sword.png")) {
        sword->setPosition(c.x - 40.f, c.y - 280.f);
        addChild(sword);
    }
    if ((percentLabel_ = engine::SystemFontLabel::create("0%", screenkit::kDefaultFont, 30.f))) {
        percentLabel_->setPosition(c.x - 40.f, c.y - 230.f);
        addChild(percentLabel_);
    }

    std::string tip;
    if (tipKind == 0)
        tip = randomHint();
    else if (tipKind == 1)
        tip = texts::get("Loading_2");
    // Other tip kinds add no line, and changeTipText then finds nothing under kTipTag and returns.
    if (tipKind == 0 || tipKind == 1) {
        if (RichTextOneLine* line = RichTextOneLine::create(tip, 25.f)) {
            // The line is placed by its left end, so half its width is taken off to centre it: a
            // width of 200 starts 100 left of the centre.
            line->setPosition(c.x - float(line->getWidth()) / 2.f, c.y - 330.f);
            addChild(line, 0, kTipTag);
        }
    }
    return true;
}

void LoadingLayer::addImage(const std::string& fileName) {
    // Returning before total_ is raised matters: a name that is counted but not queued would keep
    // loaded_ from reaching total_.
    if (fileName.empty()) {
        engine::log("LoadingLayer: an empty texture name is not queued");
        return;
    }
    ++total_;
    fileNames_.push_back(fileName);
}

void LoadingLayer::addImageAsync(const std::string& fileName) {
    ++total_;
    // The engine loads textures on the main thread only: this one is loaded on the next tick,
    // between frames, and then counted like the queued ones.
    scheduleOnce(
        "addImageAsync" + std::to_string(total_),
        [this, fileName](float) {
            // An empty name was already counted above, so it is logged and still goes on to the
            // callback; otherwise the total would not be reached.
            if (fileName.empty() || !engine::TextureLibrary::shared().loadTexture(fileName))
                engine::log("LoadingLayer: texture %s could not be loaded", fileName.c_str());
            addImageCallBack(nullptr);
        },
        0.f);
}

void LoadingLayer::startToLoading() {
    ticking_ = true;
    schedule(
        "loadingTextureByTick", [this](float dt) { loadingTextureByTick(dt); }, kTickSeconds);
}

void LoadingLayer::loadingTextureByTick(float) {
    // An empty or used-up queue returns here, which keeps the index below inside fileNames_.
    if (loaded_ >= int(fileNames_.size()))
        return;
    // A texture that fails to load counts as loaded all the same, so the loading always ends.
    if (!engine::TextureLibrary::shared().loadTexture(fileNames_[std::size_t(loaded_)]))
        engine::log("LoadingLayer: texture %s could not be loaded", fileNames_[std::size_t(loaded_)].c_str());
    addImageCallBack(nullptr);
}

void LoadingLayer::addImageCallBack(engine::Node* sender) {
    ++loaded_;
    // One of four textures gives 25 percent. A total of zero is shown as 100 instead of dividing
    // by it.
    changeTheProgress(total_ > 0 ? float(loaded_) / float(total_) * 100.f : 100.f);
    if (loaded_ != total_)
        return;
    // The action may take this layer off the scene, so a reference is held until the function
    // returns.
    engine::Retained<LoadingLayer> keep(this);
    // The tick is stopped before the action runs, so the action is free to replace or remove the
    // screen.
    if (ticking_)
        unschedule("loadingTextureByTick");
    // Without a target or an action, as on the plain loading screen, the loading ends with the
    // full bar and nothing is called.
    if (engine::Node* target = target_.get(); target && action_)
        action_(target, sender);
}

void LoadingLayer::changeTipText(const std::string& text) {
    auto* line = dynamic_cast<RichTextOneLine*>(childByTag(kTipTag));
    if (!line)
        return;
    line->setTextString(text);
    const engine::Point c = screenkit::visibleCentre();
    // A new text has a new width, so the line is centred again with the offsets used in init.
    line->setPosition(c.x - float(line->getWidth()) / 2.f, c.y - 330.f);
}

void LoadingLayer::changeTheProgress(float percent) {
    char text[32];
    // The text is rounded to whole percents: 33.3 becomes "33%".
    std::snprintf(text, sizeof text, "%.f%%", percent);
    if (percentLabel_)
        percentLabel_->setString(text);
    if (bar_)
        bar_->setPercentage(percent);
    if (star_) {
        const engine::Point c = screenkit::visibleCentre();
        // The star covers 533 units, from 266 left of the centre to 267 right of it; 50 percent
        // puts it at -266 + 266.5, half a unit right of the centre. The percentage is not clamped
        // here, so callers should stay within 0 to 100.
        star_->setPosition(c.x - 266.f + percent * 533.f / 100.f, c.y - 280.f);
    }
}

bool LoadingLayer::onTouchBegan(engine::Touch*) {
    // Accepting the touch, together with the swallowing switched on in init, keeps it from the
    // receivers that come after this layer.
    return true;
}
