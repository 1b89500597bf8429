#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class XDataArray;
namespace engine {
class Sprite;
}

// The month grid of the sign-in screen: the month of the server clock (local time) in rows of
// seven days from Sunday, with the tail of the previous month and the head of the next one in
// the other colour, today marked and the signed days circled (container tag 800).
class SignInCalendar : public engine::Node {
public:
    static constexpr int kCircleContainerTag = 800;
    static constexpr int kFirstCellTag = 200;
    static constexpr float kCellWidth = 63.f;
    static constexpr float kCellHeight = 50.f;

    static SignInCalendar* create();
    bool init() override { return initWithDay(); }
    virtual bool initWithDay();
    void drawMonth(int month, int firstWeekday);
    void drawDay(int inMonth, int day, int column, int row);
    void setSignInOneDay(int day);
    void setSignInMultiDay(XDataArray* days);
    void removeAllSignInDays();

    // Pure date rules of the grid.
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
    // The weekday (0 Sunday) of day 1, from a day of the month and its weekday.
    static int firstWeekdayOf(int day, int weekday);
    static int columnOf(int day, int firstWeekday);
    static int rowOf(int day, int firstWeekday);
    static int rowCount(int monthLength, int firstWeekday) { return rowOf(monthLength, firstWeekday); }
    // The lower left corner of a cell on the background.
    static engine::Point cellCorner(int column, int row);

    int year() const { return year_; }
    int month() const { return month_; }
    int today() const { return today_; }
    int firstWeekday() const { return firstWeekday_; }
    int rowsDrawn() const { return rowsDrawn_; }
    engine::Sprite* background() const { return background_; }

private:
    int monthDays_[12] = {};
    int year_ = 0;
    int month_ = 0;
    int today_ = 0;
    int todayWeekday_ = 0;
    int firstWeekday_ = 0;
    int nextCellTag_ = kFirstCellTag;
    int backgroundHeight_ = 0;
    int backgroundWidth_ = 0;
    int rowsDrawn_ = 0;
    engine::Sprite* background_ = nullptr;
};
