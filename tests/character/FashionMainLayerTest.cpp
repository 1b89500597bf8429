/*
 * Drives the fashion page the way a player reaches it: design rows, pictures and records are put
 * in the store, the main layer opens the wing window, and cards, buttons and swipes are played
 * through touch. What the page sends is read back from the test server as 40_6 and 40_7 requests,
 * and pushes are fed in to see the cards, the figure and the store follow. The store is filled
 * before the page opens, and a record's place in the fashion list is the index of its card. The
 * last tests cover a short screen, a long list, and the picture sheets the page loads and
 * releases.
 */
#include "character/FashionMainLayer.h"
#include "data/GlobalDataObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "equip.pb.h"
#include "main/MainUILayer.h"
#include "records/FashionObject.h"
#include "records/MKVObject.h"
#include "role.pb.h"
#include "tests/character/PersonFixture.h"
#include "tests/support/SpendOnce.h"

namespace {

using namespace persontest;

// The ids double as item ids in the bag and as part of the picture names, such as
// fashion_role_7004.png.
constexpr int kLit = 7001, kInBag = 7002, kWorn = 7003, kShop = 7004, kNotSold = 7005;

// Holds the main layer for the whole test and offers lookups by tag, so a test can name a card by
// its index.
class FashionTest : public PersonTest {
protected:
    FashionTest() {
        texts({{"FashionMain_2", "穿戴"}, {"FashionMain_3", "点亮"}, {"GangShopItem_5", "购买"}});
        // big_role_2_1.png is the figure shown before a fashion is previewed or worn.
        frames({"fashion_item.png", "fashion_s.png", "big_role_2_1.png", "com_bottom_bg.png", "fashion_bg.png"},
               140, 200);
        designRow("attribute", {{"a", "1"}, {"b", "攻击"}});
        designRow("attribute", {{"a", "2"}, {"b", "<防御>"}});
    }
    // A fashion of the list with its design row and pictures.
    void fashion(int id, int lit, const char* notForSale = nullptr) {
        // Column i is left out unless the caller gives a value, since its presence matters: with
        // "0" in it the buy button is there but disabled.
        std::vector<std::pair<std::string, std::string>> row = {
            {"a", std::to_string(id)}, {"e", "时装" + std::to_string(id)}, {"f", "1_10_2_5,1_3"}};
        if (notForSale)
            row.push_back({"i", notForSale});
        designRow("fashionInfo", row);
        // The names are temporary strings that last only until this call ends.
        frames({("fashion_" + std::to_string(id) + ".png").c_str(), ("fashion_role_" + std::to_string(id) + ".png").c_str()},
               120, 160);
        auto* record = new FashionObject();
        record->fashionId = id;
        record->lightUpState = lit;
        store()->fashionArray->addObject(record);
    }
    // Owning a fashion means that a record with the same id lies in the list given, either the bag
    // or the worn equipment.
    void holdIn(XDataArray* list, int id) {
        auto* record = new BagObject();
        record->sysId = id;
        record->num = 1;
        list->addObject(record);
    }
    // The five fashions of the button table.
    void fiveFashions() {
        // The order of these calls fixes the cards: kLit is card 0 and kNotSold is card 4. Only
        // kLit is lit, and kShop and kNotSold are in neither list.
        fashion(kLit, 1);
        fashion(kInBag, 0);
        fashion(kWorn, 0);
        fashion(kShop, 0);
        fashion(kNotSold, 0, "0");
        holdIn(store()->bagDataArray, kInBag);
        holdIn(store()->equipDataArray, kWorn);
    }
    // Returns null if the window did not come up with a fashion page in it, so callers assert the
    // result first.
    FashionMainLayer* openPage() {
        connect();
        store()->globalDataObject->isOpenWingModel = 0;   // the wing window shows the fashion page alone
        // The main layer has to be registered with the scene manager before it is asked to open a
        // window.
        hud_.reset(MainUILayer::create());
        SceneManager* scenes = SceneManager::sharedSceneManager();
        scenes->addGameSceneLayer(hud_.get(), MainUILayer::kLayerTag);
        scenes->setMainUILayer(hud_.get());
        driver.step();
        hud_->deelWithAllFunction(1170, -1);
        driver.step();
        return testsupport::firstNodeOfType<FashionMainLayer>(scenes->getFullScreenLayer());
    }
    // The action button of card j: its tag tells the action.
    static engine::MenuItem* action(FashionMainLayer* page, int j) {
        // A matching tag is not enough: the item's parent must also carry a tag of 5000 or more,
        // which keeps other menu items with the same number out. The three bases are tried in
        // turn, and null means the card has no action button.
        for (int base : {FashionMainLayer::kBuyTagBase, FashionMainLayer::kWearTagBase, FashionMainLayer::kLightTagBase})
            for (auto* item : testsupport::nodesOfType<engine::MenuItem>(page->container()))
                if (item->tag() == base + j && item->parent() && item->parent()->tag() >= 5000)
                    return item;
        return nullptr;
    }
    // The menu and the item inside it carry the same tag, so the same number is looked up twice,
    // first in the container and then in the menu.
    static engine::MenuItem* card(FashionMainLayer* page, int j) {
        engine::Node* menu = page->container()->childByTag(FashionMainLayer::kCardTagBase + j);
        return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(FashionMainLayer::kCardTagBase + j)) : nullptr;
    }
    static engine::SpriteFrame* figure(FashionMainLayer* page) {
        auto* shown = dynamic_cast<engine::Sprite*>(page->childByTag(FashionMainLayer::kFigureTag));
        return shown ? shown->shownFrame() : nullptr;
    }
    // Frames are compared by pointer with what figure() returns, so both have to come from the
    // shared atlas.
    static engine::SpriteFrame* frameOf(const std::string& name) { return engine::FrameAtlas::shared().frameNamed(name); }
    // A horizontal swipe over the strip by dx points.
    void swipe(FashionMainLayer* page, float dx) {
        // The start point is given in the page's own space and converted, so the drag begins on
        // the strip wherever the window has placed the page. Only x changes.
        const engine::Point from = page->localToWorld({200.f, 100.f});
        touch.drag(testsupport::TouchInjector::screenPointFor(from), testsupport::TouchInjector::screenPointFor({from.x + dx, from.y}), 4);
        // Lets the strip come to rest before a test reads its page or offset.
        driver.advance(0.6f);
    }

    // Keeps the main layer alive after openPage returns, as the scene manager was handed a plain
    // pointer to it.
    engine::Retained<MainUILayer> hud_;
};

TEST_F(FashionTest, TheButtonsFollowTheLightAndTheBagAndTheWingWindowShowsThePage) {
    fiveFashions();
    // Added before the page opens so that a bonus label exists for key 1; the pointer is kept to
    // see the same record change later.
    auto* attack = new MKVObject();
    attack->key = 1;
    attack->value = 10;
    store()->fashionAttrArray->addObject(attack);
    FashionMainLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<int>{kLit, kInBag, kWorn, kShop, kNotSold}), page->shownFashions());
    // Four cards fit on a page, so five fashions need a second one.
    EXPECT_EQ(2, page->pages());
    // A lit fashion can be worn. An unlit one can be lit if it is in the bag or on the body, and
    // otherwise it is offered for sale.
    const struct {
        int card;
        int tagBase;
        bool enabled;
    } cases[] = {
        {0, FashionMainLayer::kWearTagBase, true},  {1, FashionMainLayer::kLightTagBase, true},
        {2, FashionMainLayer::kLightTagBase, true}, {3, FashionMainLayer::kBuyTagBase, true},
        {4, FashionMainLayer::kBuyTagBase, false},
    };
    for (const auto& c : cases) {
        engine::MenuItem* button = action(page, c.card);
        ASSERT_NE(nullptr, button) << c.card;
        // action() accepts any of the three bases, so this comparison is what tells a wear button
        // from a light or buy button.
        EXPECT_EQ(c.tagBase + c.card, button->tag()) << c.card;
        EXPECT_EQ(c.enabled, button->isEnabled()) << c.card;
    }
    // Light up card 1: the request names its fashion and the frame moves there.
    testsupport::pressThrice(driver, scene(), [&] { tap(action(page, 1)); });
    std::vector<testserver::Request> lights = sent(40, 6);
    // Three presses must still give a single request.
    ASSERT_EQ(1u, lights.size());
    game::GEquip::Msg_40_6 request;
    ASSERT_TRUE(request.ParseFromString(lights[0].body));
    EXPECT_EQ(kInBag, request.fashionid());
    EXPECT_FLOAT_EQ(FashionMainLayer::cardX(1), page->selectionFrame()->position().x);

    // The push lights it: the card becomes a wear card; the bonus values follow.
    game::GEquip::Msg_40_8_ push;
    // This push carries only the fashion and the next one only the bonus, so each part of the
    // message is shown to work without the other.
    auto* data = push.add_fashiondatalist();
    data->set_fashionid(kInBag);
    data->set_lightupstate(1);
    reply(40, 8, push);
    EXPECT_EQ(FashionMainLayer::kWearTagBase + 1, action(page, 1)->tag());
    // Index 1 is kInBag, the second fashion added; the push has to change the stored record as
    // well as the card.
    EXPECT_EQ(1, recordlists::at<FashionObject>(store()->fashionArray, 1)->lightUpState);
    // Light-up bonuses: the value of the same key is stored and its label redrawn.
    ASSERT_NE(nullptr, page->childByTag(FashionMainLayer::kBonusValueTagBase));
    game::GEquip::Msg_40_8_ bonus;
    auto* entry = bonus.add_fashionlightupattrlist();
    entry->set_key(1);
    entry->set_value(25);
    reply(40, 8, bonus);
    // The value is replaced, not added to: 10 becomes 25, not 35.
    EXPECT_EQ(25, attack->value);
    // Bytes that cannot be parsed as the message are reported in the log.
    replyBytes(40, 8, "\xff\xff");
    EXPECT_TRUE(log.contains("game::GEquip::Msg_40_8_ error"));
}

TEST_F(FashionTest, SwipesPastFiftyPointsTurnThePageAndNoFashionsMeansNoFrame) {
    fiveFashions();
    FashionMainLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    // Exactly 50 points is not enough, so the strip stays on page 1; the next swipe, one point
    // longer, turns it. Pages count from 1.
    swipe(page, -50.f);
    EXPECT_EQ(1, page->currentPage());
    swipe(page, -51.f);
    EXPECT_EQ(2, page->currentPage());
    // Page n rests at -600 x (n - 1), which is -600 for page 2.
    EXPECT_FLOAT_EQ(-600.f, page->strip()->contentOffset().x);
    swipe(page, -80.f);   // past the last page
    EXPECT_EQ(2, page->currentPage());
    swipe(page, 51.f);
    EXPECT_EQ(1, page->currentPage());

    // This page is created directly, without a window around it, so the test itself has to hold
    // it.
    engine::Retained<FashionMainLayer> empty;
    recordlists::clear(store()->fashionArray);
    empty.reset(FashionMainLayer::create());
    ASSERT_NE(nullptr, empty.get());
    EXPECT_EQ(0, empty->pages());
    EXPECT_EQ(nullptr, empty->selectionFrame());
}

// On a screen 720 high the wing window zooms the strip by 0.9375: the second page stands
// 600 x 0.9375 on, and the strip keeps the height the zoom put it at.
TEST_F(FashionTest, OnAShortScreenThePagesTurnByTheirZoomedWidth) {
    // The size must be set before the page opens, because the window works out its zoom while it
    // is being built.
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    fiveFashions();
    FashionMainLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    // Stops the test if the zoom is not in effect, since the offsets below would then prove
    // nothing about it.
    ASSERT_FLOAT_EQ(0.9375f, page->strip()->zoomScale());
    // Taken before the first swipe, so the height is compared with where the zoom left it and not
    // with a fixed number.
    const float y = page->strip()->contentOffset().y;
    swipe(page, -51.f);
    ASSERT_EQ(2, page->currentPage());
    // This comes to -562.5; a turn by the unzoomed 600 would stop 37.5 points too far.
    EXPECT_FLOAT_EQ(-600.f * 0.9375f, page->strip()->contentOffset().x);
    EXPECT_FLOAT_EQ(y, page->strip()->contentOffset().y);
    swipe(page, 51.f);
    ASSERT_EQ(1, page->currentPage());
    EXPECT_FLOAT_EQ(0.f, page->strip()->contentOffset().x);
    EXPECT_FLOAT_EQ(y, page->strip()->contentOffset().y);
}

TEST_F(FashionTest, APreviewStaysThroughARolePushWithoutAFashionAndWearingSendsTheId) {
    fiveFashions();
    FashionMainLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(frameOf("big_role_2_1.png"), figure(page));
    // Tapping the card itself, not its button, previews the fashion, even one that is neither
    // owned nor lit.
    tap(card(page, 3));
    EXPECT_EQ(frameOf("fashion_role_7004.png"), figure(page));
    game::GRole::Msg_20_15_ push;
    // Only the level is set. A role push without a fashion id must not be taken as a change of
    // clothes, or it would wipe out the preview.
    push.mutable_role()->set_level(31);
    reply(20, 15, push);
    EXPECT_EQ(frameOf("fashion_role_7004.png"), figure(page));

    tap(action(page, 0));
    std::vector<testserver::Request> wears = sent(40, 7);
    ASSERT_EQ(1u, wears.size());
    game::GEquip::Msg_40_7 request;
    ASSERT_TRUE(request.ParseFromString(wears[0].body));
    EXPECT_EQ(kLit, request.fashionid());
    // The same message now also names a fashion, so this time the figure follows the push and the
    // preview of 7004 gives way to 7001.
    push.mutable_role()->set_fashionid(kLit);
    reply(20, 15, push);
    EXPECT_EQ(frameOf("fashion_role_7001.png"), figure(page));
}

// An index of three digits is where tags built as base plus index could run into those of another
// kind, so card 100 must still act as a card.
TEST_F(FashionTest, WithManyFashionsCardOneHundredPreviewsAndBuysNothing) {
    for (int i = 0; i < 120; ++i)
        fashion(8000 + i, 0);
    FashionMainLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    // 120 fashions at four to a page.
    EXPECT_EQ(30, page->pages());
    // Card 100 is on the 26th page (100 / 4 = 25 pages before it), so the strip is moved there to
    // bring the card under the touch.
    page->strip()->setContentOffset({-600.f * 25.f, 0.f});
    driver.step();
    tap(card(page, 100));
    EXPECT_EQ(frameOf("fashion_role_8100.png"), figure(page));
    EXPECT_FLOAT_EQ(FashionMainLayer::cardX(100), page->selectionFrame()->position().x);
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<FashionMainLayer>(scene()));   // still open: no shop
    EXPECT_TRUE(sent(40, 6).empty());
}

TEST_F(FashionTest, LeavingReleasesTheThreeSheetsItLoadedAndNoOther) {
    for (const char* sheet : {"big_role", "fashion", "fashion_role", "person_jm"})
        writeAtlas(sheet);
    // Loaded by the test and not by the page, so it must outlive the page.
    engine::FrameAtlas::shared().loadAtlas("ui/pvr/person_jm.plist", "ui/pvr/person_jm.pvr.gz");
    fiveFashions();
    FashionMainLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    for (const char* sheet : {"big_role", "fashion", "fashion_role"})
        EXPECT_TRUE(atlasLoaded(sheet)) << sheet;
    // The sheets are looked at only after another step, once the closed window has had a frame in
    // which to go.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    for (const char* sheet : {"big_role", "fashion", "fashion_role"})
        EXPECT_FALSE(atlasLoaded(sheet)) << sheet;
    EXPECT_TRUE(atlasLoaded("person_jm"));
}

} // namespace
