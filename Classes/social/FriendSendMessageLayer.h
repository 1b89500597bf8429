#pragma once

#include "engine/input/InputMethod.h"
#include "engine/ui/TextField.h"
#include "script/NetObserverLayer.h"

#include <cstdint>
#include <string>

namespace engine {
class Touch;
} // namespace engine

// The popup for leaving a short written message (at most 50 characters) to an offline friend,
// shown in a side frame over the player action popup: a title with the friend's name, a text field
// that opens the keyboard when touched, and a send button (50/19) that closes the frame. The
// answer to 50/19 goes to the script handler registered on the layer, if any.
class FriendSendMessageLayer : public NetObserverLayer,
                               public engine::TextFieldDelegate,
                               public engine::InputMethodDelegate {
public:
    static constexpr int kMaxCharacters = 50;
    static constexpr int kSendTag = 110;
    static constexpr int kTouchPriority = 15;
    static constexpr int kObserverId = 500019;
    static constexpr const char* kSpriteSheet = "bug";

    // The name is used for the title only.
    static FriendSendMessageLayer* create(long long friendId, const char* name);
    using engine::Layer::init;
    bool init(long long friendId, const char* name);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Sends the text typed so far (also an empty one) and closes the frame holding the popup.
    void sendMessage(engine::Node* sender);
    // The number of UTF-8 characters of the text: the bytes that are not continuation bytes.
    static int calculateChar(const char* text);

    bool onTextFieldInsertText(engine::TextField* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextField* field, const char* text, int length) override;
    void keyboardDidShow(engine::KeyboardInfo& info) override;
    void keyboardWillHide(engine::KeyboardInfo& info) override;

    const std::string& text() const { return text_; }
    int characterCount() const { return characterCount_; }
    engine::TextField* field() const { return field_; }
    std::int64_t friendId() const { return friendId_; }

private:
    void showEmpty();

    std::int64_t friendId_ = 0;
    std::string text_;
    int characterCount_ = 0;
    engine::TextField* field_ = nullptr;
};
