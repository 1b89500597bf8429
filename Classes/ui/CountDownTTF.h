#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class SystemFontLabel;
}

// A number of seconds shown as a clock or as a remaining time in words, stepped once a second
// (down, or up) while the node runs or after startCD. When the counter reaches the fire value the
// callback and the script handler run, each once.
//
// Modes: 0 the text "CountDownTTF_1" with days, hours and minutes (green from one day on, else
// red); 1 a clock "hh:mm:ss" (hours including whole days) or "mm:ss"; 2 the text "CountDownTTF_2"
// with the days rounded up (green) from one day on, else as mode 0 (red). Reaching 0 shows "00:00".
class CountDownTTF : public engine::Node {
public:
    using Callback = std::function<void(engine::Node* target, CountDownTTF* sender)>;
    template <class Target> static Callback callback(void (Target::*method)(CountDownTTF*)) {
        return [method](engine::Node* target, CountDownTTF* sender) {
            if (auto* object = dynamic_cast<Target*>(target))
                (object->*method)(sender);
        };
    }

    static constexpr const char* kTickKey = "CountDownTTF.tick";

    // A null prefix means none; countUp other than 0 counts up. Shows the first step at once.
    static CountDownTTF* create(int seconds, int mode, const char* prefix, int countUp);
    ~CountDownTTF() override;
    using engine::Node::init;
    bool init(int seconds, int mode, const char* prefix, int countUp) {
        return initWithNormal(seconds, mode, prefix, countUp);
    }
    bool initWithNormal(int seconds, int mode, const char* prefix, int countUp);

    // The target is watched, not kept: a target that is gone is not called.
    void setCDSelector(engine::Node* target, Callback callback, int fireValue);
    void startCD();
    void stopCD();
    void tick(float dt);
    void updateTTF();
    void setLabelAnchorPoint(const engine::Point& anchor);
    void setFontSize(int size);

    void registerScriptHandler(int handler) override;
    void unregisterScriptHandler() override;

    void onEnter() override;
    void onExit() override;

    int counter() const { return counter_; }
    int fireValue() const { return fireValue_; }
    engine::SystemFontLabel* label() const { return label_; }

private:
    std::string timeText(int days, int hours, int minutes, int seconds, bool* changes);
    void fire();

    engine::SystemFontLabel* label_ = nullptr;
    std::optional<std::string> prefix_;
    int counter_ = 0;
    bool countUp_ = false;
    engine::WeakNodeRef target_;
    Callback callback_;
    int fireValue_ = 0;
    int mode_ = 0;
};
