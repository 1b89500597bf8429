// The head panel: VIP pictures by the end time and level, the bars and labels of the role, the pet
// head rule and its ring, the presses of its buttons, and the role push reaching it through the
// real queue, the global handlers and the scene manager.

#include "main/MainUITLHeadNode.h"
#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUITipsNode.h"
#include "main/MainWindows.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/FightAttObject.h"
#include "records/PetObject.h"
#include "role.pb.h"
#include "tests/main/MainUIFixture.h"
#include "ui/FunctionLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

constexpr std::int64_t kNow = std::int64_t(1790000000) * 1000;

class MainUITLHeadNodeTest : public MainUITest {
protected:
    MainUITLHeadNodeTest() {
        MessageCenter::shared()->removeAllMessage();
        for (int active : {0, 1}) {
            frame("mui_vip_n_" + std::to_string(active) + ".png", 60, 40);
            frame("mui_vip_s_" + std::to_string(active) + ".png", 60, 40);
            for (int level = 0; level <= 10; ++level)
                frame("mui_vip_v" + std::to_string(level) + "_" + std::to_string(active) + ".png", 20, 20);
        }
        for (const char* name : {"mui_role_ava_3_1.png", "mui_role_ava_2_0.png", "mui_cz_n.png", "mui_cz_s.png"})
            frame(name, 50, 50);
        for (const char* name : {"mui_Pet_1.png", "mui_Pet_2.png", "mui_pet_ava_20901.png", "mui_pet_ava_20905.png"})
            frame(name, 40, 40);
        // The plus button sits just left of the pet head.
        frame("mui_btn_plus_n.png", 16, 16);
        frame("mui_btn_plus_s.png", 16, 16);
        frame("mui_pro_hp.png", 160, 16);
        frame("mui_pro_tili.png", 160, 16);
        frame("mui_pro_c_exp.png", 90, 90);
        frame("mui_head_bg1.png", 300, 140);
        picture("fonts/zl_num_small.png", 200, 26);
        global()->serverTime = kNow;
    }
    ~MainUITLHeadNodeTest() override {
        if (handlersStarted)
            GCScheduleHelper::sharedGCScheduleHelper()->unregisterIdentifiers();
        MessageCenter::shared()->setPreDispatch(nullptr);
        MessageCenter::shared()->removeAllMessage();
    }

    // The global handlers see every response first, as in the game.
    void startGlobalHandlers() {
        GCResponseHelper::installPreDispatch();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        handlersStarted = true;
    }
    bool handlersStarted = false;

    static GlobalDataHelper* global() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    static RoleObject* role() { return global()->mainRoleObject; }

    MainUITLHeadNode* addHead() {
        MainUITLHeadNode* head = MainUITLHeadNode::create();
        scene()->addChild(head);
        driver.step();
        return head;
    }
    // Taps the middle of an item through the real touch path.
    void tapItem(engine::Node* item) {
        const engine::Size size = item->contentSize();
        const engine::Point world = item->localToWorld({size.width / 2, size.height / 2});
        touch.tap(at(world.x, world.y));
        driver.step();
    }
    // The role push through the real queue and one dispatch tick.
    void pushRole(const game::MRoleObj& fields) {
        game::GRole::Msg_20_15_ push;
        *push.mutable_role() = fields;
        MessageCenter::shared()->addMessage(new ResponseData(20, 15, push.SerializeAsString()));
        driver.step();
    }
};

TEST_F(MainUITLHeadNodeTest, VipPicturesFollowTheEndTimeAndTheLevel) {
    struct Case {
        std::int64_t endFromNow; // milliseconds
        int level;
        const char* button;
        const char* badge;
    };
    const std::vector<Case> cases{
        {-1000, 3, "mui_vip_n_0.png", "mui_vip_v3_0.png"},   // ended a second ago
        {0, 3, "mui_vip_n_0.png", "mui_vip_v3_0.png"},       // ends now
        {1000, 3, "mui_vip_n_1.png", "mui_vip_v3_1.png"},    // still running
        {60000, 12, "mui_vip_n_1.png", "mui_vip_v10_1.png"}, // beyond the highest badge
        {60000, -1, "mui_vip_n_1.png", "mui_vip_v0_1.png"},  {60000, 10, "mui_vip_n_1.png", "mui_vip_v10_1.png"},
    };
    for (const Case& c : cases) {
        role()->vipTime = kNow + c.endFromNow;
        role()->vipLevel = c.level;
        MainUITLHeadNode* head = MainUITLHeadNode::create();
        EXPECT_EQ(head->vipButtonFrame(), c.button) << c.endFromNow << " " << c.level;
        EXPECT_EQ(head->vipBadgeFrame(), c.badge) << c.endFromNow << " " << c.level;
        auto* item = dynamic_cast<engine::SpriteMenuItem*>(head->vipItem());
        ASSERT_NE(item, nullptr);
        auto* shown = dynamic_cast<engine::Sprite*>(item->normalImage());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->shownFrame(), engine::FrameAtlas::shared().frameNamed(c.button));
        auto* badge = dynamic_cast<engine::Sprite*>(item->childByTag(MainUITLHeadNode::kVipBadgeTag));
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->shownFrame(), engine::FrameAtlas::shared().frameNamed(c.badge));
    }
    // The button and the recharge button are found by their menu and item tags in the background.
    role()->vipTime = 0;
    MainUITLHeadNode* head = MainUITLHeadNode::create();
    engine::Node* background = head->childByTag(MainUITLHeadNode::kBackgroundTag);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->childByTag(MainUITLHeadNode::kVipMenuTag)->childByTag(10), head->vipItem());
    EXPECT_EQ(background->childByTag(MainUITLHeadNode::kRechargeMenuTag)->childByTag(10), head->rechargeItem());
}

TEST_F(MainUITLHeadNodeTest, RolePushRedrawsTheVipButtonWhileOnScreen) {
    startGlobalHandlers();
    role()->vipTime = kNow + 3600 * 1000;
    role()->vipLevel = 4;
    MainUITLHeadNode* head = addHead();
    ASSERT_EQ(head->vipButtonFrame(), "mui_vip_n_1.png");

    // The VIP time ran out: the global handlers store it before the panel sees the push.
    game::MRoleObj expired;
    expired.set_viptime(kNow - 1000);
    pushRole(expired);
    EXPECT_EQ(head->vipButtonFrame(), "mui_vip_n_0.png");
    EXPECT_EQ(head->vipBadgeFrame(), "mui_vip_v4_0.png");

    // A push without VIP fields leaves the pictures; a broken body is logged and changes nothing.
    role()->vipTime = kNow + 1000;
    game::MRoleObj other;
    other.set_silver(5);
    pushRole(other);
    EXPECT_EQ(head->vipButtonFrame(), "mui_vip_n_0.png");
    {
        testsupport::LogCapture log;
        head->updateViewForMessage(ResponseData::create(20, 15, 0, 3, "\xff\xff\xff"));
        EXPECT_TRUE(log.contains("pares game::GRole::Msg_20_15_ error"));
    }
    EXPECT_EQ(head->vipButtonFrame(), "mui_vip_n_0.png");

    // Off the scene the panel no longer observes the push.
    head->retain();
    head->removeFromParent(true);
    game::MRoleObj renewed;
    renewed.set_viplevel(6);
    pushRole(renewed);
    EXPECT_EQ(head->vipBadgeFrame(), "mui_vip_v4_0.png");
    head->release();
}

TEST_F(MainUITLHeadNodeTest, RoleInfoFillsTheBarsAndLabels) {
    designRow("205角色升级经验", {{"a", "40"}, {"b", "2000"}});
    struct Case {
        int tili, hp, hpMax, level;
        std::int64_t exp;
        float stamina, hitPoints, ring;
    };
    const std::vector<Case> cases{
        {150, 300, 1200, 40, 500, 50.f, 25.f, 25.f},
        {450, 1200, 1200, 40, 2000, 100.f, 100.f, 100.f}, // 150 % of the stamina asked for: a full bar
        {0, 0, 0, 41, 250, 0.f, 0.f, 25.f},               // no row for level 41: 1000 required; no maximum yet
    };
    MainUITLHeadNode* head = addHead();
    for (const Case& c : cases) {
        role()->tili = c.tili;
        role()->level = c.level;
        role()->exp = c.exp;
        global()->mainAddAttObject->hp = c.hp;
        global()->mainAddAttObject->hpMax = c.hpMax;
        head->updateMainRoleInfo();
        EXPECT_FLOAT_EQ(head->staminaBar()->percentage(), c.stamina) << c.tili;
        EXPECT_EQ(head->staminaLabel()->string(), std::to_string(c.tili));
        EXPECT_FLOAT_EQ(head->hitPointBar()->percentage(), c.hitPoints) << c.hp;
        EXPECT_EQ(head->hitPointLabel()->string(), std::to_string(c.hp));
        EXPECT_FLOAT_EQ(head->experienceRing()->percentage(), c.ring) << c.exp;
        EXPECT_EQ(head->levelLabel()->string(), std::to_string(c.level));
    }
    EXPECT_FALSE(head->experienceRing()->isVisible());
    EXPECT_FALSE(head->levelLabel()->isVisible());

    // Fight power counts the pet's; the avatar follows job and sex, and a missing picture keeps the old one.
    global()->strengthValue = 12000;
    global()->mainPetObject->strength = 345;
    role()->job = 2;
    role()->sex = 0;
    head->updateMainRoleInfo();
    EXPECT_EQ(head->fightPowerText(), "12345");
    EXPECT_EQ(head->avatarFrame(), "mui_role_ava_2_0.png");
    role()->job = 9;
    head->updateMainRoleInfo();
    EXPECT_EQ(head->avatarFrame(), "mui_role_ava_2_0.png");
    auto* avatar =
        dynamic_cast<engine::Sprite*>(dynamic_cast<engine::SpriteMenuItem*>(head->headItem())->normalImage());
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->shownFrame(), engine::FrameAtlas::shared().frameNamed("mui_role_ava_2_0.png"));
}

TEST_F(MainUITLHeadNodeTest, PetHeadShowsOnlyWithAPetAndSomethingInItsMenu) {
    // The pet ring shows its default until the first refresh.
    EXPECT_FLOAT_EQ(MainUITLHeadNode::create()->petRing()->percentage(), MainUITLHeadNode::kPetRingDefault);

    MainUILayer* hud = makeHud();
    struct Case {
        bool hasPet, flag, menuRow;
        bool shown;
    };
    // The cases without the pet menu's row first: the row, once added, stays.
    const std::vector<Case> cases{
        {true, false, false, false}, // a pet, but its menu never opened and has nothing to show
        {true, true, false, true},   {false, false, false, false},
        {true, false, true, true},   {false, true, true, false},
    };
    for (const Case& c : cases) {
        if (c.menuRow && !ConfigDataHelper::sharedConfigDataHelper()->tableNamed(MainUIBtnData::kTabLayerTable))
            designRow(MainUIBtnData::kTabLayerTable, {{"a", "2"}, {"c", "1"}, {"d", "1210"}});
        global()->isHasPet = c.hasPet;
        global()->isOpenPetMenu = c.flag;
        MainUITLHeadNode* head = hud->headNode();
        head->updateMainPetInfo();
        EXPECT_EQ(head->petMenu()->isVisible(), c.shown) << c.hasPet << c.flag << c.menuRow;
        EXPECT_EQ(head->petMenu()->isEnabled(), c.shown);
        EXPECT_EQ(head->petAvatar()->isVisible(), c.shown);
        EXPECT_EQ(head->petRing()->isVisible(), c.shown);
        EXPECT_EQ(head->petLevelLabel()->isVisible(), c.shown);
    }

    // The ring: experience x 100 / column b of row (level - 1) by position; 40 for level 0 or beyond the rows.
    designRow("206petBaseAttr", {{"a", "7"}, {"b", "100"}});
    designRow("206petBaseAttr", {{"a", "3"}, {"b", "200"}});
    global()->isHasPet = true;
    global()->isOpenPetMenu = true;
    PetObject* pet = global()->mainPetObject;
    struct Ring {
        int level;
        std::int64_t exp;
        float percent;
    };
    for (const Ring& r : std::vector<Ring>{{2, 50, 25.f}, {1, 50, 50.f}, {0, 10, 25.f}, {3, 30, 75.f}}) {
        pet->level = r.level;
        pet->exp = r.exp;
        hud->headNode()->updateMainPetInfo();
        EXPECT_FLOAT_EQ(hud->headNode()->petRing()->percentage(), r.percent) << r.level;
        EXPECT_EQ(hud->headNode()->petLevelLabel()->string(), std::to_string(r.level));
    }
    // The avatar takes the model's picture when there is one.
    pet->model = 20905;
    hud->headNode()->updateMainPetInfo();
    EXPECT_EQ(hud->headNode()->petAvatarFrame(), "mui_pet_ava_20905.png");
    pet->model = 77777;
    hud->headNode()->updateMainPetInfo();
    EXPECT_EQ(hud->headNode()->petAvatarFrame(), "mui_pet_ava_20905.png");
}

TEST_F(MainUITLHeadNodeTest, PressesOpenTheirScreens) {
    for (int row : {2, 8})
        designRow(MainUIBtnData::kTabLayerTable,
                  {{"a", std::to_string(row)}, {"c", "1"}, {"d", std::to_string(5001 + row * 10)}});
    WindowRegistry::shared().registerPart(MainUITLHeadNode::kVipWindowPart, [](engine::Node*, int) {
        engine::Node* vip = engine::Node::create();
        vip->setTag(320);
        return vip;
    });
    startScripts();
    setScriptGlobal("openYiZhanLayer = function() calls[#calls + 1] = 'openYiZhanLayer()' end");
    global()->isHasPet = true;
    global()->isOpenPetMenu = true;
    MainUILayer* hud = makeHud();
    hud->changeMainUIBtnType(0);
    MainUITLHeadNode* head = hud->headNode();
    SceneManager* manager = SceneManager::sharedSceneManager();

    tapItem(head->staminaItem());
    EXPECT_EQ(scriptCalls(), "openYiZhanLayer()");

    tapItem(head->vipItem());
    EXPECT_EQ(opened, (std::vector<std::string>{"screen 320 k0"}));

    // The pet head opens the pet bar; the head opens function 1100 like its button.
    tapItem(head->petHeadItem());
    auto* bar = dynamic_cast<FunctionLayer*>(manager->getFuncLayer());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currentFunctionId(), 5021);
    manager->removeFuncLayer();
    opened.clear();
    scene()->removeChildByTag(SceneManager::kFullScreenTag, true);
    tapItem(head->headItem());
    EXPECT_EQ(opened, (std::vector<std::string>{"tab 1100/0 k0"}));
    scene()->removeChildByTag(SceneManager::kFullScreenTag, true);
    hud->showAllButton();
    driver.advance(0.2f);

    // Recharge goes through the interface's button 3100: nothing while it has none.
    hud->buttonData().topRow = {};
    hud->updataTopButton();
    ASSERT_FALSE(hud->isMenuShowed(3100));
    tapItem(head->rechargeItem());
    EXPECT_EQ(manager->getFuncLayer(), nullptr);
    hud->buttonData().topRow = {3100};
    hud->updataTopButton();
    tapItem(head->rechargeItem());
    bar = dynamic_cast<FunctionLayer*>(manager->getFuncLayer());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->iconMenu()->children().at(0)->tag(), 5081);
}

TEST_F(MainUITLHeadNodeTest, GlobalHandlersReachTheHeadAndTheTipRowThroughTheSceneManager) {
    startGlobalHandlers();
    SceneManager::sharedSceneManager()->installGlobalHandlerViews();
    MainUILayer* hud = makeHud();
    MainUITLHeadNode* head = hud->headNode();

    game::MRoleObj fields;
    fields.set_tili(450);
    pushRole(fields);
    EXPECT_EQ(head->staminaLabel()->string(), "450");
    EXPECT_FLOAT_EQ(head->staminaBar()->percentage(), 100.f);

    // The scripts' notices land in the interface's tip row.
    SceneManager::sharedSceneManager()->addTipToMainTipNode("a notice");
    ASSERT_EQ(hud->tipsNode()->notices().size(), 1u);
    EXPECT_NE(hud->tipsNode()->notices().back().find("> a notice!"), std::string::npos);

    // Without the interface its hooks are gone and nothing is reached.
    hud->removeFromParent(true);
    SceneManager::sharedSceneManager()->setMainUILayer(nullptr);
    driver.step();
    EXPECT_FALSE(GlobalHandlerViews::shared().updataTopButton);
    SceneManager::sharedSceneManager()->addTipToMainTipNode("lost");
    fields.set_tili(20);
    pushRole(fields);
}

TEST_F(MainUITLHeadNodeTest, FullScreenFrameMakesItsHeadThroughTheRegistry) {
    MainWindows::registerAll();
    role()->tili = 77;
    engine::Node* part = WindowRegistry::shared().createPart(MainUILayer::kHeadPart, nullptr, 0);
    auto* head = dynamic_cast<MainUITLHeadNode*>(part);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->staminaLabel()->string(), "77");
}

} // namespace
