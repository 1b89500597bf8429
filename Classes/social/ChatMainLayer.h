#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/NetObserver.h"
#include "ui/RichTextOneLine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
class ChatInputEditText;
class ChatObject;
class SliderScrollViewNode;
class XColorText;
class XDataArray;

// The chat window: five channel tabs, the newest lines of the chosen channel as one-line rich text
// with the sender's name as a link, the emote picker, the input line and the send button. The lines
// live in the global chat lists the push handlers fill; the window reads its channel's list when it
// refills and appends one line for each chat reply or push that arrives while it is open.
class ChatMainLayer : public engine::Layer, public NetObserver {
public:
    // Tab index to channel type (0 private, 1 all, 2 guild, 3 team, 4 loudspeaker).
    static constexpr int typeArray[5] = {1, 2, 0, 3, 4};
    static constexpr int kTabs = 5;
    static constexpr int kLineHeight = 50;
    static constexpr int kViewWidth = 918;
    static constexpr int kViewHeight = 425;
    static constexpr int kEmotes = 40;
    static constexpr int kLoudspeakerPriceConstant = 19;
    static constexpr int kLoudspeakerDialogKind = 30;

    static constexpr int kBackgroundTag = 888;
    static constexpr int kEmotePanelTag = 1093;
    static constexpr int kPrefixLabelTag = 556;
    static constexpr int kLineTag = 55;
    static constexpr int kEmoteButtonTag = 100;
    static constexpr int kSendButtonTag = 110;
    static constexpr int kLoudspeakerDialogTag = 900;
    static constexpr int kPersonPopupTag = 700;
    static constexpr int kInfoFrameTag = 800;
    static constexpr int kFirstTabTag = 600;
    static constexpr int kCoverTag = 889;

    static ChatMainLayer* create(bool aboveFullScreen, int tab);
    ~ChatMainLayer() override;
    using engine::Layer::init;
    bool init(bool aboveFullScreen, int tab);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void updateViewForMessage(ResponseData* response) override;

    void setSelectTab(int tab);
    void updateSelectTab();
    void updateInputText();
    void updateOneLine(const ChatObject* chat);
    static int getCharlen(const char* text);
    void showChatEm();
    void hideChatEm();

    void leftmenuCallback(engine::Node* sender);
    void menuCallback(engine::Node* sender);
    void RichTextMenuCallback(engine::Node* sender);
    void yesNoClickCallback(engine::Node* sender);
    void bugMenuCallback(engine::Node* sender);

    // The mark-up of a line: the channel's prefix, the sender's name as a link and the text; a
    // player's name and text are escaped (emotes kept), a system line is drawn as it comes.
    static std::string lineText(const ChatObject& chat, const std::string& prefix);

    int tab() const { return tab_; }
    int channelType() const { return channelType_; }
    int lineCapacity() const { return capacity_; }
    int linesAdded() const { return linesAdded_; }
    // The line nodes, oldest first.
    std::vector<RichTextOneLine*> lineNodes() const;
    engine::Node* content() const { return content_.get(); }
    SliderScrollViewNode* scrollView() const { return scroll_; }
    ChatInputEditText* input() const { return input_; }
    engine::ToggleMenuItem* tabItem(int tab) const;

private:
    // What a line's name link needs, copied from its record: the list may delete the record.
    struct Sender {
        std::int64_t rid = 0;
        std::string name;
        bool system = false;
    };
    struct Line {
        engine::Retained<RichTextOneLine> node;
        std::unique_ptr<Sender> sender;
    };

    // The global list of the channel type, read from the store at each use.
    static XDataArray* listOf(int channelType);
    void setOffset(float y);
    void sendInput(int type);
    void refreshPreviews(int tab);

    bool aboveFullScreen_ = false;
    int capacity_ = 20;
    int linesAdded_ = 0;
    int tab_ = 0;
    int channelType_ = 1;
    std::string prefixes_[kTabs];
    std::vector<Line> lines_;
    engine::Retained<engine::Node> content_;
    SliderScrollViewNode* scroll_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* inputBar_ = nullptr;
    XColorText* prefixLabel_ = nullptr;
    ChatInputEditText* input_ = nullptr;
    std::vector<engine::Retained<engine::ToggleMenuItem>> tabs_;
    engine::WeakNodeRef loudspeakerDialog_;
    int linkPriority_ = 47;
    int coverPriority_ = 46;
};
