#include "date/ages.h"

#include "support.h"

#include <gtest/gtest.h>

using unit::ts;

namespace {

TEST(Zeitdifferenz, EachUnitWithItsFraction)
{
    const ISC_TIMESTAMP a = ts(2010, 1, 2, 12);
    const ISC_TIMESTAMP b = ts(2010, 1, 1);
    const struct {
        const char* unit;
        long double expected;
    } cases[] = {
        {"t", 1.5L}, {"h", 36.0L}, {"m", 2160.0L}, {"s", 129600.0L},
        {"H", 0.0L}, {"x", 0.0L},  {"hh", 0.0L},   {"", 0.0L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, c.unit), c.expected) << c.unit;
        EXPECT_EQ(talvo::intern_zeitdifferenz(&b, &a, c.unit), -c.expected) << c.unit;
    }
}

TEST(Zeitdifferenz, KeepsExtendedPrecisionAndDropsTheFractionOfASecond)
{
    const ISC_TIMESTAMP a = ts(2010, 1, 1, 0, 0, 1, 9999);
    const ISC_TIMESTAMP b = ts(2010, 1, 1);
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "s"), 1.0L);
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "t"), 1.0L / 86400);
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "m"), 1.0L / 60);
}

TEST(Zeitdifferenz, FollowsTheDayCountFrom1900)
{
    const ISC_TIMESTAMP a = ts(1900, 1, 1);
    const ISC_TIMESTAMP b = ts(1899, 12, 31);
    EXPECT_EQ(talvo::intern_zeitdifferenz(&a, &b, "t"), -364.0L);
}

}  // namespace
