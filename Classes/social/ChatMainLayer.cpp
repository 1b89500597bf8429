/*
 * Shows one chat channel at a time and sends what the player types to it. A tab tap goes through
 * setSelectTab, which sets tab_ and channelType_ together and has updateSelectTab redraw from the
 * global list; a network message goes through updateViewForMessage, which appends the newest
 * record of that list. Both end in updateOneLine, which adds nodes up to capacity_ and then reuses
 * the oldest. Sending adds no line itself: a line is drawn only when a message arrives. Tab index
 * and channel type are different numberings, linked by typeArray.
 */
#include "social/ChatMainLayer.h"

#include "chat.pb.h"
#include "data/GlobalDataObject.h"
#include "data/LocalizeUtil.h"
#include "data/RichTextHelper.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/ChatObject.h"
#include "records/ChatPrivateObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "social/ChatInputEditText.h"
#include "social/ChatPersonInfoLayer.h"
#include "ui/AnimationHelper.h"
#include "ui/CoverScrollViewLayer.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XYesNoTipDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Registration in onEnter and removal in onExit and the destructor must pass the same pair.
constexpr int kChannelObserver = 600001;
constexpr int kPrivateObserver = 600002;
constexpr const char* kSheet = "chat";

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

const char* text(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key);
}

// Gives an empty sprite when the frame yields none, so callers use the result without a null
// check.
engine::Sprite* frameSprite(const char* name) {
    engine::Sprite* sprite = engine::Sprite::createFromFrame(screenkit::frameNamed(name));
    return sprite ? sprite : engine::Sprite::create();
}

// Copies field by field, so a field added to ChatObject reaches the window only if it is copied
// here too. The caller owns the result and may keep it after the list drops the record.
std::unique_ptr<ChatObject> copyOf(const ChatObject& line) {
    auto copy = std::make_unique<ChatObject>();
    copy->rid = line.rid;
    copy->type = line.type;
    copy->name = line.name;
    copy->chatData = line.chatData;
    copy->magicLevel = line.magicLevel;
    copy->magicStatus = line.magicStatus;
    copy->job = line.job;
    copy->system = line.system;
    return copy;
}

// The last record of a list as a line of the window; private messages become private-channel lines.
std::unique_ptr<ChatObject> lastLine(XDataArray* list) {
    if (!list || list->count() == 0)
        return nullptr;
    XDataObject* record = list->objectAtIndex(list->count() - 1);
    if (auto* message = dynamic_cast<ChatPrivateObject*>(record))
        return std::make_unique<ChatObject>(message);
    if (auto* line = dynamic_cast<ChatObject*>(record))
        return copyOf(*line);
    return nullptr;
}

} // namespace

ChatMainLayer* ChatMainLayer::create(bool aboveFullScreen, int tab) {
    return engine::createAutoreleased<ChatMainLayer>(aboveFullScreen, tab);
}

ChatMainLayer::~ChatMainLayer() {
    // Repeats the removal done in onExit, so that a window destroyed without leaving the scene is
    // deregistered as well.
    MessageCenter::shared()->removeNetObserver(this, kChannelObserver, kPrivateObserver);
}

// The argument is a channel type, not a tab: the first tab, 0, has type 1 and reads
// chatInfoAllArray, while tab 2 has type 0 and reads chatInfoPrivArray. An unknown type gives
// null, which callers treat as nothing to show.
XDataArray* ChatMainLayer::listOf(int channelType) {
    GlobalDataHelper* g = store();
    switch (channelType) {
    case 0:
        return g->chatInfoPrivArray;
    case 1:
        return g->chatInfoAllArray;
    case 2:
        return g->chatInfoGangArray;
    case 3:
        return g->chatInfoTeamArray;
    case 4:
        return g->chatInfoLoudspeakerArray;
    default:
        return nullptr;
    }
}

bool ChatMainLayer::init(bool aboveFullScreen, int tab) {
    if (!engine::Layer::init())
        return false;
    aboveFullScreen_ = aboveFullScreen;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    // Keeps the indexing of typeArray and tabs_ in range: 7 becomes 4 and -1 becomes 0.
    tab_ = std::clamp(tab, 0, kTabs - 1);
    if (tab_ != tab)
        engine::log("ChatMainLayer: tab %d out of range, showing tab %d", tab, tab_);
    channelType_ = typeArray[tab_];
    const GlobalDataObject* switches = store()->globalDataObject;
    // A missing settings object or a limit of zero or less gives 20 lines; a larger limit is cut
    // to kMostChatLines. The capacity is therefore positive, which the content height and the line
    // positions rely on.
    capacity_ = switches && switches->maxChatNum > 0 ? std::min(switches->maxChatNum, GlobalDataObject::kMostChatLines)
                                                     : 20;
    // All three numbers drop by one above a full-screen layer, but their order stays: cover, then
    // links, then scroll view. The window's menus use lower numbers than the cover (24, 40 and
    // 41).
    coverPriority_ = aboveFullScreen ? 45 : 46;
    linkPriority_ = aboveFullScreen ? 46 : 47;
    const int scrollPriority = aboveFullScreen ? 47 : 48;

    // Prefixes are indexed by channel type and use keys 1 to 5; the tab captions further down are
    // indexed by tab and use keys 6 to 10.
    for (int type = 0; type < kTabs; ++type) {
        char key[16];
        std::snprintf(key, sizeof key, "ChatMain_%d", type + 1);
        prefixes_[type] = text(key);
    }

    setPosition(screenkit::visibleCentre());
    background_ = frameSprite("com_layer_bg.png");
    addChild(background_, 0, kBackgroundTag);
    const engine::Size bg = background_->contentSize();
    screenkit::sprite(background_, "chat_mini_bg.png", {bg.width / 2, bg.height / 2 - 50});

    // Tabs.
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < kTabs; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "ChatMain_%d", 6 + i);
        // Face 0 is the normal look and face 1 the selected one. Each carries its own label,
        // because a node can have only one parent.
        engine::Sprite* faces[2] = {frameSprite("com_tab_n.png"), frameSprite("com_tab_s.png")};
        for (engine::Sprite* face : faces) {
            const engine::Size size = face->contentSize();
            engine::SystemFontLabel* label = engine::SystemFontLabel::create(text(key), "Helvetica-Bold", 32.f);
            label->setPosition(size.width / 2, size.height / 2);
            face->addChild(label);
        }
        engine::ToggleMenuItem* toggle = engine::ToggleMenuItem::create(
            {engine::SpriteMenuItem::create(faces[0]), engine::SpriteMenuItem::create(faces[1])},
            [this](engine::MenuItem* sender) { leftmenuCallback(sender); });
        // leftmenuCallback subtracts kFirstTabTag again to get the tab index.
        toggle->setTag(kFirstTabTag + i);
        toggle->setPosition(6.f, -105.f * float(i));
        tabs_.emplace_back(toggle);
        items.push_back(toggle);
    }
    tabs_[tab_]->setSelectedIndex(1);
    engine::Menu* tabMenu = engine::Menu::create(items);
    tabMenu->setTouchPriority(24);
    tabMenu->setPosition(-540.f, 230.f);
    addChild(tabMenu, 3);

    // Lines.
    content_.reset(engine::Layer::create());
    // The content has its full height from the start, so lines are placed from the top down
    // without resizing it. With 20 lines it is 1000 high against a view of 425, and the first
    // offset of 425 - 1000 = -575 shows its top.
    content_->setContentSize(engine::Size(float(kViewWidth), float(capacity_ * kLineHeight)));
    scroll_ = SliderScrollViewNode::create(engine::Size(float(kViewWidth), float(kViewHeight)), content_.get(),
                                           scrollPriority, float(capacity_ * kLineHeight), 1, nullptr,
                                           kSliderScrollViewDirectionVertical);
    if (!scroll_)
        return false;
    scroll_->setPosition(88.f, 54.f);
    scroll_->setSliderOffset(engine::Point(4.f, 0.f));
    background_->addChild(scroll_);
    setOffset(float(kViewHeight - capacity_ * kLineHeight));

    // Input bar: prefix, field and emote button; the send button beside it.
    inputBar_ = frameSprite("chat_input_bg.png");
    inputBar_->setPosition(bg.width / 2 - 75, bg.height - 100);
    background_->addChild(inputBar_);
    const engine::Size bar = inputBar_->contentSize();
    prefixLabel_ = XColorText::create(text("ChatMain_11"), 28, 300);
    if (prefixLabel_) {
        prefixLabel_->setPosition(166.f, bar.height / 2);
        inputBar_->addChild(prefixLabel_, 0, kPrefixLabelTag);
    }
    input_ = ChatInputEditText::createWithLeft(41, 30.f, 640, 22);
    // The send and emote code uses input_ unchecked, so the window is not built without it. The
    // prefix label may be missing, and updateInputText allows for that.
    if (!input_)
        return false;
    inputBar_->addChild(input_);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const GameHelper::MenuHandler onMenu = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* window = dynamic_cast<ChatMainLayer*>(target))
            window->menuCallback(sender);
    };
    helper->AddSpriteFrameMenu("chat_btn_biaoqing_n.png", "chat_btn_biaoqing_s.png", 41, inputBar_, this, onMenu,
                               engine::Point(bar.width - 40, bar.height / 2), kEmoteButtonTag, 0);
    helper->AddTextMenu(text("ChatMain_12"), 41, background_, this, onMenu, int(bg.width / 2 + bar.width / 2 + 10),
                        int(bg.height - 100), kSendButtonTag, 0);

    // Comes last because it fills content_, moves the scroll view and places the input field,
    // which must all exist by now.
    updateSelectTab();
    return true;
}

void ChatMainLayer::onEnter() {
    engine::Layer::onEnter();
    // The cover takes every touch but those on the line view, wherever the frame has put the window.
    if (!childByTag(kCoverTag) && scroll_) {
        // The world position depends on where the parent has put the window, so it is taken here
        // and not in init. The tag check keeps a second entry from stacking another cover.
        const engine::Point corner = scroll_->localToWorld(engine::Point(0.f, 0.f));
        if (CoverScrollViewLayer* cover = CoverScrollViewLayer::create(
                coverPriority_, engine::Rect(corner.x, corner.y, float(kViewWidth), float(kViewHeight)))) {
            cover->setPosition(0.f, 0.f);
            addChild(cover, 0, kCoverTag);
        }
    }
    MessageCenter::shared()->addNetObserver(this, kChannelObserver, kPrivateObserver);
}

void ChatMainLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
}

void ChatMainLayer::onExit() {
    // Deregisters before the sheet goes, so no chat message is handled by a window that has given
    // up its images.
    MessageCenter::shared()->removeNetObserver(this, kChannelObserver, kPrivateObserver);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

bool ChatMainLayer::onTouchBegan(engine::Touch*) {
    return true;
}

std::vector<RichTextOneLine*> ChatMainLayer::lineNodes() const {
    std::vector<RichTextOneLine*> nodes;
    for (const Line& line : lines_)
        nodes.push_back(line.node.get());
    return nodes;
}

engine::ToggleMenuItem* ChatMainLayer::tabItem(int tab) const {
    return tab >= 0 && tab < int(tabs_.size()) ? tabs_[tab].get() : nullptr;
}

// Example: prefix "P", name "Ann" and text "hi", where escaping changes nothing, give "P
// </myelAnn>: hi". A system line has no name link, just the prefix, a space and the raw text.
std::string ChatMainLayer::lineText(const ChatObject& chat, const std::string& prefix) {
    if (chat.system)
        return prefix + " " + chat.chatData;
    return prefix + " </myel" + RichTextHelper::escapeText(chat.name) +
           ">: " + RichTextHelper::escapeChatText(chat.chatData);
}

// Does nothing until the scroll view exists.
void ChatMainLayer::setOffset(float y) {
    if (scroll_ && scroll_->getScrollView())
        scroll_->getScrollView()->setContentOffset(engine::Point(0.f, y), false);
}

// Appends one line at the bottom. The record is only read during the call: the mark-up and the
// Sender are built from it, so the caller may free it afterwards.
void ChatMainLayer::updateOneLine(const ChatObject* chat) {
    if (!chat)
        return;
    // On the all channel each line keeps the prefix of its own channel. A type outside 0 to 4
    // takes the open channel's prefix, which also keeps the index valid.
    const int type = chat->type >= 0 && chat->type < kTabs ? chat->type : channelType_;
    const std::string markup = lineText(*chat, prefixes_[type]);
    // Held by pointer because the node is given its address: the Line may move inside lines_, but
    // the Sender stays where it is.
    auto sender = std::make_unique<Sender>();
    sender->rid = chat->rid;
    sender->name = chat->name;
    sender->system = chat->system != 0;
    if (linesAdded_ < capacity_) {
        RichTextOneLine* node = RichTextOneLine::create(
            markup, [this](engine::Node* item) { RichTextMenuCallback(item); }, sender.get(), linkPriority_);
        if (!node)
            return;
        // With a capacity of 20 the first line sits at 975 and the twentieth at 25, each 50 below
        // the one before.
        node->setPosition(5.f, float((capacity_ - linesAdded_ - 1) * kLineHeight + 25));
        content_->addChild(node, 0, kLineTag);
        lines_.push_back(Line{engine::Retained<RichTextOneLine>(node), std::move(sender)});
        // Scrolls so that the newest line touches the bottom of the view, but not past the top of
        // the content. With 20 lines, the first line gives -950 and is held at -575; the ninth
        // gives (8 - 20 + 1) * 50 = -550 and is the first to scroll.
        const float lowest = float(kViewHeight - capacity_ * kLineHeight);
        const float y = float((linesAdded_ - capacity_ + 1) * kLineHeight);
        setOffset(y >= lowest ? y : lowest);
    } else if (!lines_.empty()) {
        // When full, the oldest node is taken out, the others move up one row and it returns at
        // the bottom with the new text. Its Sender is overwritten in place and not swapped for the
        // new one, so the pointer given to the node stays valid.
        Line oldest = std::move(lines_.front());
        lines_.erase(lines_.begin());
        for (Line& line : lines_)
            line.node->setPosition(line.node->positionX(), line.node->positionY() + float(kLineHeight));
        *oldest.sender = *sender;
        oldest.node->setPosition(5.f, 25.f);
        oldest.node->setTextStringWithObject(markup, oldest.sender.get());
        lines_.push_back(std::move(oldest));
        setOffset(0.f);
    }
    // Goes on counting past capacity_, while lines_ stays at that size. A node that could not be
    // made returns earlier, so the count matches the filled rows until the view is full.
    ++linesAdded_;
}

// Rebuilds the view for channelType_, which must already be set. The nodes leave content_ before
// lines_ frees them and the senders they point to. The input bar is updated even when the channel
// has no list.
void ChatMainLayer::updateSelectTab() {
    content_->removeAllChildren(true);
    lines_.clear();
    linesAdded_ = 0;
    updateInputText();
    XDataArray* list = listOf(channelType_);
    if (!list)
        return;
    // Copies first: drawing reads nothing of the list afterwards.
    std::vector<std::unique_ptr<ChatObject>> chats;
    for (int i = 0; i < list->count(); ++i) {
        XDataObject* record = list->objectAtIndex(i);
        if (auto* message = dynamic_cast<ChatPrivateObject*>(record))
            chats.push_back(std::make_unique<ChatObject>(message));
        else if (auto* line = dynamic_cast<ChatObject*>(record))
            chats.push_back(copyOf(*line));
    }
    // A list longer than the capacity needs no trimming: with 30 records and room for 20, the last
    // ten reuse the oldest nodes and records 11 to 30 remain.
    for (const auto& chat : chats)
        updateOneLine(chat.get());
}

// Sets the channel prefix and moves the input field right to make room for it. A private channel
// with a chosen receiver, chatrid above 0, shows the receiver's name as well.
void ChatMainLayer::updateInputText() {
    if (!inputBar_ || !input_)
        return;
    const engine::Size bar = inputBar_->contentSize();
    float x = bar.width / 2 + (GameHelper::sharedGameHelper()->isYinni() ? 70.f : 50.f);
    GlobalDataHelper* g = store();
    std::string label;
    if (channelType_ == 0 && g->chatrid > 0) {
        label = prefixes_[0] + " </cyel" + RichTextHelper::escapeText(g->chatRoleName) + ">:";
        // Allows 33 units for each counted character, so a name of 9 bytes counts as 3 and moves
        // the field by 99.
        x += float(getCharlen(g->chatRoleName.c_str()) * 33);
    } else {
        label = prefixes_[channelType_];
    }
    if (prefixLabel_)
        prefixLabel_->setColorText(label);
    input_->setPosition(x, bar.height / 2);
}

// Counts three bytes as one character, which fits UTF-8 text whose characters take three bytes
// each. Other names are only estimated: six ASCII letters count as 2. Null counts as 0.
int ChatMainLayer::getCharlen(const char* text) {
    return text ? int(std::strlen(text) / 3) : 0;
}

// Brings the chat previews outside this window to the same tab: the one on the main interface and
// the one in a full-screen frame. Either may be absent.
void ChatMainLayer::refreshPreviews(int tab) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    SceneManager::MainInterface& main = SceneManager::mainInterface();
    if (engine::Node* mainUI = scenes->getMainUILayer())
        main.showChatTab(mainUI, tab);
    if (auto* frame = dynamic_cast<FullScreenLayer*>(scenes->getFullScreenLayer()))
        if (engine::Node* preview = frame->chatPreview())
            main.showChatTab(preview, tab);
}

// Handles tab taps as well as the person popup, which calls it with 2 to open the private channel.
// An index out of range is ignored.
void ChatMainLayer::setSelectTab(int tab) {
    if (tab < 0 || tab >= kTabs)
        return;
    // Keeps the window alive to the end of the method, even if a call below drops the last other
    // reference.
    engine::Retained<ChatMainLayer> keep(this);
    const char* refusal = nullptr;
    // The guild tab needs a role with a gangId other than 0, the team tab needs team data. A
    // refusal shows a tip and leaves tab_ and the lines as they are.
    if (tab == 1 && (!screenkit::role() || screenkit::role()->gangId == 0))
        refusal = "ChatMain_15";
    else if (tab == 3 && !store()->teamdata)
        refusal = "ChatMain_16";
    if (refusal) {
        SceneManager::sharedSceneManager()->showQuickTip(text(refusal));
        // Shows the refused tab as unselected again, in case the tap turned its face.
        if (tab != tab_)
            tabs_[tab]->setSelectedIndex(0);
        return;
    }
    // The lines stay, but the receiver may have changed: choosing a private chat from the popup
    // while this tab is open comes through here, and the prefix must name the new person.
    if (tab == tab_) {
        tabs_[tab]->setSelectedIndex(1);
        updateInputText();
        return;
    }
    tabs_[tab_]->setSelectedIndex(0);
    tabs_[tab]->setSelectedIndex(1);
    // Both values are set before updateSelectTab, which picks the list and the prefix by
    // channelType_.
    tab_ = tab;
    channelType_ = typeArray[tab];
    updateSelectTab();
    store()->chatTabIndex = tab;
    refreshPreviews(tab);
}

void ChatMainLayer::leftmenuCallback(engine::Node* sender) {
    if (sender)
        setSelectTab(sender->tag() - kFirstTabTag);
}

// Private text goes out as message 60/2 with the stored receiver, other channels as 60/1 with the
// channel type. Empty input sends nothing.
void ChatMainLayer::sendInput(int type) {
    const std::string typed = input_->text();
    if (typed.empty())
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (type == 0) {
        game::GChat::Msg_60_2 request;
        request.set_receiver(store()->chatrid);
        request.set_chatdata(typed);
        socket->sendMessage(60, 2, request, Loading::None);
    } else {
        game::GChat::Msg_60_1 request;
        request.set_type(type);
        request.set_chatdata(typed);
        socket->sendMessage(60, 1, request, Loading::None);
    }
    // Cleared as soon as the request is handed over, without waiting for a reply.
    input_->setText("");
}

// Serves the emote buttons (tags 1001 to 1040), the button that opens and closes the picker, and
// the send button, telling them apart by tag alone.
void ChatMainLayer::menuCallback(engine::Node* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag > 1000 && tag <= 1000 + kEmotes) {
        // Emote 7 has tag 1007 and adds "</e007>" at the end of the input.
        char emote[16];
        std::snprintf(emote, sizeof emote, "</e%03d>", tag - 1000);
        input_->setText((input_->text() + emote).c_str());
        hideChatEm();
        return;
    }
    if (tag == kEmoteButtonTag) {
        if (background_->childByTag(kEmotePanelTag))
            hideChatEm();
        else
            showChatEm();
        return;
    }
    // Tested before the channel, so that an empty loudspeaker line does not bring up the price
    // question.
    if (tag != kSendButtonTag || input_->text().empty())
        return;
    if (channelType_ != 4) {
        sendInput(channelType_);
        return;
    }
    // A paid line: one confirmation at a time.
    if (engine::Node* open = loudspeakerDialog_.get(); open && open->parent())
        return;
    // Looked up for each question, so the dialog names the price held at that moment.
    const int price = GameHelper::sharedGameHelper()->getConstantPriceFromID(kLoudspeakerPriceConstant);
    const std::string question = LocalizeUtil::sharedLocalizeUtil()->formatContentForKey("ChatMain_14", {price});
    XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
        question, this,
        [](engine::Node* target, engine::Node* dialogSender) {
            if (auto* window = dynamic_cast<ChatMainLayer*>(target))
                window->yesNoClickCallback(dialogSender);
        },
        kLoudspeakerDialogKind);
    if (!dialog)
        return;
    dialog->setTag(kLoudspeakerDialogTag);
    // Held weakly: once the dialog is gone or has no parent, the check above lets a new one open.
    loudspeakerDialog_.reset(dialog);
    dialog->show();
}

void ChatMainLayer::yesNoClickCallback(engine::Node* sender) {
    if (!sender || sender->tag() != kLoudspeakerDialogTag)
        return;
    // The type is fixed at 4 because the player may have changed tab while the dialog was open.
    // The text is read from the field now, not when the question was asked.
    sendInput(4);
}

void ChatMainLayer::bugMenuCallback(engine::Node*) {
    GameHelper::sharedGameHelper()->openBugSystemView();
}

// Builds the picker anew at each opening, as hideChatEm removes it. The tag check allows one panel
// at a time.
void ChatMainLayer::showChatEm() {
    if (background_->childByTag(kEmotePanelTag))
        return;
    const engine::Size bg = background_->contentSize();
    engine::Sprite* panel = frameSprite("chat_mini_bg.png");
    panel->setPosition(bg.width / 2, bg.height / 2 - 50);
    background_->addChild(panel, 10, kEmotePanelTag);
    std::vector<engine::MenuItem*> buttons;
    for (int k = 1; k <= kEmotes; ++k) {
        engine::SpriteMenuItem* button =
            engine::SpriteMenuItem::create(frameSprite("chat_em_bg_n.png"), frameSprite("chat_em_bg_s.png"), nullptr,
                                           [this](engine::MenuItem* item) { menuCallback(item); });
        char id[8];
        std::snprintf(id, sizeof id, "%03d", k);
        // Without an animation the button stays bare but still inserts its emote.
        if (engine::Sprite* emote = AnimationHelper::sharedAnimationHelper()->getAnimateSpriteWithEmId(id)) {
            emote->setScale(1.5f);
            emote->setPosition(45.f, 45.f);
            button->addChild(emote);
        }
        // Ten emotes to a row, with y growing by 100 for each row: emote 14 is in column 3 of row
        // 1, at 309, 150.
        const int column = (k - 1) % 10;
        const int row = (k - 1) / 10;
        button->setTag(1000 + k);
        button->setPosition(39.f + 90.f * float(column), 50.f + 100.f * float(row));
        buttons.push_back(button);
    }
    engine::Menu* menu = engine::Menu::create(buttons);
    menu->setTouchPriority(40);
    menu->setPosition(0.f, 0.f);
    panel->addChild(menu);
}

void ChatMainLayer::hideChatEm() {
    background_->removeChildByTag(kEmotePanelTag, true);
}

// Opens the person popup for a tapped name. System lines do nothing, and the player's own name
// only shows a tip.
void ChatMainLayer::RichTextMenuCallback(engine::Node* item) {
    // The cast is unchecked, so this handler fits only nodes whose user data is a Sender, as
    // updateOneLine sets it.
    const auto* sender = item ? static_cast<const Sender*>(item->userData()) : nullptr;
    if (!sender || sender->system)
        return;
    const RoleObject* self = screenkit::role();
    if (self && sender->rid == self->rid) {
        SceneManager::sharedSceneManager()->showQuickTip(text("ChatMain_13"));
        return;
    }
    // Clears what an earlier tap left open, so popups do not pile up. The new popup copies the
    // name and does not depend on the Sender, which a later line may overwrite.
    removeChildByTag(kPersonPopupTag, true);
    removeChildByTag(kInfoFrameTag, true);
    if (ChatPersonInfoLayer* popup = ChatPersonInfoLayer::create(sender->rid, &sender->name))
        addChild(popup, 20, kPersonPopupTag);
}

// Takes events 60/1 and 60/2 and skips a message that does not parse. The line drawn comes from
// the end of the open channel's list, so the list must be filled before this runs.
void ChatMainLayer::updateViewForMessage(ResponseData* response) {
    if (!response || response->getEvent1() != 60)
        return;
    engine::Retained<ChatMainLayer> keep(this);
    if (response->getEvent2() == 1) {
        game::GChat::Msg_60_1_ message;
        if (!message.ParseFromString(response->getBuffer()))
            return;
        // The global handler appended the line to the all list and to its own channel's list.
        const int type = message.type();
        // A team line, type 3, is drawn on the team and all channels but not on the guild one.
        if (type < 1 || type > 4 || (channelType_ != 1 && channelType_ != type))
            return;
        if (std::unique_ptr<ChatObject> line = lastLine(listOf(channelType_))) {
            updateOneLine(line.get());
            engine::log("ChatMainLayer: a line of channel %d shown", type);
        }
    } else if (response->getEvent2() == 2) {
        game::GChat::Msg_60_2_ message;
        if (!message.ParseFromString(response->getBuffer()))
            return;
        // Private messages are drawn on the private and all channels.
        if (channelType_ != 0 && channelType_ != 1)
            return;
        if (std::unique_ptr<ChatObject> line = lastLine(listOf(channelType_)))
            updateOneLine(line.get());
    }
}
