// The calendar rules the date functions share: month lengths, the day count from
// 1900, weekday numberings and the three week numberings, all in closed form.
#pragma once

#include "frame/frame.h"

#include <cstdint>
#include <ctime>

namespace talvo {

// Division and remainder rounding toward minus infinity.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr std::int64_t floor_mod(std::int64_t a, std::int64_t b) { return a - floor_div(a, b) * b; }

bool is_leap_year(std::int64_t year);
// Days of month 1..12 of a year; any other month number gives 31.
int intern_daysofmonth(int month, std::int64_t year);
int daysoftsmonth(const std::tm& t);

// The Modified Julian Day number of a proleptic Gregorian date (month 1..12).
std::int64_t mjd_from_civil(std::int64_t year, int month, int day);
// Weekday of 1 January of a year, 0 = Sunday ... 6 = Saturday.
int jan1_weekday(std::int64_t year);

int intern_dayofweek(const std::tm& t);  // 1 = Sunday ... 7 = Saturday
int intern_dayofyear(const std::tm& t);  // 1 ... 366
int iso_weekday(const std::tm& t);  // 1 = Monday ... 7 = Sunday

// Days from 1 January 1900; before 1900 the position within the date's own year.
int intern_dtime(const std::tm& t);
int intern_dtime(const ISC_TIMESTAMP* ts);

int simple_week(const std::tm& t);  // Sunday weeks, week 1 holds 1 January

struct YearWeek {
    int week;
    int year;
};
YearWeek i_week_of_year(const std::tm& t);  // Sunday weeks, four-day rule
int intern_kalenderwoche(const std::tm& t);  // ISO 8601
int iso_week_year(const std::tm& t, int week);

// Days from a to b (both included, either order) whose ISO weekday is k.
int intern_countweekdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, int k);

// The day (MJD) that begins week w of year y: ISO weeks when iso, else Sunday weeks.
std::int64_t first_day_of_week(int week, int year, bool iso);

// Two records in time order (by day number, then by time of day); records that are
// equal stay in the order given.
struct Ordered {
    const ISC_TIMESTAMP* first;
    const ISC_TIMESTAMP* last;
};
inline Ordered in_order(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b)
{
    const bool b_first = b->timestamp_date != a->timestamp_date ? b->timestamp_date < a->timestamp_date
                                                                : b->timestamp_time < a->timestamp_time;
    return b_first ? Ordered{b, a} : Ordered{a, b};
}

}  // namespace talvo
