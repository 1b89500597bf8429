#pragma once

// Set-up shared by the tests of the item cells, grids and input widgets: the toolkit fixture with
// the pictures and sprite frames those widgets draw, and design rows for goods.

#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "tests/support/DesignTables.h"
#include "tests/ui/ToolkitFixture.h"

#include <string>

namespace widgettest {

class WidgetTest : public toolkit::ToolkitTest {
protected:
    WidgetTest() {
        picture("ui/com/box_bg.png", 100, 100, engine::Color4(60, 50, 40, 255));
        picture("ui/item/41001.png", 80, 80, engine::Color4(120, 120, 120, 255));
        picture("ui/item/500000.png", 80, 80, engine::Color4(255, 0, 255, 255));
        picture("fonts/number.png", 260, 26);
        for (int i = 1; i <= 7; ++i)
            frame("bag_border" + std::to_string(i) + ".png", 90, 90);
        frame("item_lock.png", 20, 20);
        frame("item_selected.png", 100, 100);
        frame("com_tip_Layer_bg.png", 460, 560);
        frame("btn_close_n.png", 40, 40);
        frame("btn_close_s.png", 40, 40);
    }

    // A design row of an item (table "401Item", quality column "n") or a piece of equipment
    // ("901Equipment", "j"), by the kind of the id.
    static void addGoodsRow(int id, int icon, int quality) {
        const bool equipment = id / 10000 == 9;
        testsupport::designRow(
            equipment ? "901Equipment" : "401Item",
            {{"a", std::to_string(id)}, {"b", std::to_string(icon)}, {equipment ? "j" : "n", std::to_string(quality)}});
    }
};

} // namespace widgettest
