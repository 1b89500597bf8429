/*
 * Builds the report form, keeps the typed draft and drives the sign-in and send requests from the
 * player's input and a one-second timer. text_ is the master copy of the draft: the text field's
 * callbacks edit it, then showText pushes it to the field and saveText to the user defaults.
 * onEnter starts the sign-in, whose token_ a send needs. While the page is open, tick weighs
 * signingIn_, sending_ and the stored sendBugCDTime to decide whether the submit button can be
 * pressed, and the two request callbacks clear those flags.
 */
#include "main/UserreportLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "engine/input/Touch.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/CustomerServiceReport.h"
#include "main/SettingPageHelper.h"
#include "records/GlobalDataHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

#include <cmath>

namespace {

const engine::Color3 kGold(250, 200, 60);
const engine::Color3 kGrey(100, 100, 100);
const engine::Color3 kWhite(255, 255, 255);
// Shares its corner (290, 300) with the dialog_bg.png frame placed in init; if one moves, the
// other must follow, or touches no longer match the drawn area.
const engine::Rect kTextArea(290.f, 300.f, 790.f, 350.f);

} // namespace

UserreportLayer* UserreportLayer::create() {
    return engine::createAutoreleased<UserreportLayer>();
}

// Null counts as 0. For example "a连" is the bytes 61 E8 BF 9E: 61 and E8 count, BF and 9E lie in
// 80 to BF and do not, so the result is 2.
int UserreportLayer::calcCharCount(const char* text) {
    if (!text)
        return 0;
    int count = 0;
    // The unsigned view matters: where char is signed, bytes from 0x80 up would be negative, pass
    // the first test and all be counted.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p < 0x80 || *p > 0xBF)
            ++count;
    return count;
}

bool UserreportLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("bug");
    // Index i holds the text "UserreportLayer_<i + 2>", so the titles are 2 to 5. They are kept
    // because requestSend sends the chosen title along with its code.
    for (int i = 0; i < 4; ++i)
        kindTitles_[i] = SettingPageHelper::text(("UserreportLayer_" + std::to_string(i + 2)).c_str());

    SettingPageHelper::addFrameSprite(this, "com_bottom_bg.png", screenkit::visibleCentre(), 0);
    screenkit::label(this, SettingPageHelper::text("UserreportLayer_6"), engine::Point(200, 690),
                     {28.f, kGold, screenkit::kLeft}, 1);
    screenkit::label(this, SettingPageHelper::text("UserreportLayer_7"), engine::Point(200, 630),
                     {28.f, kGold, screenkit::kLeft}, 1);
    for (int i = 0; i < 4; ++i) {
        screenkit::label(this, kindTitles_[i], engine::Point(float(350 + 200 * i), 690.f),
                         {28.f, kWhite, screenkit::kLeft}, 1);
        engine::ToggleMenuItem* toggle = SettingPageHelper::createToggle(
            "btn_circle_n.png", "btn_circle_s.png", [this](engine::MenuItem* sender) { menuCallback(sender); });
        if (!toggle)
            continue;
        // The tags run from 101 to 104, and menuCallback turns them back into the index 0 to 3.
        // The same index selects the toggle, the title and the entry of kKindCodes.
        toggle->setTag(kFirstKindTag + i);
        toggle->setPosition(float(310 + 200 * i), 690.f);
        // The first kind starts selected, in step with selectedKind_ starting at 0.
        toggle->setSelectedIndex(i == 0 ? 1 : 0);
        engine::Menu* menu = engine::Menu::create({toggle});
        menu->setTouchPriority(17);
        menu->setPosition(0, 0);
        addChild(menu, 1, kFirstKindTag + i);
        kindToggles_[i] = toggle;
    }

    // The item is created with blank text; its visible caption is buttonLabel_, added as a child
    // below, which tick rewrites during the countdown.
    submit_ = GameHelper::sharedGameHelper()->AddTextMenu("    ", 17, this, this,
                                                          GameHelper::menuHandler(&UserreportLayer::menuCallback), 1025,
                                                          260, kSubmitTag, kSubmitTag, 1);
    if (submit_) {
        buttonLabel_ =
            engine::SystemFontLabel::create(SettingPageHelper::text("UserreportLayer_8"), screenkit::kDefaultFont, 24);
        buttonLabel_->setColor(kGold);
        buttonLabel_->setPosition(submit_->contentSize().width / 2.f, submit_->contentSize().height / 2.f);
        submit_->addChild(buttonLabel_, 1);
        // Off until the first tick finds no sign-in, send or waiting time in the way.
        setSubmitEnabled(false);
    }

    if (engine::Sprite* frame = SettingPageHelper::addFrameSprite(this, "dialog_bg.png", engine::Point(290, 300), 1)) {
        frame->setAnchorPoint(engine::Point(0.f, 0.f));
        frame->setScaleX(1.4007092f);
        frame->setScaleY(1.2068965f);
    }
    field_ = engine::TextField::create(SettingPageHelper::text("UserreportLayer_1"), engine::Size(760, 330),
                                       engine::TextAlignment::Left, screenkit::kDefaultFont, 28);
    field_->setDelegate(this);
    field_->setPosition(690, 480);
    addChild(field_, 1);
    caret_ = SettingPageHelper::addLabel(this, "|", 28, engine::Point(290, 616), 1);
    if (caret_)
        caret_->setVisible(false);
    screenkit::label(this, SettingPageHelper::text("UserreportLayer_9"), engine::Point(290, 260),
                     {28.f, kWhite, screenkit::kLeft}, 1);

    text_ = engine::UserDefaults::shared().getString(kSavedTextKey);
    // The count is not stored, so it is derived from the restored draft. This has to come before
    // showText, which places the caret by the count.
    characterCount_ = calcCharCount(text_.c_str());
    showText();
    schedule(
        "UserreportLayer::tick", [this](float) { tick(); }, 1.0f);
    setTouchPriority(18);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

void UserreportLayer::onEnter() {
    engine::Layer::onEnter();
    requestSignIn();
}

// The timer stops first and the draft is saved while the page is still entered. The "bug" frames
// loaded in init are released last, after the base class has finished its exit.
void UserreportLayer::onExit() {
    unschedule("UserreportLayer::tick");
    saveText();
    if (field_)
        field_->detachFromInputMethod();
    engine::Layer::onExit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("bug");
}

bool UserreportLayer::onTouchBegan(engine::Touch* touch) {
    // Only the text area's touches are the screen's: the others go on to the frame's close button
    // and the frame's ground, which swallows what its buttons do not take.
    if (!kTextArea.containsPoint(touch->location()))
        return false;
    if (field_)
        field_->attachToInputMethod();
    return true;
}

void UserreportLayer::setSubmitEnabled(bool enabled) {
    if (submit_)
        submit_->setEnabled(enabled);
}

// Serves the submit button and the four kind toggles, told apart by tag. An empty report only
// shows a tip and leaves the button as it was.
void UserreportLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kSubmitTag) {
        if (text_.empty()) {
            SceneManager::sharedSceneManager()->showQuickTip(SettingPageHelper::text("UserreportLayer_10"));
            return;
        }
        setSubmitEnabled(false);
        if (signedIn_) {
            requestSend();
        } else {
            // Remembered so that the sign-in callback sends the report itself and the player need
            // not press again.
            sendAfterSignIn_ = true;
            requestSignIn();
        }
        return;
    }
    if (tag < kFirstKindTag || tag > kFirstKindTag + 3)
        return;
    selectedKind_ = tag - kFirstKindTag;
    // Sets all four toggles rather than just the pressed one, whatever state the press left it in.
    // Exactly one stays selected, even when the selected kind is pressed again.
    for (int i = 0; i < 4; ++i)
        if (kindToggles_[i])
            kindToggles_[i]->setSelectedIndex(i == selectedKind_ ? 1 : 0);
}

void UserreportLayer::tick() {
    GlobalDataHelper* state = screenkit::store();
    // The times are in milliseconds and the division drops the fraction: 59500 left shows 59, and
    // anything under 1000 counts as over.
    const std::int64_t remaining = (state->sendBugCDTime - state->serverTime.value()) / 1000;
    if (remaining > 0) {
        if (buttonLabel_)
            buttonLabel_->setString(texts::format("UserreportLayer_11", {(long long)remaining}));
        setSubmitEnabled(false);
        return;
    }
    if (buttonLabel_)
        buttonLabel_->setString(SettingPageHelper::text("UserreportLayer_8"));
    // A report under way or a sign-in not answered yet keeps the button off; after a failed
    // sign-in a press signs in again.
    setSubmitEnabled(!sending_ && !signingIn_);
}

// Runs one sign-in at a time; a call while one is under way does nothing. The flag is set before
// the request goes out, so that tick keeps the button off until the answer.
void UserreportLayer::requestSignIn() {
    if (signingIn_)
        return;
    SceneManager::sharedSceneManager()->showLongLoading();
    signingIn_ = true;
    if (!CustomerServiceReport::requestSignIn(
            this, [this](engine::HttpResponse* response) { onHttpRequestSignInCompleted(response); })) {
        // When the request could not be started, the state is rolled back here: the flag is
        // cleared so a later press can try again, and the deferred send is dropped.
        signingIn_ = false;
        sendAfterSignIn_ = false;
        SceneManager::sharedSceneManager()->hideLongLoading();
        SceneManager::sharedSceneManager()->showQuickTip(SettingPageHelper::text("UserreportLayer_14"));
    }
}

void UserreportLayer::onHttpRequestSignInCompleted(engine::HttpResponse* response) {
    if (!response)
        return;
    signingIn_ = false;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // Two levels of failure are told apart: the HTTP exchange itself, and an answer that arrived
    // but refuses the sign-in. Both drop the deferred send, so a later sign-in does not send
    // unasked.
    if (!response->succeeded()) {
        scenes->hideLongLoading();
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_14"));
        engine::log("response failed");
        sendAfterSignIn_ = false;
        return;
    }
    const CustomerServiceReport::Answer answer = CustomerServiceReport::parseAnswer(response->body());
    if (answer.succeeded()) {
        token_ = answer.data;
        signedIn_ = true;
    } else {
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_15", "连接失败"));
        sendAfterSignIn_ = false;
    }
    scenes->hideLongLoading();
    // The flag is cleared before sending so that one press gives one report. The text is tested
    // again because the player may have deleted it while the sign-in was under way.
    if (signedIn_ && sendAfterSignIn_) {
        sendAfterSignIn_ = false;
        if (!text_.empty())
            requestSend();
    }
}

// Needs the token_ of a successful sign-in. With tag 103 pressed, selectedKind_ is 2, so code 5
// and the title "UserreportLayer_4" go out with the text.
void UserreportLayer::requestSend() {
    // Without this flag the next tick would switch the button on again while the report is still
    // under way.
    sending_ = true;
    setSubmitEnabled(false);
    if (!CustomerServiceReport::requestSend(
            token_, kKindCodes[selectedKind_], kindTitles_[selectedKind_], text_, this,
            [this](engine::HttpResponse* response) { onHttpRequestSendCompleted(response); })) {
        sending_ = false;
        SceneManager::sharedSceneManager()->showQuickTip(SettingPageHelper::text("UserreportLayer_12"));
    }
}

// On either failure the draft stays in place, so the player can press again once tick has enabled
// the button.
void UserreportLayer::onHttpRequestSendCompleted(engine::HttpResponse* response) {
    if (!response)
        return;
    sending_ = false;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (!response->succeeded()) {
        scenes->hideLongLoading();
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_12"));
        engine::log("response failed");
        return;
    }
    if (!CustomerServiceReport::parseAnswer(response->body()).succeeded()) {
        scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_12"));
        return;
    }
    GlobalDataHelper* state = screenkit::store();
    // Counted from the server's time and kept in the shared store rather than in this layer, so
    // closing and reopening the page does not shorten the wait.
    state->sendBugCDTime = state->serverTime.value() + 60000;
    text_.clear();
    characterCount_ = 0;
    showText();
    // Saves the now empty text; otherwise the report just sent would come back as a draft at the
    // next opening.
    saveText();
    scenes->showQuickTip(SettingPageHelper::text("UserreportLayer_13"));
}

// Returns true on every path, since text_ and showText have already settled what the field shows.
bool UserreportLayer::onTextFieldInsertText(engine::TextField* field, const char* text, int length) {
    if (!field_ || field != field_ || !text)
        return true;
    const std::string inserted(text, std::size_t(length));
    // A line break on its own closes the keyboard; one inside a longer insertion is kept as text.
    if (inserted == "\n") {
        field_->detachFromInputMethod();
        return true;
    }
    const int n = calcCharCount(inserted.c_str());
    // An insertion that does not fit is refused whole, not cut: with 98 characters held, 2 more
    // are taken, but 3 would make 101 and none is added.
    if (characterCount_ + n > kMaxCharacters)
        return true;
    characterCount_ += n;
    text_ += inserted;
    showText();
    saveText();
    return true;
}

bool UserreportLayer::onTextFieldDeleteBackward(engine::TextField* field, const char*, int length) {
    if (!field_ || field != field_)
        return true;
    // Whole characters only, counted on the stored text.
    const std::size_t bytes = engine::Utf8::wholeCharacterTail(text_, std::size_t(std::max(length, 0)));
    text_.erase(text_.size() - bytes);
    // Recounted from the remaining text, because the length is in bytes and a character can take
    // several.
    characterCount_ = calcCharCount(text_.c_str());
    showText();
    saveText();
    // The text was shortened here; the field shows it and must not delete again.
    return true;
}

void UserreportLayer::keyboardDidShow(engine::KeyboardInfo&) {
    // The notification concerns the keyboard, not a particular field, so it is ignored unless this
    // field is the one being edited.
    if (!field_ || !field_->isAttachedWithInputMethod())
        return;
    field_->setPlaceHolder("");
    field_->setColor(kWhite);
}

void UserreportLayer::keyboardWillHide(engine::KeyboardInfo&) {
    if (!field_)
        return;
    // The hint comes back only when nothing was typed; otherwise the text and its colour are left
    // alone.
    if (characterCount_ == 0) {
        field_->setPlaceHolder(SettingPageHelper::text("UserreportLayer_1"));
        field_->setPlaceHolderColor(kGrey);
        field_->setColor(kGrey);
    }
    if (caret_) {
        caret_->stopAllActions();
        caret_->setVisible(false);
    }
}

void UserreportLayer::showText() {
    if (!field_)
        return;
    field_->setString(text_);
    if (text_.empty()) {
        field_->setPlaceHolder(SettingPageHelper::text("UserreportLayer_1"));
        field_->setPlaceHolderColor(kGrey);
        field_->setColor(kGrey);
    }
    placeCaret();
}

// Works from the count alone, treating every character as equally wide. With 0 characters,
// position 1 gives row 0, column 1 and the point (243, 643). With 30, position 31 gives row 1,
// column 0 and the point (215, 615).
void UserreportLayer::placeCaret() {
    if (!caret_)
        return;
    const float position = float(characterCount_ + 1);
    const float row = std::floor(position / 30.714285f);
    const float column = std::floor(position - 30.714285f * row);
    caret_->setPosition(215.f + 28.f * column, 643.f - 28.f * row);
}

void UserreportLayer::saveText() {
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    // Unchanged text is not written again, which spares a flush when onExit saves a draft that the
    // last edit already stored.
    if (defaults.getString(kSavedTextKey) == text_)
        return;
    defaults.setString(kSavedTextKey, text_);
    defaults.flush();
}
