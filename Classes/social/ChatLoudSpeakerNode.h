#pragma once

#include "engine/scene/Node.h"
#include "ui/ColorTextLine.h"

#include <deque>
#include <string>

class RichTextOneLine;

// The loudspeaker banner near the top of the screen: queued texts one after another, each for
// about 3 s while others wait and the last for about 10 s; the banner removes itself once its
// queue is empty. The scene manager makes it on demand and feeds it.
class ChatLoudSpeakerNode : public engine::Node, public ColorTextLine {
public:
    static constexpr int kTextSeconds = 3;
    static constexpr int kLastTextSeconds = 10;
    static constexpr const char* kSheet = "loudSpeaker";

    static ChatLoudSpeakerNode* create();
    ~ChatLoudSpeakerNode() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void addColorText(const std::string& text) override;
    // The one-second tick.
    void updateText(float dt);

    const std::deque<std::string>& queue() const { return queue_; }
    RichTextOneLine* textLine() const { return line_; }

private:
    void showFirst();

    std::deque<std::string> queue_;
    int ticks_ = 0;
    RichTextOneLine* line_ = nullptr;
};
