// Engines with time zones (Firebird 4 and later): a TIMESTAMP WITH TIME ZONE, such as
// CURRENT_TIMESTAMP, reaches an argument declared TIMESTAMP as the engine's own CAST to
// TIMESTAMP gives it (the wall-clock time of the session's zone), through either face.
#include "db.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

int engine_major() { return std::atoi(sqltest::value("rdb$get_context('SYSTEM', 'ENGINE_VERSION')").c_str()); }

}  // namespace

TEST(SqlTimeZone, ZonedTimestampArrivesAsTheSessionsWallClock)
{
    const int major = engine_major();
    if (major < 4) GTEST_SKIP() << "engine " << major << ": no TIMESTAMP WITH TIME ZONE before Firebird 4";
    // Each zoned value beside the parts of its CAST: a day boundary and two offsets that
    // differ from each other, so a zone passed through unconverted shows in one of them.
    for (const std::string zoned :
         {"current_timestamp", "timestamp '2020-06-01 10:15:00 +05:00'", "timestamp '2020-12-31 23:30:00 -10:00'"}) {
        SCOPED_TRACE(zoned);
        const std::vector<std::string> got = sqltest::row(
            "select F_HOUR(x), extract(hour from cast(x as timestamp)), F_MINUTE(x), extract(minute from cast(x as timestamp)),"
            " F_DAYOFMONTH(x), extract(day from cast(x as timestamp)), F_YEAR(x), extract(year from cast(x as timestamp))"
            " from (select " +
            zoned + " as x from rdb$database)");
        ASSERT_EQ(got.size(), 8u);
        for (std::size_t i = 0; i < got.size(); i += 2) EXPECT_EQ(got[i], got[i + 1]) << "column " << i;
    }
}
