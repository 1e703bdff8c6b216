/*
 * Derives day numbers, weekdays and week numbers from decoded dates by arithmetic, without loops.
 * The weekday of 1 January comes from the day count, and the week numberings combine it with the
 * date's day of the year and weekday. Those two fields are trusted as they stand, so a tm whose
 * date was changed must be encoded and decoded again first.
 */
#include "date/calendar.h"

namespace talvo {
namespace {

constexpr std::int64_t kMjdOf1900 = days_from_civil(1900, 1, 1) + kMjdOf1970;

std::int64_t year_of(const std::tm& t) { return std::int64_t{t.tm_year} + 1900; }

// Weekday of 1 January of the date's year + k, counted from Monday: Monday 0 ... Sunday 6.
int jan1_from_monday(const std::tm& t, int k) { return (jan1_weekday(year_of(t) + k) + 6) % 7; }

}  // namespace

int intern_daysofmonth(int month, std::int64_t year)
{
    switch (month) {
    case 2: return is_leap_year(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

int daysoftsmonth(const std::tm& t) { return intern_daysofmonth(t.tm_mon + 1, t.tm_year + 1900); }

std::int64_t mjd_from_civil(std::int64_t year, int month, int day)
{
    return days_from_civil(year, month, day) + kMjdOf1970;
}

// 1 January 1970 was a Thursday, hence the 4; floor_mod keeps earlier years within 0..6.
int jan1_weekday(std::int64_t year) { return static_cast<int>(floor_mod(days_from_civil(year, 1, 1) + 4, 7)); }

int intern_dayofweek(const std::tm& t) { return t.tm_wday + 1; }
int intern_dayofyear(const std::tm& t) { return t.tm_yday + 1; }
int iso_weekday(const std::tm& t) { return t.tm_wday == 0 ? 7 : t.tm_wday; }

int intern_dtime(const std::tm& t)
{
    if (t.tm_year <= 0) return t.tm_yday;
    return static_cast<int>(mjd_from_civil(t.tm_year + 1900, 1, 1) - kMjdOf1900) + t.tm_yday;
}

int intern_dtime(const ISC_TIMESTAMP* ts) { return intern_dtime(decode(ts)); }

int simple_week(const std::tm& t)
{
    // Counts the Sundays so far; the days before the first Sunday form week 1 unless the year
    // starts on one.
    const int w = (t.tm_yday + 7 - t.tm_wday) / 7;
    return jan1_weekday(year_of(t)) != 0 ? w + 1 : w;
}

YearWeek i_week_of_year(const std::tm& t)
{
    const int year = t.tm_year + 1900;
    const int j = jan1_weekday(year);
    const int d = t.tm_yday - t.tm_wday;
    if (d < 0) {
        if (j <= 3) return {1, year};
        const bool long_year = j == 4 || (j == 5 && is_leap_year(year - 1));
        return {long_year ? 53 : 52, year - 1};
    }
    // When 1 January falls on Sunday to Wednesday, week 1 starts j days before it. 31 December
    // 2024 has d = 363 and j = 1, giving 53, which becomes week 1 of 2025 below.
    const int w = j > 3 ? d / 7 + 1 : (d + j + 7) / 7;
    if (w <= 52) return {w, year};
    if (j == 3 || (j == 2 && is_leap_year(year))) return {53, year};
    return {1, year + 1};
}

int intern_kalenderwoche(const std::tm& t)
{
    const int d = intern_dayofyear(t) - 1;
    const int m = jan1_from_monday(t, 0);
    // Days since the Monday of week 1. 1 January 2021, a Friday, gives 0 + 4 - 7 = -3, so it falls
    // in week 53 of 2020.
    const int s = m > 3 ? d + m - 7 : d + m;
    if (s < 0) return m == 4 || jan1_from_monday(t, -1) == 3 ? 53 : 52;
    const int w = s / 7 + 1;
    if (s <= 360 || w <= 52) return w;
    return m == 3 || jan1_from_monday(t, 1) == 4 ? 53 : 1;
}

int iso_week_year(const std::tm& t, int week)
{
    const int year = t.tm_year + 1900;
    if (week > 51 && t.tm_mon == 0) return year - 1;
    if (week == 1 && t.tm_mon == 11) return year + 1;
    return year;
}

int intern_countweekdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, int k)
{
    if (k < 1 || k > 7) return 0;
    const auto [first, last] = in_order(a, b);
    const std::tm e = decode(first);
    const std::tm l = decode(last);
    const int we = iso_weekday(e);
    const int wl = iso_weekday(l);
    const int n = intern_dtime(l) - intern_dtime(e);
    const int weeks = n / 7;
    // The days left over run from we to wl and may wrap past Sunday: Friday to Tuesday covers k >=
    // 5 or k <= 2.
    const bool in_rest = n % 7 == 0 ? k == we : we <= wl ? we <= k && k <= wl : k >= we || k <= wl;
    return in_rest ? weeks + 1 : weeks;
}

std::int64_t first_day_of_week(int week, int year, bool iso)
{
    // For ISO weeks, 2021 starts on a Friday (5), so week 1 begins three days later, on 4 January.
    const int j = jan1_weekday(year);
    std::int64_t offset = 7 * (std::int64_t{week} - 1);
    if (iso)
        offset += j == 5 ? 3 : j == 6 ? 2 : 1 - j;
    else
        offset -= j;
    return mjd_from_civil(year, 1, 1) + offset;
}

}  // namespace talvo
