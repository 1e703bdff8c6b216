/*
 * Checks calendar arithmetic through SQL: parts of a date, week numbers under two conventions, and
 * functions that return timestamps. The dates sit at year ends and in leap years, where the
 * conventions differ. Results outside the range of a timestamp must be NULL.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlCalendar, DatePartsAndWeeks)
{
    // Numbering differs by function: Sunday 2010-01-03 is 1, 0 or 7, and the last day of 2008 is
    // 366 counted from 1 but 365 counted from 0. F_MILLISECOND gives ten-thousandths of a second.
    // Friday 2010-01-01 is in week 52 of 2009 for F_WOY (2009 * 100 + 52) but in ISO week 53 for
    // F_WOYISO.
    expect_values({
        {"F_YEAR(timestamp '2010-06-15 00:00:00')", "2010"},
        {"F_MONTH(timestamp '2010-01-31 00:00:00')", "1"},
        {"F_QUARTER(timestamp '2010-04-01 00:00:00')", "2"},
        {"F_DAYOFMONTH(timestamp '2010-03-05 00:00:00')", "5"},
        {"F_HOUR(timestamp '2010-03-05 14:30:15')", "14"},
        {"F_MINUTE(timestamp '2010-03-05 14:30:15')", "30"},
        {"F_SECOND(timestamp '2010-03-05 14:30:15')", "15"},
        {"F_MILLISECOND(timestamp '2010-03-05 14:30:15.4567')", "4567"},
        {"F_DAYOFWEEK(timestamp '2010-01-03 00:00:00')", "1"},
        {"F_R_WEEKDAY(timestamp '2010-01-03 00:00:00')", "0"},
        {"F_R_DOW(timestamp '2010-01-03 00:00:00')", "7"},
        {"F_DAYOFYEAR(timestamp '2008-12-31 00:00:00')", "366"},
        {"F_R_YEARDAY(timestamp '2008-12-31 00:00:00')", "365"},
        {"F_ISLEAPYEAR(timestamp '1900-06-01 00:00:00')", "0"},
        {"F_R_ISLEAPYEAR(2000)", "1"},
        {"F_DAYSOFMONTH(2, 1900)", "28"},
        {"F_DAYSOFMONTH(13, 2010)", "31"},
        {"F_LASTDAY(2000, 2)", "29"},
        {"F_DTIME(timestamp '1899-12-31 00:00:00')", "364"},
        {"F_DTIME(timestamp '1901-01-01 00:00:00')", "365"},
        {"F_WEEK(timestamp '2010-01-03 00:00:00')", "2"},
        {"F_WEEKOFYEAR(timestamp '2010-01-01 00:00:00')", "52"},
        {"F_YEAROFYEAR(timestamp '2010-01-01 00:00:00')", "2009"},
        {"F_WOY(timestamp '2010-01-01 00:00:00')", "200952"},
        {"F_KALENDERWOCHE(timestamp '2010-01-01 00:00:00')", "53"},
        {"F_KALENDERWOCHE(timestamp '2012-12-31 00:00:00')", "1"},
        {"F_WOYISO(timestamp '2010-01-01 00:00:00')", "200953"},
        {"F_WOYISO(timestamp '2012-12-31 10:00:00')", "201301"},
    });
}

TEST(SqlCalendar, TimestampResults)
{
    // The KW functions use weeks from Monday to Sunday, so week 1 of 2009 starts on 2008-12-29;
    // the WOY ones use Sunday to Saturday. F_STRIPDATE keeps the time on the fixed day 1899-12-31.
    // F_EQUALDATETIME ignores fractions of a second, whereas F_MINDATE and F_MAXDATE compare them.
    expect_values({
        {"F_FIRSTDAYKW(1, 2009)", "2008-12-29 00:00:00"},
        {"F_LASTDAYKW(1, 2010)", "2010-01-10 00:00:00"},
        {"F_FIRSTDAYWOY(1, 2010)", "2009-12-27 00:00:00"},
        {"F_LASTDAYWOY(1, 2010)", "2010-01-02 00:00:00"},
        {"F_STRIPDATE(timestamp '2010-03-05 14:30:15')", "1899-12-31 14:30:15"},
        {"F_STRIPTIME(timestamp '2010-03-05 14:30:15')", "2010-03-05 00:00:00"},
        {"F_MINDATE(timestamp '2010-03-05 08:00:00.1234', timestamp '2010-03-05 08:00:00.0099')",
         "2010-03-05 08:00:00.0099"},
        {"F_MAXDATE(timestamp '2010-03-05 08:00:00.1234', timestamp '2010-03-05 08:00:00.0099')",
         "2010-03-05 08:00:00.1234"},
        {"F_EQUALDATE(timestamp '2010-03-05 08:00:00', timestamp '2010-03-05 20:00:00')", "1"},
        {"F_EQUALDATETIME(timestamp '2010-03-05 08:00:00', timestamp '2010-03-05 20:00:00')", "0"},
        {"F_EQUALDATETIME(timestamp '2010-03-05 08:00:00.1', timestamp '2010-03-05 08:00:00.2')", "1"},
        // A result is a real timestamp value that SQL can compute with.
        {"F_FIRSTDAYKW(1, 2010) + 1", "2010-01-05 00:00:00"},
        {"extract(weekday from F_FIRSTDAYKW(5, 2011))", "1"},
    });
    // Firebird timestamps end with the year 9999, so neither of these weeks has a first day to
    // return.
    expect_null({"F_FIRSTDAYKW(1, 10000)", "F_FIRSTDAYKW(2147483647, 2010)"});
}
