// The native role-skills page, put on the running scene as nothing in the game opens it: the grid,
// the detail view's learn and upgrade requests, the skill bar's drag through the touch path and the
// replies through the queue and dispatch tick.

#include "character/PersonSkillLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleSkillObject.h"
#include "skill.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TouchInjector.h"
#include "tests/support/SpendOnce.h"
#include "ui/DragDropSprite.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSword = 1000; // rows 1000 to 1010: total levels 1 to 11
// The shield rows 2000 to 2010 ask only role level 1, so the role's level never holds this skill
// back.
constexpr int kShield = 2000;
constexpr int kBook = 46011;

// The new object is handed to the store's array and not deleted here. The order of calls sets the
// order of the grid: the second skill added is the one behind kCellButtonTag + 1.
void addSkill(int id, int level, int added) {
    auto* skill = new RoleSkillObject();
    skill->id = id;
    skill->skillLevel = level;
    skill->addLevel = added;
    screenkit::store()->roleSkillArray->addObject(skill);
}

// A count of 0 still adds an entry, so that case tests an empty stack rather than a bag without
// the item.
void holdBooks(int count) {
    auto* grid = new BagObject();
    grid->sysId = kBook;
    grid->num = count;
    screenkit::store()->bagDataArray->addObject(grid);
}

class RoleSkillsTest : public testsupport::ScreenTest {
protected:
    RoleSkillsTest() {
        texts({{"PersonSkillLayer_4", "未学习"},
               {"PersonSkillLayer_8", "学习"},
               {"PersonSkillLayer_9", "升级"},
               {"PersonSkillLayer_2", "主动"}});
        frames({"7.png", "8.png", "com_left_bg.png", "item_selected.png", "ico_zhan_up.png"});
        frames({"btn_icon_right.png", "btn_icon_left.png"});
        picture("ui/skill/box_bg.png", 90, 90);
        picture("ui/pack/box_bg.png", 90, 90);
        const std::string table = "Skill技能表";
        // The sword row n asks role level 10 + 5 * n: row 1000 asks 10, row 1005 asks 35 and row
        // 1010 asks 60. Both skills stop at n = 10, which gives the tests a missing next row.
        for (int n = 0; n <= 10; ++n) {
            testsupport::designRow(table, {{"a", std::to_string(kSword + n)},
                                           {"c", "剑诀"},
                                           {"f", "1"},
                                           {"r", "7"},
                                           {"ar", std::to_string(10 + 5 * n)},
                                           {"w", std::to_string(kBook) + "_1"}});
            testsupport::designRow(table, {{"a", std::to_string(kShield + n)},
                                           {"c", "盾诀"},
                                           {"r", "8"},
                                           {"ar", "1"},
                                           {"w", std::to_string(kBook) + "_1"}});
        }
        // Marks the skill list as already received, since the tests fill the store by hand instead
        // of through a reply.
        screenkit::store()->isGetRoleSkillData = true;
        screenkit::role()->level = 30;
    }
    // Connects first so that the page can send, then adds it to the scene and runs one step. If
    // create fails, page_ stays null, so tests assert the result before using the helpers below,
    // which read page_ unchecked.
    PersonSkillLayer* openPage() {
        connect();
        page_ = PersonSkillLayer::create();
        if (page_) {
            scene()->addChild(page_, 50);
            driver.step();
        }
        return page_;
    }
    engine::Point screenAt(const engine::Point& local) const {
        return testsupport::TouchInjector::screenPointFor(page_->localToWorld(local));
    }
    // Starts at the centre of a bar slot and ends at a point in the page's own coordinates; both
    // go through screenAt because the touches are injected in screen coordinates. The step
    // afterwards lets the drop take effect.
    void dragBar(int from, const engine::Point& to) {
        touch.drag(screenAt(PersonSkillLayer::barSlotPosition(from)), screenAt(to));
        driver.step();
    }
    PersonSkillLayer* page_ = nullptr;
};

// The role level is asked by the row at id + level + added, but the cost is read from the row at
// id + level. So 10+1 passes at role level 1: row 1011 is missing and asks nothing, while row 1010
// costs a held book. 11+0 fails because its cost row would be 1011.
TEST_F(RoleSkillsTest, AbleToUpgrade) {
    struct Case {
        int level;
        int added;
        int roleLevel;
        int books;
        bool able;
    } cases[] = {
        {1, 0, 30, 1, true},                          // row 1001 asks level 15
        {1, 0, 14, 1, false},                         // the role is too low
        {1, 0, 30, 0, false},                         // no cost item held
        {3, 2, 34, 1, false},                         // the added level counts: row 1005 asks 35
        {3, 2, 35, 1, true},   {11, 0, 90, 5, false}, // no cost row 1011
        {10, 0, 59, 5, false},                        // row 1010 asks 60
        {10, 1, 1, 5, true},                          // no row 1011 to ask a level; the cost row 1010 is held
    };
    for (const Case& c : cases) {
        // The bag is emptied for each case; otherwise books from earlier cases would add up and
        // the case without books would pass.
        screenkit::store()->bagDataArray->removeAllObjects(true);
        holdBooks(c.books);
        screenkit::role()->level = c.roleLevel;
        RoleSkillObject skill;
        skill.id = kSword;
        skill.skillLevel = c.level;
        skill.addLevel = c.added;
        EXPECT_EQ(c.able, PersonSkillLayer::ableToUpgrade(skill)) << c.level << "+" << c.added << " at " << c.roleLevel;
    }
}

TEST_F(RoleSkillsTest, GridAndDetail) {
    addSkill(kSword, 0, 0);
    addSkill(kShield, 10, 2);
    holdBooks(3);
    ASSERT_NE(nullptr, openPage());

    // Level 0: grey icon without number, the not-learnt level text and the learn button.
    auto* icon = dynamic_cast<DragDropSprite*>(page_->childByTag(PersonSkillLayer::kIconTag));
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(engine::Color3(100, 100, 100), icon->color());
    // No cell has been tapped yet, so the detail view must open on the first skill by itself.
    EXPECT_NE(nullptr, byText("未学习", page_->detail()));
    engine::MenuItem* learn = buttonWithText("学习", page_->detail());
    ASSERT_NE(nullptr, learn);
    EXPECT_EQ(nullptr, byTag(PersonSkillLayer::kNextTag, page_->detail()));
    // Three quick presses must give a single request while the first is still unanswered.
    testsupport::pressThrice(driver, scene(), [&] { tap(learn); });
    const auto learnt = sent(30, 3);
    ASSERT_EQ(1u, learnt.size());
    game::GSkill::Msg_30_3 request;
    ASSERT_TRUE(request.ParseFromString(learnt[0].body));
    EXPECT_EQ(kSword, request.skillid());
    reply(30, 3, game::GSkill::Msg_30_3_());

    // Level 10: the added level shows, but no cost area and no next-level button.
    tap(byTag(PersonSkillLayer::kCellButtonTag + 1));
    EXPECT_NE(nullptr, byText("+2"));
    // The detail shows the total, 10 learnt plus 2 added, while the grid shows the added part
    // alone.
    EXPECT_NE(nullptr, byText("Lv12", page_->detail()));
    EXPECT_EQ(nullptr, byTag(PersonSkillLayer::kLearnTag, page_->detail()));
    EXPECT_EQ(nullptr, byTag(PersonSkillLayer::kNextTag, page_->detail()));
    // The sign stays hidden although three books are held and the shield rows ask only level 1.
    EXPECT_FALSE(page_->childByTag(PersonSkillLayer::kUpgradeSignTag + 1)->isVisible());
}

TEST_F(RoleSkillsTest, SkillBarDrags) {
    addSkill(kSword, 1, 0);
    // This points straight at the store's bar: one skill id per slot, with 0 for an empty slot.
    // Writing to it does not redraw the page; that takes a reply.
    int* bar = screenkit::store()->roleSkillOrderArray;
    bar[0] = kSword;
    bar[1] = kShield;
    ASSERT_NE(nullptr, openPage());
    engine::Node* first = page_->childByTag(PersonSkillLayer::kBarIconTag);
    ASSERT_NE(nullptr, first);
    // The shield was never added to the skill list, yet its bar slot must still show an icon.
    ASSERT_NE(nullptr, page_->childByTag(PersonSkillLayer::kBarIconTag + 1));
    EXPECT_EQ(nullptr, page_->childByTag(PersonSkillLayer::kBarIconTag + 2));

    // Outside the six boxes, or on its own slot: back, nothing sent.
    dragBar(0, {0.f, 200.f});
    EXPECT_EQ(PersonSkillLayer::barSlotPosition(0), first->position());
    dragBar(0, PersonSkillLayer::barSlotPosition(0) + engine::Point(10.f, 0.f));
    EXPECT_EQ(PersonSkillLayer::barSlotPosition(0), first->position());
    // Covers both drags above, the one outside the boxes and the one of 10 units within slot 0.
    EXPECT_TRUE(sent(30, 5).empty());

    dragBar(0, PersonSkillLayer::barSlotPosition(3));
    const auto ordered = sent(30, 5);
    ASSERT_EQ(1u, ordered.size());
    game::GSkill::Msg_30_5 request;
    ASSERT_TRUE(request.ParseFromString(ordered[0].body));
    // The request carries slot numbers, from 0 to 3, and not the skill id 1000.
    EXPECT_EQ(0, request.skillindex());
    EXPECT_EQ(3, request.setindex());
    // A refusal puts the icon back.
    game::GSkill::Msg_30_5_ refused;
    refused.set_state(0);
    reply(30, 5, refused);
    // The store's bar was not changed, so slot 0 is still the icon's place.
    EXPECT_EQ(PersonSkillLayer::barSlotPosition(0), first->position());

    // The new list redraws the bar.
    bar[0] = 0;
    bar[3] = kSword;
    reply(30, 2, game::GSkill::Msg_30_2_());
    // The bar is rebuilt from the store, so the icon behind first has left slot 0 and the pointer
    // must not be used from here on.
    EXPECT_EQ(nullptr, page_->childByTag(PersonSkillLayer::kBarIconTag));
    ASSERT_NE(nullptr, page_->childByTag(PersonSkillLayer::kBarIconTag + 3));
    // These two bytes begin a varint that never ends, so parsing fails and the handler must log
    // the error.
    replyBytes(30, 5, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GSkill::Msg_30_5_ error"));
}

} // namespace
