#include "ui/XTipView.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include <algorithm>

XTipView* XTipView::create(float fontSize) {
    return engine::createAutoreleased<XTipView>(fontSize);
}

bool XTipView::init(float fontSize) {
    if (!engine::Node::init())
        return false;
    fontSize_ = fontSize;
    // Runs from the start, so its tips move and expire before a parent adds it.
    onEnter();
    return true;
}

void XTipView::addTip(const std::string& text) {
    XColorText* line =
        XColorText::create(text, int(fontSize_), screenkit::kDefaultFont, 1000, engine::Color3(255, 255, 0));
    if (!line)
        return;
    line->setPosition(float((1000 - line->getFactWidth()) / 2 + 325), 18.f);
    line->setTag(kTextTag);
    engine::Sprite* strip = screenkit::frameSprite("tiptext_bg.png");
    if (!strip)
        strip = engine::Sprite::create();
    strip->setPosition(0.f, 0.f);
    // The text is centred on the strip; a text wider than the strip less its margins widens the strip
    // about its centre (the text keeps its own width).
    const float stripWidth = strip->contentSize().width;
    const float needed = float(line->getFactWidth()) + 2.f * kTextMargin;
    if (stripWidth > 0.f && needed > stripWidth) {
        const float unscale = stripWidth / needed;
        strip->setScaleX(needed / stripWidth);
        line->setScaleX(unscale);
        // The picture is scaled about its centre: the text's middle, w / 2 - 500 from it, moves in.
        line->setPosition(325.f + (500.f - float(line->getFactWidth()) / 2.f) * unscale, line->positionY());
    }
    strip->addChild(line);
    addChild(strip);
    strips_.emplace_back(strip);
    strip->runAction(engine::SequenceAction::create(
        {engine::DelayAction::create(kLifetime),
         engine::CallAction::createWithNode([this](engine::Node* node) { removeSelf(node); })}));
    for (const auto& live : strips_)
        live->setPosition(live->positionX(), live->positionY() + kRise);
}

void XTipView::removeSelf(engine::Node* strip) {
    engine::Retained<engine::Node> keep(strip);
    removeChild(strip, true);
    strips_.erase(std::remove_if(strips_.begin(), strips_.end(),
                                 [strip](const engine::Retained<engine::Node>& s) { return s.get() == strip; }),
                  strips_.end());
}

void XTipView::faceText(engine::Node* strip) {
    if (engine::Node* text = strip ? strip->childByTag(kTextTag) : nullptr)
        if (auto* line = dynamic_cast<XColorText*>(text))
            if (engine::Node* picture = line->getSprite())
                picture->runAction(engine::FadeAction::out(1.5f));
}
