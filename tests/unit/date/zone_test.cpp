// Local time: TZ rules of the POSIX form read by talvo (the same on every platform, for
// every year), and the system's zone behind them.
#include "talvo/functions.h"

#include "date/zone.h"
#include "support.h"
#include "../../zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using testzone::Zone;
using unit::take;
using unit::ts;
namespace zone = talvo::zone;

TEST(Zone, PosixRulesRead)
{
    const auto cet = zone::parse_posix_tz("CET-1CEST,M3.5.0,M10.5.0/3", false);
    ASSERT_TRUE(cet);
    EXPECT_EQ(cet->standard_name, "CET");
    EXPECT_EQ(cet->daylight_name, "CEST");
    EXPECT_EQ(cet->rules.standard, 3600);
    EXPECT_EQ(cet->rules.daylight, 7200);
    EXPECT_EQ(cet->rules.ends.time, 3 * 3600);
    const auto quoted = zone::parse_posix_tz("<+0530>-5:30", false);
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->standard_name, "+0530");
    EXPECT_EQ(quoted->rules.standard, 19800);
    EXPECT_FALSE(quoted->rules.has_daylight);
    // Daylight saving time without its changes: the US rules where asked for.
    EXPECT_FALSE(zone::parse_posix_tz("CET-1CEST", false));
    const auto us = zone::parse_posix_tz("CET-1CEST", true);
    ASSERT_TRUE(us);
    EXPECT_EQ(us->rules.begins.month, 3);
    EXPECT_EQ(us->rules.ends.month, 11);
    for (const char* refused :
         {"", "Europe/Berlin", ":CET-1CEST,M3.5.0,M10.5.0/3", "CET", "CE-1", "<AB>3", "CET-1CEST,M3.5.0",
          "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0",
          "CET-1CEST,M3.5.0,M10.5.0/3x", "CET-1CEST,J0,J365", "CET-1CEST,0,366", "CET-1 ", "UTC"})
        EXPECT_FALSE(zone::parse_posix_tz(refused, true)) << refused;
}

// Rules of the POSIX form apply to every year, before 1970 too; a time that the change
// of clock skips or repeats is read with the offset before the change.
TEST(Zone, RulesForEveryYear)
{
    const struct {
        const char* zone;
        ISC_TIMESTAMP utc;
        const char* local;
    } cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", ts(1950, 7, 1, 12), "1950-07-01 14:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ts(1, 7, 1, 12), "0001-07-01 14:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ts(1, 1, 1, 12), "0001-01-01 13:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ts(9999, 7, 1, 12), "9999-07-01 14:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ts(2010, 3, 28, 1), "2010-03-28 03:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ts(2010, 10, 31, 0, 59, 59), "2010-10-31 02:59:59"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", ts(1950, 7, 1), "1950-07-01 10:00:00"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", ts(1950, 1, 1), "1950-01-01 11:00:00"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", ts(1, 12, 31, 13, 30), "0002-01-01 00:30:00"},
        {"<+0530>-5:30", ts(1, 1, 1, 12), "0001-01-01 17:30:00"},
    };
    for (const auto& c : cases) {
        Zone zone(c.zone);
        ISC_TIMESTAMP* local = utc2local(&c.utc);
        ASSERT_NE(local, nullptr) << c.zone << ' ' << c.local;
        EXPECT_EQ(unit::text(*local), c.local) << c.zone;
        std::free(local);
    }
    Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const struct {
        ISC_TIMESTAMP local;
        const char* utc;
    } back[] = {
        {ts(1950, 7, 1, 14), "1950-07-01 12:00:00"},
        {ts(2010, 3, 28, 2, 30), "2010-03-28 01:30:00"},  // skipped: read as 02:30 CET
        {ts(2010, 10, 31, 2, 30), "2010-10-31 00:30:00"},  // repeated: the first, 02:30 CEST
        {ts(2010, 10, 31, 3), "2010-10-31 02:00:00"},
    };
    for (const auto& c : back) EXPECT_EQ(take(local2utc(&c.local)), c.utc) << unit::text(c.local);
    EXPECT_EQ(take(tzvalue_to_utc()), -1.0);
    {
        Zone india("<+0530>-5:30");
        EXPECT_EQ(take(tzvalue_to_utc()), -5.5);
    }
}

#ifdef __GLIBC__

namespace {

const char* const kRules[] = {
    "CET-1CEST,M3.5.0,M10.5.0/3",
    "AEST-10AEDT,M10.1.0,M4.1.0/3",
    "EST5EDT,M3.2.0,M11.1.0",
    "NZST-12NZDT,M9.5.0,M4.1.0/3",
    "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
    "<+0330>-3:30<+0430>,J79/24,J263/24",
    "XST3:15XDT2,80/1:30,300/25",
    "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45",
    "IST-5:30",
    "UTC0",
};

std::string text(const std::tm& t)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d dst=%d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_isdst);
    return buffer;
}

std::tm wall(zone::Seconds local, int isdst)
{
    std::tm t = zone::fields_of(local);
    t.tm_isdst = isdst;
    return t;
}

}  // namespace

// From 1970 on, where the C library reads these rules rightly, talvo gives its answers:
// every few hours and around every change of clock, each way, with each tm_isdst.
TEST(Zone, RulesAsTheGnuCLibraryFrom1970)
{
    for (const char* rule : kRules) {
        Zone zone(rule);
        int mismatches = 0;
        auto compare_local = [&](zone::Seconds utc) {
            const std::time_t t = utc;
            std::tm expected{};
            localtime_r(&t, &expected);
            const auto got = zone::local_time(utc);
            if ((!got || text(*got) != text(expected)) && ++mismatches <= 5)
                ADD_FAILURE() << rule << " at " << utc << ": " << (got ? text(*got) : "none") << ", the C library "
                              << text(expected);
        };
        auto compare_instant = [&](zone::Seconds local) {
            for (int isdst : {-1, 0, 1}) {
                std::tm fields = wall(local, isdst);
                const zone::Seconds expected = std::mktime(&fields);
                const auto got = zone::instant_of(wall(local, isdst));
                if ((!got || *got != expected) && ++mismatches <= 5)
                    ADD_FAILURE() << rule << " " << text(wall(local, isdst)) << ": " << (got ? *got : 0)
                                  << ", the C library " << expected;
            }
        };
        constexpr zone::Seconds kEnd = 4102444800;  // 2100
        bool last_daylight = false;
        for (zone::Seconds utc = 0; utc < kEnd; utc += 29 * 3600 + 17 * 60) {
            compare_local(utc);
            const auto local = zone::local_time(utc);
            ASSERT_TRUE(local);
            const bool daylight = local->tm_isdst > 0;
            if (daylight != last_daylight) {
                // A change of clock within the last step: every half hour around it.
                for (zone::Seconds u = utc - 30 * 3600; u <= utc + 3600; u += 1800) {
                    compare_local(u);
                    compare_local(u + 1);
                    compare_instant(zone::seconds_of(*local) - (utc - u));
                }
            }
            last_daylight = daylight;
            compare_instant(zone::seconds_of(*local));
        }
        EXPECT_EQ(mismatches, 0) << rule;
    }
}

// The zone's name does not follow the instants other calls converted: the C library's
// tzname names the local mean time after a conversion of 1800.
TEST(Zone, AbbreviationIndependentOfEarlierConversions)
{
    Zone zone("Europe/Berlin");
    const ISC_TIMESTAMP old = ts(1800, 7, 1), now = ts(2010, 1, 5);
    std::free(utc2local(&old));
    EXPECT_EQ(take(datetostr(&now, "%Z")), "CET");
    EXPECT_EQ(take(datetostr(&old, "%s %Z")), "-5349027208 CET");
}

#endif  // __GLIBC__

#ifdef _WIN32

// The Windows zone: a local time for every year 1 to 9999, and back.
TEST(Zone, WindowsZoneForEveryYear)
{
    Zone zone(nullptr);
    for (const ISC_TIMESTAMP& utc : {ts(1, 1, 2), ts(1000, 7, 1, 12), ts(1600, 12, 31), ts(1969, 7, 1),
                                     ts(2010, 1, 15, 12), ts(2010, 7, 1, 12), ts(9999, 12, 30)}) {
        ISC_TIMESTAMP* local = utc2local(&utc);
        ASSERT_NE(local, nullptr) << unit::text(utc);
        EXPECT_EQ(take(local2utc(local)), unit::text(utc));
        std::free(local);
    }
    const ISC_TIMESTAMP t = ts(2010, 1, 5);
    EXPECT_FALSE(take(datetostr(&t, "%Z")).value().empty());
}

#endif  // _WIN32
