/*
 * Builds a modal help page in one pass and takes it down again on the back button. initWithID
 * looks up the help row, renders its text into a scroll view, and hangs title, background and
 * scroll view under one centred node, so that they move and scale together. The back button hangs
 * on the layer itself, outside that scaling, and leads to menuCallback.
 */
#include "ui/HelpLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"

HelpLayer* HelpLayer::create(int helpId) {
    return engine::createAutoreleased<HelpLayer>(helpId);
}

// An id without a row, or a row without text, still gives a page with its title and back button;
// scrollView_ then stays null.
bool HelpLayer::initWithID(int helpId) {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    engine::Director& director = engine::Director::shared();
    const engine::Point c = screenkit::visibleCentre();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    GameHelper* helper = GameHelper::sharedGameHelper();

    frame_ = engine::Node::create();
    frame_->setPosition(c);
    addChild(frame_, 0);
    helper->addTitleLayerBgWithTitle(frame_, helpId == kUpdateNoticeId ? "更,新,公,告" : "帮,助",
                                     engine::Point(0.f, 13.f), 1.f, 0, 0);
    if (engine::Sprite* bottom = screenkit::frameSprite("com_bottom_bg.png")) {
        bottom->setPosition(0.f, 0.f);
        frame_->addChild(bottom);
    }

    ConfigDataHelper* config = design::config();
    if (XDataDictionary* row = config->findDictWithInt(config->helpInfoArray, "a", helpId)) {
        XDataDictElement* textCell = row->valueForKey("c");
        const std::string text = textCell ? textCell->getString() : std::string();
        if (!text.empty()) {
            if (XColorText* rendered =
                    XColorText::create(text, 28, screenkit::kDefaultFont, 900, engine::Color3(250, 200, 60))) {
                engine::Layer* content = engine::Layer::create();
                content->addChild(rendered, 1);
                const float h = float(rendered->getFactHeight());
                rendered->setPosition(480.f, h * 0.5f);
                // The window is as tall as the text, up to the limit: a height of 300 stays 300,
                // and 800 becomes 520.
                const float v = h < kMaxViewHeight ? h : kMaxViewHeight;
                scrollView_.reset(engine::ScrollView::create(engine::Size(960.f, v), content));
                scrollView_->setTouchPriority(kInnerPriority);
                scrollView_->setDelegate(this);
                scrollView_->setDirection(engine::ScrollDirection::Vertical);
                scrollView_->setBounceable(false);
                // frame_ sits at c, so c is taken off again here. Before any scaling the top edge
                // stays at 740: v = 520 starts at 220, v = 300 at 440.
                scrollView_->setPosition(170.f - c.x, 740.f - v - c.y);
                // The start of the text at the top of the window.
                scrollView_->setScrollContentSize(engine::Size(960.f, h));
                // With h = 800 and v = 520 the offset is -280; a text that fits gets 0.
                scrollView_->setContentOffset(engine::Point(0.f, v - h), false);
                frame_->addChild(scrollView_.get(), 1);
            }
        }
        XDataDictElement* fit = row->valueForKey("d");
        if (fit && fit->intValue() == 1) {
            // A visible height of 640 gives a scale of about 0.83 and a lift of about 21; from 768
            // up the scale is 1 and the lift 25.
            const float s = visible.height < 768.f ? visible.height / 768.f : 1.f;
            frame_->setScale(s);
            frame_->setPosition(c.x, c.y + 25.f * s);
        }
    }

    helper->AddSpriteFrameMenu(
        "com_btn_back_n.png", "com_btn_back_s.png", kInnerPriority, this, this,
        [](engine::Node* target, engine::MenuItem* sender) {
            if (auto* page = dynamic_cast<HelpLayer*>(target))
                page->menuCallback(sender);
        },
        engine::Point(origin.x + visible.width - 60.f, origin.y + 90.f), 0, 0);
    return true;
}

void HelpLayer::menuCallback(engine::Node*) {
    // Removal can drop the last reference to the page, so this one keeps it alive until the
    // function returns.
    engine::Retained<HelpLayer> keep(this);
    removeFromParent(true);
}

bool HelpLayer::onTouchBegan(engine::Touch*) {
    return true;
}
