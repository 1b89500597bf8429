/*
 * Counts a number of seconds one step at a time and draws it through a child label. A step in
 * updateTTF moves the counter, splits it into days, hours, minutes and seconds, lets timeText pick
 * the text by mode, and calls fire when the counter equals the fire value. The first step runs
 * inside initWithNormal, the later ones from a one-second timer that onEnter starts and onExit
 * stops, so time spent outside the scene is not counted.
 */
#include "ui/CountDownTTF.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"

#include <cstdio>

namespace {

constexpr int kDay = 86400;
const engine::Color3 kGreen(0, 255, 0);
const engine::Color3 kRed(255, 0, 0);

// Pads to two digits but does not cut longer numbers: 100 hours print as "100:00:00".
std::string clock(int first, int second, int third) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", first, second, third);
    return text;
}

std::string clock(int first, int second) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", first, second);
    return text;
}

} // namespace

CountDownTTF* CountDownTTF::create(int seconds, int mode, const char* prefix, int countUp) {
    return engine::createAutoreleased<CountDownTTF>(seconds, mode, prefix, countUp);
}

CountDownTTF::~CountDownTTF() {
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
}

bool CountDownTTF::initWithNormal(int seconds, int mode, const char* prefix, int countUp) {
    if (!engine::Node::init())
        return false;
    counter_ = seconds;
    mode_ = mode;
    countUp_ = countUp != 0;
    if (prefix)
        prefix_ = prefix;
    callback_ = nullptr;
    target_.reset();
    fireValue_ = 0;
    engine::log("index : %d", mode);
    label_ = engine::SystemFontLabel::create("00:00", screenkit::kDefaultFont, 32.f);
    if (!label_)
        return false;
    label_->setAnchorPoint(engine::Point(0.f, 0.5f));
    label_->setPosition(0.f, 0.f);
    addChild(label_);
    // Takes the first step already, so a countdown created with 10 seconds starts at 9.
    updateTTF();
    return true;
}

// Replaces an earlier callback that has not run yet. If the count has already run out, a fire
// value of 0 still matches on the next tick.
void CountDownTTF::setCDSelector(engine::Node* target, Callback callback, int fireValue) {
    target_.reset(target);
    callback_ = std::move(callback);
    fireValue_ = fireValue;
}

void CountDownTTF::startCD() {
    schedule(
        kTickKey, [this](float dt) { tick(dt); }, 1.f);
}

void CountDownTTF::stopCD() {
    unschedule(kTickKey);
}

void CountDownTTF::tick(float) {
    updateTTF();
}

void CountDownTTF::onEnter() {
    engine::Node::onEnter();
    startCD();
}

void CountDownTTF::onExit() {
    stopCD();
    engine::Node::onExit();
}

void CountDownTTF::setLabelAnchorPoint(const engine::Point& anchor) {
    label_->setAnchorPoint(anchor);
}

void CountDownTTF::setFontSize(int size) {
    label_->setFontSize(float(size));
}

void CountDownTTF::registerScriptHandler(int handler) {
    unregisterScriptHandler();
    engine::Node::registerScriptHandler(handler);
}

// Releases the script function as well as forgetting it; registerScriptHandler calls this first so
// that a replaced handler is not left behind.
void CountDownTTF::unregisterScriptHandler() {
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
    engine::Node::unregisterScriptHandler();
}

std::string CountDownTTF::timeText(int days, int hours, int minutes, int seconds, bool* changes) {
    *changes = true;
    switch (mode_) {
    case 0:
        label_->setColor(days > 0 ? kGreen : kRed);
        return texts::format("CountDownTTF_1", {days, hours, minutes});
    case 1:
        if (days > 0)
            return clock(days * 24 + hours, minutes, seconds);
        // The hour field appears from 3600 seconds on: 3599 gives "59:59", 3600 gives "01:00:00".
        if (hours > 0)
            return clock(hours, minutes, seconds);
        return clock(minutes, seconds);
    case 2:
        if (days > 0) {
            label_->setColor(kGreen);
            // Any part of a day left counts as a whole day.
            const int shown = days + (hours > 0 || minutes > 0 || seconds > 0 ? 1 : 0);
            return texts::format("CountDownTTF_2", {shown});
        }
        label_->setColor(kRed);
        return texts::format("CountDownTTF_1", {days, hours, minutes});
    default:
        *changes = false;
        return std::string();
    }
}

void CountDownTTF::updateTTF() {
    // The callback or the script may drop the last reference to this node while fire is still
    // running.
    engine::Retained<CountDownTTF> keep(this);
    if (counter_ <= 0) {
        label_->setString("00:00");
    } else {
        counter_ += countUp_ ? 1 : -1;
        if (counter_ == 0) {
            label_->setString("00:00");
        } else {
            // For example 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds, which mode 1
            // shows as "26:03:04".
            const int days = counter_ / kDay;
            const int hours = (counter_ % kDay) / 3600;
            const int minutes = (counter_ % 3600) / 60;
            const int seconds = counter_ % 60;
            bool changes = false;
            const std::string time = timeText(days, hours, minutes, seconds, &changes);
            if (changes)
                label_->setString(prefix_ ? *prefix_ + time : time);
        }
    }
    if (counter_ == fireValue_)
        fire();
}

void CountDownTTF::fire() {
    engine::Node* target = target_.get();
    // The callback and target are taken out before the call, so a callback that sets a new one
    // through setCDSelector does not have it wiped afterwards.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    target_.reset();
    if (target && callback)
        callback(target, this);
    if (const int handler = scriptHandler()) {
        // The base version is called because the override would release the handler before it has
        // run.
        engine::Node::unregisterScriptHandler();
        if (engine::ScriptEngine* scripts = engine::ScriptEngine::existing())
            scripts->executeFunctionByHandler(handler, 0);
        engine::ScriptEngine::removeScriptHandler(handler);
    }
}
