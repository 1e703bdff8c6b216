#include "number/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CommercialRounding, HalfAwayFromZeroWithTolerance)
{
    struct {
        double value;
        int places;
        double expected;
    } const cases[] = {
        {2.675, 2, 2.68},     {1.005, 2, 1.01},       {2.5, 0, 3.0},         {-2.5, 0, -3.0},
        {-0.5, 0, -1.0},      {1234.5678, -2, 1200.0}, {1234.5678, -3, 1000.0}, {0.49, 0, 0.0},
        {2.674, 2, 2.67},     {-2.675, 2, -2.68},     {0.125, 2, 0.13},      {1e-20, 2, 0.0},
        {123.456, 0, 123.0},  {0.0, 0, 0.0},          {1.0000000005, 9, 1.000000001},
        // beyond ten places the tolerance shrinks: exact values stay where they are
        {0.0, 14, 0.0},       {2.5, 14, 2.5},         {0.1234567890125, 12, 0.123456789013},
        {1e300, 15, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intern_zahlrunden(c.value, c.places), c.expected) << c.value << " at " << c.places;
}

TEST(CommercialRounding, ScaleOverflowAndUnderflowGiveNaN)
{
    EXPECT_TRUE(std::isnan(intern_zahlrunden(1.5, 309)));
    EXPECT_TRUE(std::isnan(intern_zahlrunden(1.5, 400)));
    EXPECT_TRUE(std::isnan(intern_zahlrunden(1.5, -324)));
    EXPECT_TRUE(std::isnan(intern_zahlrunden(1.5, std::numeric_limits<int>::min())));
    EXPECT_TRUE(std::isnan(intern_zahlrunden(1.5, std::numeric_limits<int>::max())));
    EXPECT_TRUE(std::isnan(intern_zahlrunden(std::nan(""), 2)));
    EXPECT_EQ(intern_zahlrunden(-INFINITY, 2), -INFINITY);
    EXPECT_EQ(intern_zahlrunden(1.5, 308), 1.5);
}

}  // namespace
