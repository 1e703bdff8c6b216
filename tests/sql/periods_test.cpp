/*
 * Checks through SQL how the period, twelve-hour time and industrial-minute functions turn their
 * arguments into text or numbers. Pairs of SQL expression and expected text go to expect_values,
 * expressions that must give NULL to expect_null. The tests share no state.
 */
#include "db.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlPeriods, PeriodTextsBothWays)
{
    // A period reads from the right as seconds, minutes, hours and days: 90061 = 86400 + 3600 + 60
    // + 1. Input fields may exceed their usual range, so 0:90:00 is 90 * 60 = 5400.
    expect_values({
        {"F_SECONDS2PERIOD(3725)", "01:02:05"},
        {"F_SECONDS2PERIOD(-90061)", "-01:01:01:01"},
        {"F_SECONDS2PERIOD(8640000)", "100:00:00:00"},
        {"F_PERIOD2SECONDS('01:02:05')", "3725"},
        {"F_PERIOD2SECONDS('-1:1:1:1')", "-90061"},
        {"F_PERIOD2SECONDS('0:90:00')", "5400"},
        {"F_ADDPERIOD('23:00:00', '02:00:00')", "01:01:00:00"},
        {"F_SUBPERIOD('01:00:00', '02:30:00')", "-01:30:00"},
        // Any text length is accepted: what follows the last number is ignored.
        {"F_PERIOD2SECONDS('01:02:05' || lpad('', 1000, ' x'))", "3725"},
    });
    // 24855:03:14:07 is 2147483647 seconds, the largest 32-bit integer, so one second more gives
    // NULL. The two huge periods differ by one hour only, but NULL is expected because each
    // operand is itself out of range.
    expect_null({"F_PERIOD2SECONDS('1:2')", "F_PERIOD2SECONDS('1:-2:3')", "F_PERIOD2SECONDS('1:2:3:')",
                 "F_PERIOD2SECONDS('24855:03:14:08')", "F_ADDPERIOD('24855:03:14:07', '00:00:01')",
                 "F_SUBPERIOD('1099511627777:00:00', '1099511627776:00:00')", "F_SUBPERIOD('1:2', '00:00:01')"});
}

TEST(SqlPeriods, TwelveHourTimes)
{
    // Without AM or PM, 14 becomes 14 - 12 = 2; 12 AM is hour 0.
    expect_values({
        {"F_STRTOTIME('12:05 AM')", "00:05:00"},
        {"F_STRTOTIME('10:30:15 AM')", "10:30:15"},
        {"F_STRTOTIME('10:30 PM')", "22:30:00"},
        {"F_STRTOTIME('14:30')", "02:30:00"},
        {"F_STRTOTIME('')", "00:00:00"},
        {"F_STRTOTIME('11:59:59 PM')", "23:59:59"},
        {"F_STRTOTIME('9')", "09:00:00"},
    });
}

TEST(SqlPeriods, IndustrialMinutes)
{
    // An industrial hour has 100 minutes, so 45 minutes count as 75, in either argument order. The
    // limits cut the span to 08:00-17:00, nine hours or 900; with the lower limit's flag 0, or
    // NULL, counting starts at 07:30 and gives 950.
    expect_values({
        {"F_INDMINUTESBETWEEN(timestamp '2010-01-01 08:00:00', timestamp '2010-01-01 09:00:00')", "100"},
        {"F_INDMINUTESBETWEEN(timestamp '2010-01-01 09:00:00', timestamp '2010-01-01 08:15:00')", "75"},
        {"F_INDMINUTESBETWEEN(timestamp '2010-01-01 08:00:00', timestamp '2010-01-01 08:00:30')", "2"},
        {"F_INDMINUTESBETWEENTHR(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', "
         "time '08:00:00', 1, time '17:00:00', 1)",
         "900"},
        {"F_INDMINUTESBETWEENTHR(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', "
         "time '08:00:00', 0, time '17:00:00', 1)",
         "950"},
        {"F_INDMINUTESBETWEENTHRIB(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', "
         "timestamp '2000-01-01 08:00:00', 1, timestamp '2000-01-01 17:00:00', 1)",
         "900"},
        {"F_INDMINUTESBETWEENTHRIB(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', "
         "null, null, timestamp '2000-01-01 17:00:00', 1)",
         "950"},
    });
}
