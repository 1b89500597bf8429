#pragma once

#include <utility>
#include <vector>

class XDataArray;

// Every list of function ids the main interface needs: the four rows of the zoom menu, the top
// row of event buttons, the sub-menu lists of the function menu bars, the ids whose guide step
// has not come yet, and the activity functions that open by role level. Functions of the menus
// follow the guide (one shows once the guide reached the step that introduces it); the activities
// follow the role level. Lives as long as the main interface, across rebuilds.
class MainUIBtnData {
public:
    using Ids = std::vector<int>;
    // Function id and opening level, in table order.
    using Levels = std::vector<std::pair<int, int>>;

    static constexpr const char* kZoomMenuTable = "缩放菜单表";
    static constexpr const char* kTabLayerTable = "tabLayerData";

    // Builds every list from the design tables and the player's state.
    MainUIBtnData();
    bool initWithData();

    // Recomputes the not-yet-opened ids for a guide step and keeps the step.
    void nowNotArray(int step);
    // The function ids of the steps 1 up to the applied one, in step order.
    Ids nowOpenfunctionArray() const;
    // Opens the waiting activities that the level reaches; how many opened.
    int updataAsActiveTaskArray(int level);
    void openAllTopBtn();
    void openActipTopBtn();
    void openLimitTimeAcTopBtn();
    void closeLimitTimeAcTopBtn();
    bool isFunctionInHere(int) const { return false; }
    bool isNotOpened(int functionId) const;

    // The count in column "c" and the ids from column "d" on of a row (by column "a") of a table.
    static Ids rowIds(XDataArray* table, int row);

    Ids zoomRow1, zoomRow2, zoomRow3, zoomRow5;
    Ids topRow;
    Ids notOpened;
    Ids petMenuList; // "tabLayerData" row 2 (bar 1200)
    Ids list1700;    // row 6
    Ids list1400;    // row 7
    Ids list3100;    // row 8
    Ids list1800{1810, 1820};
    Ids list4300{4140, 4150};
    Ids list2000{2010, 2030};
    int appliedGuideStep = 0;
    Ids newlyOpened; // oldest first
    Levels openedActivities;
    Levels waitingActivities;

    static const Ids kInitialTopRow;
    static const Ids kAllTopRow;
};
