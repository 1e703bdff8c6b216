// talvo's own timestamp decode against the client library's: the same struct tm, every
// field, for every day of the valid range and for records outside it.
#include "frame/frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string fields(const std::tm& t)
{
    return std::to_string(t.tm_year) + "-" + std::to_string(t.tm_mon) + "-" + std::to_string(t.tm_mday) + " " +
           std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec) + " wday " +
           std::to_string(t.tm_wday) + " yday " + std::to_string(t.tm_yday) + " isdst " + std::to_string(t.tm_isdst)
#ifdef __GLIBC__
           + " gmtoff " + std::to_string(t.tm_gmtoff) + (t.tm_zone ? " zone " + std::string(t.tm_zone) : "")
#endif
        ;
}

bool same(const std::tm& a, const std::tm& b)
{
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
           a.tm_min == b.tm_min && a.tm_sec == b.tm_sec && a.tm_wday == b.tm_wday && a.tm_yday == b.tm_yday &&
           a.tm_isdst == b.tm_isdst
#ifdef __GLIBC__
           && a.tm_gmtoff == b.tm_gmtoff && a.tm_zone == b.tm_zone
#endif
        ;
}

// The client library's answer, over a struct that held other bytes before.
std::tm library(const ISC_TIMESTAMP& ts)
{
    std::tm t;
    std::memset(&t, 0x5A, sizeof t);
    isc_decode_timestamp(&ts, &t);
    return t;
}

TEST(Decode, EveryValidDayAsTheClientLibrary)
{
    const ISC_TIME times[] = {0, 9999, 10000, 123456789, talvo::kTicksPerDay - 1};
    int differences = 0;
    for (std::int64_t day = talvo::kMinDay; day <= talvo::kMaxDay; ++day) {
        const ISC_TIMESTAMP ts{static_cast<ISC_DATE>(day), times[day % 5 < 0 ? -(day % 5) : day % 5]};
        const std::tm ours = talvo::decode(&ts), theirs = library(ts);
        if (!same(ours, theirs) && differences++ < 5)
            ADD_FAILURE() << "day " << day << ": " << fields(ours) << ", the library: " << fields(theirs);
    }
    EXPECT_EQ(differences, 0);
}

TEST(Decode, RecordsOutsideTheRangeAsTheClientLibrary)
{
    const ISC_DATE days[] = {talvo::kMinDay - 1, talvo::kMaxDay + 1, -1000000, 5000000, INT32_MIN, INT32_MAX, 55197};
    const ISC_TIME times[] = {0, talvo::kTicksPerDay, 4294967295u};
    for (ISC_DATE day : days)
        for (ISC_TIME time : times) {
            const ISC_TIMESTAMP ts{day, time};
            const std::tm ours = talvo::decode(&ts), theirs = library(ts);
            EXPECT_TRUE(same(ours, theirs))
                << day << " " << time << ": " << fields(ours) << ", the library: " << fields(theirs);
        }
}

}  // namespace
