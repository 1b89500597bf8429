#pragma once

#include "engine/scene/Node.h"

// The combat-power change label: counts from the old value to the new one in about one second,
// shows the difference in green (rise) or red (fall) and then removes itself.
class XZhanliChangeLabel : public engine::Node {
public:
    static XZhanliChangeLabel* create(int oldValue, int newValue);
    using engine::Node::init;
    bool init(int oldValue, int newValue);

    // Picks the tick plan for the difference and starts ticking.
    void startPlay();
    // The number of decimal digits of the value without its sign (1 for 0).
    static int getNum(int value);

    int difference() const { return difference_; }
    bool isRising() const { return rising_; }
    float step() const { return step_; }
    int tickCount() const { return tickCount_; }
    float interval() const { return interval_; }
    int currentTick() const { return currentTick_; }
    int shownValue() const { return shownValue_; }
    int shownDifference() const { return shownDifference_; }
    engine::Node* row() const { return row_; }

private:
    void tick();
    void drawRow(int value, int difference);

    int newValue_ = 0;
    int oldValue_ = 0;
    int difference_ = 0;
    bool rising_ = true;
    float step_ = 0.f;
    int tickCount_ = 0;
    int currentTick_ = 0;
    float interval_ = 0.f;
    engine::Node* row_ = nullptr;
    int shownValue_ = 0;
    int shownDifference_ = 0;
};
