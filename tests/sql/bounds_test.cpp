/*
 * Checks the first and last days of weeks, months and quarters near a date, called through SQL and
 * compared as rendered timestamps. Results beyond the engine's date range must be NULL.
 */
#include "db.h"

#include <gtest/gtest.h>

#include <string>

using sqltest::expect_null;
using sqltest::expect_values;

namespace {

TEST(SqlBounds, EveryBoundary)
{
    // Carries its own parentheses, so appending it to a function name makes a complete call. Its
    // time of day shows that results are set back to midnight.
    const std::string wed = "(timestamp '2010-01-06 14:30:00.1234')";
    const std::string nov = "(timestamp '2010-11-15 09:00:00')";
    // 2010-01-06 is a Wednesday. Plain weeks run Sunday to Saturday, here January 3 to 9; the ISO
    // ones run Monday to Sunday, January 4 to 10.
    expect_values({
        {"F_FIRSTDAYWEEK" + wed, "2010-01-03 00:00:00"},
        {"F_LASTDAYWEEK" + wed, "2010-01-09 00:00:00"},
        {"F_FIRSTDAYWEEKISO" + wed, "2010-01-04 00:00:00"},
        {"F_LASTDAYWEEKISO" + wed, "2010-01-10 00:00:00"},
        {"F_FIRSTDAYNEXTWEEK" + wed, "2010-01-10 00:00:00"},
        {"F_LASTDAYNEXTWEEK" + wed, "2010-01-16 00:00:00"},
        {"F_FIRSTDAYNEXTWEEKISO" + wed, "2010-01-11 00:00:00"},
        {"F_LASTDAYNEXTWEEKISO" + wed, "2010-01-17 00:00:00"},
        {"F_FIRSTDAYLASTWEEK" + wed, "2009-12-27 00:00:00"},
        {"F_LASTDAYLASTWEEK" + wed, "2010-01-02 00:00:00"},
        {"F_FIRSTDAYLASTWEEKISO" + wed, "2009-12-28 00:00:00"},
        {"F_LASTDAYLASTWEEKISO" + wed, "2010-01-03 00:00:00"},
        {"F_FIRSTDAYWEEKISO(timestamp '2010-01-10 00:00:00')", "2010-01-11 00:00:00"},
        {"F_FIRSTDAYMONTH" + nov, "2010-11-01 00:00:00"},
        {"F_LASTDAYMONTH(timestamp '2000-02-10 00:00:00')", "2000-02-29 00:00:00"},
        {"F_FIRSTDAYLASTMONTH(timestamp '2010-01-15 00:00:00')", "2009-12-01 00:00:00"},
        {"F_LASTDAYLASTMONTH(timestamp '2010-03-31 00:00:00')", "2010-02-28 00:00:00"},
        {"F_FIRSTDAYNEXTMONTH(timestamp '2010-12-31 00:00:00')", "2011-01-01 00:00:00"},
        {"F_LASTDAYNEXTMONTH(timestamp '2012-01-15 00:00:00')", "2012-02-29 00:00:00"},
        {"F_FIRSTDAYQUARTER" + nov, "2010-10-01 00:00:00"},
        {"F_LASTDAYQUARTER(timestamp '2010-04-01 00:00:00')", "2010-06-30 00:00:00"},
        {"F_FIRSTDAYLASTQUARTER(timestamp '2010-02-15 00:00:00')", "2009-10-01 00:00:00"},
        {"F_LASTDAYLASTQUARTER" + nov, "2010-09-30 00:00:00"},
        {"F_FIRSTDAYNEXTQUARTER" + nov, "2011-01-01 00:00:00"},
        {"F_LASTDAYNEXTQUARTER(timestamp '2010-11-15 00:00:00')", "2011-03-31 00:00:00"},
        // A result is a real timestamp value that SQL can compute with.
        {"F_LASTDAYMONTH" + nov + " + 1", "2010-12-01 00:00:00"},
    });
}

TEST(SqlBounds, OutOfRange)
{
    // Timestamps span the years 1 to 9999. The Sunday starting the previous week would fall in
    // year 0, and the next quarter would end on 10000-03-31.
    expect_null({"F_FIRSTDAYLASTWEEK(timestamp '0001-01-03 00:00:00')",
                 "F_LASTDAYNEXTQUARTER(timestamp '9999-11-15 00:00:00')"});
}

}  // namespace
