#pragma once

#include "engine/scene/Node.h"
#include "net/NetObserver.h"
#include "data/WindowRegistry.h"

#include <string>

class ChatObject;

// The chat preview of the main interface: the three newest lines of the selected channel over a
// stretched background, with the button that opens the chat window. Every chat message redraws the
// selected channel; the chat window redraws it when the player changes the channel.
class MainUIChatNode : public engine::Node, public NetObserver {
public:
    static constexpr int kLineTag = 45600;
    // The chat window of a channel, on its own or inside an open full-screen frame.
    static constexpr const char* kChatWindowPart = WindowRegistry::kChatWindow;
    static constexpr const char* kChatWindowInFramePart = WindowRegistry::kChatWindowInFrame;

    static MainUIChatNode* create(int priority, bool fullScreen);
    ~MainUIChatNode() override;
    using engine::Node::init;
    bool init(int priority, bool fullScreen);

    void updateDisplayChatArray(int channel);
    void chatMenuCallback();

    void updateViewForMessage(ResponseData* response) override;
    void onEnter() override;
    void onExit() override;

    // The mark-up of a line as the preview shows it: a player's name escaped, the text escaped
    // around its emotes; a system line, composed by the notice handler, as it comes.
    static std::string lineText(const ChatObject& line);
    // The last texts drawn, newest first (tests and the chat window read them).
    const std::string& shownText(int i) const { return shown_[i]; }

private:
    bool fullScreen_ = false;
    std::string shown_[3];
};
