#pragma once

#include "main/KeyboardNotificationLayer.h"

namespace engine {
class HttpResponse;
class TextField;
} // namespace engine

// The bug-report page of the settings window: a caption, a multi-line text field in a frame and a
// submit button. A tap on the field opens the keyboard, a tap elsewhere closes it. Submitting
// sends the text as a report of the first kind through the customer-service interface (sign-in,
// then report), under the same 60 s cool-down as the feedback screen.
class SettingBugLayer : public KeyboardNotificationLayer {
public:
    static constexpr int kSubmitTag = 100;

    static SettingBugLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onClickTrackNode(bool hit) override;

    void AddABtn(const char* text, const engine::Point& point, int tag);
    void function_submit(engine::Node* sender);

    engine::TextField* textField() const { return field_; }

private:
    void onSignIn(engine::HttpResponse* response);
    void onSent(engine::HttpResponse* response);
    void finish();

    engine::TextField* field_ = nullptr;
    bool busy_ = false;
};
