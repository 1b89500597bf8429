/*
 * Builds a month grid from the server clock and circles the signed days on it. initWithDay()
 * derives the weekday of day 1 from today's date, fills the month lengths, creates the background
 * and then draws the cells. Columns and rows come from the static date functions, which drawing,
 * the today mark and the circles share, so the three line up. The circles sit in a container of
 * their own, which can be dropped and made again without touching the day cells.
 */
#include "activities/SignInCalendar.h"

#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

#include <ctime>
#include <string>

SignInCalendar* SignInCalendar::create() {
    return screenkit::create<SignInCalendar>();
}

// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not, 2024 is.
bool SignInCalendar::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Months count from 0 as in std::tm, so 1 is February; a month outside 0 to 11 has length 0.
int SignInCalendar::daysInMonth(int year, int month) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 0 || month > 11)
        return 0;
    return month == 1 && isLeapYear(year) ? 29 : lengths[month];
}

// Steps back day - 1 days from the given weekday. Day 15 on a Wednesday (3): back = 11, 11 % 7 =
// 4, (7 - 4) % 7 = 3, so day 1 is a Wednesday too. Day 2 on a Friday (5) takes the second return:
// 5 - 2 + 1 = 4, Thursday.
int SignInCalendar::firstWeekdayOf(int day, int weekday) {
    const int back = day - 1 - weekday;
    if (back > 0)
        return (7 - back % 7) % 7;
    return weekday - day + 1;
}

int SignInCalendar::columnOf(int day, int firstWeekday) {
    return ((day - 1) % 7 + firstWeekday) % 7;
}

// Rows count from 1. With day 1 on a Friday (5), day 31 gives (30 + 5) / 7 + 1 = row 6.
int SignInCalendar::rowOf(int day, int firstWeekday) {
    return (day - 1 + firstWeekday) / 7 + 1;
}

// Rows are counted from the top while y grows upwards: row 1 starts at y = 204, row 5 at y = 4,
// and a sixth row at y = -46, below the background's edge.
engine::Point SignInCalendar::cellCorner(int column, int row) {
    return engine::Point(kCellWidth * float(column) + 3.f, kCellHeight * float(5 - row) + 4.f);
}

bool SignInCalendar::initWithDay() {
    if (!engine::Node::init())
        return false;
    const std::tm now = GameHelper::sharedGameHelper()->getLocatTimeFromServerTime();
    year_ = now.tm_year + 1900;
    month_ = now.tm_mon;
    today_ = now.tm_mday;
    todayWeekday_ = now.tm_wday;
    firstWeekday_ = firstWeekdayOf(today_, todayWeekday_);
    // drawMonth() reads these lengths, so they must be filled before it runs. One year's table
    // also serves January's leading days, as December has 31 days in any year.
    for (int m = 0; m < 12; ++m)
        monthDays_[m] = daysInMonth(year_, m);

    background_ = screenkit::frameOrBlank("signIn_calendar_bg.png");
    backgroundWidth_ = int(background_->contentSize().width);
    backgroundHeight_ = int(background_->contentSize().height);
    // Anchoring at the top edge keeps that edge in place when drawMonth() squeezes a six-row
    // month.
    background_->setAnchorPoint(engine::Point(0.5f, 1.f));
    background_->setPosition(0.f, float(backgroundHeight_) / 2.f);
    addChild(background_);
    engine::Node* circles = engine::Node::create();
    background_->addChild(circles, 1, kCircleContainerTag);

    if (engine::Sprite* mark = screenkit::sprite(background_, "signIn_today.png",
                                                 cellCorner(columnOf(today_, firstWeekday_), rowOf(today_, firstWeekday_)),
                                                 2))
        mark->setAnchorPoint(engine::Point(0.f, 0.f));
    drawMonth(month_, firstWeekday_);
    return true;
}

void SignInCalendar::drawMonth(int month, int firstWeekday) {
    const int previous = month == 0 ? 11 : month - 1;
    // With day 1 on a Wednesday (3) after a 30-day month, the leading cells get 28, 29 and 30. A
    // month that starts on Sunday has none.
    for (int c = 0; c < firstWeekday; ++c)
        drawDay(0, monthDays_[previous] - firstWeekday + 1 + c, c, 1);
    const int length = monthDays_[month];
    for (int d = 1; d <= length; ++d)
        drawDay(1, d, columnOf(d, firstWeekday), rowOf(d, firstWeekday));
    const int lastRow = rowOf(length, firstWeekday);
    // Fills the rest of the last row with the next month's days from 1; nothing is added when the
    // month ends on a Saturday.
    for (int c = columnOf(length, firstWeekday) + 1, d = 1; c <= 6; ++c, ++d)
        drawDay(0, d, c, lastRow);
    rowsDrawn_ = lastRow;
    // The extra 50 is the height of one row. Scaling the background shrinks its children with it,
    // so cells, labels and circles stay aligned while the sixth row fits in the original height.
    if (lastRow == 6 && backgroundHeight_ > 0)
        background_->setScaleY(float(backgroundHeight_) / float(backgroundHeight_ + 50));
}

void SignInCalendar::drawDay(int inMonth, int day, int column, int row) {
    engine::Sprite* cell =
        screenkit::frameOrBlank(inMonth ? "signIn_currentMonth.png" : "signIn_no_currentMonth.png");
    cell->setAnchorPoint(engine::Point(0.f, 0.f));
    const engine::Point corner = cellCorner(column, row);
    cell->setPosition(corner);
    background_->addChild(cell, 0, nextCellTag_++);
    screenkit::label(background_, std::to_string(day), engine::Point(corner.x + 31.f, corner.y + 25.f),
                     {32.f, inMonth ? engine::Color3(84, 62, 10) : engine::Color3(34, 27, 17)}, 3);
}

void SignInCalendar::setSignInOneDay(int day) {
    // A day from the server counts only as a day of the month shown.
    const int length = month_ >= 0 && month_ < 12 ? monthDays_[month_] : 0;
    if (day < 1 || day > length) {
        engine::log("SignInCalendar: day %d is not a day of the month (1 to %d), not circled", day, length);
        return;
    }
    engine::Node* circles = background_->childByTag(kCircleContainerTag);
    // removeAllSignInDays() removes the container itself, so the first circle after it has to
    // create a new one.
    if (!circles) {
        circles = engine::Node::create();
        circles->setPosition(0.f, 0.f);
        background_->addChild(circles, 1, kCircleContainerTag);
    }
    const engine::Point corner = cellCorner(columnOf(day, firstWeekday_), rowOf(day, firstWeekday_));
    screenkit::sprite(circles, "signIn_circle.png", engine::Point(corner.x + 31.5f, corner.y + 25.f), 1);
}

void SignInCalendar::setSignInMultiDay(XDataArray* days) {
    for (int i = 0; days && i < days->count(); ++i)
        if (XDataObject* day = days->objectAtIndex(i))
            setSignInOneDay(day->intValue);
}

void SignInCalendar::removeAllSignInDays() {
    background_->removeChildByTag(kCircleContainerTag);
}
