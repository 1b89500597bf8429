/*
 * Prepares a screen test for the shop pages and offers helpers to follow a purchase through its
 * confirmation. The constructor places the pictures and resets the remembered dialog choices, but
 * it loads no tables: a derived fixture or test calls loadTables before opening a page. The item
 * and equipment ids are tied to the rows written there, including ids that lack a picture or a
 * row. After a tap, dialogText() tells what is being asked and confirm() answers yes.
 */
#pragma once

// The fixture of the shop screens' tests: the item, equipment and attribute tables written with the
// config writer and read by the design-data loader, the pictures and frames the pages place, and the
// confirmations of the paid dialog kinds switched on.

#include "configwriter/ConfigWriter.h"
#include "engine/base/UserDefaults.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "engine/ui/NineSliceButton.h"
#include "ui/XColorText.h"
#include "ui/XYesNoTipDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shoptest {

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

constexpr int kPotion = 40001;    // item, quality 2, picture 1
constexpr int kScroll = 40002;    // item, quality 3, picture 2
constexpr int kNoPicture = 40003; // item whose picture file is missing
constexpr int kNoRow = 40004;     // item without a row
constexpr int kGem = 60002;       // item, quality 4, picture 6
constexpr int kSword = 90001;     // equipment, quality 4, set 7
constexpr int kHelmet = 90002;    // equipment, quality 4, set 7
constexpr int kRing = 90003;      // equipment, quality 3
constexpr int kUnknownKind = 123;  // neither item nor equipment

class ShopTest : public testsupport::ScreenTest {
protected:
    // `coloured` gives the backgrounds and pictures colours of their own, for the golden images.
    explicit ShopTest(bool coloured = false) {
        using engine::Color4;
        const Color4 white(255, 255, 255, 255);
        // Without `coloured` every tinted picture is plain white, so the calls below need no
        // second version.
        auto tint = [&](Color4 colour) { return coloured ? colour : white; };
        frames({"title_bg.png", "com_line_short.png", "btn_icon_minus.png", "btn_icon_plus.png", "bag_border1.png",
                "bag_border2.png", "bag_border3.png", "bag_border4.png", "com_tip_close_n.png", "com_tip_close_s.png",
                "btn_close_n.png", "btn_close_s.png", "item_lock.png"});
        frame("com_bottom_bg.png", 1040, 560, tint(Color4(40, 30, 24, 255)));
        frame("com_layer_bg.png", 1040, 580, tint(Color4(30, 24, 20, 255)));
        frame("com_tip_Layer_bg.png", 470, 620, tint(Color4(60, 50, 70, 255)));
        frame("tableview_cell_bg_n.png", 440, 120, tint(Color4(90, 66, 44, 255)));
        frame("tableview_cell_bg_s.png", 440, 120, tint(Color4(150, 110, 60, 255)));
        frame("hot.png", 36, 20, tint(Color4(230, 40, 40, 255)));
        frame("com_count_bg.png", 120, 36, tint(Color4(20, 20, 20, 255)));
        const Color4 items[] = {Color4(200, 60, 60, 255), Color4(60, 120, 220, 255), Color4(90, 200, 90, 255),
                                Color4(220, 160, 40, 255), Color4(160, 60, 200, 255), Color4(60, 200, 200, 255)};
        int next = 0;
        // Picture 3 is left out because the row of kNoPicture names it. The six numbers pair with
        // the six colours in order, and next is not checked against the array's end, so both lists
        // must grow together. The loop variable hides the method of the same name, hence this->.
        for (int picture : {1, 2, 4, 5, 6, 7})
            this->picture("ui/item/" + std::to_string(picture) + ".png", 72, 72, tint(items[next++]));
        picture("ui/com/box_bg.png", 84, 84, tint(Color4(20, 20, 20, 255)));
        for (int icon : {1, 4, 5, 9, 15, 16})
            picture("ui/moneyicon/moneyicon_" + std::to_string(icon) + ".png", 24, 24, tint(Color4(250, 210, 40, 255)));
        // The choices are kept in shared defaults, so a test that switches a confirmation off
        // would otherwise affect the next one.
        for (int kind : {1, 7, 8, 9, 27, 29})
            engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(kind), false);
    }

    // Writes the three basic tables plus any extra ones and loads them together. The sword's
    // "1_120,2_0.05,99_3" covers three cases: attribute 1 is shown as 120, attribute 2 as +5%, and
    // 99 has no row in the attribute table.
    void loadTables(std::vector<configwriter::Table> extra = {}) {
        std::vector<configwriter::Table> tables = {
            testsupport::designTable(
                "401Item", {{'a', I}, {'b', I}, {'c', T}, {'h', I}, {'n', I}, {'s', T}, {'t', T}, {'x', T}},
                {{kPotion, 1, "回血丹", 10, 2, "一瓶药", "疗伤", "0"},
                 {kScroll, 2, "卷轴", 20, 3, "卷", "0", "商店"},
                 {kNoPicture, 3, "无图", 1, 1, "", "0", "0"},
                 {kGem, 6, "宝石", 1, 4, "", "0", "0"}}),
            testsupport::designTable(
                "901Equipment", {{'a', I}, {'b', I}, {'c', T}, {'d', T}, {'e', I}, {'h', T}, {'j', I}, {'o', I}, {'p', I}},
                {{kSword, 4, "长剑", "30级", 1, "1_120,2_0.05,99_3", 4, 7, 2},
                 {kHelmet, 5, "头盔", "30级", 2, "1_40", 4, 7, 2},
                 {kRing, 7, "戒指", "20级", 5, "2_0.1", 3, 0, 0}}),
            testsupport::designTable("attribute", {{'a', I}, {'b', T}, {'c', I}}, {{1, "攻击", 1}, {2, "暴击", 2}})};
        for (configwriter::Table& table : extra)
            tables.push_back(std::move(table));
        testsupport::loadDesignTables(assets, tables);
    }

    // Null when no dialog is on the scene, which tests use to check that nothing was asked.
    XYesNoTipDialog* dialog() const { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
    std::string dialogText() const {
        XYesNoTipDialog* shown = dialog();
        auto* rich = shown ? testsupport::firstNodeOfType<XColorText>(shown) : nullptr;
        // The text is spread over several labels and is joined in their order. It stays empty
        // without a dialog, so an empty result also means that nothing is being confirmed.
        std::string text;
        for (std::size_t i = 0; rich && i < rich->labelCount(); ++i)
            text += rich->label(i)->string();
        return text;
    }
    void confirm() {
        XYesNoTipDialog* shown = dialog();
        // A missing dialog fails the test but ends only this helper; the caller's next lines still
        // run.
        ASSERT_NE(shown, nullptr);
        tap(shown->yesButton());
    }
};

} // namespace shoptest
