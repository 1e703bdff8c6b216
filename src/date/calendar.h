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

constexpr bool is_leap_year(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1 January 1970 (era arithmetic of the proleptic Gregorian calendar).
constexpr std::int64_t days_from_civil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = floor_div(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct CivilDate {
    std::int64_t year;
    int month;  // 1..12
    int day;
};
// The inverse of days_from_civil.
constexpr CivilDate civil_from_days(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = floor_div(days, 146097);
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, static_cast<int>(doy - (153 * mp + 2) / 5 + 1)};
}

inline constexpr std::int64_t kMjdOf1970 = 40587;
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
