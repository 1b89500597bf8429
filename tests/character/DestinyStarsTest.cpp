// The destiny-stars page opened as the game opens it (tab 53 of window 1150): the rings and the bag
// from the 200/0 push, the draw icons and buttons, the swipe between rings, the star popup and the
// devour screen; replies through the queue and dispatch tick, taps through the touch path.

#include "character/PersonRightPackLayer.h"
#include "character/PersonTianMingInfoLayer.h"
#include "character/PersonTianMingLayer.h"
#include "character/PersonTianMingTunshiLayer.h"
#include "character/TianMingSprite.h"
#include "character/TianMingTunshiRightLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "engine/base/UserDefaults.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GlobalDataHelper.h"
#include "records/TianMingObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TouchInjector.h"
#include "tests/support/SpendOnce.h"
#include "tianming.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/SceneManager.h"
#include "ui/TabLayer.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;

constexpr int kRed = 5;    // quality 5, item quality 4: asks before it is devoured
constexpr int kBlue = 6;   // quality 3
// Has 2 in the "g" column where the red and blue stars have 1, and has no row in the item table.
// The devour test still picks it as food.
constexpr int kExpStar = 7;

// The meaning of an id depends on the list. In a ring, 0 is a locked slot and 1 an open slot
// without a star; in the bag, 0 is an empty cell and 1 an ordinary star. Note that {0} still
// carries level 1, so the level doesn't tell an empty entry from a star.
struct Star {
    int id, level = 1, exp = 0, strength = 0;
};

void addStar(google::protobuf::RepeatedPtrField<game::MTianMObj>* list, const Star& star) {
    game::MTianMObj* entry = list->Add();
    entry->set_id(star.id);
    entry->set_level(star.level);
    entry->set_exp(star.exp);
    entry->set_strengthvalue(star.strength);
}

// The tests drive the page from both ends: push() plays the server's state, and taps and drags
// play the user. What they check is the node tree, the tips and the requests sent. openPage() has
// to run before the helpers that look inside the page, since those go through page_ without a null
// check.
class DestinyStarsTest : public testsupport::ScreenTest {
protected:
    DestinyStarsTest() {
        texts({{"PersonTianMingLayer_2", "封灵%d级"},
               {"PersonTianMingLayer_7", "%d级开启"},
               {"PersonTianMingLayer_9", "已点亮"},
               {"PersonTianMingLayer_10", "花费%d元宝点亮"},
               {"PersonTianMingLayer_11", "获得银两%d"},
               {"PersonTianMingInfoLayer_2", "等级%d"},
               {"PersonTianMingInfoLayer_3", "经验%d/%d"},
               {"PersonTianMingInfoLayer_7", "装备"},
               {"PersonTianMingInfoLayer_8", "卸下"},
               {"PersonTianMingInfoLayer_9", "吞噬"},
               {"PersonTianMingInfoLayer_10", "没有空位"},
               {"PersonTianMingTunshiLayer_1", "开始吞噬"},
               {"PersonTianMingTunshiLayer_2", "已选择"},
               {"PersonTianMingTunshiLayer_3", "最多选择16个"},
               {"PersonTianMingTunshiLayer_4", "请选择"},
               {"PersonTianMingTunshiLayer_5", "确定吞噬?"}});
        frames({"com_circle.png", "com_circle_lock.png", "tm_1.png", "tm_5.png", "tm_6.png", "tm_7.png"}, 90, 90);
        frames({"person_tm_btnC_n.png", "person_tm_btnC_s.png", "person_tm_btn1_n.png", "person_tm_btn1_s.png",
                "person_tm_btn1_d.png", "person_tm_btn2_n.png", "person_tm_btn2_s.png", "person_tm_btn2_d.png"},
               100, 50);
        frames({"icon_arrowleft.png", "icon_arrowright.png"}, 30, 60);
        picture("ui/skill/box_bg.png", 90, 90);
        // Id 1 needs a row because the bag shows it as a star, although a ring reads the same id
        // as an open slot.
        testsupport::designRow("tianming", {{"a", "1"}, {"c", "1"}, {"d", "白星"}, {"f", "1"}, {"g", "2"}});
        testsupport::designRow("tianming",
                               {{"a", "5"}, {"c", "5"}, {"d", "破军"}, {"e", "1"}, {"f", "20"}, {"g", "1"}});
        testsupport::designRow("tianming",
                               {{"a", "6"}, {"c", "3"}, {"d", "贪狼"}, {"e", "1"}, {"f", "10"}, {"g", "1"}});
        testsupport::designRow("tianming", {{"a", "7"}, {"c", "2"}, {"d", "经验"}, {"f", "50"}, {"g", "2"}});
        testsupport::designRow("401Item", {{"a", "5"}, {"n", "4"}});
        testsupport::designRow("401Item", {{"a", "6"}, {"n", "3"}});
        testsupport::designRow("attribute", {{"a", "1"}, {"b", "攻击"}});
        // The state belongs to the shared script engine, and this is a borrowed pointer. The tests
        // set script globals through it, and it is dead once the destructor purges the engine.
        lua = engine::ScriptEngine::shared()->state();
    }
    ~DestinyStarsTest() override {
        // Remembered dialog answers live in the shared user defaults and would outlast the test. A
        // leftover answer for 32 or 44 would let a later test skip the question it expects to see.
        // Purging the engine likewise drops script globals such as the seal level.
        for (int kind : {32, 44})
            engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(kind), false);
        engine::ScriptEngine::purgeSharedEngine();
    }

    // The full destiny state as the server pushes it.
    void push(const std::vector<Star>& bag, const std::vector<Star>& role, const std::vector<Star>& pet,
              const std::vector<int>& icons = {1, 0, 0, 0, 0}) {
        game::GTianMing::Msg_200_0_ state;
        for (const Star& s : bag)
            addStar(state.mutable_tianminglist(), s);
        for (const Star& s : role)
            addStar(state.mutable_roleaddattrlist(), s);
        for (const Star& s : pet)
            addStar(state.mutable_petaddattrlist(), s);
        for (int icon : icons)
            state.add_icolist(icon);
        // The three parts are flagged as changed in every push, including those whose list is
        // empty, so a push replaces the whole state and not just a part of it.
        state.set_changebag(1);
        state.set_changeattr(1);
        state.set_changeicon(1);
        reply(200, 0, state);
    }
    // Fills the ring up to 8 slots with locked ones, so ring({}) is a fully locked ring and
    // ring({{kRed, 3}, {1}}) has a star, an open slot and six locks. A test that wants a short
    // list from the server passes the bare vector instead.
    static std::vector<Star> ring(std::vector<Star> first) {
        while (first.size() < 8)
            first.push_back({0});
        return first;
    }

    // Returns null when the window or the page is missing, so callers assert on the result. The
    // devour tests connect and push before calling this; the state pushed then has to survive the
    // second connect and show up in the page as it is built.
    PersonTianMingLayer* openPage() {
        connect();
        if (TabLayer* window = TabLayer::create(1150, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        page_ = testsupport::firstNodeOfType<PersonTianMingLayer>(scene());
        return page_;
    }
    // A node's position is given in its parent's coordinates, so the parent does the conversion to
    // world space before the injector's screen point is worked out. The node must therefore be in
    // the tree.
    engine::Point pointOf(engine::Node* node) const {
        return TouchInjector::screenPointFor(node->parent()->localToWorld(node->position()));
    }
    // A single tap the drag layer reports once the double-tap wait is over.
    void tapStar(engine::Node* node) {
        touch.tap(pointOf(node));
        // Until the double-tap time has run out the layer can't know whether a second tap follows.
        // Without this wait the single tap would not have been reported when the test looks for
        // its effect.
        driver.advance(DragViewLayer::kDoubleTapSeconds + 0.1f);
    }
    // Ring 1 is the role's and ring 2 the pet's. The tag is a base plus the slot number:
    // kRingSlotTag for the box or lock, kRingStarTag for the star on it.
    engine::Node* ringChild(int ring, int tag) const { return page_->ringNode(ring)->childByTag(tag); }
    // Bag stars are found by the index they carry, which is their bag cell, and not by their order
    // among the children. Empty cells have no star node, so the two would drift apart after the
    // first gap.
    engine::Node* bagStar(int cell) const {
        for (engine::Node* child : page_->bag()->container()->children())
            if (auto* star = dynamic_cast<TianMingSprite*>(child); star && star->index() == cell)
                return star;
        return nullptr;
    }
    // Menus and their items are tagged separately, so both tags are needed. The result is null if
    // either is missing or the child isn't a menu item.
    engine::MenuItem* item(int menuTag, int itemTag) const {
        engine::Node* menu = page_->childByTag(menuTag);
        return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(itemTag)) : nullptr;
    }

    lua_State* lua = nullptr;
    PersonTianMingLayer* page_ = nullptr;
};

TEST_F(DestinyStarsTest, TheRingsAndTheBagFollowThePush) {
    ASSERT_NE(nullptr, openPage());
    // Opening the page asks the server for the state exactly once.
    EXPECT_EQ(1u, sent(200, 0).size());
    // The role's ring: a lock, an open box, a star; only three slots came, the rest are locked.
    push({{1}, {0}, {kBlue, 2}}, {{0}, {1}, {kRed, 3}}, ring({{1}}));
    EXPECT_NE(nullptr, byText("15级开启", page_->ringNode(1)));
    EXPECT_NE(nullptr, byText("50级开启", page_->ringNode(1)));
    // The lock labels go up by 5 levels a slot, from 15 at slot 0 to 50 at slot 7. Slot 1 is open
    // here, so its 20 must be absent, while 50 shows that slots the server left out still count as
    // locked.
    EXPECT_EQ(nullptr, byText("20级开启", page_->ringNode(1)));
    auto* openBox = dynamic_cast<DragDropSprite*>(ringChild(1, PersonTianMingLayer::kRingSlotTag + 1));
    ASSERT_NE(nullptr, openBox);
    // An open slot is a drag-and-drop sprite marked as empty and has no star node. A locked slot,
    // checked further down, has no such sprite under its tag.
    EXPECT_EQ(kDragDropEmptySlot, openBox->role());
    EXPECT_EQ(nullptr, ringChild(1, PersonTianMingLayer::kRingStarTag + 1));
    auto* star = dynamic_cast<TianMingSprite*>(ringChild(1, PersonTianMingLayer::kRingStarTag + 2));
    ASSERT_NE(nullptr, star);
    // Stars in a ring carry indices away from the bag's cell numbers: slot 2 of ring 1 has 1002,
    // while the star in bag cell 2 has 2.
    EXPECT_EQ(1002, star->index());
    EXPECT_NE(nullptr, byText("破军Lv3", star));
    EXPECT_TRUE(dynamic_cast<DragDropSprite*>(ringChild(1, PersonTianMingLayer::kRingSlotTag + 3)) == nullptr);
    // The pet's ring: slot 0 open, slots 1 to 7 locked.
    EXPECT_NE(nullptr, dynamic_cast<DragDropSprite*>(ringChild(2, PersonTianMingLayer::kRingSlotTag)));
    EXPECT_NE(nullptr, byText("20级开启", page_->ringNode(2)));
    // The bag: id 1 is a star there, cell 1 is empty.
    EXPECT_NE(nullptr, bagStar(0));
    EXPECT_EQ(nullptr, bagStar(1));
    EXPECT_NE(nullptr, bagStar(2));
    EXPECT_EQ(48 + 2, page_->bag()->itemArray()->count());
}

// The seal and destiny-point labels of a ring are drawn over the points picture of their row.
TEST_F(DestinyStarsTest, TheRingsLabelsAreDrawnOverThePointsPicture) {
    // The picture has to be registered before the page is opened, because the page takes its size
    // while it is built. The width of 420 is also what the search below recognises it by.
    frames({"person_tm_MingShu.png"}, 420, 80);
    ASSERT_NE(nullptr, openPage());
    engine::Renderer::shared().drawFrame();
    const auto& commands = engine::Renderer::shared().lastDrawList().commands();
    // Gives the position of the first draw command that belongs to the node or to something
    // beneath it, or -1 if nothing of it was drawn. Later commands paint over earlier ones, so a
    // larger number means nearer to the viewer. Walking up the parents is needed for nodes that
    // draw through their children.
    auto drawnAt = [&](const engine::Node* node) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            for (const engine::Node* n = commands[i].node; n; n = n->parent())
                if (n == node)
                    return long(i);
        return -1L;
    };
    engine::Node* ring = page_->ringNode(1);
    engine::Node* picture = nullptr;
    for (engine::Node* child : ring->children())
        if (child->contentSize().width == 420.f)
            picture = child;
    ASSERT_NE(nullptr, picture);
    const long pictureAt = drawnAt(picture);
    // An undrawn picture would give -1, and any drawn label would then count as being above it.
    // The check makes sure that the comparison below means something.
    ASSERT_GE(pictureAt, 0);
    for (int tag : {PersonTianMingLayer::kSealLabelTag, PersonTianMingLayer::kPointsLabelTag}) {
        SCOPED_TRACE(tag);
        EXPECT_GT(drawnAt(ring->childByTag(tag)), pictureAt);
    }
}

// Takes the draw through its possible answers: success, refusal and an unreadable body. The
// buttons must come back after each of them, or the page would stay locked. The last part covers
// the paid icon, which asks before it spends.
TEST_F(DestinyStarsTest, DrawIconsAndThePaidIcon) {
    ASSERT_NE(nullptr, openPage());
    push({}, ring({}), ring({}), {1, 0, 0, 0, 0});
    // A dark icon sends nothing and leaves the buttons alone.
    testsupport::pressThrice(driver, scene(), [&] { tap(item(PersonTianMingLayer::kIconMenuTag + 1, PersonTianMingLayer::kIconButtonTag + 1)); });
    EXPECT_TRUE(sent(200, 1).empty());
    EXPECT_TRUE(item(PersonTianMingLayer::kSellMenuTag, PersonTianMingLayer::kSellTag)->isEnabled());
    // The lit first icon: index 0 is written, the buttons wait for the reply.
    tap(item(PersonTianMingLayer::kIconMenuTag, PersonTianMingLayer::kIconButtonTag));
    const auto draws = sent(200, 1);
    ASSERT_EQ(1u, draws.size());
    game::GTianMing::Msg_200_1 draw;
    ASSERT_TRUE(draw.ParseFromString(draws[0].body));
    // The getter returns a default for an unset field, so the value alone doesn't prove that the
    // index was written. The presence check does.
    EXPECT_TRUE(draw.has_icoindex());
    EXPECT_EQ(0, draw.icoindex());
    EXPECT_EQ(1, draw.type());
    // The gather button belongs to another menu than the tapped icon, which shows that one pending
    // draw holds back the other buttons too.
    EXPECT_FALSE(item(PersonTianMingLayer::kGatherMenuTag, PersonTianMingLayer::kGatherTag)->isEnabled());
    game::GTianMing::Msg_200_1_ drawn;
    drawn.set_state(1);
    drawn.set_sliver(300);
    reply(200, 1, drawn);
    EXPECT_TRUE(item(PersonTianMingLayer::kGatherMenuTag, PersonTianMingLayer::kGatherTag)->isEnabled());
    // The amount in the tip is the 300 from the reply.
    EXPECT_EQ(std::vector<std::string>{"获得银两300"}, tips());
    // A refused draw only brings the buttons back.
    tap(item(PersonTianMingLayer::kIconMenuTag, PersonTianMingLayer::kIconButtonTag));
    replyBytes(200, 1, "", Replies::kRefusedState);
    EXPECT_TRUE(item(PersonTianMingLayer::kSellMenuTag, PersonTianMingLayer::kSellTag)->isEnabled());
    // Still the one tip from the successful draw: a refusal adds none.
    EXPECT_EQ(1u, tips().size());
    // A body that does not decode is logged and still brings the buttons back.
    tap(item(PersonTianMingLayer::kIconMenuTag, PersonTianMingLayer::kIconButtonTag));
    // Both bytes have the continuation bit set, so the first field's tag never ends and the body
    // can't be parsed.
    replyBytes(200, 1, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GTianMing::Msg_200_1_ error"));
    EXPECT_TRUE(item(PersonTianMingLayer::kSellMenuTag, PersonTianMingLayer::kSellTag)->isEnabled());

    // The fourth icon is dark, so the paid button shows; with the choice remembered two presses
    // buy it once, and the next state lets it be bought again.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(32), true);
    // The menu and its one item share a tag. The pointer is kept across the push below, so the
    // page has to update this button in place and not build a new one.
    engine::MenuItem* buy = item(PersonTianMingLayer::kBuyTag, PersonTianMingLayer::kBuyTag);
    ASSERT_NE(nullptr, buy);
    EXPECT_TRUE(buy->isVisible());
    tap(buy);
    testsupport::pressThrice(driver, scene(), [&] { tap(buy); });
    // One tap and then three more make four presses, and together they send a single purchase.
    EXPECT_EQ(1u, sent(200, 8).size());
    push({}, ring({}), ring({}), {1, 0, 0, 1, 0});
    EXPECT_FALSE(buy->isVisible());
    // The button is hidden by now and can't be tapped, so its handler is called directly. The
    // second request shows that the new state has lifted the hold left by the first purchase.
    page_->menuCallBack(buy);
    EXPECT_EQ(2u, sent(200, 8).size());
}

TEST_F(DestinyStarsTest, SwipesSwitchTheRings) {
    ASSERT_NE(nullptr, openPage());
    push({}, ring({}), ring({}));
    // Between the ring's slots, inside the swiping area.
    const engine::Point start = page_->localToWorld({-280.f, 80.f});
    struct Case {
        float dx;
        int ring;
        float containerX;
    };
    // A swipe has to be longer than 60 to switch: -61 and 61 do, -60 and 60 don't. The cases run
    // on from one another, starting at ring 1. The -60 case is tried on ring 1 and the 60 case on
    // ring 2, where a switch would be possible, so the order of the rows matters.
    const Case cases[] = {{-61.f, 2, 0.f}, {61.f, 1, 470.f}, {-60.f, 1, 470.f}, {-61.f, 2, 0.f}, {60.f, 2, 0.f}};
    for (const Case& c : cases) {
        touch.drag(TouchInjector::screenPointFor(start), TouchInjector::screenPointFor(start + engine::Point(c.dx, 0.f)));
        // Gives the slide time to finish. The container's position is compared with its resting
        // place, 470 for ring 1 and 0 for ring 2.
        driver.advance(0.6f);
        EXPECT_EQ(c.ring, page_->shownRing()) << c.dx;
        EXPECT_FLOAT_EQ(c.containerX, page_->swipeContainer()->positionX()) << c.dx;
        EXPECT_EQ(c.ring == 2, page_->childByTag(PersonTianMingLayer::kLeftArrowTag)->isVisible()) << c.dx;
    }
}

// Goes through both directions of moving a star with the popup, then the case where there is no
// room. Indices in the requests count from 0, in the bag as well as in the ring.
TEST_F(DestinyStarsTest, ThePopupSetsInAndTakesOff) {
    ASSERT_NE(nullptr, openPage());
    // The bag has a gap at cell 1, and the ring has two open slots after its star. This keeps
    // apart cell numbers and star counts, and the first open slot and a later one.
    push({{kBlue, 2}, {0}, {kRed, 1}}, ring({{kRed, 3}, {1}, {1}}), ring({}));
    // A bag star: set into the first open slot of the role's ring.
    tapStar(bagStar(2));
    ASSERT_NE(nullptr, page_->childByTag(PersonTianMingLayer::kBagPopupTag));
    tap(buttonWithText("装备"));
    auto setIns = sent(200, 4);
    ASSERT_EQ(1u, setIns.size());
    game::GTianMing::Msg_200_4 setIn;
    ASSERT_TRUE(setIn.ParseFromString(setIns[0].body));
    EXPECT_EQ(2, setIn.formindex());
    // Slots 1 and 2 are both open, and the lower one is taken.
    EXPECT_EQ(1, setIn.toindex());
    reply(200, 4, game::GTianMing::Msg_200_4_());
    EXPECT_EQ(nullptr, page_->childByTag(PersonTianMingLayer::kBagPopupTag));

    // A ring star: taken off to the end of the bag, whatever empty cells it has.
    tapStar(ringChild(1, PersonTianMingLayer::kRingStarTag));
    ASSERT_NE(nullptr, page_->childByTag(PersonTianMingLayer::kRingPopupTag));
    EXPECT_NE(nullptr, byText("经验0/0"));
    tap(buttonWithText("卸下"));
    auto takeOffs = sent(200, 5);
    ASSERT_EQ(1u, takeOffs.size());
    game::GTianMing::Msg_200_5 takeOff;
    ASSERT_TRUE(takeOff.ParseFromString(takeOffs[0].body));
    EXPECT_EQ(0, takeOff.formindex());
    // The bag list has three entries, the empty cell 1 among them, so its end is index 3. The gap
    // at 1 isn't used.
    EXPECT_EQ(3, takeOff.toindex());
    // A new state closes the popup: the star it showed may be elsewhere now.
    push({{kBlue, 2}}, ring({{kRed, 3}, {kRed}}), ring({}));
    EXPECT_EQ(nullptr, page_->childByTag(PersonTianMingLayer::kRingPopupTag));
    // The reply comes after the state has already closed the popup, so handling it must not depend
    // on the popup still being there.
    reply(200, 5, game::GTianMing::Msg_200_5_());

    // A full ring: the one-button dialog and nothing sent.
    push({{kBlue, 2}}, ring({{kRed, 3}, {kBlue}}), ring({}));
    tapStar(bagStar(0));
    ASSERT_NE(nullptr, page_->childByTag(PersonTianMingLayer::kBagPopupTag));
    tap(buttonWithText("装备"));
    // The one request is the set-in from the start of this test. The ring holds two stars and six
    // locks, and a locked slot doesn't count as room.
    EXPECT_EQ(1u, sent(200, 4).size());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));
}

TEST_F(DestinyStarsTest, TheValueLineAndTheSeal) {
    // The row is for seal level 2, and its "c" cell holds pairs: 1 gives 5 percent and 10 gives 10
    // percent.
    testsupport::designRow(PersonTianMingInfoLayer::kSealTable, {{"a", "2"}, {"c", "1_5,10_10"}});
    struct Case {
        int quality;
        double percent;
        const char* line;
    };
    // The bonus in brackets is the percentage of the value, 10 percent of 200 being 20. It appears
    // for quality 5 with a percentage above zero; quality 4, or a percentage of 0, leaves the
    // plain value.
    const Case cases[] = {{5, 10.0, "</cgre攻击 200(+20)>"}, {4, 10.0, "</cgre攻击 200>"}, {5, 0.0, "</cgre攻击 200>"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.line, PersonTianMingInfoLayer::valueLine("攻击", 200, c.quality, c.percent)) << c.quality;
    EXPECT_EQ(10.0, PersonTianMingInfoLayer::sealPercent(2, 10));
    // The pair must match exactly. 3 lies between the entries for 1 and 10 and still gives 0, not
    // the 5 percent of the lower one. A seal level without a row, as below, gives 0 as well.
    EXPECT_EQ(0.0, PersonTianMingInfoLayer::sealPercent(2, 3));
    EXPECT_EQ(0.0, PersonTianMingInfoLayer::sealPercent(3, 10));
    // A name from the tables cannot close the colour run.
    EXPECT_EQ(std::string::npos, PersonTianMingInfoLayer::valueLine("a>b", 1, 5, 0.0).find("a>b"));

    // In the popup: seal level from the scripts, nil reads as 0.
    connect();
    // The star is at level 10, which meets the 10_10 pair once the seal level is 2.
    push({}, ring({{kRed, 10}}), ring({}));
    luaL_dostring(lua, "g_tmFLLevel = 2");
    // The popup is never added to the scene, so this handle is what keeps it alive while its text
    // is read. It is made for slot 0 of ring 1. The seal level has to be set before it is created,
    // which is why a second popup is made after the change.
    engine::Retained<PersonTianMingInfoLayer> sealed(
        PersonTianMingInfoLayer::create(PersonTianMingInfoLayer::kFromRing, 1, 0));
    EXPECT_NE(std::string::npos, textBelow(sealed.get()).find("(+20)"));
    luaL_dostring(lua, "g_tmFLLevel = nil");
    engine::Retained<PersonTianMingInfoLayer> plain(
        PersonTianMingInfoLayer::create(PersonTianMingInfoLayer::kFromRing, 1, 0));
    EXPECT_EQ(std::string::npos, textBelow(plain.get()).find("(+"));
}

// Adds the way into the devour screen. The star that devours is always the one in slot 1 of the
// role's ring, so a test has to push a star there before calling openDevour().
class DevourTest : public DestinyStarsTest {
protected:
    // Goes the way a user does: tap the ring star, then press the popup's button. The popup stays
    // under the screen, which is why the reply has to close both. The result is null if the page
    // or the screen is missing.
    PersonTianMingTunshiLayer* openDevour() {
        if (!openPage())
            return nullptr;
        tapStar(ringChild(1, PersonTianMingLayer::kRingStarTag + 1));
        tap(buttonWithText("吞噬"));
        devour_ = testsupport::firstNodeOfType<PersonTianMingTunshiLayer>(scene());
        return devour_;
    }
    // k is the bag cell, counted across the pages of the grid.
    engine::Node* cell(int k) const { return devour_->grid()->star(k); }
    std::vector<int> passive(const testserver::Request& request) const {
        game::GTianMing::Msg_200_13 body;
        // A fatal assertion needs a function that returns void, so the parse is checked with
        // EXPECT and the list is returned either way.
        EXPECT_TRUE(body.ParseFromString(request.body));
        return {body.tmpassivelist().begin(), body.tmpassivelist().end()};
    }
    PersonTianMingTunshiLayer* devour_ = nullptr;
};

// The picks are bag cells, because two cells may hold the same kind of star and an id would not
// tell them apart. Cells 1 and 2 both hold a blue star here.
TEST_F(DevourTest, PicksByBagCellAndSends) {
    connect();
    push({{0}, {kBlue}, {kBlue}, {kExpStar}}, ring({{1}, {kRed, 2}}), ring({}));
    ASSERT_NE(nullptr, openDevour());
    // Cell 1 follows an empty entry: its own index goes in.
    tapStar(cell(3));
    tapStar(cell(1));
    // Picks keep the order of the taps and aren't sorted by cell.
    EXPECT_EQ((std::vector<int>{3, 1}), devour_->picks());
    tapStar(cell(1));
    EXPECT_EQ(std::vector<std::string>{"已选择"}, tips());
    tapStar(cell(2));
    // Left slot 1 takes out pick 1 (cell 1), though cell 2 holds the same star.
    tapStar(devour_->childByTag(PersonTianMingTunshiLayer::kLeftStarTag + 1));
    // Before the removal the picks are 3, 1, 2. Taking out the one at position 1 leaves 3 and 2,
    // and the later pick moves up.
    EXPECT_EQ((std::vector<int>{3, 2}), devour_->picks());
    tap(buttonWithText("开始吞噬"));
    const auto requests = sent(200, 13);
    ASSERT_EQ(1u, requests.size());
    game::GTianMing::Msg_200_13 body;
    ASSERT_TRUE(body.ParseFromString(requests[0].body));
    // The devouring star is named by its ring slot, the ones it devours by their bag cells.
    EXPECT_EQ(1, body.tmactive());
    EXPECT_EQ((std::vector<int>{3, 2}), passive(requests[0]));
    // The reply closes the screen and the popup.
    reply(200, 13, game::GTianMing::Msg_200_13_());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PersonTianMingTunshiLayer>(scene()));
    EXPECT_EQ(nullptr, page_->childByTag(PersonTianMingLayer::kRingPopupTag));
}

// Covers the limits of a pick list: none, the full 16, one too many, and one that needs a
// confirmation. The picks carry over from step to step until the last push clears them.
TEST_F(DevourTest, SixteenPicksAStrongStarAsksAndANewStateClears) {
    connect();
    // 17 stars are one more than may be picked and too many for one page of the grid. The last one
    // is swapped for the red star, so the refused extra pick is also the star that asks.
    std::vector<Star> bag(17, Star{kBlue});
    bag[16] = {kRed};
    push(bag, ring({{1}, {kRed, 2}}), ring({}));
    ASSERT_NE(nullptr, openDevour());
    EXPECT_EQ(2, devour_->grid()->pageCount());
    tap(buttonWithText("开始吞噬"));
    EXPECT_EQ(std::vector<std::string>{"请选择"}, tips());
    // The handler is called directly, so stars on a page that isn't showing can be picked without
    // turning the grid.
    for (int k = 0; k < 16; ++k)
        devour_->SimpleTouchEvent(nullptr, dynamic_cast<DragDropSprite*>(cell(k)));
    devour_->SimpleTouchEvent(nullptr, dynamic_cast<DragDropSprite*>(cell(16)));
    // The seventeenth star is turned away with a tip, and the sixteen picks stay as they were.
    EXPECT_EQ(16u, devour_->picks().size());
    EXPECT_EQ("最多选择16个", tips().back());
    // Swap the last pick for the strong star: it asks first; with the choice remembered it sends.
    tapStar(devour_->childByTag(PersonTianMingTunshiLayer::kLeftStarTag + 15));
    devour_->SimpleTouchEvent(nullptr, dynamic_cast<DragDropSprite*>(cell(16)));
    tap(buttonWithText("开始吞噬"));
    // With 15 blue stars and the red one picked, the button opens the question and sends nothing
    // yet.
    EXPECT_TRUE(sent(200, 13).empty());
    auto* ask = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, ask);
    // Closing the dialog must leave the picks in place, since the next press sends them without
    // choosing again.
    ask->closeDialog();
    driver.step();
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(44), true);
    tap(buttonWithText("开始吞噬"));
    EXPECT_EQ(1u, sent(200, 13).size());
    // A new state: the cells may hold other stars, the picks go.
    push(bag, ring({{1}, {kRed, 2}}), ring({}));
    // Picks are cell numbers, so keeping them after a new state could devour stars the user never
    // chose. They go even though this push brings the same bag.
    EXPECT_TRUE(devour_->picks().empty());
    EXPECT_EQ(nullptr, devour_->childByTag(PersonTianMingTunshiLayer::kLeftStarTag));
}

} // namespace

namespace {

// Dragging on this page is a gesture without a request: wherever the star is dropped here, it
// returns to its slot. The target is an open slot, where a move would be most likely to be sent.
TEST_F(DestinyStarsTest, ADroppedStarGoesBackAndNothingIsSent) {
    ASSERT_NE(nullptr, openPage());
    push({{kBlue, 2}}, ring({{kRed, 3}, {1}}), ring({}));
    engine::Node* star = ringChild(1, PersonTianMingLayer::kRingStarTag);
    // Copied before the drag, since the node itself moves with the finger.
    const engine::Point home = star->position();
    touch.begin(pointOf(star));
    // The finger has to rest for the hold time before the layer takes the star up; moving earlier
    // would not start a drag.
    driver.advance(DragViewLayer::kHoldSeconds + 0.1f);
    const engine::Point target = pointOf(ringChild(1, PersonTianMingLayer::kRingSlotTag + 1));
    touch.move(target);
    EXPECT_EQ(DragViewLayer::kDragging, page_->dragLayer()->state());
    touch.end(target);
    // Leaves time for the star to travel back and the layer to become idle before its position is
    // compared.
    driver.advance(0.3f);
    EXPECT_EQ(DragViewLayer::kIdle, page_->dragLayer()->state());
    EXPECT_EQ(home, star->position());
    EXPECT_TRUE(sent(200, 3).empty());
    EXPECT_TRUE(sent(200, 4).empty());
    EXPECT_TRUE(sent(200, 5).empty());
}

// A draw icon's box keeps its place in the drawing when the icon states arrive: the dark strip
// under the icon and its price stay drawn over the box.
TEST_F(DestinyStarsTest, TheIconBoxesStayUnderThePriceStrips) {
    // The strip gets a size of its own, 80 by 26, and the box a width of 84, so the nodes can be
    // told apart below. Both have to be registered before the page is opened.
    frames({"icon_black.png"}, 80, 26);
    picture("ui/com/box_bg.png", 84, 84);
    ASSERT_NE(nullptr, openPage());
    push({}, ring({}), ring({}), {1, 0, 1, 0, 0});
    engine::Renderer::shared().drawFrame();
    const auto& commands = engine::Renderer::shared().lastDrawList().commands();
    // Matches the node itself and not its parents, unlike the lookup for the ring's labels, so a
    // box isn't credited with what its children draw.
    auto drawnAt = [&](const engine::Node* node) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (commands[i].node == node)
                return long(i);
        return -1L;
    };
    const char* const prices[] = {"4000", "6000", "8000", "10000", "20000"};
    for (int i = 0; i < PersonTianMingLayer::kIcons; ++i) {
        SCOPED_TRACE(i);
        auto* box = dynamic_cast<engine::Sprite*>(page_->childByTag(PersonTianMingLayer::kIconBoxTag + i));
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(84.f, box->contentSize().width); // the picture of a box with its state
        engine::Node* strip = nullptr;
        // The strips of the five icons have the same size, so the one belonging to this box is
        // found by its x position.
        for (engine::Node* child : page_->children())
            if (child->contentSize().width == 80.f && child->contentSize().height == 26.f &&
                child->position().x == box->position().x)
                strip = child;
        ASSERT_NE(nullptr, strip);
        engine::Node* price = byText(prices[i], page_);
        ASSERT_NE(nullptr, price);
        const long boxAt = drawnAt(box);
        // Rules out a box that wasn't drawn: its -1 would put any drawn strip or price above it.
        ASSERT_GE(boxAt, 0);
        EXPECT_GT(drawnAt(strip), boxAt);
        EXPECT_GT(drawnAt(price), boxAt);
    }
}

// The ring's caption stands clear of the level labels of the locked slots below the ring.
TEST_F(DestinyStarsTest, TheRingCaptionStandsClearOfTheLockLabels) {
    // The caption and the lock labels get their texts before the page is opened. Both have to be
    // real text, since the check is about the area they cover.
    texts({{"PersonTianMingLayer_1", "天命"}, {"PersonTianMingLayer_7", "%d级开启"}});
    ASSERT_NE(nullptr, openPage());
    push({}, ring({}), ring({}));
    // Takes two opposite corners to world space and orders them, so the rectangle has a positive
    // size even if a parent mirrors the node.
    auto worldRect = [](const engine::Node* node) {
        const engine::Point a = node->localToWorld({0.f, 0.f});
        const engine::Point b = node->localToWorld({node->contentSize().width, node->contentSize().height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    for (int ringNumber : {1, 2}) {
        SCOPED_TRACE(ringNumber);
        engine::Node* caption = byText("天命", page_->ringNode(ringNumber));
        ASSERT_NE(nullptr, caption);
        const engine::Rect shown = worldRect(caption);
        // An empty caption would cover no area and could pass the checks below without overlapping
        // anything.
        ASSERT_GT(shown.size.width, 0.f);
        // Both rings are fully locked, so all eight labels exist, from 15 for slot 0 to 50 for
        // slot 7.
        for (int level = 15; level <= 50; level += 5) {
            engine::Node* lock = byText(std::to_string(level) + "级开启", page_->ringNode(ringNumber));
            ASSERT_NE(nullptr, lock) << level;
            EXPECT_FALSE(shown.intersects(worldRect(lock))) << level;
        }
        // The caption must also keep off the slots' own pictures and not just the labels next to
        // them.
        for (int slot = 0; slot < PersonTianMingLayer::kRingSlots; ++slot)
            EXPECT_FALSE(
                shown.intersects(worldRect(page_->ringNode(ringNumber)->childByTag(PersonTianMingLayer::kRingSlotTag + slot))))
                << slot;
    }
}

} // namespace
