/*
 * Runs a bug report as a chain of two requests, with busy_ blocking a second submit while one is
 * under way. onEnter builds the text field and button once, and function_submit checks the text
 * and the cool-down before it starts the sign-in. onSignIn uses the sign-in answer's data to send
 * the field's text, and onSent starts the next cool-down when the report was accepted. finish
 * clears busy_ and hides the loading display together, so a branch that ends the chain goes
 * through it before showing its tip.
 */
#include "main/SettingBugLayer.h"

#include "data/Texts.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/TextField.h"
#include "main/CustomerServiceReport.h"
#include "main/SettingPageHelper.h"
#include "main/UserreportLayer.h"
#include "records/GlobalDataHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

SettingBugLayer* SettingBugLayer::create() {
    return engine::createAutoreleased<SettingBugLayer>();
}

bool SettingBugLayer::init() {
    if (!KeyboardNotificationLayer::init())
        return false;
    // This layer is not moved to the centre, so its children are placed at the centre point itself
    // plus an offset.
    const engine::Point c = screenkit::visibleCentre();
    if (engine::Sprite* background = engine::Sprite::createFromFile("ui/com/com_layer_bg.png")) {
        background->setPosition(c.x, c.y + 6.f);
        addChild(background, -2);
    }
    return true;
}

void SettingBugLayer::onEnter() {
    KeyboardNotificationLayer::onEnter();
    // onEnter can run more than once for the same layer; an existing field means that the caption,
    // frame and button are already there too.
    if (field_)
        return;
    const engine::Point c = screenkit::visibleCentre();
    SettingPageHelper::addLabel(this, SettingPageHelper::text("SettingBugLayer_1"), 32,
                                engine::Point(c.x, c.y + 200.f));
    field_ = engine::TextField::create(SettingPageHelper::text("SettingBugLayer_2"), engine::Size(700, 300),
                                       engine::TextAlignment::Left, screenkit::kDefaultFont, 32);
    field_->setPosition(c);
    addChild(field_, 1);
    // The frame is 20 larger than the field in both directions and lies below it at z 0, which
    // leaves a border of 10 on each side.
    if (engine::NineSliceSprite* frame = engine::NineSliceSprite::create("ui/minipop.png")) {
        frame->setPreferredSize(engine::Size(720, 320));
        frame->setPosition(c);
        addChild(frame, 0);
    }
    AddABtn(SettingPageHelper::text("SettingBugLayer_3").c_str(), engine::Point(c.x + 220.f, c.y - 230.f), kSubmitTag);
    trackNode_ = field_;
}

void SettingBugLayer::onExit() {
    // Input is detached before the base class leaves the scene, so the keyboard does not stay tied
    // to a page that is gone.
    if (field_)
        field_->detachFromInputMethod();
    KeyboardNotificationLayer::onExit();
}

// The button calls function_submit whatever tag is given; the tag only serves to find the child.
void SettingBugLayer::AddABtn(const char* text, const engine::Point& point, int tag) {
    engine::NineSliceButton* button = SettingPageHelper::createBarButton(
        text, 32, engine::Size(200, 80), 28, [this](engine::Node* sender) { function_submit(sender); });
    if (!button)
        return;
    button->setPosition(point);
    addChild(button, 1, tag);
}

void SettingBugLayer::onClickTrackNode(bool hit) {
    if (!field_)
        return;
    if (hit)
        field_->attachToInputMethod();
    else
        field_->detachFromInputMethod();
}

void SettingBugLayer::function_submit(engine::Node*) {
    if (!field_ || busy_)
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (field_->string().empty()) {
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_10"));
        return;
    }
    GlobalDataHelper* state = screenkit::store();
    // The times are in milliseconds and the division drops the rest: 59500 left shows as 59
    // seconds, and 999 left gives 0 and lets the report through.
    const long long remaining = (state->sendBugCDTime - state->serverTime.value()) / 1000;
    if (remaining > 0) {
        scenes->showQuickTip(texts::format("UserreportLayer_11", {remaining}));
        return;
    }
    busy_ = true;
    scenes->showLongLoading();
    // A false result means that the request did not start, so the busy state set just above is
    // undone here instead of in onSignIn.
    if (!CustomerServiceReport::requestSignIn(this, [this](engine::HttpResponse* r) { onSignIn(r); })) {
        finish();
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_14"));
    }
}

void SettingBugLayer::onSignIn(engine::HttpResponse* response) {
    if (!response)
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The body is parsed only after a successful response; otherwise an empty Answer takes its
    // place. The tip below then tells a refused sign-in (text 15) from a failed connection (text
    // 14).
    const CustomerServiceReport::Answer answer =
        response->succeeded() ? CustomerServiceReport::parseAnswer(response->body()) : CustomerServiceReport::Answer();
    if (!answer.succeeded()) {
        finish();
        scenes->showQuickTip(response->succeeded() ? SettingPageHelper::text("UserreportLayer_15", "连接失败")
                                                   : SettingPageHelper::text("UserreportLayer_14"));
        return;
    }
    const std::string title = SettingPageHelper::text("UserreportLayer_2");
    if (!CustomerServiceReport::requestSend(answer.data, UserreportLayer::kKindCodes[0], title, field_->string(), this,
                                            [this](engine::HttpResponse* r) { onSent(r); })) {
        finish();
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_12"));
    }
}

void SettingBugLayer::onSent(engine::HttpResponse* response) {
    if (!response)
        return;
    // Runs before the outcome is examined, so success and failure both free the button.
    finish();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (!response->succeeded() || !CustomerServiceReport::parseAnswer(response->body()).succeeded()) {
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_12"));
        return;
    }
    GlobalDataHelper* state = screenkit::store();
    // The cool-down starts only after an accepted report. A failed one leaves both the time and
    // the typed text alone, so the player can submit again at once.
    state->sendBugCDTime = state->serverTime.value() + 60000;
    field_->setString("");
    scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_13"));
}

void SettingBugLayer::finish() {
    busy_ = false;
    SceneManager::sharedSceneManager()->hideLongLoading();
}
