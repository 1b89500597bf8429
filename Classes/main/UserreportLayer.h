#pragma once

#include "engine/input/InputMethod.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TextField.h"

#include <cstdint>
#include <string>

namespace engine {
class HttpResponse;
class MenuItem;
class SystemFontLabel;
class ToggleMenuItem;
} // namespace engine

// The feedback screen: the player picks one of four kinds, types up to 100 characters and sends
// them to the customer-service interface (CustomerServiceReport). Each opening signs in first; the
// submit button is usable once a sign-in succeeded (a press after a failed sign-in signs in again
// and then sends). After a successful report another one is refused for 60 s, counted down on the
// button. The text is saved under "kUserReportStr" whenever it changes, so nothing typed is lost.
class UserreportLayer : public engine::Layer, public engine::TextFieldDelegate, public engine::InputMethodDelegate {
public:
    static constexpr int kSubmitTag = 100;
    static constexpr int kFirstKindTag = 101;
    static constexpr int kMaxCharacters = 100;
    static constexpr const char* kSavedTextKey = "kUserReportStr";
    // The report type code sent for each kind.
    static constexpr int kKindCodes[4] = {6, 2, 5, 7};

    static UserreportLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Characters of a UTF-8 text: the bytes that are not continuation bytes.
    static int calcCharCount(const char* text);

    void menuCallback(engine::MenuItem* sender);
    void tick();
    void requestSignIn();
    void requestSend();
    void onHttpRequestSignInCompleted(engine::HttpResponse* response);
    void onHttpRequestSendCompleted(engine::HttpResponse* response);

    bool onTextFieldInsertText(engine::TextField* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextField* field, const char* text, int length) override;
    void keyboardDidShow(engine::KeyboardInfo& info) override;
    void keyboardWillHide(engine::KeyboardInfo& info) override;

    const std::string& text() const { return text_; }
    int characterCount() const { return characterCount_; }
    int selectedKind() const { return selectedKind_; }
    bool isSignedIn() const { return signedIn_; }
    engine::TextField* textField() const { return field_; }
    engine::MenuItem* submitItem() const { return submit_; }
    engine::SystemFontLabel* buttonLabel() const { return buttonLabel_; }

private:
    void showText();
    void saveText();
    void placeCaret();
    void setSubmitEnabled(bool enabled);

    engine::SystemFontLabel* buttonLabel_ = nullptr;
    engine::TextField* field_ = nullptr;
    engine::SystemFontLabel* caret_ = nullptr;
    engine::MenuItem* submit_ = nullptr;
    engine::ToggleMenuItem* kindToggles_[4] = {};
    std::string text_;
    int characterCount_ = 0;
    int selectedKind_ = 0;
    std::string token_;
    std::string kindTitles_[4];
    bool signedIn_ = false;
    bool signingIn_ = false;
    // A press after a failed sign-in: send once the new sign-in succeeds.
    bool sendAfterSignIn_ = false;
    bool sending_ = false;
};
