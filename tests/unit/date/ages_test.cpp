/*
 * Tests the functions that count the time between two timestamps, from years down to seconds, and
 * those for working days, weekdays and fractional differences. Ages run from the first timestamp
 * to the second, so an earlier second one gives a negative count, while zeitdifferenz subtracts
 * the second from the first. Single counts are pinned case by case; a table of function families
 * then shows that the units share their rules for negative results, bounds and magnitudes. INT_MIN
 * marks a count of seconds that does not fit an int, and the tests follow it through the variants.
 */
#include "talvo/functions.h"

#include "date/ages.h"
#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using unit::take;
using unit::ts;

namespace {

using Pair = int* (*)(const ISC_TIMESTAMP*, const ISC_TIMESTAMP*);
using Bounded = int* (*)(const ISC_TIMESTAMP*, const ISC_TIMESTAMP*, const int*, const int*, const int*, const int*);

struct AgeCase {
    const char* name;
    Pair fn;
    ISC_TIMESTAMP a;
    ISC_TIMESTAMP b;
    int expected;
};

// Years, months, hours and minutes count completed units and cut towards zero both ways:
// 2010-03-01 back to 2000-06-15 is under ten years and gives -9, and 119 minutes back is -1 hour.
// The time of day takes part, so an anniversary one second short does not count. A start on 29
// February completes its year on 1 March.
TEST(Ages, BaseValuesOfEachUnit)
{
    // 2010-01-02 is a Saturday. The step to Sunday is 1 in plain weeks, which change on Sunday,
    // and 0 in iso weeks. Going back, iso weeks do not count each Monday crossed: Thursday the
    // 14th to Friday the 1st passes two, but the 13 days give -1. Days ignore the time, so 23:00
    // to midnight is 1. The step from 1899 into 1900 gives -364, day 1 of the year minus day 365.
    const AgeCase cases[] = {
        {"years a day short", ageinyears, ts(1970, 6, 15), ts(2010, 6, 14), 39},
        {"years on the birthday", ageinyears, ts(1970, 6, 15), ts(2010, 6, 15), 40},
        {"years a second short", ageinyears, ts(1970, 6, 15, 12), ts(2010, 6, 15, 11, 59, 59), 39},
        {"years at the time of day", ageinyears, ts(1970, 6, 15, 12), ts(2010, 6, 15, 12), 40},
        {"years backwards", ageinyears, ts(2010, 3, 1), ts(2000, 6, 15), -9},
        {"years backwards past anniversary", ageinyears, ts(2010, 6, 15), ts(2000, 3, 1), -10},
        {"years 29 Feb to 28 Feb", ageinyears, ts(2008, 2, 29), ts(2009, 2, 28), 0},
        {"years 29 Feb to 1 Mar", ageinyears, ts(2008, 2, 29), ts(2009, 3, 1), 1},
        {"years a day back", ageinyears, ts(2010, 1, 31), ts(2010, 1, 30), 0},
        {"years fraction ignored", ageinyears, ts(2000, 1, 1, 0, 0, 0, 5000), ts(2001, 1, 1), 1},
        {"months 31 Jan to 28 Feb", ageinmonths, ts(2010, 1, 31), ts(2010, 2, 28), 0},
        {"months 31 Jan to 31 Mar", ageinmonths, ts(2010, 1, 31), ts(2010, 3, 31), 2},
        {"months across years", ageinmonths, ts(2009, 11, 15), ts(2010, 2, 15), 3},
        {"months time of day", ageinmonths, ts(2010, 1, 15, 10), ts(2010, 2, 15, 9), 0},
        {"months back within month", ageinmonths, ts(2010, 3, 15), ts(2010, 3, 10), 0},
        {"months back a month", ageinmonths, ts(2010, 3, 15), ts(2010, 2, 10), -1},
        {"weeks Sat to Sun", ageinweeks, ts(2010, 1, 2), ts(2010, 1, 3), 1},
        {"weeksiso Sat to Sun", ageinweeksiso, ts(2010, 1, 2), ts(2010, 1, 3), 0},
        {"weeks Mon to Sat", ageinweeks, ts(2010, 1, 4), ts(2010, 1, 9), 0},
        {"weeksiso Mon to Sat", ageinweeksiso, ts(2010, 1, 4), ts(2010, 1, 9), 0},
        {"weeks Mon to Sun", ageinweeks, ts(2010, 1, 4), ts(2010, 1, 10), 1},
        {"weeksiso Mon to Sun", ageinweeksiso, ts(2010, 1, 4), ts(2010, 1, 10), 0},
        {"weeksiso Mon to Mon", ageinweeksiso, ts(2010, 1, 4), ts(2010, 1, 11), 1},
        {"weeks Sun back to Sat", ageinweeks, ts(2010, 1, 3), ts(2010, 1, 2), -1},
        {"weeksiso Sun back to Sat", ageinweeksiso, ts(2010, 1, 3), ts(2010, 1, 2), 0},
        {"weeksiso 13 days back", ageinweeksiso, ts(2010, 1, 14), ts(2010, 1, 1), -1},
        {"days over new year", ageindays, ts(2009, 12, 31, 23), ts(2010, 1, 1), 1},
        {"days across 1900", ageindays, ts(1899, 12, 31), ts(1900, 1, 1), -364},
        {"days whole range", ageindays, ts(1900, 1, 1), ts(9999, 12, 31), 2958463},
        {"hours", ageinhours, ts(2010, 1, 1), ts(2010, 1, 2, 12), 36},
        {"hours backwards", ageinhours, ts(2010, 1, 2, 12), ts(2010, 1, 1), -36},
        {"hours 59 min on", ageinhours, ts(2010, 1, 1, 12), ts(2010, 1, 1, 12, 59), 0},
        {"hours 59 min back", ageinhours, ts(2010, 1, 1, 12), ts(2010, 1, 1, 11, 1), 0},
        {"hours 119 min back", ageinhours, ts(2010, 1, 1, 12), ts(2010, 1, 1, 10, 1), -1},
        {"minutes", ageinminutes, ts(2010, 1, 1), ts(2010, 1, 2, 0, 1, 59), 1441},
        {"minutes backwards", ageinminutes, ts(2010, 1, 2, 0, 1, 59), ts(2010, 1, 1), -1441},
        {"seconds fraction ignored", ageinseconds, ts(2010, 1, 1, 0, 0, 0, 9999), ts(2010, 1, 1, 0, 0, 1), 1},
        {"seconds largest", ageinseconds, ts(2000, 1, 1), ts(2068, 1, 19, 3, 14, 7), INT_MAX},
        {"seconds one more", ageinseconds, ts(2000, 1, 1), ts(2068, 1, 19, 3, 14, 8), INT_MIN},
        {"seconds most negative", ageinseconds, ts(2068, 1, 19, 3, 14, 8), ts(2000, 1, 1), INT_MIN},
        {"seconds whole range", ageinseconds, ts(9999, 12, 31), ts(1900, 1, 1), INT_MIN},
    };
    // For seconds, 2068-01-19 03:14:07 is INT_MAX after the start of 2000. One second more gives
    // INT_MIN, which is also the true count of that same span taken backwards.
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.a, &c.b)), c.expected) << c.name;
}

// The five entry points of one unit.
struct Family {
    const char* unit;
    Pair plain;
    // Returns NULL where the plain count is negative.
    Pair null;
    // Takes a lower and an upper bound, each followed by its switch, and replaces a count beyond
    // an active bound with that bound.
    Bounded threshold;
    // Applies the bounds first, then returns NULL if what is left is negative.
    Bounded thresholdnull;
    // Magnitude of the plain count, except that INT_MIN stays INT_MIN.
    Pair between;
};

// Plain, null and between share a type, as do the two bounded entries, so a row with swapped
// entries still compiles. The order has to follow the struct.
const Family families[] = {
    {"years", ageinyears, ageinyearsnull, ageinyearsthreshold, ageinyearsthresholdnull, yearsbetween},
    {"months", ageinmonths, ageinmonthsnull, ageinmonthsthreshold, ageinmonthsthresholdnull, monthsbetween},
    {"weeks", ageinweeks, ageinweeksnull, ageinweeksthreshold, ageinweeksthresholdnull, weeksbetween},
    {"weeksiso", ageinweeksiso, ageinweeksnulliso, ageinweeksthresholdiso, ageinweeksthresholdnulliso, weeksbetweeniso},
    {"days", ageindays, ageindaysnull, ageindaysthreshold, ageindaysthresholdnull, daysbetween},
    {"hours", ageinhours, ageinhoursnull, ageinhoursthreshold, ageinhoursthresholdnull, hoursbetween},
    {"minutes", ageinminutes, ageinminutesnull, ageinminutesthreshold, ageinminutesthresholdnull, minutesbetween},
    {"seconds", ageinseconds, ageinsecondsnull, ageinsecondsthreshold, ageinsecondsthresholdnull, secondsbetween},
};

std::optional<int> bound(Bounded fn, const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, int lo, int lo_on, int up,
                         int up_on)
{
    return take(fn(&a, &b, &lo, &lo_on, &up, &up_on));
}

// Three years, 36 months, 156 weeks, 1096 days ... apart, in either direction.
TEST(Ages, EveryUnitSharesThePolicies)
{
    // The span is 365 + 366 + 365 = 1096 days. The smallest count is 3, for years, so an upper
    // bound of 2 cuts each unit, and the largest, 94694400 seconds, fits an int.
    const ISC_TIMESTAMP early = ts(2007, 1, 1);
    const ISC_TIMESTAMP late = ts(2010, 1, 1);
    for (const auto& f : families) {
        const int forward = *take(f.plain(&early, &late));
        const int back = *take(f.plain(&late, &early));
        // Without this, a unit returning 0 both ways would pass the mirror check that follows.
        EXPECT_GT(forward, 0) << f.unit;
        EXPECT_EQ(back, -forward) << f.unit;
        EXPECT_EQ(take(f.null(&early, &late)), forward) << f.unit;
        EXPECT_EQ(take(f.null(&late, &early)), std::nullopt) << f.unit;
        EXPECT_EQ(take(f.null(&late, &late)), 0) << f.unit;
        EXPECT_EQ(take(f.between(&early, &late)), forward) << f.unit;
        EXPECT_EQ(take(f.between(&late, &early)), forward) << f.unit;
        EXPECT_EQ(bound(f.threshold, late, early, 0, 1, 0, 0), 0) << f.unit;
        // The switch has to be exactly 1: with 2 the lower bound stays off and the negative count
        // comes through.
        EXPECT_EQ(bound(f.threshold, late, early, 0, 2, 0, 0), back) << f.unit;
        EXPECT_EQ(bound(f.threshold, early, late, 0, 0, 2, 1), 2) << f.unit;
        EXPECT_EQ(bound(f.threshold, early, late, 0, 0, 2, 0), forward) << f.unit;
        EXPECT_EQ(bound(f.thresholdnull, late, early, 0, 0, 0, 0), std::nullopt) << f.unit;
        // Years give -3, which is above -5 and stays; the other units are raised to -5. Both are
        // still negative, hence NULL.
        EXPECT_EQ(bound(f.thresholdnull, late, early, -5, 1, 0, 0), std::nullopt) << f.unit;
        EXPECT_EQ(bound(f.thresholdnull, late, early, 0, 1, 0, 0), 0) << f.unit;
        EXPECT_EQ(bound(f.thresholdnull, early, late, 0, 0, 2, 1), 2) << f.unit;
        EXPECT_EQ(bound(f.thresholdnull, early, late, 0, 0, -1, 1), std::nullopt) << f.unit;
    }
}

// A span backwards that truncates to 0 is 0, not NULL: the value decides, not the order.
TEST(Ages, NullVariantsLookAtTheValue)
{
    const AgeCase cases[] = {
        {"years a day back", ageinyearsnull, ts(2010, 1, 31), ts(2010, 1, 30), 0},
        {"months five days back", ageinmonthsnull, ts(2010, 3, 15), ts(2010, 3, 10), 0},
        {"iso weeks a day back", ageinweeksnulliso, ts(2010, 1, 3), ts(2010, 1, 2), 0},
        {"hours 59 min back", ageinhoursnull, ts(2010, 1, 1, 12), ts(2010, 1, 1, 11, 1), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.a, &c.b)), c.expected) << c.name;
    const ISC_TIMESTAMP sun = ts(2010, 1, 3);
    const ISC_TIMESTAMP sat = ts(2010, 1, 2);
    EXPECT_EQ(take(ageinweeksnull(&sun, &sat)), std::nullopt);
}

TEST(Ages, LowerBoundIsTestedFirstAndWins)
{
    // The lower bound 40 lies above the upper bound 30. A count of 35 becomes 40 and is not then
    // cut to 30; 45 passes the lower test, exceeds 30 and becomes 30. Testing the upper bound
    // first would turn 35 into 30.
    const ISC_TIMESTAMP a = ts(2010, 1, 1);
    const struct {
        int days;
        int expected;
    } cases[] = {{35, 40}, {20, 40}, {45, 30}, {50, 30}};
    for (const auto& c : cases) {
        // The day runs past the end of January and relies on ts() carrying it over: day 36 is 5
        // February.
        const ISC_TIMESTAMP b = ts(2010, 1, 1 + c.days);
        EXPECT_EQ(bound(ageindaysthreshold, a, b, 40, 1, 30, 1), c.expected) << c.days;
    }
}

TEST(Ages, BetweenKeepsTheSentinel)
{
    // A hundred years here are 36524 days or 3155673600 seconds, more than INT_MAX, so the count
    // is INT_MIN. An int has no positive counterpart for it, and the null variant sees a negative
    // value and returns NULL although b is later.
    const ISC_TIMESTAMP a = ts(1900, 1, 1);
    const ISC_TIMESTAMP b = ts(2000, 1, 1);
    EXPECT_EQ(take(secondsbetween(&a, &b)), INT_MIN);
    EXPECT_EQ(take(secondsbetween(&b, &a)), INT_MIN);
    EXPECT_EQ(take(ageinsecondsnull(&a, &b)), std::nullopt);
}

struct WorkingCase {
    ISC_TIMESTAMP a;
    ISC_TIMESTAMP b;
    // Each decimal digit names a weekday to leave out, 1 for Monday to 7 for Sunday, so 67 leaves
    // out the weekend. Negative codes and the digits 0, 8 and 9 leave out nothing.
    int code;
    int expected;
};

TEST(WorkingDays, RunningValueDecidesTheDirection)
{
    // The count starts as the difference in days. For each digit, the matching weekdays from one
    // date to the other, both ends included, are taken off while the running value is positive and
    // added otherwise. Monday to Monday with 67 is 7 - 1 - 1 = 5. Saturday to Sunday starts at 1,
    // falls to 0 for one digit and rises to 1 for the other. Code 11 applies Monday twice: 7 - 2 -
    // 2 = 3.
    const WorkingCase cases[] = {
        {ts(2010, 1, 4), ts(2010, 1, 8), 67, 4},         {ts(2010, 1, 4), ts(2010, 1, 9), 67, 4},
        {ts(2010, 1, 4), ts(2010, 1, 10), 67, 4},        {ts(2010, 1, 4), ts(2010, 1, 11), 67, 5},
        {ts(2010, 1, 11), ts(2010, 1, 4), 67, -5},       {ts(2010, 1, 8), ts(2010, 1, 11), 67, 1},
        {ts(2010, 1, 9), ts(2010, 1, 16), 67, 4},        {ts(2010, 1, 9), ts(2010, 1, 10), 67, 1},
        {ts(2010, 1, 10), ts(2010, 1, 9), 67, 1},        {ts(2010, 1, 9), ts(2010, 1, 9), 67, 1},
        {ts(2010, 1, 4), ts(2010, 1, 4), 67, 0},         {ts(2010, 1, 4), ts(2010, 1, 11), 0, 7},
        {ts(2010, 1, 4), ts(2010, 1, 11), -67, 7},       {ts(2010, 1, 4), ts(2010, 1, 11), 1, 5},
        {ts(2010, 1, 4), ts(2010, 1, 11), 11, 3},        {ts(2010, 1, 4), ts(2010, 1, 11), 809, 7},
        {ts(2010, 1, 1), ts(2010, 12, 31), 67, 260},     {ts(1900, 1, 1), ts(9999, 12, 31), 2147483647, 0},
        {ts(1900, 1, 1), ts(9999, 12, 31), 1234567, -1}, {ts(9999, 12, 31), ts(1900, 1, 1), 67, -2113189},
    };
    for (const auto& c : cases) {
        const std::string name = unit::text(c.a) + " " + unit::text(c.b) + " " + std::to_string(c.code);
        EXPECT_EQ(take(ageinworkingdays(&c.a, &c.b, &c.code)), c.expected) << name;
        const int magnitude = c.expected < 0 ? -c.expected : c.expected;
        EXPECT_EQ(take(workingdaysbetween(&c.a, &c.b, &c.code)), magnitude) << name;
    }
}

TEST(WorkingDays, Threshold)
{
    // The 11th back to the 4th is -5 working days, lifted to 0 by the lower bound; the other way
    // is 5, cut to 4 unless the switch is off.
    const ISC_TIMESTAMP a = ts(2010, 1, 11);
    const ISC_TIMESTAMP b = ts(2010, 1, 4);
    const int code = 67, zero = 0, on = 1, off = 0, four = 4;
    EXPECT_EQ(take(ageinworkingdaysthreshold(&a, &b, &zero, &on, &zero, &off, &code)), 0);
    EXPECT_EQ(take(ageinworkingdaysthreshold(&b, &a, &zero, &off, &four, &on, &code)), 4);
    EXPECT_EQ(take(ageinworkingdaysthreshold(&b, &a, &zero, &off, &four, &off, &code)), 5);
}

TEST(CountWeekdays, BothEndsIncluded)
{
    // Both dates are Mondays and both count, hence 2 for weekday 1. Numbers outside 1 to 7 match
    // no day, and swapping the dates changes nothing.
    const ISC_TIMESTAMP a = ts(2010, 1, 4);
    const ISC_TIMESTAMP b = ts(2010, 1, 11);
    const struct {
        int weekday;
        int expected;
    } cases[] = {{1, 2}, {2, 1}, {7, 1}, {0, 0}, {8, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(take(countweekdays(&a, &b, &c.weekday)), c.expected) << c.weekday;
        EXPECT_EQ(take(countweekdays(&b, &a, &c.weekday)), c.expected) << c.weekday;
    }
}

TEST(Zeitdifferenz, EachUnitWithItsFraction)
{
    // The difference a minus b is a day and a half: 1.5 days, 36 hours, 2160 minutes or 129600
    // seconds. The unit is case-sensitive and a single letter, so H and hh give 0.
    const ISC_TIMESTAMP a = ts(2010, 1, 2, 12);
    const ISC_TIMESTAMP b = ts(2010, 1, 1);
    const struct {
        const char* unit;
        double expected;
    } cases[] = {
        {"t", 1.5}, {"h", 36.0}, {"m", 2160.0}, {"s", 129600.0}, {"H", 0.0}, {"x", 0.0}, {"hh", 0.0}, {"", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, c.unit), c.expected) << c.unit;
        // For unknown units this compares with -0.0, which equals 0.0.
        EXPECT_EQ(talvo::intern_zeitdifferenz(&b, &a, c.unit), -c.expected) << c.unit;
        EXPECT_EQ(take(zeitdifferenz(&a, &b, c.unit)), c.expected) << c.unit;
    }
}

TEST(Zeitdifferenz, KeepsExtendedPrecisionAndDropsTheFractionOfASecond)
{
    const ISC_TIMESTAMP a = ts(2010, 1, 1, 0, 0, 1, 9999);
    const ISC_TIMESTAMP b = ts(2010, 1, 1);
    // Dividing an extended value keeps the expected quotients in extended precision. A result
    // rounded to double on the way would differ from 1/86400 wherever extended is wider than
    // double.
    const talvo::extended one = 1;
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "s"), one);
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "t"), one / 86400);
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "m"), one / 60);
}

TEST(Zeitdifferenz, FollowsTheDayCountFrom1900)
{
    const ISC_TIMESTAMP a = ts(1900, 1, 1);
    const ISC_TIMESTAMP b = ts(1899, 12, 31);
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "t"), talvo::extended(-364));
}

}  // namespace
