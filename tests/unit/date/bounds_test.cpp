/*
 * Checks the functions that return the first or last day of the week, month or quarter around a
 * timestamp, or of the one before or after it. They share one signature, so each test is a table
 * of function, argument and expected text run through a single loop. Results are at midnight,
 * whatever time the argument carries. The last test covers the ends of the calendar, where a
 * boundary day outside years 1 to 9999 gives null.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using unit::take;
using unit::ts;

namespace {

using Bound = ISC_TIMESTAMP* (*)(const ISC_TIMESTAMP*);

// The expected text includes the time, so a time of day left over from the argument would make the
// row fail.
struct BoundCase {
    const char* name;
    Bound fn;
    ISC_TIMESTAMP arg;
    const char* expected;
};

// The Wednesday lies in the plain week from Sunday 3 to Saturday 9 January and in the iso week
// from Monday 4 to Sunday 10. The neighbouring weeks are these shifted by seven days, and the
// previous one reaches back into December. The afternoon time and the fraction must disappear.
TEST(Bounds, WeeksFromAWednesdayAfternoon)
{
    const ISC_TIMESTAMP wed = ts(2010, 1, 6, 14, 30, 0, 1234);
    const BoundCase cases[] = {
        {"firstdayweek", firstdayweek, wed, "2010-01-03 00:00:00"},
        {"lastdayweek", lastdayweek, wed, "2010-01-09 00:00:00"},
        {"firstdayweekiso", firstdayweekiso, wed, "2010-01-04 00:00:00"},
        {"lastdayweekiso", lastdayweekiso, wed, "2010-01-10 00:00:00"},
        {"firstdaynextweek", firstdaynextweek, wed, "2010-01-10 00:00:00"},
        {"lastdaynextweek", lastdaynextweek, wed, "2010-01-16 00:00:00"},
        {"firstdaynextweekiso", firstdaynextweekiso, wed, "2010-01-11 00:00:00"},
        {"lastdaynextweekiso", lastdaynextweekiso, wed, "2010-01-17 00:00:00"},
        {"firstdaylastweek", firstdaylastweek, wed, "2009-12-27 00:00:00"},
        {"lastdaylastweek", lastdaylastweek, wed, "2010-01-02 00:00:00"},
        {"firstdaylastweekiso", firstdaylastweekiso, wed, "2009-12-28 00:00:00"},
        {"lastdaylastweekiso", lastdaylastweekiso, wed, "2010-01-03 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.arg)), c.expected) << c.name;
}

// In these rows an iso boundary is the plain boundary plus one day, which matters on a Sunday:
// Sunday 10 January starts its plain week, so firstdayweekiso gives Monday 11 and
// lastdaylastweekiso gives the Sunday itself. The remaining rows carry days over the end of a
// month or year.
TEST(Bounds, SundaysAndDaysCarriedIntoOtherMonths)
{
    const ISC_TIMESTAMP sun = ts(2010, 1, 10, 23, 59, 59);
    const ISC_TIMESTAMP fri = ts(2010, 1, 1);
    const BoundCase cases[] = {
        {"firstdayweek Sunday", firstdayweek, sun, "2010-01-10 00:00:00"},
        {"firstdayweekiso Sunday", firstdayweekiso, sun, "2010-01-11 00:00:00"},
        {"lastdayweekiso Sunday", lastdayweekiso, sun, "2010-01-17 00:00:00"},
        {"firstdaylastweekiso Sunday", firstdaylastweekiso, sun, "2010-01-04 00:00:00"},
        {"lastdaylastweekiso Sunday", lastdaylastweekiso, sun, "2010-01-10 00:00:00"},
        {"firstdayweek 1 Jan", firstdayweek, fri, "2009-12-27 00:00:00"},
        {"firstdayweekiso 1 Jan", firstdayweekiso, fri, "2009-12-28 00:00:00"},
        {"lastdaynextweek end of Feb", lastdaynextweek, ts(2012, 2, 27), "2012-03-10 00:00:00"},
        {"lastdayweek into a new year", lastdayweek, ts(2010, 12, 29), "2011-01-01 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.arg)), c.expected) << c.name;
}

// Quarters are numbered from 0 in the row names. The month is moved before its last day is worked
// out, so 31 March gives 28 February for the previous month, with no day 31 carried over.
// November's next quarter wraps into the following year and ends on 31 March 2011. February is
// checked in 1900 and 2000, which differ by the century rule for leap years.
TEST(Bounds, MonthsAndQuarters)
{
    const BoundCase cases[] = {
        {"firstdaymonth", firstdaymonth, ts(2010, 2, 10, 8), "2010-02-01 00:00:00"},
        {"lastdaymonth leap 2000", lastdaymonth, ts(2000, 2, 10), "2000-02-29 00:00:00"},
        {"lastdaymonth 1900", lastdaymonth, ts(1900, 2, 10), "1900-02-28 00:00:00"},
        {"lastdaynextmonth", lastdaynextmonth, ts(2010, 1, 15), "2010-02-28 00:00:00"},
        {"lastdaynextmonth leap", lastdaynextmonth, ts(2012, 1, 15), "2012-02-29 00:00:00"},
        {"lastdaynextmonth December", lastdaynextmonth, ts(2010, 12, 15), "2011-01-31 00:00:00"},
        {"firstdaynextmonth 31 Dec", firstdaynextmonth, ts(2010, 12, 31), "2011-01-01 00:00:00"},
        {"firstdaylastmonth January", firstdaylastmonth, ts(2010, 1, 15), "2009-12-01 00:00:00"},
        {"lastdaylastmonth 31 Mar", lastdaylastmonth, ts(2010, 3, 31), "2010-02-28 00:00:00"},
        {"lastdaynextquarter q3", lastdaynextquarter, ts(2010, 11, 15), "2011-03-31 00:00:00"},
        {"firstdaynextquarter q3", firstdaynextquarter, ts(2010, 12, 31), "2011-01-01 00:00:00"},
        {"firstdaylastquarter q0", firstdaylastquarter, ts(2010, 2, 15), "2009-10-01 00:00:00"},
        {"lastdaylastquarter q0", lastdaylastquarter, ts(2010, 1, 1), "2009-12-31 00:00:00"},
        {"lastdayquarter 1 Apr", lastdayquarter, ts(2010, 4, 1), "2010-06-30 00:00:00"},
        {"firstdayquarter q2", firstdayquarter, ts(2010, 9, 30, 23), "2010-07-01 00:00:00"},
        {"lastdayquarter q3", lastdayquarter, ts(2010, 10, 1), "2010-12-31 00:00:00"},
        {"firstdaylastquarter q1", firstdaylastquarter, ts(2010, 5, 5), "2010-01-01 00:00:00"},
        {"lastdaylastquarter q2", lastdaylastquarter, ts(2010, 8, 5), "2010-06-30 00:00:00"},
        {"lastdaynextquarter q1", lastdaynextquarter, ts(2010, 6, 30), "2010-09-30 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.arg)), c.expected) << c.name;
}

// Days that would fall before 0001-01-01 or after 9999-12-31 have no timestamp.
TEST(Bounds, EdgesOfTheValidRange)
{
    // 1 January of year 1 is a Monday, so its iso week starts on that very day, although the
    // Sunday before it has no timestamp. The range must therefore be checked on the final day, not
    // on an intermediate Sunday.
    const BoundCase cases[] = {
        {"firstdayweekiso 0001-01-01", firstdayweekiso, ts(1, 1, 1), "0001-01-01 00:00:00"},
        {"firstdayweek 9999-12-31", firstdayweek, ts(9999, 12, 31), "9999-12-26 00:00:00"},
        {"lastdayquarter 9999", lastdayquarter, ts(9999, 11, 1), "9999-12-31 00:00:00"},
        {"firstdaymonth 0001", firstdaymonth, ts(1, 1, 31), "0001-01-01 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.arg)), c.expected) << c.name;
    // These rows have no expected text because each must return null. 31 December 9999 is a
    // Friday, so its Saturday would fall in year 10000, while the start of that same week, 26
    // December, is still valid above.
    const struct {
        const char* name;
        Bound fn;
        ISC_TIMESTAMP arg;
    } outside[] = {
        {"firstdayweek 0001-01-01", firstdayweek, ts(1, 1, 1)},
        {"firstdaylastmonth 0001-01", firstdaylastmonth, ts(1, 1, 15)},
        {"firstdaylastquarter 0001", firstdaylastquarter, ts(1, 2, 15)},
        {"lastdayweek Friday 9999-12-31", lastdayweek, ts(9999, 12, 31)},
        {"firstdaynextmonth 9999-12", firstdaynextmonth, ts(9999, 12, 1)},
        {"lastdaynextquarter 9999", lastdaynextquarter, ts(9999, 11, 15)},
    };
    for (const auto& c : outside) EXPECT_EQ(take(c.fn(&c.arg)), std::nullopt) << c.name;
}

}  // namespace
