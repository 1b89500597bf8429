// The leave-a-message popup opened from an offline friend's card: the keyboard opened by a touch on
// the field, fifty characters at most (of any width), the return key closing the keyboard, deleting
// whole characters once, the placeholder coming and going with the keyboard, the send closing only
// the popup's frame, and the class as the scripts see it.

#include "engine/input/InputMethod.h"
#include "app/ScriptStartup.h"
#include "engine/script/ScriptEngine.h"
#include "social/FriendSendMessageLayer.h"
#include "tests/social/FriendsFixture.h"
#include "tests/support/InputMethodInjector.h"

#include <lua.hpp>

#include <gtest/gtest.h>

namespace {

// Opens the leave-a-message popup by the player's own route and types into it through an injected
// input method. openPopup() stores an offline friend, opens the card and taps its message button;
// touchField() then asks for the keyboard, and the keyboard member delivers text, deletions and
// the return key. memoSent() reads the latest 50/19 request back. The card is kept in card_ so
// that tests can check that it survives the popup. The last test builds the popup from a script
// instead, without a card.
class FriendSendMessageLayerTest : public friendstest::FriendsTest {
protected:
    FriendSendMessageLayerTest() {
        texts({{"FriOpt_12", "留言"},
               {"FriSendMsg_1", "请输入留言"},
               {"FriSendMsg_2", "给%s留言"},
               {"FriSendMsg_3", "发送"}});
        frames({"dialog_bg.png"}, 300, 200);
    }

    // The popup as the game opens it: the offline friend's card, then its leave-a-message button.
    FriendSendMessageLayer* openPopup() {
        befriend(player(31, "Lan", 2));
        card_ = openCard(player(31, "Lan", 2));
        if (!card_)
            return nullptr;
        tap(button(card_, FriendsOperateLayer::kMessageTag));
        return framed<FriendSendMessageLayer>();
    }
    void touchField(FriendSendMessageLayer* popup) {
        // The field's position is in its parent's space, so the parent converts it to world space.
        // The local variable hides the fixture's at(), hence this->at below.
        const engine::Point at = popup->field()->parent()->localToWorld(popup->field()->position());
        touch.tap(this->at(at.x, at.y));
        driver.step();
    }
    // Returns a marker when no request was sent, so that a send that never happened cannot pass
    // for an empty memo.
    std::string memoSent() {
        const std::vector<testserver::Request> requests = sent(50, 19);
        if (requests.empty())
            return "<nothing>";
        game::GFriend::Msg_50_19 body;
        body.ParseFromString(requests.back().body);
        // An EXPECT, because a failing ASSERT needs a void function to return from.
        EXPECT_EQ(31, body.friendid());
        return body.memocontent();
    }

    testsupport::InputMethodInjector keyboard;
    FriendsOperateLayer* card_ = nullptr;
};

TEST_F(FriendSendMessageLayerTest, OpensInItsOwnFrameBesideTheCard) {
    FriendSendMessageLayer* popup = openPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(nullptr, byText("给Lan留言", popup));
    EXPECT_EQ(engine::Point(0.f, 30.f), popup->position());
    // There is one node between the popup and its frame, so the frame is two parents up.
    auto* frame = dynamic_cast<BaseTipLayer*>(popup->parent()->parent());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(kBaseTipRight, frame->side());
    EXPECT_EQ(FriendsOperateLayer::kFollowUpZ, frame->zOrder());
    EXPECT_EQ(card_, framed<FriendsOperateLayer>());
    EXPECT_EQ("请输入留言", popup->field()->placeHolder());
    EXPECT_EQ(engine::Color3(100, 100, 100), popup->field()->drawColor());
}

TEST_F(FriendSendMessageLayerTest, TakesFiftyCharactersOfAnyWidthAndTheReturnKeyClosesTheKeyboard) {
    FriendSendMessageLayer* popup = openPopup();
    ASSERT_NE(nullptr, popup);
    // Opening the popup does not raise the keyboard; the touch on the field does.
    EXPECT_FALSE(keyboard.isKeyboardRequested());
    touchField(popup);
    ASSERT_TRUE(keyboard.isKeyboardRequested());
    keyboard.showKeyboard(300.f);
    EXPECT_EQ("", popup->field()->placeHolder());
    EXPECT_EQ(engine::Color3(255, 255, 255), popup->field()->displayedColor());

    // Holds 49 characters despite its name; the "a" typed after it is the fiftieth. In UTF-8 each
    // 好 takes three bytes, so the text is 49 * 3 + 1 = 148 bytes long, and a limit counted in
    // bytes would fail here.
    std::string fifty;
    for (int i = 0; i < 49; ++i)
        fifty += "好";
    keyboard.type(fifty);
    keyboard.type("a");
    EXPECT_EQ(50, popup->characterCount());
    // Past the limit a wide and a narrow character are both dropped, and the first fifty stay as
    // they were.
    keyboard.type("好");
    keyboard.type("b");
    EXPECT_EQ(50, popup->characterCount());
    EXPECT_EQ(fifty + "a", popup->text());
    EXPECT_EQ(popup->text(), popup->field()->string());

    keyboard.pressReturn();
    EXPECT_FALSE(keyboard.isKeyboardRequested());
    EXPECT_EQ(fifty + "a", popup->text());
    EXPECT_EQ(std::string::npos, popup->field()->string().find('\n'));
}

TEST_F(FriendSendMessageLayerTest, DeletesWholeCharactersOnceAndThePlaceholderReturnsWhenEmpty) {
    FriendSendMessageLayer* popup = openPopup();
    ASSERT_NE(nullptr, popup);
    touchField(popup);
    keyboard.showKeyboard(300.f);
    keyboard.type("ab好");
    // The input method asks for one byte, but 好 has three. Taking just one would leave a broken
    // character behind, so the whole character must go.
    keyboard.deleteBackwardBytes(1);
    EXPECT_EQ("ab", popup->text());
    EXPECT_EQ("ab", popup->field()->string());
    EXPECT_EQ(2, popup->characterCount());
    keyboard.deleteBackward(2);
    EXPECT_EQ("", popup->text());
    EXPECT_EQ("", popup->field()->string());
    EXPECT_EQ(0, popup->characterCount());
    // Deleting from an empty text must not take the count below zero.
    keyboard.deleteBackward();
    EXPECT_EQ(0, popup->characterCount());
    keyboard.hideKeyboard();
    EXPECT_EQ("请输入留言", popup->field()->placeHolder());
    EXPECT_EQ(engine::Color3(100, 100, 100), popup->field()->drawColor());
}

TEST_F(FriendSendMessageLayerTest, SendingClosesThePopupAndLeavesTheCard) {
    connect();
    // The second round types nothing: an empty memo is sent as well and closes the popup in the
    // same way.
    for (const std::string& typed : {std::string("明天见"), std::string()}) {
        SCOPED_TRACE(typed);
        FriendSendMessageLayer* popup = openPopup();
        ASSERT_NE(nullptr, popup);
        touchField(popup);
        keyboard.type(typed);
        tap(buttonWithText("发送", popup));
        EXPECT_EQ(typed, memoSent());
        EXPECT_EQ(nullptr, framed<FriendSendMessageLayer>());
        EXPECT_EQ(card_, framed<FriendsOperateLayer>());
        SceneManager::sharedSceneManager()->hideQuickLoading();
        // openPopup() adds friend 31 and opens a card each time, so the old card and the old entry
        // are cleared before the next round.
        page()->removeAllChildren(true);
        screenkit::store()->friendsList->removeAllObjects(true);
    }
}

TEST_F(FriendSendMessageLayerTest, ScriptsCreateThePopupAndSendFromIt) {
    connect();
    lua_State* L = ScriptStartup::startScriptEngine()->state();
    // The script leaves its results in globals because its locals are gone once the chunk returns.
    // The error text is read from the Lua stack only when the chunk fails.
    ASSERT_EQ(0, luaL_dostring(L, R"lua(
local popup = FriendSendMessageLayer:create(31, "Lan")
popupType = tolua.type(popup)
local holder = engine.Node:create()
holder:addChild(popup)
children = holder:childCount()
popup:registerScriptNetObserver(function() end)
popup:sendMessage(popup)
left = holder:childCount()
)lua")) << lua_tostring(L, -1);
    lua_getglobal(L, "popupType");
    EXPECT_STREQ("FriendSendMessageLayer", lua_tostring(L, -1));
    lua_getglobal(L, "children");
    EXPECT_EQ(1, lua_tointeger(L, -1));
    lua_getglobal(L, "left");
    // sendMessage() has taken the popup out of its holder, although no frame surrounds it here.
    EXPECT_EQ(0, lua_tointeger(L, -1));
    lua_pop(L, 3);
    // The 31 given to create() is the friend id that memoSent() checks in the request.
    EXPECT_EQ("", memoSent());
    // The script engine is shared, so it is purged here and not left to the tests that follow.
    engine::ScriptEngine::purgeSharedEngine();
}

} // namespace
