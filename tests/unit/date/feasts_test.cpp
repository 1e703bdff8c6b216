/*
 * Checks Easter and the feasts that hang on it at two levels. The internal day number is compared
 * with a separately written algorithm, then the public functions are run for the years 1 to 9999
 * and each feast is measured against the Easter Sunday returned for the same year. Tables of
 * literal dates pin the special cases, the expansion of short years and the NULL results at the
 * ends of the range.
 */
#include "talvo/functions.h"

#include "date/calendar.h"
#include "date/feasts.h"
#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

using unit::take;

namespace {

// Easter Sunday by the anonymous Gregorian algorithm (Meeus, Jones, Butcher), as a day number.
std::int64_t easter_reference(int y)
{
    // `a` is the place of the year in the 19-year moon cycle; the century parts `b`, `d`, `e`, `f`
    // and `g` correct for dropped leap days and the drift of the moon.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    // Days from 21 March to the Easter full moon. For 2010: (285 + 20 - 5 - 6 + 15) % 30 = 9,
    // which is 30 March.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    // Days from the day after the full moon to Sunday, 4 for 2010. The 32 keeps the sum from going
    // negative, since `h` is at most 29 and `k` at most 3.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Becomes 1 for the late dates that must move back a week. For 1981, (5 + 319 + 132) / 451 = 1
    // turns 26 April into 19 April.
    const int m = (a + 11 * h + 22 * l) / 451;
    // 114 is 3 x 31 + 21, so a sum with nothing added means 22 March, the earliest date. For 2010,
    // 9 + 4 + 114 = 127 gives month 4 and day 3 + 1.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return talvo::mjd_from_civil(y, month, day);
}

// Every four-digit year of the proleptic Gregorian calendar, the centuries before 1583
// included (years below 100 are two-digit years).
TEST(Feasts, EasterSundayOfEveryGregorianYear)
{
    for (int y = 100; y <= 9999; ++y) EXPECT_EQ(talvo::intern_osterdatum(y), easter_reference(y)) << y;
}

// Through the entry points, for every year they take: Easter is a Sunday, and each
// feast lies its number of days from it, at midnight.
TEST(Feasts, EveryFeastOfEveryYearKeepsItsDistanceFromEasterSunday)
{
    using Feast = ISC_TIMESTAMP* (*)(const int*);
    // Offsets in days from Easter Sunday, negative before it. Ascension is 39 and not 40 because
    // Easter itself counts as the first day.
    const std::pair<Feast, int> feasts[] = {
        {ostermontag, 1},      {ostersamstag, -1},       {karfreitag, -2},   {gruendonnerstag, -3},  {palmsonntag, -7},
        {aschermittwoch, -46}, {karnevalsdienstag, -47}, {rosenmontag, -48}, {weiberfastnacht, -52}, {himmelfahrt, 39},
        {pfingstsonntag, 49},  {pfingstmontag, 50},      {fronleichnam, 60},
    };
    for (int y = 1; y <= 9999; ++y) {  // take<ISC_TIMESTAMP>: the record itself, not its text
        const auto easter = take<ISC_TIMESTAMP>(osterdatum(&y));
        // ASSERT, because the record is dereferenced next.
        ASSERT_TRUE(easter) << y;
        std::tm t{};
        isc_decode_timestamp(&*easter, &t);
        EXPECT_EQ(t.tm_wday, 0) << y;
        EXPECT_EQ(easter->timestamp_time, 0u) << y;
        for (const auto& [feast, days] : feasts) {
            const auto day = take<ISC_TIMESTAMP>(feast(&y));
            ASSERT_TRUE(day) << y;
            EXPECT_EQ(day->timestamp_date - easter->timestamp_date, days) << y;
            EXPECT_EQ(day->timestamp_time, 0u) << y;
        }
    }
}

TEST(Feasts, EasterDates)
{
    // The short years show the expansion: up to 80 they gain 2000 and from 81 to 99 they gain
    // 1900, so 80 is 2080 but 81 is 1981. Negative years gain 2000 too, making -10 into 1990. The
    // years 2285 and 2038 hold the earliest and latest possible Easter.
    const std::pair<int, const char*> cases[] = {
        {2008, "2008-03-23 00:00:00"}, {2010, "2010-04-04 00:00:00"}, {2011, "2011-04-24 00:00:00"},
        {2000, "2000-04-23 00:00:00"}, {2285, "2285-03-22 00:00:00"}, {2038, "2038-04-25 00:00:00"},
        {1954, "1954-04-18 00:00:00"},  // 25 April moved to 18 April
        {1981, "1981-04-19 00:00:00"},  // 26 April moved to 19 April
        {10, "2010-04-04 00:00:00"},   {80, "2080-04-07 00:00:00"},   {81, "1981-04-19 00:00:00"},
        {99, "1999-04-04 00:00:00"},   {0, "2000-04-23 00:00:00"},    {-10, "1990-04-15 00:00:00"},
        {2300, "2300-04-08 00:00:00"}, {9999, "9999-03-28 00:00:00"}, {1499, "1499-04-09 00:00:00"},
        {1400, "1400-04-20 00:00:00"}, {1000, "1000-03-30 00:00:00"}, {325, "0325-04-19 00:00:00"},
        {100, "0100-04-18 00:00:00"},  {1582, "1582-04-18 00:00:00"}, {1583, "1583-04-10 00:00:00"},
    };
    for (const auto& [year, expected] : cases) EXPECT_EQ(take(osterdatum(&year)), expected) << year;
}

// Literal dates for one year, independent of the offsets above: 4 April is day 94, and 94 - 46 =
// 48 is 17 February.
TEST(Feasts, FeastsOf2010)
{
    using Feast = std::function<ISC_TIMESTAMP*(const int*)>;
    const std::pair<Feast, const char*> cases[] = {
        {osterdatum, "2010-04-04 00:00:00"},      {ostermontag, "2010-04-05 00:00:00"},
        {ostersamstag, "2010-04-03 00:00:00"},    {karfreitag, "2010-04-02 00:00:00"},
        {gruendonnerstag, "2010-04-01 00:00:00"}, {palmsonntag, "2010-03-28 00:00:00"},
        {aschermittwoch, "2010-02-17 00:00:00"},  {karnevalsdienstag, "2010-02-16 00:00:00"},
        {rosenmontag, "2010-02-15 00:00:00"},     {weiberfastnacht, "2010-02-11 00:00:00"},
        {himmelfahrt, "2010-05-13 00:00:00"},     {pfingstsonntag, "2010-05-23 00:00:00"},
        {pfingstmontag, "2010-05-24 00:00:00"},   {fronleichnam, "2010-06-03 00:00:00"},
    };
    const int year = 2010;
    for (const auto& [fn, expected] : cases) EXPECT_EQ(take(fn(&year)), expected) << expected;
}

TEST(Feasts, YearsOutsideTheTimestampRangeGiveNull)
{
    // -2001 is still below year 1 after gaining 2000.
    for (int year : {10000, INT_MAX, -2001, INT_MIN}) EXPECT_EQ(osterdatum(&year), nullptr) << year;
    // In the last valid year even the latest feast, 60 days after 28 March, stays in range.
    const int year = 9999;
    EXPECT_EQ(take(fronleichnam(&year)), "9999-05-27 00:00:00");
}

}  // namespace
