/*
 * Prepares the common ground of the chat tests. The constructor registers the interface texts and
 * plain coloured pictures and gives the player's role an id. A test then connects, opens the
 * window through a short-lived preview strip and feeds it channel lines or whispers as server
 * messages. The static helpers read the node tree back as text and links, so that assertions check
 * what is drawn rather than the stored records.
 */
#pragma once

// The chat window opened as the chat preview opens it, with its texts, frames and a connected
// test server; lines arrive as 60/1 and 60/2 replies through the real dispatch.

#include "chat.pb.h"
#include "data/GlobalDataObject.h"
#include "engine/ui/MenuItem.h"
#include "main/MainUIChatNode.h"
#include "records/GlobalDataHelper.h"
#include "social/ChatMainLayer.h"
#include "tests/support/ScreenFixture.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chattest {

class ChatTest : public testsupport::ScreenTest {
protected:
    ChatTest() {
        texts({{"ChatMain_1", "[私]"},
               {"ChatMain_2", "[世]"},
               {"ChatMain_3", "[帮]"},
               {"ChatMain_4", "[队]"},
               {"ChatMain_5", "[喇]"},
               {"ChatMain_6", "综合"},
               {"ChatMain_7", "帮会"},
               {"ChatMain_8", "私聊"},
               {"ChatMain_9", "队伍"},
               {"ChatMain_10", "喇叭"},
               {"ChatMain_11", "[世]"},
               {"ChatMain_12", "发送"},
               {"ChatMain_13", "不能和自己聊天"},
               {"ChatMain_14", "花费%d元宝发送喇叭?"},
               {"ChatMain_15", "没有帮会"},
               {"ChatMain_16", "没有队伍"},
               {"ChatPsInfo_1", "查看"},
               {"ChatPsInfo_2", "加为好友"},
               {"ChatPsInfo_3", "私聊"},
               {"ChatPsInfo_4", "拉黑"},
               {"ChatInputEditText_1", "点击输入"}});
        frame("com_layer_bg.png", 1100, 640, engine::Color4(40, 30, 20, 255));
        frame("chat_mini_bg.png", 940, 440, engine::Color4(20, 20, 30, 255));
        frame("chat_input_bg.png", 860, 60, engine::Color4(70, 60, 50, 255));
        frame("com_tab_n.png", 96, 90, engine::Color4(90, 70, 50, 255));
        frame("com_tab_s.png", 96, 90, engine::Color4(160, 120, 60, 255));
        frame("chat_person_bg.png", 300, 400, engine::Color4(50, 50, 60, 255));
        frames({"chat_btn_biaoqing_n.png", "chat_btn_biaoqing_s.png", "chat_em_bg_n.png", "chat_em_bg_s.png",
                "chat_bg.png", "funcbtn_5000.png"});
        // Tests rely on this id: a line from 1001 is the player's own, and a whisper with receiver
        // 1001 is addressed to the player.
        screenkit::role()->rid = 1001;
    }

    // Tests call this before openChat, since the capacity sizes the window; with 3, the fourth
    // line already reuses a node.
    void setCapacity(int lines) { screenkit::store()->globalDataObject->maxChatNum = lines; }

    // The chat window as the main interface's chat button opens it (on `chatTabIndex`).
    ChatMainLayer* openChat(int tab = 0) {
        // The button callback takes no tab, so the wanted one travels through the store.
        screenkit::store()->chatTabIndex = tab;
        MainUIChatNode* strip = MainUIChatNode::create(30, false);
        scene()->addChild(strip);
        driver.step();
        strip->chatMenuCallback();
        driver.step();
        // The strip is only needed to press its button. The search below starts at the scene, so
        // it finds the window at whatever depth the frame holds it, and gives null if none opened.
        strip->removeFromParent(true);
        return testsupport::firstNodeOfType<ChatMainLayer>(scene());
    }

    // Type 1 is the all channel, 2 the guild, 3 the team and 4 the loudspeaker; private lines go
    // through whisper instead.
    void say(int type, std::int64_t rid, const std::string& name, const std::string& text) {
        game::GChat::Msg_60_1_ line;
        line.set_rid(rid);
        line.set_type(type);
        line.set_name(name);
        line.set_chatdata(text);
        line.set_job(1);
        reply(60, 1, line);
    }
    void whisper(std::int64_t sender, std::int64_t receiver, const std::string& name, const std::string& text) {
        game::GChat::Msg_60_2_ line;
        line.set_sender(sender);
        line.set_receiver(receiver);
        line.set_name(name);
        line.set_chatdata(text);
        line.set_job(1);
        reply(60, 2, line);
    }

    // The texts of the multi-line rich texts under the node, one string each.
    static std::vector<std::string> richTexts(engine::Node* root) {
        std::vector<std::string> shown;
        if (!root)
            return shown;
        root->walk([&](engine::Node* n) {
            if (auto* rich = dynamic_cast<XColorText*>(n)) {
                // One text can be spread over several labels, so they are joined before comparing.
                std::string line;
                for (std::size_t i = 0; i < rich->labelCount(); ++i)
                    line += rich->label(i)->string();
                shown.push_back(line);
            }
        });
        return shown;
    }
    // Matches a complete rich text, not a part of one; a null root has no texts and gives false.
    static bool shows(engine::Node* root, const std::string& text) {
        const auto shown = richTexts(root);
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // Whether a quick tip shows the text.
    bool tipShown(const std::string& text) const {
        return shows(SceneManager::sharedSceneManager()->quickTipView(), text);
    }

    // The name link of a line node (its clickable run), or null.
    static engine::MenuItem* linkOf(engine::Node* line) {
        return line ? testsupport::firstNodeOfType<engine::MenuItem>(line) : nullptr;
    }
};

} // namespace chattest
