/*
 * Checks durations written as text, twelve-hour clock times and industrial minutes, which are
 * hundredths of an hour. Periods go from seconds to text and back, and sums and differences must
 * obey the same 32-bit limit as their operands. The last tests measure the distance between two
 * timestamps, first plainly and then with start and end held to daily limits.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

using unit::take;
using unit::ts;

namespace {

using Text = std::optional<std::string>;

TEST(Periods, SecondsToText)
{
    // The days field appears only from 86400 seconds on, and one sign stands before the whole
    // text: -90061 is -(86400 + 3600 + 60 + 1). `INT_MIN` has no positive counterpart in 32 bits,
    // so its digits cannot come from negating an `int`.
    const std::pair<int, const char*> cases[] = {
        {3725, "01:02:05"},
        {-90061, "-01:01:01:01"},
        {0, "00:00:00"},
        {100 * 86400, "100:00:00:00"},
        {86400, "01:00:00:00"},
        {-59, "-00:00:59"},
        {INT_MAX, "24855:03:14:07"},
        {INT_MIN, "-24855:03:14:08"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(take(seconds2period(&seconds)), text) << seconds;
}

TEST(Periods, TextToSeconds)
{
    // Three or four fields are required, with a single sign in front of them all. Fields may
    // exceed their usual range, so 0:90:00 is 5400. Blanks and a plus may precede a number, but a
    // blank before a colon is refused, and other text may follow only after the last field.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"01:02:05", 3725},
        {"-1:1:1:1", -90061},
        {"0:90:00", 5400},
        {" 1: +2:3 trailing", 3723},
        {"-0:00:00", 0},
        {"24855:03:14:07", INT_MAX},
        {"-24855:03:14:08", INT_MIN},
        {"24855:03:14:08", std::nullopt},  // one past 32 bits
        {"0:0:99999999999999999999", std::nullopt},
        {"1:2", std::nullopt},
        {"1:-2:3", std::nullopt},
        {"1:2:3:", std::nullopt},
        {"1:2:3:4:5", std::nullopt},
        {"--1:2:3", std::nullopt},
        {"1 :2:3", std::nullopt},
        {"a:b:c", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
    };
    // The quotes make empty texts and leading blanks visible in a failure message.
    for (const auto& [text, seconds] : cases) EXPECT_EQ(take(period2seconds(text)), seconds) << '"' << text << '"';
}

TEST(Periods, SumsAndDifferences)
{
    // 25 hours are 90000 seconds, so the result gains a days field.
    EXPECT_EQ(take(addperiod("23:00:00", "02:00:00")), Text("01:01:00:00"));
    EXPECT_EQ(take(subperiod("01:00:00", "02:30:00")), Text("-01:30:00"));
    EXPECT_EQ(take(addperiod("-1:00:00:00", "24:00:00")), Text("00:00:00"));
    // The negative side reaches one second further than the positive, and the two NULL results
    // below lie just past each end.
    EXPECT_EQ(take(subperiod("-24855:03:14:07", "00:00:01")), Text("-24855:03:14:08"));
    EXPECT_EQ(take(addperiod("24855:03:14:07", "00:00:01")), std::nullopt);
    EXPECT_EQ(take(subperiod("-24855:03:14:08", "00:00:01")), std::nullopt);
    // An operand beyond 32 bits is no period, even where the result would fit.
    EXPECT_EQ(take(subperiod("1099511627777:00:00", "1099511627776:00:00")), std::nullopt);
    // The sum would be 0, but 1000000 hours are 3600000000 seconds, more than 2147483647.
    EXPECT_EQ(take(addperiod("1000000:00:00", "-1000000:00:00")), std::nullopt);
    EXPECT_EQ(take(addperiod("1:2", "00:00:01")), std::nullopt);
    EXPECT_EQ(take(subperiod("00:00:01", "x")), std::nullopt);
}

TEST(Periods, TwelveHourClockTimes)
{
    // With a colon and no "AM", the hour gains 12 unless it is 12 already, and the result wraps at
    // 24 hours: "14:30" becomes 26:30 and so 02:30. A lone "9" has no colon and stays in the
    // morning. "12:05 AM" is five past midnight.
    const std::pair<const char*, ISC_TIME> cases[] = {
        {"10:30:15 AM", (10 * 3600 + 30 * 60 + 15) * 10000u},
        {"12:05 AM", 5 * 60 * 10000u},
        {"10:30 PM", (22 * 3600 + 30 * 60) * 10000u},
        {"10:30", (22 * 3600 + 30 * 60) * 10000u},
        {"12:00", 12 * 3600 * 10000u},
        {"14:30", (2 * 3600 + 30 * 60) * 10000u},
        {"9", 9 * 3600 * 10000u},
        {"", 0},
        {"7:05 AM", (7 * 3600 + 5 * 60) * 10000u},
        {"7:05", (19 * 3600 + 5 * 60) * 10000u},
        {"11:59:59 PM", (23 * 3600 + 59 * 60 + 59) * 10000u},
        {"12:00 PM", 12 * 3600 * 10000u},
        {"0:15 am", (12 * 3600 + 15 * 60) * 10000u},  // only capitals mark the morning
        {"7::30 AM", (7 * 3600 + 30) * 10000u},  // the second colon follows at once
        {"7:", 19 * 3600 * 10000u},
        {"7:30:", (19 * 3600 + 30 * 60) * 10000u},
        // Minutes and seconds are carried as written, and the time stays within the day.
        {"10:75 AM", (11 * 3600 + 15 * 60) * 10000u},
        {"11:59:61 PM", 1 * 10000u},
        {"-5 AM", 19 * 3600 * 10000u},
        {"99999999999999:99999999999:9999999999 PM", 1267 * 10000u},  // fields clamp to 32 bits
    };
    // In the last row each field clamps to 2147483647. Within a day the hours leave 7, plus 12 for
    // the afternoon, or 68400 seconds; the minutes leave 7620 and the seconds 11647. Together that
    // is 87667, and minus 86400 it is 1267.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(take(strtotime(text)), expected) << text;
    }
}

TEST(IndustrialMinutes, BetweenTwoTimestamps)
{
    struct Case {
        ISC_TIMESTAMP a, b;
        int expected;
    };
    // Seconds are first rounded to whole minutes, then minutes are scaled by 100 / 60 and rounded
    // again. So 30 seconds count as one minute, 1.67, and give 2, while 29 seconds give 0. The
    // final row would need 2958463 x 2400 = 7100311200, which exceeds 32 bits, and `INT_MIN` is
    // expected instead.
    const Case cases[] = {
        {ts(2010, 1, 1, 8), ts(2010, 1, 1, 9), 100},
        {ts(2010, 1, 1, 9), ts(2010, 1, 1, 8), 100},
        {ts(2010, 1, 1, 8), ts(2010, 1, 1, 8, 45), 75},
        {ts(2010, 1, 1, 8), ts(2010, 1, 1, 8, 1), 2},
        {ts(2010, 1, 1, 8), ts(2010, 1, 1, 8, 0, 30), 2},
        {ts(2010, 1, 1, 8), ts(2010, 1, 1, 8, 0, 29), 0},
        {ts(2010, 1, 1, 8), ts(2010, 1, 1, 8, 59), 98},
        {ts(2010, 1, 1, 8), ts(2010, 1, 1, 8), 0},
        {ts(2010, 1, 1, 23), ts(2010, 1, 3, 1), 2600},
        // Beyond 68 years the seconds no longer fit 32 bits, the industrial minutes still do.
        {ts(1920, 1, 1), ts(2010, 1, 1), 78895200},
        {ts(1900, 1, 1), ts(9999, 12, 31), INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(take(indminutesbetween(&c.a, &c.b)), c.expected) << unit::text(c.b);
}

// `ISC_TIME` counts ten-thousandths of a second. A full day is 864000000, so the product still
// fits an `int` before the cast.
constexpr ISC_TIME clock(int h, int m, int s = 0) { return static_cast<ISC_TIME>((h * 3600 + m * 60 + s) * 10000); }

TEST(IndustrialMinutes, ClampedToDailyLimits)
{
    // Only a flag of exactly 1 switches a limit on; the rows use 0 and 2 for off.
    struct Case {
        ISC_TIMESTAMP a, b;
        int clamp_start, clamp_end;
        int expected;
    };
    const ISC_TIME earliest = clock(8, 0, 59);  // seconds of a limit do not count
    const ISC_TIME latest = clock(17, 0);
    // With both limits on, 07:30 to 17:45 shrinks to 08:00 to 17:00, nine hours or 900. A start of
    // 07:30:30 becomes 08:00:30, and the 59 minutes 30 seconds to 09:00 round up to an hour.
    const Case cases[] = {
        {ts(2010, 1, 1, 7, 30), ts(2010, 1, 1, 17, 45), 1, 1, 900},
        {ts(2010, 1, 1, 17, 45), ts(2010, 1, 1, 7, 30), 1, 1, 900},  // order does not matter
        {ts(2010, 1, 1, 7, 30), ts(2010, 1, 1, 17, 45), 0, 1, 950},
        {ts(2010, 1, 1, 7, 30), ts(2010, 1, 1, 17, 45), 1, 2, 975},
        {ts(2010, 1, 1, 7, 30, 30), ts(2010, 1, 1, 9), 1, 1, 100},  // the seconds of the start stay
        {ts(2010, 1, 1, 9), ts(2010, 1, 3, 18), 1, 1, 5600},  // days between count whole
    };
    // The dates 0 and 55000 have nothing to do with the rows: only the time of day of a limit may
    // matter. Both functions must therefore agree with the same expected value.
    const ISC_TIMESTAMP earliest_ts{0, earliest}, latest_ts{55000, latest};
    for (const auto& c : cases) {
        EXPECT_EQ(take(indminutesbetweenthr(&c.a, &c.b, &earliest, &c.clamp_start, &latest, &c.clamp_end)), c.expected);
        EXPECT_EQ(take(indminutesbetweenthrib(&c.a, &c.b, &earliest_ts, &c.clamp_start, &latest_ts, &c.clamp_end)),
                  c.expected);
    }
    const ISC_TIMESTAMP a = ts(2010, 1, 1, 7, 30), b = ts(2010, 1, 1, 17, 45, 20);
    const int on = 1;
    // Null flags count as off; a null limit counts as 00:00.
    EXPECT_EQ(take(indminutesbetweenthrib(&a, &b, &earliest_ts, nullptr, &latest_ts, nullptr)), 1025);
    // The end moves from 17:45:20 to 00:00:20 and keeps its seconds. The distance is 7:29:40,
    // rounded to 450 minutes, and 450 x 100 / 60 = 750.
    EXPECT_EQ(take(indminutesbetweenthrib(&a, &b, nullptr, &on, nullptr, &on)), 750);  // 07:30 back to 00:00:20
}

}  // namespace
