/*
 * Prepares a card screen whose state can be read back from its nodes. The constructor installs the
 * texts, pictures and tables, and openCards() then opens the screen inside the function frame.
 * From there deal() and exchange() feed it server replies and run the animations, while faces(),
 * textOf() and tipShown() turn what is on display into plain values for comparison. The screen
 * must be open before a reply is sent, and enough frames must run before the cards are read.
 */
#pragma once

// The card-flip adventure's fixture: its texts, pictures (a colour per card face) and the two design tables, the
// screen opened by its function id, hands dealt and exchanged through the real dispatch.
#include "card.pb.h"
#include "data/ConfigDataHelper.h"
#include "engine/image/Image.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleOneDayObject.h"
#include "social/JHLixianLayer.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "ui/FuncFullScreenLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include <string>
#include <vector>

namespace cardgame {

using testsupport::designRow;

// The helpers share the scene and the driver of the base fixture, so a reply changes the screen
// that openCards() returned.
class CardGameTest : public testsupport::ScreenTest {
protected:
    CardGameTest() {
        texts({{"JHLixian_1", "次数"}, {"JHLixian_2", "五张牌比大小"}, {"JHLixian_3", "奖励表"},
               {"JHLixian_4", "剩余%d次"}, {"JHLixian_5", "换牌"}, {"JHLixian_6", "付费换牌"},
               {"JHLixian_7", "买一手"}, {"JHLixian_8", "今日次数已用完"}, {"JHLixian_9", "离开将领取奖励"},
               {"JHLixian_10", "没有次数了"}, {"JHLixian_11", "花%d换牌"}, {"JHLixian_12", "五张相同"},
               {"JHLixian_13", "花%d买一手"}, {"JHLixian_14", "声望%d"}, {"JHLixian_15", "牌型"},
               {"JHLixian_16", "奖励"}, {"JHLixian_17", "免费换牌%d次"}, {"JHLixian_18", "再换需%d"},
               {"Dart_14", "铜钱%d"}, {"CJGReward_1", "发牌"}, {"LoginAward_12", "领取"},
               {"GangActDonate_9", "确定"}, {"GangActDonate_10", "取消"}});
        frame("com_bottom_bg.png", 1000, 560, engine::Color4(40, 60, 90, 255));
        frame("JHLX_cishu_bg.png", 200, 50, engine::Color4(120, 80, 40, 255));
        frame("JHLX_item.png", 700, 110, engine::Color4(70, 40, 30, 255));
        frame("com_title_bg_long.png", 600, 44, engine::Color4(90, 70, 50, 255));
        frame("JHLX_jiangli_bg.png", 420, 560, engine::Color4(60, 50, 40, 255));
        cardFrame(JHLixianLayer::kBackFrame, engine::Color4(150, 30, 30, 255), 0);
        // Every value gets its own colour within the byte range: value 0 has green 40 and blue
        // 200, value 9 has green 220 and blue 38. The back has no pips either, like value 0, but
        // differs in colour.
        for (int value = 0; value <= 9; ++value)
            cardFrame(JHLixianLayer::faceFrame(value),
                      engine::Color4(255, std::uint8_t(40 + 20 * value), std::uint8_t(200 - 18 * value), 255), value);
        frames({"com_btn_back_n.png", "com_btn_back_s.png", "com_layer_bg.png"});
        picture("ui/moneyicon/moneyicon_3.png", 24, 24, engine::Color4(240, 200, 40, 255));
        picture("ui/moneyicon/moneyicon_9.png", 24, 24, engine::Color4(80, 200, 240, 255));
        const char* names[] = {"五条", "四条", "顺子", "葫芦", "四顺", "三条", "两对", "一对", "散牌"};
        // Ids start at 1 while the amounts start at 0: the fourth row, 葫芦, has id 4 and the
        // amounts 30 and 300, so a reward text shows which row was used.
        for (int row = 0; row < 9; ++row)
            designRow("jianghuPai", {{"a", std::to_string(row + 1)},
                                     {"b", names[row]},
                                     {"c", std::to_string(10 * row)},
                                     {"d", std::to_string(100 * row)}});
        // Two different prices, 10 and 20, let a test tell the first row from the second.
        designRow("jianghuPrice", {{"a", "1"}, {"b", "10"}});
        designRow("jianghuPrice", {{"a", "2"}, {"b", "20"}});
        // Must be set before the screen opens, so that its first drawing has plays left.
        screenkit::store()->roleOneDayObject->cardCount = 3;
    }

    // Opened as the game opens it: the function id, which the scene manager puts in the function frame.
    // A card picture: a dark edge and one dark pip per point of its value.
    void cardFrame(const std::string& name, const engine::Color4& colour, int pips) {
        constexpr int kWidth = 120;
        constexpr int kHeight = 170;
        const engine::Color4 dark(30, 20, 20, 255);
        engine::Image picture(kWidth, kHeight);
        picture.fill(colour);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The dark border is 5 pixels wide and keeps neighbouring cards apart in a
                // picture.
                const bool edge = x < 5 || y < 5 || x >= kWidth - 5 || y >= kHeight - 5;
                // Pips are 9 pixels high and repeat every 15: the first covers rows 20 to 28, the
                // ninth 140 to 148, still clear of the border at 165.
                const int pip = (y - 20) / 15;
                // The test for y >= 20 is needed because integer division and remainder round
                // towards zero: y = 10 gives pip 0 and remainder -10, which would pass the other
                // checks and stretch the first pip upwards.
                const bool onPip = y >= 20 && (y - 20) % 15 < 9 && pip < pips && x >= 45 && x < 75;
                if (edge || onPip)
                    picture.setPixel(x, y, dark);
            }
        // The file has to be written before the texture library loads it by the same name; the
        // frame then covers the whole picture.
        assets.write(name, picture.encodePng());
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(name);
        engine::FrameAtlas::shared().addFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(kWidth), float(kHeight))), name);
    }

    // One frame is run after the request before the scene is searched. The result may be null, so
    // the caller should assert it.
    JHLixianLayer* openCards() {
        SceneManager::sharedSceneManager()->gotoFullScreenLayer(JHLixianLayer::kFunctionId);
        driver.step();
        auto* screen = testsupport::firstNodeOfType<JHLixianLayer>(scene());
        EXPECT_NE(nullptr, testsupport::firstNodeOfType<FuncFullScreenLayer>(scene()));
        return screen;
    }

    using Setter = void (game::GCard::MCardReward::*)(std::int32_t);
    // Takes the setter as a member pointer and sets that one field to 1, which lets a test name
    // the kind of hand without a separate helper for each.
    static game::GCard::MCardReward reward(Setter flag) {
        game::GCard::MCardReward hand;
        (hand.*flag)(1);
        return hand;
    }
    // Runs the card animations to their end.
    void settle() { driver.advance(3.f); }
    // The deal reply; the frames then run the given seconds (the panel of stacked cards is drawn after 1.4 s).
    void deal(const std::string& cards, const game::GCard::MCardReward& hand, int plays, float seconds = 1.5f) {
        // A value of 0 for the seconds delivers the reply without running frames, so a test can
        // look at the screen before the animation. The default of 1.5 passes the 1.4 after which
        // the panel is drawn.
        game::GCard::Msg_120_18_ message;
        message.set_cardtimes(plays);
        message.set_cardstyle(cards);
        *message.mutable_cardreward() = hand;
        reply(120, 18, message);
        if (seconds > 0.f)
            driver.advance(seconds);
    }
    // Unlike the deal, this reply carries no number of plays, and it runs the animations to the
    // end before returning.
    void exchange(const std::string& cards, const game::GCard::MCardReward& hand) {
        game::GCard::Msg_120_15_ message;
        message.set_cardstyle(cards);
        *message.mutable_cardreward() = hand;
        reply(120, 15, message);
        settle();
    }
    // The value each card shows, -1 for its back.
    static std::vector<int> faces(const JHLixianLayer* screen) {
        std::vector<int> shown;
        for (int i = 0; i < JHLixianLayer::kCards; ++i) {
            // Compares frame pointers, not pixels, so it relies on the card using the very frame
            // registered under the name. A frame that is neither the back nor a face stays at -2,
            // which no expected hand contains.
            engine::SpriteFrame* frame = screen->card(i)->shownFrame();
            int value = frame == screenkit::frameNamed(JHLixianLayer::kBackFrame) ? -1 : -2;
            for (int v = 0; v <= 9; ++v)
                if (frame == screenkit::frameNamed(JHLixianLayer::faceFrame(v)))
                    value = v;
            shown.push_back(value);
        }
        return shown;
    }
    // Collects plain labels and the pieces of rich texts in walking order, joined without
    // separators.
    static std::string textOf(engine::Node* root) {
        std::string text;
        root->walk([&](engine::Node* n) {
            if (auto* label = dynamic_cast<engine::SystemFontLabel*>(n))
                text += label->string();
            if (auto* rich = dynamic_cast<XColorText*>(n))
                for (std::size_t i = 0; i < rich->labelCount(); ++i)
                    text += rich->label(i)->string();
        });
        return text;
    }
    // Searches for a part of the text within a strip, so a tip with colour pieces or a longer
    // wording still matches. Without a tip view the answer is false.
    static bool tipShown(const std::string& text) {
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                if (textOf(strip.get()).find(text) != std::string::npos)
                    return true;
        return false;
    }
    // Goes from the frame to its menu and on to the item, and gives null as soon as one of them is
    // absent.
    engine::Node* backButton() const {
        auto* frame = testsupport::firstNodeOfType<FuncFullScreenLayer>(scene());
        engine::Node* menu = frame ? frame->childByTag(FuncFullScreenLayer::kBackMenuTag) : nullptr;
        return menu ? menu->childByTag(FuncFullScreenLayer::kBackItemTag) : nullptr;
    }
};

} // namespace cardgame
