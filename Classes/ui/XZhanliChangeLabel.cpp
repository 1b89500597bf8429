/*
 * Draws a number and its distance to a target value as a row of pictures and digits, then plays
 * the change. init works out direction and difference and draws the first state; startPlay must
 * then be called to choose the pace and schedule tick. Each tick redraws the row until the new
 * value stands with a difference of 0, and one call later the node leaves its parent, so a plain
 * pointer to it should not be used after that.
 */
#include "ui/XZhanliChangeLabel.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kGlyphWidth = 50;
constexpr int kGlyphHeight = 60;

engine::Node* frameSprite(const char* name) {
    engine::Sprite* sprite = screenkit::frameSprite(name);
    return sprite ? static_cast<engine::Node*>(sprite) : engine::Node::create();
}

engine::Node* digits(int value, const char* sheet) {
    // The longest int takes 11 characters and the terminator, so 16 are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    engine::CharMapLabel* label = engine::CharMapLabel::create(text, sheet, kGlyphWidth, kGlyphHeight, '0');
    return label ? static_cast<engine::Node*>(label) : engine::Node::create();
}

} // namespace

XZhanliChangeLabel* XZhanliChangeLabel::create(int oldValue, int newValue) {
    return engine::createAutoreleased<XZhanliChangeLabel>(oldValue, newValue);
}

bool XZhanliChangeLabel::init(int oldValue, int newValue) {
    if (!engine::Node::init())
        return false;
    oldValue_ = oldValue;
    newValue_ = newValue;
    rising_ = newValue >= oldValue;
    difference_ = std::abs(newValue - oldValue);
    row_ = engine::Node::create();
    addChild(row_);
    drawRow(oldValue, difference_);
    return true;
}

int XZhanliChangeLabel::getNum(int value) {
    long long v = std::llabs(static_cast<long long>(value));
    int count = 1;
    while (v >= 10) {
        v /= 10;
        ++count;
    }
    return count;
}

void XZhanliChangeLabel::drawRow(int value, int difference) {
    shownValue_ = value;
    shownDifference_ = difference;
    auto place = [this](engine::Node* part, float x) {
        part->setAnchorPoint(engine::Point(0.f, 0.5f));
        part->setPosition(x, 0.f);
        row_->addChild(part);
    };
    place(frameSprite("zli_txt_zhan.png"), 0.f);
    place(digits(value, "fonts/zl_num_yellow.png"), 160.f);
    float x = float(getNum(value) * kGlyphWidth + 160 + 20);
    place(frameSprite(rising_ ? "zli_num_jia.png" : "zli_num_jian.png"), x);
    x += 50.f + 20.f;
    place(digits(difference, rising_ ? "fonts/zl_num_green.png" : "fonts/zl_num_red.png"), x);
    // Only the drawing made in init centres the row; later ones leave its left edge still while
    // digits change. For 950 to 1000 the sign stands at 330, the difference at 400 and the row is
    // 500 wide, so it moves to -250.
    if (currentTick_ == 0)
        row_->setPosition(-(x + float(getNum(difference) * kGlyphWidth)) / 2.f, 0.f);
}

void XZhanliChangeLabel::startPlay() {
    const int d = difference_;
    if (d == 0) {
        step_ = 0.f;
        tickCount_ = 1;
        interval_ = 1.f;
    } else if (d < 5) {
        step_ = 1.f;
        tickCount_ = 5;
        interval_ = 0.2f;
    } else if (d < 15) {
        step_ = 1.f;
        tickCount_ = d;
        interval_ = 1.f / float(d);
    } else {
        // A difference of 50 gives a step of 3.33: the first tick shows 3 gained and 47 left, the
        // 14th 46 and 4, the 15th the exact new value.
        step_ = float(d) / 15.f;
        tickCount_ = 15;
        interval_ = 1.f / 15.f;
    }
    schedule(
        "tick", [this](float) { tick(); }, interval_);
}

void XZhanliChangeLabel::tick() {
    if (currentTick_ >= tickCount_) {
        unschedule("tick");
        engine::Retained<XZhanliChangeLabel> keep(this);
        removeFromParent(true);
        return;
    }
    ++currentTick_;
    int value = newValue_, shownDifference = 0;
    if (currentTick_ < tickCount_) {
        int s = int(float(currentTick_) * step_);
        // With a difference of 3 there are still five ticks, and the fourth would otherwise pass
        // the target.
        if (s > difference_)
            s = difference_;
        value = rising_ ? oldValue_ + s : oldValue_ - s;
        shownDifference = difference_ - s;
    }
    row_->removeAllChildren(true);
    drawRow(value, shownDifference);
}
