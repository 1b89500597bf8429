/*
 * Builds a talk box at the bottom of the visible area: a stretched panel, a portrait, a name, the
 * words and one button with a bobbing arrow above it. The words go through setText, which the
 * initialiser uses for the first text and which can replace them later. A press on the button
 * takes the stored action out, removes the layer and only then calls the action.
 */
#include "world/TutorialTalkLayer.h"

#include "data/Texts.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GlobalDataHelper.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "world/TutorialLayer.h"

namespace {
// Falls back to an empty sprite, so the callers can place and add the result without a null check.
engine::Sprite* picture(const char* path) {
    if (engine::Sprite* sprite = TextureHelper::shared()->getSpriteFromFile(path))
        return sprite;
    engine::log("TutorialTalkLayer: no picture %s", path);
    return engine::Sprite::create();
}
} // namespace

bool TutorialTalkLayer::initWithString(const std::string& text, std::function<void()> action) {
    if (!engine::Layer::init())
        return false;
    action_ = std::move(action);
    engine::Director& director = engine::Director::shared();
    const engine::Point o = director.visibleOrigin();
    const engine::Size s = director.visibleSize();
    const float cx = o.x + s.width / 2.f;

    engine::Sprite* panel = picture("ui/task/talkBg.pvr.gz");
    panel->setAnchorPoint(engine::Point(0.5f, 0.f));
    panel->setScaleX(2.0f);
    panel->setScaleY(2.2f);
    panel->setFlippedX(true);
    panel->setPosition(cx, o.y);
    addChild(panel, 0);
    engine::Sprite* portrait = picture("ui/npchead/51003.pvr.gz");
    portrait->setAnchorPoint(engine::Point(0.f, 0.f));
    portrait->setScale(1.8f);
    portrait->setPosition(o.x, o.y);
    addChild(portrait, 1);
    StrokeLabel* name = StrokeLabel::create(texts::get("TutorialTalkLayer_1"), screenkit::kDefaultFont, 30.f, 1.8f,
                                            engine::Color3(0, 0, 0));
    name->setColor(engine::Color3(255, 255, 0));
    name->setPosition(o.x + 355.f, o.y + 125.f);
    addChild(name, 4);
    setText(text);

    const engine::Point p = panel->position();
    button_ = engine::ImageMenuItem::create("ui/btn/btn_180_n.png", "ui/btn/btn_180_s.png", std::string(),
                                            [this](engine::MenuItem* sender) { closeMenuClicked(sender); });
    // The plain item keeps button_ usable for the caption and the positions below when the picture
    // button could not be made.
    if (!button_)
        button_ = engine::MenuItem::create([this](engine::MenuItem* sender) { closeMenuClicked(sender); });
    engine::SystemFontLabel* caption =
        engine::SystemFontLabel::create(texts::get("TutorialTalkLayer_2"), "Arial-BoldMT", 28.f);
    caption->setPosition(90.f, 30.f);
    button_->addChild(caption);
    button_->setPosition(p.x + 410.f, p.y + 80.f);
    engine::Menu* menu = engine::Menu::create({button_});
    menu->setTouchPriority(kButtonPriority);
    addChild(menu, 5);

    engine::Sprite* arrow = picture("ui/task/arrow_5.pvr.gz");
    arrow->setRotation(180.f);
    arrow->setScale(1.2f);
    arrow->setPosition(button_->position().x, button_->position().y + 100.f);
    addChild(arrow, 6);
    // The relative moves of +50 and -50 cancel out, so each round ends where it began, 100 above
    // the button.
    arrow->runAction(engine::LoopAction::create(
        engine::SequenceAction::create({engine::MoveAction::by(0.5f, engine::Point(0.f, 50.f)),
                                        engine::MoveAction::by(0.5f, engine::Point(0.f, -50.f))})));

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

void TutorialTalkLayer::setText(const std::string& text) {
    text_ = text;
    // The old words go first, so two texts never overlap. words_ is reassigned below even when
    // creation gives null, so it does not keep pointing at the removed node.
    if (words_)
        words_->removeFromParent(true);
    engine::Director& director = engine::Director::shared();
    const engine::Point o = director.visibleOrigin();
    const float cx = o.x + director.visibleSize().width / 2.f;
    words_ = XColorText::create(text, 30, screenkit::kDefaultFont, 550, engine::Color3(255, 255, 255));
    if (words_) {
        words_->setPosition(cx + 40.f, o.y + 75.f);
        addChild(words_, 3);
    }
}

bool TutorialTalkLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void TutorialTalkLayer::closeMenuClicked(engine::MenuItem*) {
    // Leaving the parent may drop the last reference to the layer; this one keeps it alive until
    // the handler returns.
    engine::Retained<TutorialTalkLayer> keep(this);
    if (screenkit::store()->isTutorial) {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->pointToButton(kTutorialBtnPosState_MainUi, 0);
    }
    // Taken into a local, so that it can run after the layer has left its parent. It is empty for
    // boxes made by create, hence the test below.
    std::function<void()> action = std::move(action_);
    removeFromParent(true);
    if (action)
        action();
}
