/*
 * Checks the rounding functions and the money texts against tables of inputs and expected results,
 * mostly by exact equality, since a rounded value must be the very double its decimal literal
 * names. intern_zahlrunden is called with plain values; the other entry points take addresses, and
 * their pointer results go through take. power_of_ten is compared with strtod over its whole
 * useful range. The text tests separate functions that round commercially first from those that
 * print the stored value as it is.
 */
#include "talvo/functions.h"
#include "talvo/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CommercialRounding, HalfAwayFromZeroWithTolerance)
{
    // 2.675 is stored a little below its decimal value, so plain rounding would give 2.67; the
    // tolerance lifts it to 2.68, and 1.005 to 1.01 likewise. 0.125 is stored exactly and is a
    // true half.
    struct {
        double value;
        int places;
        double expected;
    } const cases[] = {
        {2.675, 2, 2.68},
        {1.005, 2, 1.01},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {-0.5, 0, -1.0},
        {1234.5678, -2, 1200.0},
        {1234.5678, -3, 1000.0},
        {0.49, 0, 0.0},
        {2.674, 2, 2.67},
        {-2.675, 2, -2.68},
        {0.125, 2, 0.13},
        {1e-20, 2, 0.0},
        {123.456, 0, 123.0},
        {0.0, 0, 0.0},
        {1.0000000005, 9, 1.000000001},
        // beyond ten places the tolerance shrinks: exact values stay where they are
        {0.0, 14, 0.0},
        {2.5, 14, 2.5},
        {0.1234567890125, 12, 0.123456789013},
        {1e300, 15, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intern_zahlrunden(c.value, c.places), c.expected) << c.value << " at " << c.places;
}

TEST(CommercialRounding, ScaleOverflowAndUnderflowGiveNaN)
{
    // 10^309 overflows to infinity and 10^-324 underflows to 0, and with such a scale the result
    // is NaN. 308 still works here, as 1.5e308 is a finite double.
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

#include "number/powers.h"
#include "support.h"

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

using unit::take;

namespace {

using DI = double* (*)(const double*, const int*);
using D = double* (*)(const double*);

struct PlacesCase {
    const char* name;
    DI fn;
    double value;
    int places;
    double expected;
};

TEST(Rounding, AtDecimalPlaces)
{
    // roundtoeven has no such tolerance: 1.005 * 100 comes out as 100.49999999999999 and goes
    // down, while 2.675 * 100 comes out as exactly 267.5 and goes to the even 268. At the edge of
    // 32 bits, 2147483647.5 goes up from an odd integer, but 2147483649.5 stays at 2147483649.
    // softround leaves values below one unit of the last place as they are, negative ones
    // included: 0.009 stays 0.009.
    const PlacesCase cases[] = {
        {"zahlrunden", zahlrunden, 2.675, 2, 2.68},
        {"zahlrunden", zahlrunden, -2.5, 0, -3.0},
        {"roundtoeven", roundtoeven, 2.5, 0, 2.0},
        {"roundtoeven", roundtoeven, 3.5, 0, 4.0},
        {"roundtoeven", roundtoeven, -2.5, 0, -2.0},
        {"roundtoeven", roundtoeven, 0.125, 2, 0.12},
        {"roundtoeven", roundtoeven, 0.375, 2, 0.38},
        {"roundtoeven", roundtoeven, 2.675, 2, 2.68},
        {"roundtoeven", roundtoeven, 1.005, 2, 1.0},
        {"roundtoeven", roundtoeven, 2.6, 0, 3.0},
        {"roundtoeven", roundtoeven, 2.4, 0, 2.0},
        {"roundtoeven", roundtoeven, 1250, -2, 1200},
        // the scale is the double nearest 10^-2 (with pow's 0.010000000000000002 this is
        // 199.99999999999997)
        {"roundtoeven", roundtoeven, 250, -2, 200},
        {"roundtoeven", roundtoeven, 5e9 + 0.5, 0, 5e9},  // beyond 32 bits the integer part counts as even
        {"roundtoeven", roundtoeven, 2147483647.5, 0, 2147483648.0},
        {"roundtoeven", roundtoeven, 2147483649.5, 0, 2147483649.0},
        {"roundtoeven", roundtoeven, -4294967297.5, 0, -4294967297.0},
        // a finite value whose scaled form overflows is already exact there
        {"roundtoeven", roundtoeven, 2.5, 308, 2.5},
        {"roundtoeven", roundtoeven, -1e300, 10, -1e300},
        {"softround", softround, 0.004, 2, 0.004},
        {"softround", softround, 0.009, 2, 0.009},
        {"softround", softround, 0.014, 2, 0.01},
        {"softround", softround, 5.678, 2, 5.68},
        {"softround", softround, -5.678, 2, -5.678},
        {"softround", softround, 0.01, 2, 0.01},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.value, &c.places)), c.expected) << c.name << " " << c.value;
}

// Every power of ten is the double nearest it, as a correctly rounding strtod reads it.
TEST(Rounding, PowersOfTenAreCorrectlyRounded)
{
    // The span passes both ends of the doubles: from 309 up both sides are infinity, from -324
    // down both are 0.
    for (int n = -400; n <= 400; ++n) {
        const std::string text = "1e" + std::to_string(n);
        EXPECT_EQ(talvo::power_of_ten(n), std::strtod(text.c_str(), nullptr)) << n;
    }
    EXPECT_EQ(talvo::power_of_ten(23), 0x1.52d02c7e14af6p+76);  // glibc's pow: ...af7
    EXPECT_EQ(talvo::power_of_ten(-2), 0.01);
    EXPECT_EQ(talvo::power_of_ten(INT_MIN), 0.0);
    EXPECT_EQ(talvo::power_of_ten(INT_MAX), HUGE_VAL);
}

TEST(Rounding, CashAndSteps)
{
    // The grid is 0.05: 1.025 is 20.5 steps and goes to 21, or 1.05; 1.024 is 20.48 steps and goes
    // to 20. Halves go away from zero, so -1.025 gives -1.05.
    const struct {
        double value, expected;
    } cash[] = {{1.02, 1.0}, {1.025, 1.05}, {1.075, 1.1}, {-1.025, -1.05}, {0.975, 1.0}, {1.024, 1.0}, {0, 0}};
    for (const auto& c : cash) EXPECT_EQ(take(rappenrundung(&c.value)), c.expected) << c.value;

    // Here halves go up, not away from zero: -7.5 / 5 = -1.5 becomes -1 and gives -5. With step -5
    // the quotient of 7.5 is also -1.5, and -1 times -5 gives 5. A zero step gives 0.
    const struct {
        double value, step, expected;
    } steps[] = {{7.4, 5, 5},
                 {7.5, 5, 10},
                 {-7.5, 5, -5},
                 {1.2345, 0.05, 1.25},
                 {123.0, 0, 0},
                 {7.5, -5, 5},
                 // quotients beyond the doubles: the value is already on the grid
                 {1, 5e-324, 1},
                 {-1e308, 0.001, -1e308}};
    for (const auto& c : steps) EXPECT_EQ(take(roundfloat(&c.value, &c.step)), c.expected) << c.value << " " << c.step;
}

TEST(Rounding, IntegerConversions)
{
    // 0.49999999999999994 + 0.5 rounds to 1.0 in a double, so adding a half and taking the floor
    // would give 1. Results outside int, and NaN, give INT_MIN: 2147483647.5 rounds to 2^31 and is
    // out, yet truncates to INT_MAX.
    const struct {
        double value;
        int round, truncate;
    } cases[] = {
        {0.49999999999999994, 0, 0},
        {2.5, 3, 2},
        {-2.5, -3, -2},
        {-0.5, -1, 0},
        {2147483647.4, INT_MAX, INT_MAX},
        {2147483647.5, INT_MIN, INT_MAX},
        {-2147483648.5, INT_MIN, INT_MIN},
        {1e300, INT_MIN, INT_MIN},
        {std::nan(""), INT_MIN, INT_MIN},
        {-INFINITY, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(f_round(&c.value)), c.round) << c.value;
        EXPECT_EQ(take(f_truncate(&c.value)), c.truncate) << c.value;
    }
}

TEST(Rounding, FloorCeilingFractionPercent)
{
    const struct {
        D fn;
        double value, expected;
    } cases[] = {
        {f_floor, -3.5, -4},    {f_floor, 3.5, 3},    {f_ceiling, -3.5, -3}, {f_ceiling, 3.2, 4},
        {f_frac, -3.75, -0.75}, {f_frac, 3.75, 0.75}, {f_frac, -0.0, 0.0},   {f_frac, 5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.value)), c.expected) << c.value;
    const double nan = std::nan("");
    EXPECT_TRUE(std::isnan(*take(f_frac(&nan))));
    // EXPECT_EQ takes -0.0 for 0.0, so the sign needs its own check. Index 6 is the f_frac row for
    // -0.0 and must follow it if rows move.
    EXPECT_FALSE(std::signbit(*take(f_frac(&cases[6].value))));

    const double a = 110, b = 100, c = 90, zero = 0;
    EXPECT_EQ(take(prozente(&a, &b)), 10.0);
    EXPECT_EQ(take(prozente(&c, &b)), -10.0);
    EXPECT_EQ(take(prozente(&a, &zero)), INFINITY);
    // (100 / 3) × 3 rounds to exactly 100 (a tie, to even): no change, on every platform
    // (fused into one rounding, as arm64 compilers do unless told not to, it is 7.1e-15)
    const double three = 3;
    EXPECT_EQ(take(prozente(&three, &three)), 0.0);
}

std::optional<std::string> lang(double v, int places, const char* dec, const char* grp)
{
    return take(fixedpointlang(&v, &places, dec, grp));
}

TEST(MoneyTexts, FixedPointWithSeparators)
{
    EXPECT_EQ(lang(1234567.891, 2, ",", "."), "1.234.567,89");
    EXPECT_EQ(lang(-123456, 0, ",", "."), "-123.456");
    EXPECT_EQ(lang(1234.5678, -2, ".", "'"), "1'200");
    EXPECT_EQ(lang(2.675, 2, ".", ""), "2.68");
    EXPECT_EQ(lang(-12.5, 1, "", ""), "-125");
    EXPECT_EQ(lang(123, 2, " dot ", "__"), "123 dot 00");
    // The expected text is split because a hex escape takes in every hex digit that follows and
    // would swallow the 234.
    EXPECT_EQ(lang(1234, 0, ",", "\xC2\xA0"),
              "1\xC2\xA0"
              "234");
    EXPECT_EQ(lang(-1000000, 0, ",", "."), "-1.000.000");
    EXPECT_EQ(lang(999, 0, ",", "."), "999");
    EXPECT_EQ(lang(1e300, 0, ",", ".")->size(), 301u + 100u);
    // results that cannot fit a block are SQL NULL
    const std::string wide(400, '#');
    EXPECT_FALSE(lang(1e300, 0, ",", wide.c_str()).has_value());
    // 1e300 has 301 digits and 100 separators. Separators of 300 characters make 301 + 100 * 300 =
    // 30301, which fits in 32767; those of 400 made 40301.
    EXPECT_EQ(lang(1e300, 0, ",", wide.c_str() + 100)->size(), 301u + 100u * 300u);
    EXPECT_EQ(lang(1, 40000, ",", "."), std::nullopt);
    EXPECT_EQ(lang(1, INT_MAX, ",", "."), std::nullopt);
}

TEST(MoneyTexts, PrintedWithoutOwnRounding)
{
    double v = 2.675;
    int two = 2, negative = -1, huge = INT_MAX, wide = 32000;
    // The stored value lies just below 2.675 and is printed as it stands, hence 2.67 where
    // zahlrunden gives 2.68.
    EXPECT_EQ(take(fixedpoint(&v, &two)), "2.67");
    EXPECT_EQ(take(fixedpoint(&v, &negative)), "2.675000");
    EXPECT_EQ(take(fixedpoint(&v, &huge)), std::nullopt);
    EXPECT_EQ(take(fixedpoint(&v, &wide))->size(), 32002u);
    double big = 1e300;
    wide = 32767 - 301;
    // 301 digits, the point and 32466 places make 32768 characters, one too many; one place fewer
    // makes 32767, which fits.
    EXPECT_EQ(take(fixedpoint(&big, &wide)), std::nullopt);
    --wide;
    EXPECT_EQ(take(fixedpoint(&big, &wide))->size(), 32767u);

    double money = 1234.5, minus = -1234.5;
    EXPECT_EQ(take(euroval(&money)), "1234.50 EUR");
    EXPECT_EQ(take(euroval(&v)), "2.67 EUR");
    EXPECT_EQ(take(dollarval(&money)), "$1234.50");
    EXPECT_EQ(take(dollarval(&minus)), "$-1234.50");
    double most = -1.7976931348623157e308;
    EXPECT_EQ(take(euroval(&most))->size(), 317u);

    double weight = 12.5;
    EXPECT_EQ(take(inputval(&weight, "kg")), "12.50 kg");
    EXPECT_EQ(take(inputval(&weight, "")), "12.50 ");
    const std::string unit(40, 'u');
    // inputval cuts its text at 33 characters instead of giving NULL: the number and the space
    // take 6 and leave 27 for the unit.
    EXPECT_EQ(take(inputval(&weight, unit.c_str())), "12.50 " + std::string(27, 'u'));
    EXPECT_EQ(take(inputval(&most, "kg"))->size(), 33u);
}

}  // namespace
