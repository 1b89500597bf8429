// The friend blessings window opened by its function id: the list and the right panel (a name with
// mark-up drawn as it is), the answers (50/10) with their tips, the selection after an answer and
// after a push (50/11), one answer per reply, and the tip row rebuilt on leaving.

#include "social/FriendsBlessingLayer.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "net/GlobalHandlerViews.h"
#include "records/FriendsBlessObject.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/DrawnOrder.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include "friend.pb.h"
#include "object.pb.h"

#include <string>
#include <vector>

namespace {

// Fills the store's blessing list, opens the window on it and plays both the player and the
// server. Taps choose a row and press one of the two answer buttons, answers() reads the 50/10
// requests back, and confirm() delivers the reply that removes the blessing. The store is checked
// through listed(), the window through selected() and panelText(), and the tips through
// tipShown(). Blessings are added before show(), except for the one that arrives by push.
class FriendsBlessingLayerTest : public testsupport::ScreenTest {
protected:
    FriendsBlessingLayerTest() {
        texts({{"FriBless_1", "%s送来%d级祝福和礼物"},
               {"FriBless_2", "%s(%d级)祝福你, 回赠得%lld经验, 送礼得%lld经验"},
               {"FriBless_5", "送礼"},
               {"FriBless_6", "回赠"},
               {"FriBless_7", "获得%lld经验"},
               {"FriBless_8", "没有祝福"}});
        frames({"com_layer_bg.png", "com_left_bg.png", "tableview_cell_bg_n.png", "tableview_cell_bg2_s.png",
                "com_lost.png"},
               460, 560);
        // Replaces the rebuild of the tip row with a counter, so a test can see that leaving the
        // window calls it, and how often.
        GlobalHandlerViews::shared().updateTipsUI = [this] { ++tipRebuilds; };
    }
    // The blessing level is fixed at 2, the number that the gift text of the panel shows. A gift
    // of 1 selects that text instead of the one with the two experience values.
    static void bless(std::int64_t rid, const std::string& name, int level, std::int64_t exp, int gift = 0) {
        game::MBlessData data;
        data.set_rid(rid);
        data.set_name(name);
        data.set_level(level);
        data.set_exp(exp);
        data.set_blesslevel(2);
        data.set_blessgift(gift);
        screenkit::store()->friendsBlessArray->addObject(new FriendsBlessObject(data));
    }
    // Reads the store and not the window, so it shows what a reply has really removed.
    static std::vector<std::int64_t> listed() {
        std::vector<std::int64_t> ids;
        XDataArray* list = screenkit::store()->friendsBlessArray;
        for (int i = 0; i < list->count(); ++i)
            ids.push_back(static_cast<FriendsBlessObject*>(list->objectAtIndex(i))->rid);
        return ids;
    }
    FriendsBlessingLayer* show() { return open<FriendsBlessingLayer>(); }
    bool shown() const { return testsupport::firstNodeOfType<FriendsBlessingLayer>(scene()) != nullptr; }
    void selectRow(FriendsBlessingLayer* window, unsigned row) {
        engine::TableCell* cell = window->table()->getTableView()->cellAtIndex(row);
        ASSERT_NE(nullptr, cell) << row;
        tapAt(cell, {200.f, 61.f});
    }
    std::vector<game::GFriend::Msg_50_10> answers() {
        std::vector<game::GFriend::Msg_50_10> parsed;
        for (const testserver::Request& request : sent(50, 10)) {
            game::GFriend::Msg_50_10 message;
            message.ParseFromString(request.body);
            parsed.push_back(message);
        }
        return parsed;
    }
    // Quick loading is hidden before the reply is delivered, as the tests do after their other
    // requests.
    void confirm() {
        SceneManager::sharedSceneManager()->hideQuickLoading();
        replyBytes(50, 10, "");
    }
    // Joins the text of each XColorText below root and skips the units that are not text, so
    // mark-up that was understood does not appear in the result.
    static std::string richText(engine::Node* root) {
        std::string text;
        for (XColorText* rich : testsupport::nodesOfType<XColorText>(root))
            for (const TextInfo& unit : rich->units())
                if (unit.isText())
                    text += unit.text;
        return text;
    }
    // Whether a quick tip shows the text.
    static bool tipShown(const std::string& text) {
        // A tip may be drawn as rich text or as a plain label, so a strip is checked for both.
        // Without a tip view the answer is false.
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                if (richText(strip.get()) == text || testsupport::labelWithText(strip.get(), text))
                    return true;
        return false;
    }
    // Reads just the first rich text of the right panel. Without a panel the result is empty, so a
    // comparison fails instead of crashing.
    static std::string panelText(FriendsBlessingLayer* window) {
        std::string text;
        if (engine::Node* panel = window->childByTag(FriendsBlessingLayer::kPanelTag))
            if (XColorText* rich = testsupport::firstNodeOfType<XColorText>(panel))
                for (const TextInfo& unit : rich->units())
                    if (unit.isText())
                        text += unit.text;
        return text;
    }
    int tipRebuilds = 0;
};

TEST_F(FriendsBlessingLayerTest, ANameWithMarkUpIsDrawnAsItIs) {
    bless(1, "<cred>Bo</c>", 30, 100);
    bless(2, "Cy", 31, 200, 1);
    FriendsBlessingLayer* window = show();
    ASSERT_NE(nullptr, window);
    // Had the name been read as mark-up, its tags would be gone from the units. The gift pays
    // three times the 100 of the blessing, hence 300.
    EXPECT_EQ("<cred>Bo</c>(30级)祝福你, 回赠得100经验, 送礼得300经验", panelText(window));
    selectRow(window, 1);
    EXPECT_EQ(1, window->selected());
    // Cy's blessing has gift 1, so the panel shows the blessing level 2 and not the player's level
    // 31.
    EXPECT_EQ("Cy送来2级祝福和礼物", panelText(window));
    engine::TableCell* gifted = window->table()->getTableView()->cellAtIndex(1);
    ASSERT_NE(nullptr, gifted);
    EXPECT_NE(nullptr, gifted->childByTag(FriendsBlessingLayer::kHighlightTag));
    // The highlight has to leave row 0, which was selected when the window opened.
    EXPECT_EQ(nullptr,
              window->table()->getTableView()->cellAtIndex(0)->childByTag(FriendsBlessingLayer::kHighlightTag));
    engine::SystemFontLabel* name = byText("Cy", gifted);
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(engine::Color3(222, 69, 199), name->color());
}

TEST_F(FriendsBlessingLayerTest, AnsweringTheLastRowMovesTheSelectionToTheNewLastRow) {
    connect();
    bless(1, "A", 30, 100);
    bless(2, "B", 30, 200);
    bless(3, "C", 30, 300);
    FriendsBlessingLayer* window = show();
    ASSERT_NE(nullptr, window);
    selectRow(window, 2);
    tap(buttonWithText("回赠"));
    const auto sentAnswers = answers();
    ASSERT_EQ(1u, sentAnswers.size());
    EXPECT_EQ(3, sentAnswers[0].rid());
    EXPECT_EQ(30, sentAnswers[0].level());
    // The return button sends gift 0; the gift button in the next test sends 1.
    EXPECT_EQ(0, sentAnswers[0].gift());
    confirm();
    EXPECT_TRUE(tipShown("获得300经验"));
    EXPECT_EQ((std::vector<std::int64_t>{1, 2}), listed());
    // C was at index 2, which no longer exists with two blessings left, so the selection falls
    // back to 1.
    EXPECT_EQ(1, window->selected());
    EXPECT_TRUE(shown());
}

TEST_F(FriendsBlessingLayerTest, TheGiftTriplesTheTipAndADoublePressSendsOneAnswer) {
    connect();
    bless(1, "A", 30, 100);
    FriendsBlessingLayer* window = show();
    ASSERT_NE(nullptr, window);
    tap(buttonWithText("送礼"));
    // The first answer is still waiting for its reply, so this press must send nothing.
    tap(buttonWithText("送礼"));
    const auto sentAnswers = answers();
    ASSERT_EQ(1u, sentAnswers.size());
    EXPECT_EQ(1, sentAnswers[0].gift());
    // The last blessing answered: the tip, then the window closes; leaving rebuilds the tip row.
    confirm();
    driver.step();
    // The gift triples the 100 of the blessing.
    EXPECT_TRUE(tipShown("获得300经验"));
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(shown());
    EXPECT_EQ(1, tipRebuilds);
}

TEST_F(FriendsBlessingLayerTest, TheReplyRemovesTheAnsweredBlessingWhereverTheSelectionIs) {
    connect();
    bless(1, "A", 30, 100);
    bless(2, "B", 31, 200);
    bless(3, "C", 32, 300);
    FriendsBlessingLayer* window = show();
    ASSERT_NE(nullptr, window);
    // No row has been touched yet, so this answers A, the first row.
    tap(buttonWithText("回赠"));
    ASSERT_EQ(1u, answers().size());
    // Hidden here already, ahead of confirm(), because the row is touched before the reply comes.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // The selection moves to C while the answer to A is pending. The reply must remove A, the
    // blessing that was answered, and not the one now selected.
    selectRow(window, 2);
    confirm();
    EXPECT_TRUE(tipShown("获得100经验"));
    EXPECT_EQ((std::vector<std::int64_t>{2, 3}), listed());
    // With A gone C moves from index 2 to 1, and the selection follows the player.
    EXPECT_EQ(1, window->selected()) << "still on C";
    EXPECT_EQ("C(32级)祝福你, 回赠得300经验, 送礼得900经验", panelText(window));

    // A refused answer keeps the blessing and lets the player answer again.
    tap(buttonWithText("回赠"));
    // A refusal ends the wait without removing anything; were the answer still pending, the
    // buttons would stay blocked.
    replyBytes(50, 10, "", Replies::kRefusedState);
    EXPECT_FALSE(window->answerPending());
    EXPECT_EQ((std::vector<std::int64_t>{2, 3}), listed());
}

TEST_F(FriendsBlessingLayerTest, APushKeepsTheSelection) {
    bless(1, "A", 30, 100);
    bless(2, "B", 30, 200);
    FriendsBlessingLayer* window = show();
    ASSERT_NE(nullptr, window);
    selectRow(window, 1);
    game::GFriend::Msg_50_11_ push;
    game::MBlessData* added = push.add_blesslist();
    added->set_rid(9);
    added->set_name("New");
    reply(50, 11, push);
    EXPECT_EQ(3u, window->numberOfCellsInTableView(nullptr));
    // The index alone would also hold if another blessing had moved into row 1, so the panel text
    // is checked as well.
    EXPECT_EQ(1, window->selected());
    EXPECT_EQ("B(30级)祝福你, 回赠得200经验, 送礼得600经验", panelText(window));
}

// The reward box lies under the price and the two answer buttons drawn over the right panel.
TEST_F(FriendsBlessingLayerTest, ThePriceAndTheButtonsStandAboveTheRewardBox) {
    // The box is found by its file name, so its picture has to be registered before the window is
    // opened.
    picture("ui/func/friends/friendsbless_bg.png", 430, 110);
    bless(1, "Bo", 30, 100);
    FriendsBlessingLayer* window = show();
    ASSERT_NE(nullptr, window);
    const std::vector<engine::Node*> boxes = testsupport::spritesOfFile(window, "ui/func/friends/friendsbless_bg.png");
    ASSERT_EQ(1u, boxes.size());
    engine::Node* panel = boxes.front()->parent();
    std::vector<engine::Node*> above;
    // The caption inside the gift button has the same text as one of the labels. Requiring the
    // panel as direct parent keeps it out, which leaves the two labels counted below.
    for (engine::SystemFontLabel* label : testsupport::nodesOfType<engine::SystemFontLabel>(panel))
        if (label->parent() == panel && (label->string() == "送礼" || label->string() == "10"))
            above.push_back(label);
    EXPECT_EQ(2u, above.size());
    above.push_back(buttonWithText("送礼", panel));
    above.push_back(buttonWithText("回赠", panel));
    const int box = testsupport::drawnAt(boxes.front());
    // Without this check a box that is not drawn, and so has a negative place in the order, would
    // let the comparisons below pass.
    ASSERT_GE(box, 0);
    for (engine::Node* node : above) {
        ASSERT_NE(nullptr, node);
        EXPECT_GT(testsupport::drawnAt(node), box);
    }
}

TEST_F(FriendsBlessingLayerTest, WithoutBlessingsTheButtonsDoNothing) {
    // Connected although nothing should be sent, so that an empty answers() is due to the window
    // and not to the lack of a connection.
    connect();
    FriendsBlessingLayer* window = show();
    ASSERT_NE(nullptr, window);
    EXPECT_NE(nullptr, byText("没有祝福", window));
    EXPECT_FALSE(window->table()->getTableView()->receivesTouches());
    tap(buttonWithText("回赠"));
    EXPECT_TRUE(answers().empty());
}

} // namespace
