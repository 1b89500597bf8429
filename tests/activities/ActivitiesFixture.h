#pragma once

// The fixture of the activity screens' tests: a screen test whose design tables are written with
// the config writer as the design file and read by the real loader.

#include "configwriter/ConfigWriter.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace activitiestest {

using configwriter::Cell;
using configwriter::Table;
using testsupport::designTable;

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

class ActivitiesTest : public testsupport::ScreenTest {
protected:
    ActivitiesTest() { screenkit::role()->level = 40; }

    void loadTables(const std::vector<Table>& tables) { testsupport::loadDesignTables(assets, tables); }
    static GlobalDataHelper* store() { return screenkit::store(); }

    // The texts under each shown cell of a list, by row.
    static std::vector<std::string> cellTexts(SliderTableViewNode* list) {
        std::vector<std::string> shown;
        if (!list || !list->getTableView())
            return shown;
        for (unsigned i = 0; i < list->getTableView()->cellCount(); ++i)
            shown.push_back(textBelow(list->getTableView()->cellAtIndex(i)));
        return shown;
    }
    static engine::TableCell* cellOf(SliderTableViewNode* list, unsigned index) {
        return list && list->getTableView() ? list->getTableView()->cellAtIndex(index) : nullptr;
    }
    // The menu item of the tag inside the node.
    engine::MenuItem* itemWithTag(int tag, engine::Node* root) const {
        return dynamic_cast<engine::MenuItem*>(byTag(tag, root));
    }
};

} // namespace activitiestest
