#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "ui/ScreenKit.h"

#include <map>
#include <string>

namespace engine {
class Sprite;
}

class StrokeLabel;
class XColorText;

// A short scripted conversation over the map, one line of the design table "story" per tap (row story id + line,
// line 1 first): the speaker's portrait (each made once and reused), name and words. A line stays at least 0.5 s.
// The dialogue ends itself at the first missing line; stories 11000 (first pet) and 12000 (first mount) end with the
// power-change animation.
class StoryTalkLayer : public engine::Layer {
public:
    static constexpr int kTag = 10;
    static constexpr int kTouchPriority = 57;
    static constexpr float kLineLock = 0.5f;
    static constexpr int kFirstPetStory = 11000;
    static constexpr int kFirstMountStory = 12000;

    static StoryTalkLayer* create(int storyId) { return screenkit::create<StoryTalkLayer>(storyId); }
    using engine::Layer::init;
    virtual bool initWithData(int storyId);
    bool init(int storyId) { return initWithData(storyId); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void function_button();
    void createHead(int speaker);
    static std::string NpcName(int speaker);
    void openlock() { lock_ = false; }
    void show() {}

    int line() const { return line_; }
    bool isLocked() const { return lock_; }
    const std::string& words() const { return words_; }
    std::string speakerName() const;
    engine::Sprite* currentHead() const { return currentHead_; }
    std::size_t portraitCount() const { return portraits_.size(); }
    engine::Sprite* background() const { return background_; }

private:
    int storyId_ = 0;
    int line_ = 1;
    bool lock_ = false;
    bool entered_ = false;
    std::string words_;
    engine::Sprite* background_ = nullptr;
    XColorText* text_ = nullptr;
    StrokeLabel* nameLabel_ = nullptr;
    std::map<int, engine::Sprite*> portraits_;
    engine::Sprite* currentHead_ = nullptr;
};
