#pragma once

#include "engine/scene/ColorLayer.h"

// The box shown while a request waits for its reply. It swallows every touch at priority -100
// while it is in the scene. The long kind dims the screen, spins at once and gives up after 35 s;
// the quick kind is invisible, spins after 2 s and removes itself 3 s later.
class XLoadingBox : public engine::ColorLayer {
public:
    enum Kind { kLong = 1, kQuick = 2 };
    static constexpr int kTouchPriority = -100;
    static constexpr float kLongTimeout = 35.f;
    static constexpr float kQuickSpinnerDelay = 2.f;
    static constexpr float kQuickTimeout = 3.f;

    static XLoadingBox* createLongLoading();
    static XLoadingBox* createQuickLoading();
    using engine::ColorLayer::init;
    bool init(int kind);

    void delayToShoaLoading();
    void quickLoadingTimeout();
    void longLoadingTimeout();

    bool onTouchBegan(engine::Touch* touch) override;

    int kind() const { return kind_; }
    // The spinner once it shows, else null.
    engine::Node* spinner() const { return spinner_; }

private:
    void addSpinner();

    int kind_ = 0;
    engine::Node* spinner_ = nullptr;
};
