#include "character/PersonBaoshiLayer.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "records/RoleBuffObject.h"
#include "tests/character/PersonFixture.h"
#include "main/MainUILayer.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"

#include <cstdio>

namespace {

using namespace persontest;

// Rows of the status popup and the buffs of the tests: the row, its item, the buff id its "Buffer"
// row names.
constexpr int kExpRow = 0, kAtkRow = 4, kDefRow = 7, kHpRow = 10, kBabyRow = 13, kHangRow = 14;

class PersonStatusTest : public PersonTest {
protected:
    PersonStatusTest() {
        texts({{"PersonBaoshiLayer_1", "剩余%d次"},
               {"PersonBaoshiLayer_2", "未激活"},
               {"PersonBaoshiLayer_3", "经验%s倍"},
               {"PersonBaoshiLayer_4", "获取"},
               {"PersonBaoshiLayer_5", "使用"}});
        for (int row : {kExpRow, kAtkRow, kDefRow, kHpRow, kBabyRow, kHangRow})
            designRow("Buffer", {{"a", std::to_string(buffId(row))},
                                 {"p", std::to_string(PersonBaoshiLayer::kItemIds[row])},
                                 {"f", row == kExpRow    ? "1.5"
                                       : row >= kBabyRow ? "0.25"
                                                         : "30"}});
        store()->serverTime = 400000;
    }
    static int buffId(int row) { return 500 + row; }
    static void setSlot(RoleBuffObject::Slot& slot, int key, int value, int type) {
        slot.key = key;
        slot.value = value;
        slot.type = type;
    }
    void hold(int itemId, int count) {
        auto* record = new BagObject();
        record->sysId = itemId;
        record->num = count;
        store()->bagDataArray->addObject(record);
    }
    PersonBaoshiLayer* openPopup() {
        popup_.reset(PersonBaoshiLayer::create());
        if (!popup_)
            return nullptr;
        scene()->addChild(popup_.get());
        popup_->setPosition(640.f, 360.f);
        driver.step();
        return popup_.get();
    }
    engine::TableView* view() const { return popup_->table()->getTableView(); }
    engine::TableCell* cell(int row) const { return view()->cellAtIndex(unsigned(row)); }
    engine::SystemFontLabel* state(int row) const {
        engine::TableCell* shown = cell(row);
        return shown ? dynamic_cast<engine::SystemFontLabel*>(shown->childByTag(PersonBaoshiLayer::kStateTag))
                     : nullptr;
    }
    // The seconds of a "hh:mm:ss" state text (-1 for another text).
    static int seconds(const std::string& text) {
        int h = 0, m = 0, sec = 0;
        return std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &sec) == 3 ? h * 3600 + m * 60 + sec : -1;
    }
    std::string stateText(int row) const { return state(row) ? state(row)->string() : "<not shown>"; }
    // Scrolls the table so that the row is the top row on screen.
    void scrollTo(int row) {
        const float content = 110.f * PersonBaoshiLayer::kRows;
        view()->setContentOffset({0.f, -(content - 530.f) + 110.f * float(row)});
        driver.step();
    }

    engine::Retained<PersonBaoshiLayer> popup_;
};

TEST_F(PersonStatusTest, TheStateRuleReadsEachSlotByItsKind) {
    RoleBuffObject* buffs = store()->roleBuffObject;
    setSlot(buffs->expDan, buffId(kExpRow), 3, 1);          // uses left
    setSlot(buffs->atkDan, buffId(kAtkRow), 1000, 2);       // ends at 1000 s of the server clock (now 400 s)
    setSlot(buffs->defDan, buffId(kDefRow), 100, 2);        // ended
    setSlot(buffs->hpDan, buffId(kHpRow), 3725, 3);         // seconds left
    setSlot(buffs->hangBaby, 999, 60, 3);                   // another buff's id
    setSlot(buffs->hangDan, buffId(kHangRow), -5, 3);       // a negative value
    ASSERT_NE(nullptr, openPopup());
    const engine::Color3 grey(100, 100, 100), white(255, 255, 255);
    const struct {
        int row;
        const char* text;
        engine::Color3 colour;
    } cases[] = {
        {kExpRow, "剩余3次", white},  {kAtkRow, "00:10:00", white}, {kDefRow, "未激活", grey},
        {kHpRow, "01:02:05", white}, {kBabyRow, "未激活", grey},    {kHangRow, "未激活", grey},
    };
    for (const auto& c : cases) {
        scrollTo(std::min(c.row, PersonBaoshiLayer::kRows - 4));
        ASSERT_NE(nullptr, state(c.row)) << c.row;
        EXPECT_EQ(c.text, stateText(c.row)) << c.row;
        EXPECT_EQ(c.colour, state(c.row)->color()) << c.row;
    }
    // The negative value cleared its slot; the other buff's slot is left alone.
    EXPECT_EQ(0, buffs->hangDan.key);
    EXPECT_EQ(0, buffs->hangDan.value);
    EXPECT_EQ(999, buffs->hangBaby.key);
    // A row without a "Buffer" row has no bonus and no state, only its icon, name and button.
    scrollTo(1);
    ASSERT_NE(nullptr, cell(1));
    EXPECT_EQ(nullptr, cell(1)->childByTag(PersonBaoshiLayer::kStateTag));
    EXPECT_EQ(nullptr, cell(1)->childByTag(PersonBaoshiLayer::kBonusTag));
    EXPECT_NE(nullptr, buttonWithText("获取", cell(1)));
}

TEST_F(PersonStatusTest, TheTickCountsDownTheRowsOnScreenAfterScrollingOutAndBack) {
    RoleBuffObject* buffs = store()->roleBuffObject;
    setSlot(buffs->atkDan, buffId(kAtkRow), 1000, 2);
    setSlot(buffs->hangDan, buffId(kHangRow), 3725, 3);
    ASSERT_NE(nullptr, openPopup());
    EXPECT_EQ("00:10:00", stateText(kAtkRow));
    // The server clock runs with the frames; the tick writes the time left when it fires.
    driver.advance(1.f);
    const int afterOne = seconds(stateText(kAtkRow));
    EXPECT_NEAR(1000 - store()->serverTime.value() / 1000, afterOne, 1);
    EXPECT_LT(afterOne, 600);

    // Row 4 leaves the screen: its cell is recycled for another row while the tick goes on.
    scrollTo(PersonBaoshiLayer::kRows - 4);
    EXPECT_EQ(nullptr, cell(kAtkRow));
    buffs->hangDan.value = 60;
    driver.advance(1.f);
    EXPECT_EQ("00:01:00", stateText(kHangRow));
    driver.advance(1.f);
    scrollTo(0);
    driver.advance(1.f);
    const int later = seconds(stateText(kAtkRow));
    EXPECT_NEAR(1000 - store()->serverTime.value() / 1000, later, 1);
    EXPECT_LE(later, afterOne - 2);
}

TEST_F(PersonStatusTest, AUseRebuildsThePendingRowOnlyAndWithoutItemsTheButtonLeadsToTheShop) {
    hold(PersonBaoshiLayer::kItemIds[kExpRow], 2);
    RoleBuffObject* buffs = store()->roleBuffObject;
    connect();
    ASSERT_NE(nullptr, openPopup());
    EXPECT_EQ("未激活", stateText(kExpRow));
    tap(buttonWithText("使用", cell(kExpRow)));
    ASSERT_EQ(1u, sent(80, 9).size());
    EXPECT_EQ(kExpRow, popup_->pendingRow());

    // The global handlers change the record; only the pending row is built again.
    setSlot(buffs->expDan, buffId(kExpRow), 5, 1);
    setSlot(buffs->atkDan, buffId(kAtkRow), 9000, 3);
    engine::TableCell* before = cell(kAtkRow);
    replyBytes(80, 9, std::string());
    EXPECT_EQ("剩余5次", stateText(kExpRow));
    EXPECT_EQ(-1, popup_->pendingRow());
    EXPECT_EQ(before, cell(kAtkRow));
    EXPECT_EQ("未激活", stateText(kAtkRow));
    // A reply with no row pending redraws nothing.
    engine::TableCell* expCell = cell(kExpRow);
    replyBytes(80, 9, std::string());
    EXPECT_EQ(expCell, cell(kExpRow));

    // Without the item the green button leaves for the shop's function window on the main interface.
    engine::Retained<MainUILayer> hud(MainUILayer::create());
    SceneManager::sharedSceneManager()->addGameSceneLayer(hud.get(), MainUILayer::kLayerTag);
    SceneManager::sharedSceneManager()->setMainUILayer(hud.get());
    driver.step();
    EXPECT_NE(nullptr, buttonWithText("获取", cell(kAtkRow)));
    tap(buttonWithText("获取", cell(kAtkRow)));
    EXPECT_FALSE(log.contains("SceneManager: no main interface to open button 3100"));
}

} // namespace
