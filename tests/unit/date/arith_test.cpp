/*
 * Tests date arithmetic on timestamps: shifts by calendar units, dates and times built from
 * numbers, conversion to and from a real number of days, and the way between UTC and local time.
 * Results are pointers, and a null one stands for a date outside the years 1 to 9999 or for parts
 * that the function refuses. Tables of inputs drive the tests, and shifts by seconds are also
 * compared with the system's own calendar. The time zone functions take no zone argument, so those
 * tests put a Zone object in scope before each call.
 */
#include "talvo/functions.h"

#include "date/arith.h"
#include "support.h"
#include "../../zone.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

using unit::take;
using unit::ts;

namespace {

using Shift = std::function<ISC_TIMESTAMP*(const ISC_TIMESTAMP*, const int*)>;

struct ShiftCase {
    const char* name;
    Shift fn;
    ISC_TIMESTAMP from;
    int n;
    // Text of the shifted timestamp to the second, or nullopt where the function returns NULL.
    std::optional<std::string> expected;
};

TEST(DateArith, ShiftsByCalendarUnits)
{
    // Seconds up to weeks are fixed lengths, while months and years move the calendar fields.
    // addmonth clamps to the end of the target month: -3601 months are 300 years and 1 month back,
    // so 1900-03-31 lands on 1600-02-29. addyear instead goes on from 29 February to 1 March in a
    // common year, where addmonth with 12 stops at 28 February. In addsecond and addday even a
    // shift of 0 drops the fraction of a second.
    const ShiftCase cases[] = {
        {"second over the year", addsecond, ts(2009, 12, 31, 23, 59, 59), 1, "2010-01-01 00:00:00"},
        {"second back a leap day", addsecond, ts(2012, 3, 1), -86400, "2012-02-29 00:00:00"},
        {"second drops the fraction", addsecond, ts(2010, 1, 1, 10, 0, 0, 9999), 0, "2010-01-01 10:00:00"},
        {"minute back over midnight", addminute, ts(2010, 1, 1, 0, 0, 30), -1, "2009-12-31 23:59:30"},
        {"hour", addhour, ts(2010, 3, 28, 1, 30), 25, "2010-03-29 02:30:00"},
        {"day back keeps the time", addday, ts(2010, 1, 1, 13, 14, 15), -1, "2009-12-31 13:14:15"},
        {"day zero drops the fraction", addday, ts(2010, 1, 1, 13, 14, 15, 1234), 0, "2010-01-01 13:14:15"},
        {"week", addweek, ts(2010, 1, 4), 52, "2011-01-03 00:00:00"},
        // Offsets beyond 2^31 seconds still land on the right day.
        {"100000 days", addday, ts(2000, 1, 1), 100000, "2273-10-16 00:00:00"},
        {"1000000 hours", addhour, ts(2000, 1, 1), 1000000, "2114-01-29 16:00:00"},
        {"5000 weeks", addweek, ts(2000, 1, 1), 5000, "2095-10-29 00:00:00"},
        {"INT_MIN seconds", addsecond, ts(2000, 1, 1), INT_MIN, "1931-12-13 20:45:52"},
        {"past 9999", addday, ts(9999, 12, 31), 1, std::nullopt},
        {"before year 1", addsecond, ts(1, 1, 1), -1, std::nullopt},
        {"month clamps to February", addmonth, ts(2010, 1, 31), 1, "2010-02-28 00:00:00"},
        {"month into a leap February", addmonth, ts(2012, 1, 31, 8, 9, 10), 1, "2012-02-29 08:09:10"},
        {"month clamps to 30", addmonth, ts(2010, 3, 31), 1, "2010-04-30 00:00:00"},
        {"month back to February", addmonth, ts(2010, 3, 31), -1, "2010-02-28 00:00:00"},
        {"20 months back", addmonth, ts(2010, 8, 15), -20, "2008-12-15 00:00:00"},
        {"13 months", addmonth, ts(2010, 1, 31), 13, "2011-02-28 00:00:00"},
        {"12 months from a leap day", addmonth, ts(2012, 2, 29), 12, "2013-02-28 00:00:00"},
        {"month before 1900", addmonth, ts(1900, 1, 31), -1, "1899-12-31 00:00:00"},
        {"months far before 1900", addmonth, ts(1900, 3, 31), -3601, "1600-02-29 00:00:00"},
        {"month past 9999", addmonth, ts(9999, 12, 1), 1, std::nullopt},
        {"month INT_MIN", addmonth, ts(2010, 1, 1), INT_MIN, std::nullopt},
        {"year from a leap day", addyear, ts(2012, 2, 29), 1, "2013-03-01 00:00:00"},
        {"four years from a leap day", addyear, ts(2012, 2, 29, 6), 4, "2016-02-29 06:00:00"},
        {"year back before 1900", addyear, ts(1904, 2, 29), -5, "1899-03-01 00:00:00"},
        {"year INT_MAX", addyear, ts(2010, 1, 1), INT_MAX, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.from, &c.n)), c.expected) << c.name;
}

struct IncCase {
    ISC_TIMESTAMP from;
    int days, months, years, hours, minutes, seconds;
    const char* expected;
};

TEST(DateArith, CombinedIncrements)
{
    // Months are applied and clamped before years: 2011-01-31 plus one of each is first
    // 2011-02-28, then 2012-02-28. A year on from 29 February gives 28 February here, unlike
    // addyear. Time parts carry into the date, so 23:00 plus 1 h 30 min is 00:30 on the next day.
    const IncCase cases[] = {
        {ts(2010, 1, 31), 0, 1, 0, 0, 0, 0, "2010-02-28 00:00:00"},
        {ts(2010, 1, 31), 1, 1, 0, 0, 0, 0, "2010-03-01 00:00:00"},
        {ts(2012, 2, 29), 0, 0, 1, 0, 0, 0, "2013-02-28 00:00:00"},
        {ts(2012, 2, 29), 0, 0, 4, 0, 0, 0, "2016-02-29 00:00:00"},
        {ts(2011, 1, 31), 0, 1, 1, 0, 0, 0, "2012-02-28 00:00:00"},  // 28 stays 28 in the leap year
        {ts(2010, 1, 15), -15, 0, 0, 0, 0, 0, "2009-12-31 00:00:00"},
        {ts(2010, 5, 31), 0, 1, 2, 0, 0, 0, "2012-06-30 00:00:00"},
        {ts(2010, 12, 31, 23), 0, 0, 0, 1, 30, 0, "2011-01-01 00:30:00"},
        {ts(2000, 1, 1), 100000, 0, 0, 0, 0, 0, "2273-10-16 00:00:00"},
        {ts(2000, 1, 1), INT_MAX, 0, 0, INT_MAX, INT_MAX, INT_MAX, nullptr},
        {ts(1900, 1, 15, 1), 0, -2, 0, -2, 0, 0, "1899-11-14 23:00:00"},
    };
    for (const auto& c : cases) {
        const auto inc = take(incdatetime(&c.from, &c.days, &c.months, &c.years, &c.hours, &c.minutes, &c.seconds));
        // Both sides become text, so a NULL result can be compared with a row whose expected
        // pointer is null.
        EXPECT_EQ(inc.value_or("NULL"), c.expected ? c.expected : "NULL") << c.expected;
        // incdate has no time arguments, so it is held to the same result where all three time
        // parts are zero.
        if (c.hours == 0 && c.minutes == 0 && c.seconds == 0) {
            EXPECT_EQ(take(incdate(&c.from, &c.days, &c.months, &c.years)), inc) << c.expected;
        }
    }
}

// The system's UTC calendar at t, as text: gmtime_r, or on Windows, whose C runtime
// refuses times before 1970, FileTimeToSystemTime (1601 to 30827).
std::string system_utc(std::time_t t)
{
    char text[32] = "";
#ifdef _WIN32
    // FILETIME counts ticks of 100 ns, hence the factor 10^7. The seconds from 1601 to 1970 are
    // added while the value is still signed, so that times before 1970 become positive before the
    // cast.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(t + 11644473600LL)) * 10000000ULL;  // from 1601
    const FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME st;
    if (FileTimeToSystemTime(&file, &st))
        std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour,
                      st.wMinute, st.wSecond);
#else
    std::tm fields{};
    // The format has to match the text that take() gives for a timestamp, since the two are
    // compared as strings.
    if (gmtime_r(&t, &fields)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
#endif
    return text;
}

TEST(DateArith, AddSecondsAgreesWithTheCLibraryCalendar)
{
    // Offsets up to about ±89 years in both directions, against the system's calendar.
    const ISC_TIMESTAMP start = ts(2011, 12, 31, 23, 59, 58);
    const std::time_t origin = 1325375998;  // 2011-12-31 23:59:58 UTC
    // Start and origin have to be the same instant, or each comparison below would be off by the
    // same amount; a mismatch stops the test here.
    ASSERT_EQ(system_utc(origin), "2011-12-31 23:59:58");
    for (std::int64_t step = -600; step <= 600; ++step) {
        // One step is 4695967 seconds, or 54 days 8:26:07, so the date and the time of day both
        // change. At 600 steps the offset is 2817580200, too large for a 32-bit int, so the
        // product is formed in 64 bits.
        const std::int64_t s = step * 7919 * 593;
        // The range starts before 1970 and ends after 2038, so time_t has to be signed and wider
        // than 32 bits.
        const std::string expected = system_utc(origin + static_cast<std::time_t>(s));
        // Empty text means the system did not convert the time; stopping keeps that apart from a
        // mismatch in addseconds.
        ASSERT_FALSE(expected.empty()) << s;
        EXPECT_EQ(take(talvo::addseconds(&start, s)), expected) << s;
    }
}

struct EncodeCase {
    int y, m, d;
    std::optional<ISC_DATE> plain;
    // Result of encodedatenull, which is NULL where encodedate carries a day past the end of its
    // month.
    std::optional<ISC_DATE> null_variant;
};

TEST(DateArith, DateEncoders)
{
    // The day is held to 1 to 31 whatever the month, so 31 April is carried: 55197 + 31 + 28 + 31
    // + 30 = 55317, which is 1 May. Both functions refuse day 32, months 0 and 13 and years
    // outside 1 to 9999.
    const EncodeCase cases[] = {
        {2010, 4, 31, 55317, std::nullopt},  // carried to 1 May
        {2010, 2, 30, 55257, std::nullopt},  // 2 March
        {2012, 2, 29, 55986, 55986},
        {2010, 2, 29, 55256, std::nullopt},
        {2010, 1, 1, 55197, 55197},
        {2010, 13, 1, std::nullopt, std::nullopt},
        {2010, 1, 0, std::nullopt, std::nullopt},
        {2010, 0, 1, std::nullopt, std::nullopt},
        {2010, 1, 32, std::nullopt, std::nullopt},
        {1, 1, 1, -678575, -678575},
        {0, 12, 31, std::nullopt, std::nullopt},
        {10000, 1, 1, std::nullopt, std::nullopt},
        {INT_MIN, 1, 1, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(encodedate(&c.y, &c.m, &c.d)), c.plain) << c.y << '-' << c.m << '-' << c.d;
        EXPECT_EQ(take(encodedatenull(&c.y, &c.m, &c.d)), c.null_variant) << c.y << '-' << c.m << '-' << c.d;
    }
}

TEST(DateArith, TimestampAndTimeEncoders)
{
    // encodetimestamp takes year, month, day, but the r_ functions take day, month, year. All are
    // int pointers, so a mixed-up call still compiles.
    const int y = 2010, mo = 1, d = 1, h = 12, mi = 30, s = 0;
    EXPECT_EQ(take(encodetimestamp(&y, &mo, &d, &h, &mi, &s)), "2010-01-01 12:30:00");
    EXPECT_EQ(take(r_encodedatetime(&d, &mo, &y, &h, &mi, &s)), "2010-01-01 12:30:00");
    EXPECT_EQ(take(r_encodedate(&d, &mo, &y)), "2010-01-01 00:00:00");
    const int april = 4, thirty_one = 31;
    EXPECT_EQ(take(r_encodedate(&thirty_one, &april, &y)), "2010-05-01 00:00:00");

    struct TimeCase {
        int h, m, s;
        std::optional<ISC_TIME> expected;
    };
    // Expected values are ticks of 1/10000 second: 23:59:59 is 86399 seconds or 863990000 ticks.
    // Times are not carried as days are, so hour 24, minute 60 and second 60 give NULL in both
    // encoders.
    const TimeCase times[] = {
        {23, 59, 59, 863990000},   {0, 0, 0, 0},
        {12, 30, 0, 450000000},    {24, 0, 0, std::nullopt},
        {12, 60, 0, std::nullopt}, {12, 0, 60, std::nullopt},
        {-1, 0, 0, std::nullopt},
    };
    for (const auto& c : times) {
        EXPECT_EQ(take(encodetime(&c.h, &c.m, &c.s)), c.expected) << c.h << ':' << c.m << ':' << c.s;
        EXPECT_EQ(take(encodetimenull(&c.h, &c.m, &c.s)), c.expected) << c.h << ':' << c.m << ':' << c.s;
        EXPECT_EQ(take(encodetimestamp(&y, &mo, &d, &c.h, &c.m, &c.s)).has_value(), c.expected.has_value());
    }
    const int bad_day = 0;
    EXPECT_EQ(encodetimestamp(&y, &mo, &bad_day, &h, &mi, &s), nullptr);
}

// Frees the block it is given, so a result can be passed in once. Printing the two stored fields
// shows the exact day and tick.
std::string raw(ISC_TIMESTAMP* block)
{
    if (!block) return "NULL";
    const std::string r = std::to_string(block->timestamp_date) + "/" + std::to_string(block->timestamp_time);
    std::free(block);
    return r;
}

TEST(DateArith, RealNumbersOfDays)
{
    // A day has 864000000 ticks, so 432000000 is half a day.
    const ISC_TIMESTAMP noon{55197, 432000000};
    EXPECT_EQ(take(datetodouble(&noon)), 55197.5);
    EXPECT_EQ(take(timetodouble(&noon)), 0.5);
    // The time alone is one correctly rounded division (no double rounding).
    const ISC_TIMESTAMP tick{55197, 6437};
    EXPECT_EQ(take(timetodouble(&tick)), 6437.0 / 864000000.0);
    // Ticks count forward on a negative day too: -1 + 216000000 / 864000000 = -0.75.
    const ISC_TIMESTAMP before{-1, 216000000};
    EXPECT_EQ(take(datetodouble(&before)), -0.75);

    struct Case {
        double x;
        const char* date;
        const char* time;
    };
    // The day is rounded down and the rest goes to the nearest tick: 0.00000001 * 864000000 = 8.64
    // adds 9 ticks. If that fills the day, the date moves on and the time is 0. A number too large
    // for a date can still give a time, as 1e7 + 0.5 does. NaN and infinity give NULL for both.
    const Case cases[] = {
        {55197.5, "55197/432000000", "0/432000000"},
        {55197.50000001, "55197/432000009", "0/432000009"},  // ticks from the rounding
        {55197.0, "55197/0", "0/0"},
        {0.1, "0/86400000", "0/86400000"},
        {-0.75, "-1/216000000", "0/216000000"},  // a negative fraction borrows a day
        {-2.0, "-2/0", "0/0"},
        {55197.9999999999999, "55198/0", "0/0"},  // rounds up to a whole day
        {55197.99999999999, "55198/0", "0/0"},
        {-0.00000000001, "0/0", "0/0"},
        {1e7 + 0.5, "NULL", "0/432000000"},
        {-1e300, "NULL", "0/0"},
        {NAN, "NULL", "NULL"},
        {INFINITY, "NULL", "NULL"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(raw(doubletodate(&c.x)), c.date) << c.x;
        EXPECT_EQ(raw(doubletotime(&c.x)), c.time) << c.x;
    }
}

TEST(DateArith, RealNumbersRoundTrip)
{
    // The outer days are 0001-01-01 and 9999-12-31. Near 2973483 neighbouring doubles lie 2^-31
    // apart, so rounding the sum to double is off by at most 2^-32 of a day, about 0.2 ticks, and
    // the nearest tick is still the original one.
    for (ISC_DATE day : {-678575, -1, 0, 15020, 55197, 2973483}) {
        for (ISC_TIME time : {0u, 10000u, 432000000u, 863990000u}) {
            const ISC_TIMESTAMP v{day, time};
            const auto x = take(datetodouble(&v));
            ASSERT_TRUE(x);
            EXPECT_EQ(raw(doubletodate(&*x)), std::to_string(day) + "/" + std::to_string(time));
        }
    }
}

using testzone::Zone;

// Zones as TZ rules, which talvo reads the same on every platform; zone names need the
// time zone database (not on Windows).
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// A TZ offset is what is added to local time to reach UTC, so EST5 lies west. M3.2.0 is the second
// Sunday in March and M11.1.0 the first in November, at 02:00 by default; week 5 in the rule above
// means the last Sunday.
constexpr const char* kUsEast = "EST5EDT,M3.2.0,M11.1.0";

TEST(DateArith, TimeZoneOffsetOfStandardTime)
{
    // The result has the sign of the TZ rule, so Central Europe gives -1 and the US east coast 5,
    // and part hours are possible. Zones with summer time expect their winter value whatever the
    // date of the run.
    const struct {
        const char* zone;
        double hours;
    } cases[] = {
        {"UTC0", 0.0},          {kCentralEurope, -1.0},  {kUsEast, 5.0},
        {"<+0530>-5:30", -5.5},
#ifndef _WIN32
        {"UTC", 0.0},           {"Europe/Berlin", -1.0}, {"America/New_York", 5.0},
#endif
    };
    for (const auto& c : cases) {
        Zone zone(c.zone);
        EXPECT_EQ(take(tzvalue_to_utc()), c.hours) << c.zone;
    }
}

TEST(DateArith, UtcAndLocalTime)
{
    struct Case {
        const char* zone;
        ISC_TIMESTAMP utc;
        const char* local;
    };
    // Local mean time in Berlin is 53 min 28 s ahead, so 12:00 becomes 12:53:28; in New York it is
    // 4:56:02 behind, which gives 07:03:58. Each row is also converted back, so it needs a local
    // time that occurs once: an hour repeated when the clocks go back belongs to two UTC times.
    const Case cases[] = {
        {"UTC0", ts(2010, 1, 15, 12), "2010-01-15 12:00:00"},
        {kCentralEurope, ts(2010, 1, 15, 12), "2010-01-15 13:00:00"},
        {kCentralEurope, ts(2010, 7, 1, 12), "2010-07-01 14:00:00"},
        {kCentralEurope, ts(2009, 12, 31, 23, 30), "2010-01-01 00:30:00"},
        {kCentralEurope, ts(9999, 12, 31, 12), "9999-12-31 13:00:00"},
        {kUsEast, ts(2010, 3, 1, 2), "2010-02-28 21:00:00"},
        {kUsEast, ts(2200, 7, 4, 16), "2200-07-04 12:00:00"},
#ifndef _WIN32
        {"UTC", ts(2010, 1, 15, 12), "2010-01-15 12:00:00"},
        {"Europe/Berlin", ts(2010, 1, 15, 12), "2010-01-15 13:00:00"},
        {"Europe/Berlin", ts(2010, 7, 1, 12), "2010-07-01 14:00:00"},
        {"Europe/Berlin", ts(2009, 12, 31, 23, 30), "2010-01-01 00:30:00"},
        {"Europe/Berlin", ts(1950, 1, 1), "1950-01-01 01:00:00"},
        {"America/New_York", ts(2010, 3, 1, 2), "2010-02-28 21:00:00"},
        // Outside a 32-bit time_t (1901-12-13 20:45:52 to 2038-01-19 03:14:07 UTC):
        // local mean time before the zone's first rule, the last rule on to 9999.
        {"Europe/Berlin", ts(1, 1, 1, 12), "0001-01-01 12:53:28"},
        {"Europe/Berlin", ts(1000, 6, 15, 12), "1000-06-15 12:53:28"},
        {"Europe/Berlin", ts(1800, 7, 1), "1800-07-01 00:53:28"},
        {"Europe/Berlin", ts(1901, 12, 13, 20, 45, 51), "1901-12-13 21:45:51"},
        {"Europe/Berlin", ts(2038, 1, 19, 3, 14, 8), "2038-01-19 04:14:08"},
        {"Europe/Berlin", ts(2100, 7, 1, 12), "2100-07-01 14:00:00"},
        {"Europe/Berlin", ts(9999, 7, 1, 12), "9999-07-01 14:00:00"},
        {"Europe/Berlin", ts(9999, 12, 31, 12), "9999-12-31 13:00:00"},
        {"America/New_York", ts(1800, 1, 1, 12), "1800-01-01 07:03:58"},
        {"America/New_York", ts(2200, 7, 4, 16), "2200-07-04 12:00:00"},
#endif
    };
    for (const auto& c : cases) {
        Zone zone(c.zone);
        // The pointer is kept and not passed to take(), because local2utc reads it below.
        ISC_TIMESTAMP* local = utc2local(&c.utc);
        ASSERT_NE(local, nullptr) << c.zone << ' ' << c.local;
        EXPECT_EQ(unit::text(*local), c.local) << c.zone;
        EXPECT_EQ(take(local2utc(local)), unit::text(c.utc)) << c.zone << ' ' << c.local;
        // The block belongs to the caller and can go once local2utc has read it.
        std::free(local);
    }
    const char* const edges[] = {
        kCentralEurope,
#ifndef _WIN32
        "Europe/Berlin",
#endif
    };
    for (const char* name : edges) {
        Zone zone(name);
        // With the zone an hour ahead, this would fall in the year 10000, so there is no local
        // result.
        const ISC_TIMESTAMP last = ts(9999, 12, 31, 23, 30);
        EXPECT_EQ(utc2local(&last), nullptr) << name;
        // Both zones are at least 53 minutes ahead of UTC, so 00:10 on the first day lies before
        // the year 1 in UTC.
        const ISC_TIMESTAMP first = ts(1, 1, 1, 0, 10);
        EXPECT_EQ(local2utc(&first), nullptr) << name;
    }
}

}  // namespace
