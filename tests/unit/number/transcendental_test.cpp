/*
 * Checks the one- and two-argument mathematics functions at chosen points, by exact equality where
 * the result must match to the bit and within a few units in the last place elsewhere. The
 * functions take pointers and return an allocated block, or null for SQL NULL. take copies the
 * value into an optional and frees the block, so comparing that optional also fails on an
 * unexpected NULL. Arguments outside a domain are compared with nullptr directly, as then there is
 * no block to free.
 */
#include "talvo/functions.h"

#include "number/elementary.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cmath>

using unit::take;

namespace {

using D = double* (*)(const double*);

struct Case {
    const char* name;
    D fn;
    double x, expected;
};

constexpr double kPi = 3.141592653589793;

// EXPECT_EQ on doubles allows no rounding error; a zero expected here matches a zero of either
// sign.
TEST(Transcendental, ExactValues)
{
    const Case cases[] = {
        {"arccos_deg", arccos_deg, -1, 180},
        {"arccos_deg", arccos_deg, 1, 0},
        {"arcsin_rad", arcsin_rad, 1, kPi / 2},
        {"arcsin_deg", arcsin_deg, 1, 90},
        {"arctan_deg", arctan_deg, 1, 45},
        {"arccos_rad", arccos_rad, -1, kPi},
        {"f_exp", f_exp, 0, 1},
        {"f_ln", f_ln, 1, 0},
        {"f_log10", f_log10, 1000, 3},
        {"f_sqrt", f_sqrt, 2.25, 1.5},
        {"sinhyp", sinhyp, 0, 0},
        {"coshyp", coshyp, 0, 1},
        {"tanhyp", tanhyp, 0, 0},
        {"arsinh", arsinh, 0, 0},
        {"arcosh", arcosh, 1, 0},
        {"artanh", artanh, 0, 0},
        {"sin_rad", sin_rad, 0, 0},
        {"cos_rad", cos_rad, 0, 1},
        {"tan_rad", tan_rad, 0, 0},
        {"cot_rad", cot_rad, 0, INFINITY},
        {"sin_deg", sin_deg, 90, 1},
        {"cos_deg", cos_deg, 0, 1},
        {"arctan_rad", arctan_rad, 0, 0},
        {"arccot_rad", arccot_rad, 0, INFINITY},
        {"f_ln", f_ln, 0, -INFINITY},
        {"cot_deg", cot_deg, 0, INFINITY},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.x)), c.expected) << c.name << " " << c.x;
}

TEST(Transcendental, WithinRounding)
{
    // The arc cotangent here is the reciprocal of the arc tangent, not the inverse of the
    // cotangent: at 1 it is 1 / (π/4) = 4/π, and in degrees 4/π · 180/π = 720/π², not 45.
    const Case cases[] = {
        {"cos_deg", cos_deg, 60, 0.5},
        {"tan_deg", tan_deg, 45, 1},
        {"sin_deg", sin_deg, 30, 0.5},
        {"arccot_rad", arccot_rad, 1, 4 / kPi},
        {"arccot_deg", arccot_deg, 1, 720 / (kPi * kPi)},  // 72.9512...
        {"cothyp", cothyp, 1, 1 / std::tanh(1.0)},
        {"arcoth", arcoth, 2, 0.5 * std::log(3.0)},
        {"arcoth", arcoth, -2, -0.5 * std::log(3.0)},
        {"artanh", artanh, 0.5, 0.5 * std::log(3.0)},
        {"arsinh", arsinh, 1, std::asinh(1.0)},
        {"arcosh", arcosh, 2, std::acosh(2.0)},
        {"sinhyp", sinhyp, 1, std::sinh(1.0)},
    };
    // EXPECT_DOUBLE_EQ accepts up to 4 units in the last place. It needs plain doubles, so the
    // optional is dereferenced and each row must have a non-null result.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(*take(c.fn(&c.x)), c.expected) << c.name << " " << c.x;
}

// The cotangents and reciprocals divide in double, as Firebird's COT does: at π/4 the
// tangent is 1 − 2^-53, whose reciprocal rounds up in double (a division in extended
// precision gives a tie there, and then 1).
TEST(Transcendental, ReciprocalsInDouble)
{
    const double quarter = kPi / 4, forty_five = 45;
    EXPECT_EQ(take(cot_rad(&quarter)), 1.0000000000000002);
    EXPECT_EQ(take(cot_deg(&forty_five)), 1.0000000000000002);
    // The last argument is the double just above π/4.
    for (double x : {quarter, 0.5, 1.0, 2.0, -3.0, 1e-5, 123.456, 0.7853981633974484}) {
        EXPECT_EQ(take(cot_rad(&x)), 1 / std::tan(x)) << x;
        EXPECT_EQ(take(cothyp(&x)), 1 / talvo::elementary::tanh(x)) << x;
        EXPECT_EQ(take(arccot_rad(&x)), 1 / std::atan(x)) << x;
    }
}

TEST(Transcendental, OutsideTheDomainIsNull)
{
    // The expected column is not read here. -1.0000000000000002 is the nearest double below -1, so
    // the limit itself is probed.
    const Case cases[] = {
        {"arccos_deg", arccos_deg, 1.5, 0}, {"arccos_deg", arccos_deg, -1.0000000000000002, 0},
        {"arcsin_deg", arcsin_deg, 2, 0},   {"arcsin_rad", arcsin_rad, -1.5, 0},
        {"arccos_rad", arccos_rad, 1.5, 0}, {"artanh", artanh, 1, 0},
        {"artanh", artanh, -1, 0},          {"arcoth", arcoth, 1, 0},
        {"arcoth", arcoth, -1, 0},          {"arcoth", arcoth, 0.5, 0},
        {"arcosh", arcosh, 0.5, 0},         {"cothyp", cothyp, 0, 0},
        {"cothyp", cothyp, -0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(&c.x), nullptr) << c.name << " " << c.x;
}

TEST(Transcendental, TwoArguments)
{
    const double eight = 8, two = 2, minus = -1, one = 1, zero = 0;
    EXPECT_EQ(take(f_log(&eight, &two)), 3.0);
    EXPECT_EQ(take(f_power(&two, &eight)), 256.0);
    // Unlike the functions above, these answer NaN, not NULL; NaN equals nothing, hence isnan.
    EXPECT_TRUE(std::isnan(*take(f_sqrt(&minus))));
    EXPECT_TRUE(std::isnan(*take(f_ln(&minus))));
    // The ordinate comes first: (1, 0) points straight up, π/2.
    EXPECT_EQ(take(arctan2_rad(&one, &zero)), kPi / 2);
    EXPECT_EQ(take(arctan2_rad(&zero, &minus)), kPi);
}

}  // namespace
