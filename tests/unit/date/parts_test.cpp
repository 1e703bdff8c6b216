/*
 * Checks the calendar arithmetic on timestamps: parts of a date, day counts, week numbers, weekday
 * counts, comparison and stripping. Tables of fixed values call the exported functions, which take
 * pointers, and take unwraps what they return. Two loops recompute day counts and week numbers by
 * a slower route and compare them with dtime and with the talvo functions, so a mistake in a
 * closed form shows even where no table row covers it.
 */
#include "talvo/functions.h"

#include "date/calendar.h"
#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using unit::take;
using unit::ts;

namespace {

using TsFn = std::function<int*(const ISC_TIMESTAMP*)>;

// One row for a function from a timestamp to an int. The name labels a failure, since the function
// itself cannot be printed.
struct PartCase {
    const char* name;
    TsFn fn;
    ISC_TIMESTAMP arg;
    int expected;
};

TEST(DateParts, ValuesOfOneTimestamp)
{
    // The numberings differ in their base: Sunday is 1 for dayofweek, 0 for r_weekday and 7 for
    // r_dow, and dayofyear starts at 1 where r_yearday starts at 0. dtime counts days from
    // 1900-01-01, but for 1899 it gives only the position within the year, hence 364 for 31
    // December. For 2010-01-01 it is 110 x 365 + 27 leap days = 40177.
    const PartCase cases[] = {
        {"year", year, ts(2010, 6, 15), 2010},
        {"month", month, ts(2010, 1, 31), 1},
        {"quarter 1 April", quarter, ts(2010, 4, 1), 2},
        {"quarter 31 March", quarter, ts(2010, 3, 31), 1},
        {"quarter December", quarter, ts(2010, 12, 31), 4},
        {"dayofmonth", dayofmonth, ts(2010, 3, 5), 5},
        {"hour", hour, ts(2010, 3, 5, 14, 30, 15), 14},
        {"minute", minute, ts(2010, 3, 5, 14, 30, 15), 30},
        {"second", second, ts(2010, 3, 5, 14, 30, 15, 9999), 15},
        {"dayofweek Sunday", dayofweek, ts(2010, 1, 3), 1},
        {"dayofweek Saturday", dayofweek, ts(2010, 1, 2), 7},
        {"r_weekday Sunday", r_weekday, ts(2010, 1, 3), 0},
        {"r_dow Sunday", r_dow, ts(2010, 1, 3), 7},
        {"r_dow Monday", r_dow, ts(2010, 1, 4), 1},
        {"dayofyear leap 31 Dec", dayofyear, ts(2008, 12, 31), 366},
        {"r_yearday leap 31 Dec", r_yearday, ts(2008, 12, 31), 365},
        {"r_yearday 1 Jan", r_yearday, ts(2009, 1, 1), 0},
        {"isleapyear 2000", isleapyear, ts(2000, 6, 1), 1},
        {"isleapyear 1900", isleapyear, ts(1900, 6, 1), 0},
        {"isleapyear 2012", isleapyear, ts(2012, 6, 1), 1},
        {"dtime 1900-01-01", dtime, ts(1900, 1, 1), 0},
        {"dtime 1901-01-01", dtime, ts(1901, 1, 1), 365},
        {"dtime 1899-12-31", dtime, ts(1899, 12, 31), 364},
        {"dtime 1899-01-01", dtime, ts(1899, 1, 1), 0},
        {"dtime 2010-01-01", dtime, ts(2010, 1, 1), 40177},
        {"dtime 9999-12-31", dtime, ts(9999, 12, 31), 2958463},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.arg)), c.expected) << c.name;
}

TEST(DateParts, MillisecondIsTheTenThousandthsFromTheRecord)
{
    // The time is in units of 1/10000 second: 451234567 is 45123 seconds and a remainder of 4567,
    // which is returned unscaled.
    ISC_TIMESTAMP v{55197, 451234567};
    EXPECT_EQ(take(millisecond(&v)), 4567);
    v.timestamp_time = 0;
    EXPECT_EQ(take(millisecond(&v)), 0);
}

TEST(DateParts, DaysOfMonth)
{
    // The months outside 1 to 12 count as 31 days. lastday takes the same two values in the
    // opposite order.
    struct {
        int month, year, expected;
    } const cases[] = {{2, 1900, 28},  {2, 2000, 29},  {2, 2010, 28},  {2, 2012, 29}, {4, 2010, 30},
                       {11, 2010, 30}, {12, 2010, 31}, {13, 2010, 31}, {0, 2010, 31}, {-5, 2010, 31}};
    for (const auto& c : cases) {
        EXPECT_EQ(take(daysofmonth(&c.month, &c.year)), c.expected) << c.month << "/" << c.year;
        EXPECT_EQ(take(lastday(&c.year, &c.month)), c.expected) << c.year << "/" << c.month;
    }
    for (int y : {1600, 2000, 2400, 2004}) EXPECT_EQ(take(r_isleapyear(&y)), 1) << y;
    // INT_MIN + 1 is odd and so no leap year; it checks that a far negative year gives a plain 0
    // too.
    for (int y : {1700, 1900, 2100, 2010, INT_MIN + 1}) EXPECT_EQ(take(r_isleapyear(&y)), 0) << y;
}

// The day count differs from an independent walk only by the closed form.
TEST(DateParts, DayCountMatchesAWalkOverTheYears)
{
    // Up to 1900 the walk over the years adds nothing, so those years expect just the day within
    // the year. The months lie before the leap day, right after it and at the end of the year.
    for (int y = 1890; y <= 2200; ++y) {
        int walked = 0;
        for (int yy = 1900; yy < y; ++yy) walked += talvo::is_leap_year(yy) ? 366 : 365;
        for (int m : {1, 3, 12}) {
            const ISC_TIMESTAMP v = ts(y, m, 15);
            int expected = walked;
            for (int mm = 1; mm < m; ++mm) expected += talvo::intern_daysofmonth(mm, y);
            // Day 15 lies 14 days after the first: 1901-03-15 gives 365 + 31 + 28 + 14 = 438.
            EXPECT_EQ(take(dtime(&v)), expected + 14) << y << "-" << m;
        }
    }
}

// The expected numbers of one day. week restarts on 1 January and advances on Sundays; weekofyear
// and yearofyear go by Sunday weeks that belong whole to one year; kalenderwoche goes by ISO
// weeks, which start on Monday. woy and woyiso hold the year of the week followed by its two-digit
// number.
struct WeekCase {
    ISC_TIMESTAMP day;
    int week, weekofyear, yearofyear, kalenderwoche;
    const char* woy;
    const char* woyiso;
};

TEST(Weeks, TheThreeNumberings)
{
    // 2010-01-01 is a Friday. Its Sunday week has Wednesday 2009-12-30, which gives week 52 of
    // 2009; its Monday week has Thursday 2009-12-31, which gives week 53.
    const WeekCase cases[] = {
        {ts(2010, 1, 1), 1, 52, 2009, 53, "200952", "200953"},
        {ts(2010, 1, 3), 2, 1, 2010, 53, "201001", "200953"},
        {ts(2010, 1, 4), 2, 1, 2010, 1, "201001", "201001"},
        {ts(2012, 12, 31, 10), 53, 1, 2013, 1, "201301", "201301"},
        {ts(2008, 12, 31), 53, 53, 2008, 1, "200853", "200901"},
        {ts(2009, 12, 31), 53, 52, 2009, 53, "200952", "200953"},
        {ts(2000, 12, 31), 54, 1, 2001, 52, "200101", "200052"},  // leap year beginning on Saturday
        {ts(2011, 1, 1), 1, 52, 2010, 52, "201052", "201052"},
        {ts(2015, 12, 31), 53, 52, 2015, 53, "201552", "201553"},
        {ts(2016, 1, 3), 2, 1, 2016, 53, "201601", "201553"},
        {ts(1899, 12, 31), 53, 1, 1900, 52, "190001", "189952"},
    };
    for (const auto& c : cases) {
        const std::string when = unit::text(c.day);
        EXPECT_EQ(take(week(&c.day)), c.week) << when;
        EXPECT_EQ(take(weekofyear(&c.day)), c.weekofyear) << when;
        EXPECT_EQ(take(yearofyear(&c.day)), c.yearofyear) << when;
        EXPECT_EQ(take(kalenderwoche(&c.day)), c.kalenderwoche) << when;
        EXPECT_EQ(take(woy(&c.day)), c.woy) << when;
        EXPECT_EQ(take(woyiso(&c.day)), c.woyiso) << when;
    }
}

// Both week-rule numberings agree with their definitions over four centuries:
// the week of the deciding day (Thursday, or Wednesday for Sunday weeks).
TEST(Weeks, AgreeWithTheDecidingDayDefinition)
{
    // These 400 years are a full Gregorian cycle of 146097 days, so every pairing of leap or
    // common year with a starting weekday occurs.
    const ISC_TIMESTAMP from = ts(1901, 1, 1);
    const ISC_TIMESTAMP to = ts(2301, 1, 1);
    for (ISC_DATE d = from.timestamp_date; d < to.timestamp_date; ++d) {
        const ISC_TIMESTAMP v{d, 0};
        std::tm t{};
        isc_decode_timestamp(&v, &t);
        // tm_wday has Sunday as 0, but an ISO week ends with it. As 7 it leads back to the
        // Thursday three days before, not on to the next one.
        const int iso_wday = t.tm_wday == 0 ? 7 : t.tm_wday;
        const ISC_TIMESTAMP thursday{d + 4 - iso_wday, 0};
        const ISC_TIMESTAMP wednesday{d + 3 - t.tm_wday, 0};
        std::tm th{}, we{};
        isc_decode_timestamp(&thursday, &th);
        isc_decode_timestamp(&wednesday, &we);
        // Days 0 to 6 of a year lie in week 1, so the deciding day's tm_yday divided by 7 gives
        // the week. ASSERT ends the test at the first wrong day instead of reporting thousands.
        ASSERT_EQ(talvo::intern_kalenderwoche(t), th.tm_yday / 7 + 1) << unit::text(v);
        ASSERT_EQ(talvo::iso_week_year(t, th.tm_yday / 7 + 1), th.tm_year + 1900) << unit::text(v);
        const talvo::YearWeek yw = talvo::i_week_of_year(t);
        ASSERT_EQ(yw.week, we.tm_yday / 7 + 1) << unit::text(v);
        ASSERT_EQ(yw.year, we.tm_year + 1900) << unit::text(v);
    }
}

TEST(Weeks, FirstAndLastDaysOfNumberedWeeks)
{
    using Fn = ISC_TIMESTAMP* (*)(const int*, const int*);
    // Week numbers outside the year count on from week 1 in steps of seven days: week 0 of 2010
    // starts 7 days before 2010-01-04, week 60 starts 59 x 7 = 413 days after it.
    struct {
        Fn fn;
        int week, year;
        const char* expected;
    } const cases[] = {
        {firstdaykw, 1, 2010, "2010-01-04 00:00:00"},  {lastdaykw, 1, 2010, "2010-01-10 00:00:00"},
        {firstdaykw, 1, 2009, "2008-12-29 00:00:00"},  {firstdaykw, 53, 2009, "2009-12-28 00:00:00"},
        {firstdaykw, 1, 2011, "2011-01-03 00:00:00"},  {firstdaykw, 1, 2012, "2012-01-02 00:00:00"},
        {firstdaykw, 0, 2010, "2009-12-28 00:00:00"},  {firstdaykw, 60, 2010, "2011-02-21 00:00:00"},
        {firstdaywoy, 1, 2010, "2009-12-27 00:00:00"}, {lastdaywoy, 1, 2010, "2010-01-02 00:00:00"},
        {firstdaywoy, 1, 2017, "2017-01-01 00:00:00"}, {firstdaywoy, -1, 2010, "2009-12-13 00:00:00"},
        {firstdaykw, 1, 1900, "1900-01-01 00:00:00"},  {lastdaykw, 52, 1899, "1899-12-31 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.week, &c.year)), c.expected) << c.week << "/" << c.year;

    // Far outside the valid dates: no overflow, SQL NULL.
    for (const auto& [w, y] : {std::pair{INT_MAX, 2010}, {INT_MIN, 2010}, {1, INT_MAX}, {1, 10000}, {1, 0}})
        EXPECT_EQ(take(firstdaykw(&w, &y)), std::nullopt) << w << "/" << y;
}

TEST(Weekdays, CountedBetweenTwoDates)
{
    const ISC_TIMESTAMP mon4 = ts(2010, 1, 4), mon11 = ts(2010, 1, 11, 8), sat9 = ts(2010, 1, 9);
    // k runs from 1 for Monday to 7 for Sunday; 0 and 8 count nothing. Both end days are included
    // whatever their hour, so Monday to Monday has two Mondays.
    struct {
        const ISC_TIMESTAMP *a, *b;
        int k, expected;
    } const cases[] = {
        {&mon4, &mon11, 1, 2}, {&mon4, &mon11, 7, 1}, {&mon4, &mon11, 3, 1}, {&mon4, &mon11, 0, 0},
        {&mon4, &mon11, 8, 0}, {&mon4, &mon4, 1, 1},  {&mon4, &mon4, 2, 0},  {&mon4, &sat9, 6, 1},
        {&mon4, &sat9, 7, 0},  {&sat9, &mon11, 7, 1}, {&sat9, &mon11, 1, 1}, {&sat9, &mon11, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(talvo::intern_countweekdays(c.a, c.b, c.k), c.expected) << unit::text(*c.a) << " " << c.k;
        // The order of the two dates makes no difference to the count.
        EXPECT_EQ(talvo::intern_countweekdays(c.b, c.a, c.k), c.expected) << "swapped " << c.k;
    }
    const ISC_TIMESTAMP y0 = ts(2010, 1, 1), y1 = ts(2010, 12, 31);
    // A day has exactly one weekday, so the seven counts must add up to the 365 days of 2010.
    int all = 0;
    for (int k = 1; k <= 7; ++k) all += talvo::intern_countweekdays(&y0, &y1, k);
    EXPECT_EQ(all, 365);
}

TEST(Comparison, EqualMinMax)
{
    const ISC_TIMESTAMP morning = ts(2010, 3, 5, 8), evening = ts(2010, 3, 5, 20);
    // These two differ only in the ten-thousandths, which equaldatetime ignores while mindate and
    // maxdate still order by them.
    const ISC_TIMESTAMP a = ts(2010, 3, 5, 8, 0, 0, 1234), b = ts(2010, 3, 5, 8, 0, 0, 99);
    EXPECT_EQ(take(equaldate(&morning, &evening)), 1);
    EXPECT_EQ(take(equaldatetime(&morning, &evening)), 0);
    EXPECT_EQ(take(equaldatetime(&a, &b)), 1);
    const ISC_TIMESTAMP next_day = ts(2010, 3, 6, 8);
    EXPECT_EQ(take(equaldate(&morning, &next_day)), 0);
    EXPECT_EQ(take(equaldatetime(&morning, &next_day)), 0);

    EXPECT_EQ(take(mindate(&a, &b)), "2010-03-05 08:00:00.0099");
    EXPECT_EQ(take(maxdate(&a, &b)), "2010-03-05 08:00:00.1234");
    EXPECT_EQ(take(mindate(&next_day, &evening)), "2010-03-05 20:00:00");
    EXPECT_EQ(take(maxdate(&next_day, &evening)), "2010-03-06 08:00:00");
    // The time field compares as unsigned: the later day wins regardless of the hour.
    const ISC_TIMESTAMP end_of_day{55200, 863999999}, next_midnight{55201, 0};
    // 863999999 is the last ten-thousandth of a day, so looking at the time before the date would
    // pick the wrong one.
    EXPECT_EQ(take(maxdate(&end_of_day, &next_midnight)), unit::text(next_midnight));
}

TEST(Stripping, DateOrTime)
{
    const ISC_TIMESTAMP v = ts(2010, 3, 5, 14, 30, 15, 5000);
    // The date becomes 1899-12-31, and the half second is dropped as well.
    EXPECT_EQ(take(stripdate(&v)), "1899-12-31 14:30:15");
    EXPECT_EQ(take(striptime(&v)), "2010-03-05 00:00:00");
    std::tm t{};
    t.tm_year = 110;
    // Fields out of range carry over: tm_mon counts from 0, so 12 in 2010 is January 2011, and its
    // day 32 is 1 February.
    t.tm_mon = 12;  // one past December
    t.tm_mday = 32;
    EXPECT_EQ(take(gen_ib_date(&t)), "2011-02-01 00:00:00");
    t.tm_mon = 1;
    // Day 0 of February is the last day of January.
    t.tm_mday = 0;
    EXPECT_EQ(take(gen_ib_date(&t)), "2010-01-31 00:00:00");
}

}  // namespace
