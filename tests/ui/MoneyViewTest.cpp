/*
 * Checks the money bar against a known role and bag held in the global data singleton. The fixture
 * fills that shared state, the bar turns a list of currency types into plates, icons and amount
 * labels, and the tests read the labels back by tag. Amounts are copied into the labels when the
 * list is set or refreshed, so a change to the role or bag needs updateMoneyData() before it
 * shows.
 */
#include "ui/MoneyView.h"
#include "data/XDataArray.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/StrokeLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MoneyViewTest : public toolkit::ToolkitTest {
protected:
    MoneyViewTest() {
        // The singleton outlives a test, so it is purged before filling and again in the
        // destructor; otherwise bag entries would pile up from test to test.
        GlobalDataHelper::purgeGlobalData();
        RoleObject* role = state()->mainRoleObject;
        // Type 1 shows the sum of this and the next field, 120 + 30 = 150, while type 19 shows 30.
        role->remainChargeYuanbao = 120;
        role->remainSystemYuanbao = 30;
        role->silver = 2;
        role->bindSilver = 3;
        role->lijuan = 4;
        role->shengWang = 5;
        role->familyContribute = 9;
        role->yueli = 10;
        role->xinFa = 11;
        role->skillExp = 12;
        addBagEntry(46253, 5);
        addBagEntry(46001, 40);
        // A second stack of the same item: type 14 must add up all stacks, 5 + 7 = 12.
        addBagEntry(46253, 7);
        addBagEntry(46255, 1);
    }
    ~MoneyViewTest() override { GlobalDataHelper::purgeGlobalData(); }

    static GlobalDataHelper* state() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    static void addBagEntry(int itemId, int count) {
        auto* entry = new BagObject();
        entry->sysId = itemId;
        entry->num = count;
        state()->bagDataArray->addObject(entry);
    }
    // Finds the label by its position in the list, not by its currency type. A missing label gives
    // a readable text, so the comparison fails without a null being followed.
    static std::string amountText(MoneyView* bar, int position) {
        auto* label = dynamic_cast<StrokeLabel*>(bar->container()->childByTag(MoneyView::kAmountTag + position));
        return label ? label->getString() : "<no label>";
    }
};

TEST_F(MoneyViewTest, AmountsByCurrencyType) {
    // Types 6 and 7 have no amount here and give 0, as do 13 and 15, for which the bag holds
    // nothing.
    const struct {
        int type;
        int amount;
    } cases[] = {{1, 150}, {2, 2},   {3, 3},  {4, 4},   {5, 5},  {6, 0},  {9, 9},   {10, 10},
                 {11, 11}, {12, 12}, {13, 0}, {14, 12}, {15, 0}, {16, 1}, {19, 30}, {7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MoneyView::getMoneyData(c.type), c.amount) << "type " << c.type;
    EXPECT_EQ(MoneyView::getLingPaiNum(46001), 40);
    EXPECT_EQ(MoneyView::getLingPaiNum(99999), 0);
}

TEST_F(MoneyViewTest, PlatesIconsAndLabelsFollowTheChosenList) {
    MoneyView* bar = MoneyView::create();
    ASSERT_NE(bar, nullptr);
    scene()->addChild(bar);

    bar->setMoneyType({1, 4, 2, 3});
    ASSERT_EQ(bar->count(), 4);
    // Three nodes for each of the four types, stored in the order plate, icon, label; the index
    // arithmetic below relies on that order.
    ASSERT_EQ(bar->container()->children().size(), 12u);
    // Plates stand 225 apart. For the first one the icon is then at -335 - 75 = -410 and the label
    // at -335 - 45 = -380.
    const float plates[] = {-335.f, -110.f, 115.f, 340.f};
    const char* amounts[] = {"150", "4", "2", "3"};
    for (int i = 0; i < 4; ++i) {
        engine::Node* plate = bar->container()->children()[std::size_t(3 * i)];
        engine::Node* icon = bar->container()->children()[std::size_t(3 * i + 1)];
        engine::Node* label = bar->container()->childByTag(MoneyView::kAmountTag + i);
        EXPECT_FLOAT_EQ(plate->positionX(), plates[i]);
        EXPECT_FLOAT_EQ(icon->positionX(), plates[i] - 75.f);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->positionX(), plates[i] - 45.f);
        EXPECT_EQ(amountText(bar, i), amounts[i]);
    }

    // A new list replaces every plate, icon and label; the list ends at its first 0.
    bar->setMoneyType({13, 14, 15, 16, 0, 1});
    // The 1 after the 0 is dropped, although type 1 has an amount to show.
    EXPECT_EQ(bar->types(), (std::vector<int>{13, 14, 15, 16}));
    EXPECT_EQ(bar->container()->children().size(), 12u);
    EXPECT_EQ(amountText(bar, 1), "12");
    EXPECT_EQ(amountText(bar, 3), "1");

    bar->setMoneyType({6});
    ASSERT_EQ(bar->container()->children().size(), 3u);
    // A single plate keeps the first position of a full row; the row is not centred anew for
    // shorter lists.
    EXPECT_FLOAT_EQ(bar->container()->children()[0]->positionX(), -335.f);
    EXPECT_EQ(amountText(bar, 0), "0");

    // A leading 0 means an empty list, which also clears the nodes left from the list before.
    bar->setMoneyType({0, 1});
    EXPECT_EQ(bar->count(), 0);
    EXPECT_TRUE(bar->container()->children().empty());
}

TEST_F(MoneyViewTest, AmountsChangeOnlyWhenRefreshed) {
    MoneyView* bar = MoneyView::create();
    scene()->addChild(bar);
    bar->setMoneyType({2, 14});
    state()->mainRoleObject->silver = 777;
    addBagEntry(46253, 1);
    EXPECT_EQ(amountText(bar, 0), "2");
    bar->updateMoneyData();
    EXPECT_EQ(amountText(bar, 0), "777");
    // The added stack raises the sum to 5 + 7 + 1 = 13.
    EXPECT_EQ(amountText(bar, 1), "13");
}

} // namespace
