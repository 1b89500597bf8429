/*
 * Works out which function buttons the main interface shows: ids per menu row from config tables,
 * functions still closed by the guide, and activities opened by role level. initWithData fills all
 * of it, starting with the guide step. Later calls move activities from waiting to opened and add
 * or remove the two activity buttons in topRow. Flags in the shared global data record whether
 * those buttons are in place, so topRow and the flags must change together.
 */
#include "main/MainUIBtnData.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/ScreenKit.h"

#include <algorithm>
#include <string>

const MainUIBtnData::Ids MainUIBtnData::kInitialTopRow{3100, 3600, 4400, 4200, 4502, 3800, 3401};
// Holds the ids of the initial row plus 4900 after 4400, with 3800 and 4502 in swapped order, so
// switching rows moves those two as well.
const MainUIBtnData::Ids MainUIBtnData::kAllTopRow{3100, 3600, 4400, 4900, 4200, 3800, 4502, 3401};

namespace {

int roleLevel() {
    return screenkit::role()->level;
}

} // namespace

MainUIBtnData::MainUIBtnData() {
    initWithData();
}

// Reads one table row as a list: column "c" gives the count and the ids follow from column "d". A
// missing table or row gives an empty list.
MainUIBtnData::Ids MainUIBtnData::rowIds(XDataArray* table, int row) {
    Ids ids;
    XDataDictionary* cells = table ? design::findRow(table, "a", row) : nullptr;
    if (!cells)
        return ids;
    const int count = design::cellInt(cells, "c");
    // The i-th id sits in the one-letter column of code 100 + i ("d" for the first).
    for (int i = 0; i < count && 100 + i <= 'z'; ++i) {
        const std::string key(1, char(100 + i));
        XDataDictElement* cell = cells->valueForKey(key);
        if (!cell) {
            engine::log("MainUIBtnData: row %d has no column %s", row, key.c_str());
            // Stops at the first gap, so the result holds the ids before it and can be shorter
            // than the count.
            break;
        }
        ids.push_back(cell->intValue());
    }
    return ids;
}

bool MainUIBtnData::initWithData() {
    GlobalDataHelper* global = screenkit::store();
    // A guideId below 1 means no current step, so the finished one is used.
    nowNotArray(global->guideId < 1 ? global->finishGuideId : global->guideId);

    XDataArray* zoom = design::table(kZoomMenuTable);
    zoomRow2 = rowIds(zoom, 2);
    zoomRow1 = rowIds(zoom, 1);
    zoomRow3 = rowIds(zoom, 3);
    zoomRow5 = rowIds(zoom, 5);

    topRow = kInitialTopRow;
    if (global->hasLimitTimeActionInOpenActivity())
        openLimitTimeAcTopBtn();

    XDataArray* tabs = design::table(kTabLayerTable);
    petMenuList = rowIds(tabs, 2);
    list1400 = rowIds(tabs, 7);
    list1700 = rowIds(tabs, 6);
    list3100 = rowIds(tabs, 8);

    openedActivities.clear();
    waitingActivities.clear();
    if (XDataArray* activities = design::config()->asActiveTaskArray) {
        for (int i = 0; i < activities->count(); ++i) {
            auto* row = dynamic_cast<XDataDictionary*>(activities->objectAtIndex(i));
            // Rows whose "b" is 1 are left out of both lists.
            if (!row || design::cellInt(row, "b") == 1)
                continue;
            const int id = design::cellInt(row, "c");
            const int level = design::cellInt(row, "e");
            // The required level itself is enough: with level 35 in the row, a role at 34 waits
            // and one at 35 has it opened.
            if (roleLevel() < level) {
                waitingActivities.emplace_back(id, level);
            } else {
                openedActivities.emplace_back(id, level);
                if (id == 7000)
                    openActipTopBtn();
            }
        }
    }
    return true;
}

// Rebuilds notOpened from the guide rows after the given step; functions at or before it count as
// reached. The step is kept for nowOpenfunctionArray.
void MainUIBtnData::nowNotArray(int step) {
    notOpened.clear();
    appliedGuideStep = step;
    ConfigDataHelper* config = design::config();
    XDataArray* guide = config->guideArray;
    const int rows = guide ? guide->count() : 0;
    const int level = roleLevel();
    auto add = [this](int id) {
        // Keeps ids unique, as several steps can name the same function or share a parent menu.
        if (std::find(notOpened.begin(), notOpened.end(), id) == notOpened.end())
            notOpened.push_back(id);
    };
    // Steps are looked up by number in column "a", so rows need not be sorted but should be
    // numbered 1 to the row count. With step 3 of 5 rows, steps 4 and 5 are read.
    for (int s = step + 1; s <= rows; ++s) {
        XDataDictionary* row = config->findDictWithInt(guide, "a", s);
        if (!row) {
            engine::log("nowNotArray error");
            continue;
        }
        const int f = design::cellInt(row, "b");
        // Values below 1000 are not treated as function ids, here and in nowOpenfunctionArray.
        if (f < 1000)
            continue;
        if (f == 1350 && level > 50)
            continue;
        // 1901 drops out of the closed list once the role is above its opening level; at exactly
        // that level it is still listed.
        if (f == 1901 && screenkit::store()->levelForFunctionToOpen(1901) < level)
            continue;
        add(f);
        // A sub-function's step keeps its parent menu closed too.
        if (f == 1310)
            add(1300);
        else if (f == 1210)
            add(1200);
        else if (f == 7000)
            add(4200);
    }
}

bool MainUIBtnData::isNotOpened(int functionId) const {
    return std::find(notOpened.begin(), notOpened.end(), functionId) != notOpened.end();
}

MainUIBtnData::Ids MainUIBtnData::nowOpenfunctionArray() const {
    Ids ids;
    ConfigDataHelper* config = design::config();
    XDataArray* guide = config->guideArray;
    // The lower of step and row count, so a step beyond the table does not read past its end.
    const int last = std::min(appliedGuideStep, guide ? guide->count() : 0);
    for (int s = 1; s <= last; ++s) {
        const int f = design::cellInt(config->findDictWithInt(guide, "a", s), "b");
        // Unlike notOpened, this list keeps repeats, in guide order.
        if (f >= 1000)
            ids.push_back(f);
    }
    return ids;
}

// Opens each waiting activity whose level is reached and returns how many. Their ids are also
// appended to newlyOpened, which is not cleared here.
int MainUIBtnData::updataAsActiveTaskArray(int level) {
    int opened = 0;
    for (auto it = waitingActivities.begin(); it != waitingActivities.end();) {
        if (it->second <= level) {
            openedActivities.push_back(*it);
            newlyOpened.push_back(it->first);
            if (it->first == 7000)
                openActipTopBtn();
            // erase invalidates the iterator and returns the next entry, so the entry is copied
            // out first and this branch does not advance.
            it = waitingActivities.erase(it);
            ++opened;
        } else {
            ++it;
        }
    }
    return opened;
}

void MainUIBtnData::openActipTopBtn() {
    GlobalDataHelper* global = screenkit::store();
    // The global flag, not a search of topRow, prevents a second 4200 from repeated calls.
    if (global->hasOpenActionIcon)
        return;
    topRow.push_back(4200);
    global->hasOpenActionIcon = true;
}

void MainUIBtnData::openLimitTimeAcTopBtn() {
    GlobalDataHelper* global = screenkit::store();
    if (global->hasOpenLimitTimeActionIcon)
        return;
    // With the activity button in place the whole row is laid anew (4900 after 4400); the list is
    // tested once and replaced once, never while it is walked.
    if (global->hasOpenActionIcon) {
        if (std::find(topRow.begin(), topRow.end(), 4200) != topRow.end())
            openAllTopBtn();
    } else {
        topRow.push_back(4900);
    }
    global->hasOpenLimitTimeActionIcon = true;
}

void MainUIBtnData::openAllTopBtn() {
    topRow = kAllTopRow;
    // The full row contains 4200, so its flag is set here too; the caller sets the one for 4900.
    screenkit::store()->hasOpenActionIcon = true;
}

void MainUIBtnData::closeLimitTimeAcTopBtn() {
    GlobalDataHelper* global = screenkit::store();
    if (!global->hasOpenLimitTimeActionIcon)
        return;
    auto it = std::find(topRow.begin(), topRow.end(), 4900);
    // Removes only 4900 and leaves the other buttons in their present order. Clearing the flag
    // afterwards lets the button be opened again.
    if (it != topRow.end())
        topRow.erase(it);
    global->hasOpenLimitTimeActionIcon = false;
}
