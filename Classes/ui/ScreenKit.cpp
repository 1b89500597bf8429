/*
 * Builds the common pieces of a screen and attaches them to a parent node. Pictures taken by frame
 * name go through one lookup, which logs a missing frame, while file pictures, tables and labels
 * are created directly and give null on failure. The builders that take an optional parent still
 * return the piece when it is null, leaving the caller to attach it. Text buttons instead need a
 * parent and are delegated to the game's shared helper.
 */
#include "ui/ScreenKit.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableView.h"
#include "ui/GameHelper.h"

namespace screenkit {

// The one object behind the header's extern declaration, so every screen calls the same installed
// function.
Hook<bool(int functionId, std::function<void()> finished)> finishGuideStep("TutorialLayer::finishGuideStep",
                                                                           "TutorialLayer");

// The visible area need not start at 0, so its origin is added: origin (0, 80) with size 960 x 480
// gives (480, 320).
engine::Point visibleCentre() {
    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    return engine::Point(origin.x + size.width / 2.f, origin.y + size.height / 2.f);
}

// Logs on each failed lookup, so a screen that asks again for a missing frame repeats the line.
engine::SpriteFrame* frameNamed(const std::string& name) {
    engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name);
    if (!frame)
        engine::logAt(engine::LogLevel::Error, "sprite: no sprite frame named %s", name.c_str());
    return frame;
}

// Has no null check of its own: the result of createFromFrame alone tells callers whether there is
// a picture.
engine::Sprite* frameSprite(const std::string& frame) {
    return engine::Sprite::createFromFrame(frameNamed(frame));
}

engine::Sprite* frameOrBlank(const std::string& frame) {
    engine::Sprite* made = frameSprite(frame);
    return made ? made : engine::Sprite::create();
}

// The position is in the parent's coordinates. With a null parent the z order is ignored.
engine::Sprite* sprite(engine::Node* parent, const std::string& frame, const engine::Point& at, int z, float scale) {
    engine::Sprite* made = frameSprite(frame);
    if (!made)
        return nullptr;
    made->setPosition(at);
    if (scale != 1.f)
        made->setScale(scale);
    if (parent)
        parent->addChild(made, z);
    return made;
}

// Reads the file directly instead of the frame atlas, so frameNamed and its log line play no part.
engine::Sprite* picture(engine::Node* parent, const std::string& path, const engine::Point& at, int z, float scale) {
    engine::Sprite* made = engine::Sprite::createFromFile(path);
    if (!made)
        return nullptr;
    made->setPosition(at);
    if (scale != 1.f)
        made->setScale(scale);
    if (parent)
        parent->addChild(made, z);
    return made;
}

engine::TableView* topDownTable(engine::Node* parent, engine::TableViewDataSource* source,
                                engine::TableViewDelegate* delegate, const engine::Size& size, int touchPriority,
                                const engine::Point& at, int z) {
    // The source is handed over at creation, so it has to be ready to answer by then.
    engine::TableView* table = engine::TableView::create(source, size);
    if (!table)
        return nullptr;
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setTouchPriority(touchPriority);
    table->setDelegate(delegate);
    table->setPosition(at);
    if (parent)
        parent->addChild(table, z);
    return table;
}

// The anchor decides which part of the text sits at the position: a label 100 wide at x 200 covers
// 150 to 250 with the default anchor and 200 to 300 with kLeft.
engine::SystemFontLabel* label(engine::Node* parent, const std::string& text, const engine::Point& at,
                               const LabelStyle& style, int z) {
    engine::SystemFontLabel* made = engine::SystemFontLabel::create(text, kDefaultFont, style.size);
    if (!made)
        return nullptr;
    made->setColor(style.colour);
    made->setAnchorPoint(style.anchor);
    made->setPosition(at);
    if (parent)
        parent->addChild(made, z);
    return made;
}

engine::MenuItem* textButton(engine::Node* parent, const std::string& text, const engine::Point& at, int tag, Tap onTap,
                             int touchPriority) {
    if (!parent)
        return nullptr;
    // Adapts the tap to the helper's two-argument handler, dropping the node. The check lets an
    // empty tap do nothing; calling an empty std::function would throw.
    GameHelper::MenuHandler handler = [onTap = std::move(onTap)](engine::Node*, engine::MenuItem* sender) {
        if (onTap)
            onTap(sender);
    };
    // The position is cut to whole units towards zero, so x 120.9 becomes 120.
    return GameHelper::sharedGameHelper()->AddTextMenu(text.c_str(), touchPriority, parent, parent, std::move(handler),
                                                       int(at.x), int(at.y), tag, 0);
}

// The offsets are taken from the parent's origin, so that origin has to be the middle of the
// window. The panel positions lie 476 apart.
void twoPanelBackdrop(engine::Node* parent, int z) {
    sprite(parent, "com_left_bg.png", engine::Point(-kPanelOffset, 0.f), z);
    sprite(parent, "com_left_bg.png", engine::Point(kPanelOffset, 0.f), z);
}

} // namespace screenkit
