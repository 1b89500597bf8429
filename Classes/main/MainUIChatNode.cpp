/*
 * Draws the three newest lines of one chat channel and opens the chat window from its button. The
 * channel comes from the caller or, on a chat message, from chatTabIndex in the shared store; it
 * picks a record list, and each record taken from the end of that list becomes marked-up text and
 * then a one-line label. The node listens for messages only between onEnter and onExit. Nothing is
 * drawn at creation, so the preview stays empty until the first updateDisplayChatArray.
 */
#include "main/MainUIChatNode.h"

#include "data/LocalizeUtil.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "main/MainUILayerSupport.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/ChatObject.h"
#include "records/ChatPrivateObject.h"
#include "records/GlobalDataHelper.h"
#include "ui/GameAudioManager.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SubFullScreenLayer.h"
#include "data/WindowRegistry.h"

#include <memory>
#include <vector>

namespace {

// The same three ids must go to addNetObserver and removeNetObserver, otherwise a registration
// would outlive the node.
constexpr int kIds[] = {600001, 600002, 600003};
// Indexed by the preview's channel, not by the line's own type: a private line has type 0,
// previewChannel turns it into 2, and its label is "MainUIChatNode_3".
constexpr const char* kLabels[] = {"MainUIChatNode_1", "MainUIChatNode_2", "MainUIChatNode_3", "MainUIChatNode_4",
                                   "MainUIChatNode_5"};

GlobalDataHelper* store() {
    return screenkit::store();
}

// The preview's channel of a line's own channel (lines: 0 private, 1 all, 2 guild, 3 team,
// 4 loudspeaker; the preview: 0 all, 1 guild, 2 private, 3 team, 4 loudspeaker); -1 for others.
int previewChannel(int lineChannel) {
    switch (lineChannel) {
    case 0:
        return 2;
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
    case 4:
        return lineChannel;
    default:
        return -1;
    }
}

// Takes the preview's channel numbers. An unknown channel gives null, which updateDisplayChatArray
// treats like an empty list, so the old lines are cleared and none are drawn.
XDataArray* listOf(int channel) {
    GlobalDataHelper* g = store();
    switch (channel) {
    case 0:
        return g->chatInfoAllArray;
    case 1:
        return g->chatInfoGangArray;
    case 2:
        return g->chatInfoPrivArray;
    case 3:
        return g->chatInfoTeamArray;
    case 4:
        return g->chatInfoLoudspeakerArray;
    default:
        return nullptr;
    }
}

} // namespace

MainUIChatNode* MainUIChatNode::create(int priority, bool fullScreen) {
    return screenkit::create<MainUIChatNode>(priority, fullScreen);
}

// Repeats the removal done in onExit, so that no observer entry is left pointing at a destroyed
// node.
MainUIChatNode::~MainUIChatNode() {
    MessageCenter::shared()->removeNetObserver(this, kIds[0], kIds[1], kIds[2]);
}

bool MainUIChatNode::init(int priority, bool fullScreen) {
    if (!engine::Node::init())
        return false;
    fullScreen_ = fullScreen;
    if (engine::Sprite* background = screenkit::frameSprite("chat_bg.png")) {
        background->setAnchorPoint({0.f, 0.f});
        background->setScaleX(5.f);
        background->setScaleY(5.5f);
        addChild(background);
    }
    engine::Sprite* normal = screenkit::frameSprite("funcbtn_5000.png");
    engine::Sprite* selected = screenkit::frameSprite("funcbtn_5000.png");
    if (selected)
        selected->setPosition(2.f, -3.f);
    // The callback holds a weak reference, so a tap that arrives after the node is gone does
    // nothing.
    engine::WeakNodeRef self(this);
    auto* item = engine::SpriteMenuItem::create(normal ? normal : engine::Sprite::create(), selected, nullptr,
                                                [self](engine::MenuItem*) {
                                                    if (auto* node = self.as<MainUIChatNode>())
                                                        node->chatMenuCallback();
                                                });
    item->setPosition(60.f, 60.f);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setTouchPriority(priority);
    menu->setPosition(0.f, 0.f);
    addChild(menu, 2);
    // Added after the menu but at order 0, so the strip stays beneath the button at order 2.
    if (engine::Sprite* strip = screenkit::frameSprite("com_chat_bg.png")) {
        strip->setAnchorPoint({0.f, 0.5f});
        strip->setPosition(0.f, 50.f);
        strip->setScaleX(1.4f);
        strip->setScaleY(2.f);
        addChild(strip, 0);
    }
    return true;
}

std::string MainUIChatNode::lineText(const ChatObject& line) {
    const int channel = previewChannel(line.type);
    const std::string label = channel >= 0 ? texts::get(kLabels[channel]) : "";
    // A system line has no player name to show, and its text goes in unescaped so that its own
    // mark-up still works.
    if (line.system)
        return label + " " + line.chatData;
    // The name sits inside a colour tag that the ">" closes, so it has to be escaped or its
    // characters could be read as mark-up.
    return label + " </cyel" + RichTextHelper::escapeText(line.name) +
           ">: " + RichTextHelper::escapeChatText(line.chatData);
}

void MainUIChatNode::updateDisplayChatArray(int channel) {
    XDataArray* list = listOf(channel);
    int placed = 0;
    for (int i = 0; i < 3; ++i) {
        removeChildByTag(kLineTag + i, true);
        shown_[i].clear();
        // Counts back from the end of the list: with 5 records the three passes read 4, 3 and 2;
        // with 2 records they read 1, 0 and then -1, which leaves the third slot empty.
        const int index = list ? list->count() - 1 - i : -1;
        if (index < 0)
            continue;
        XDataObject* record = list->objectAtIndex(index);
        std::unique_ptr<ChatObject> converted;
        const ChatObject* line = nullptr;
        if (auto* privateLine = dynamic_cast<ChatPrivateObject*>(record)) {
            // The converted copy is owned by this pass of the loop, and line points into it, so
            // the text must be built before the pass ends.
            converted = std::make_unique<ChatObject>(privateLine);
            line = converted.get();
        } else {
            line = dynamic_cast<ChatObject*>(record);
        }
        if (!line)
            continue;
        shown_[i] = lineText(*line);
        RichTextOneLine* label = RichTextOneLine::create(shown_[i], 28.f);
        if (!label)
            continue;
        label->setScale(0.9f);
        // The height follows the labels really placed, not i, so a skipped record leaves no gap.
        // The newest line is lowest, at 30, with older ones at 70 and 110.
        label->setPosition(110.f, 30.f + 40.f * float(placed));
        addChild(label, 0, kLineTag + i);
        ++placed;
    }
}

void MainUIChatNode::chatMenuCallback() {
    mainui::stopAutoTask();
    mainui::stopMainRoleMove();
    GameAudioManager::sharedManager()->playEffects(1);
    SceneManager* manager = SceneManager::sharedSceneManager();
    if (store()->isTutorial && mainui::inCity()) {
        if (engine::Node* guide = manager->getTutorialLayer())
            guide->setVisible(false);
    }
    const int channel = store()->chatTabIndex;
    // Inside a full-screen frame the chat is hung on that frame in a holder of its own; without a
    // running scene or a frame the tap ends here. Otherwise the scene manager opens the chat as a
    // full-screen layer.
    if (fullScreen_) {
        engine::Node* scene = engine::Director::shared().runningScene();
        engine::Node* frame = scene ? scene->childByTag(SceneManager::kFullScreenTag) : nullptr;
        if (!frame)
            return;
        engine::Node* chat = WindowRegistry::shared().createPart(kChatWindowInFramePart, nullptr, channel);
        if (!chat)
            return;
        if (SubFullScreenLayer* holder = SubFullScreenLayer::create(chat, 48)) {
            holder->setMenuTouch(44);
            frame->addChild(holder, 20);
        }
        return;
    }
    if (engine::Node* chat = WindowRegistry::shared().createPart(kChatWindowPart, nullptr, channel))
        manager->openFullScreenLayer(chat, 8);
}

void MainUIChatNode::updateViewForMessage(ResponseData* response) {
    // The observed ids can carry other events too; only event 60 redraws the preview.
    if (!response || response->getEvent1() != 60)
        return;
    updateDisplayChatArray(store()->chatTabIndex);
}

void MainUIChatNode::onEnter() {
    engine::Node::onEnter();
    MessageCenter::shared()->addNetObserver(this, kIds[0], kIds[1], kIds[2]);
}

void MainUIChatNode::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kIds[0], kIds[1], kIds[2]);
    engine::Node::onExit();
}
