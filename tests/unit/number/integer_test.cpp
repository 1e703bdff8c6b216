/*
 * Checks the integer, bit and simple floating-point functions at the edges of their ranges. The
 * functions take pointers to their arguments and return a pointer to the result, which take()
 * turns into a value that can be compared. Most checks run from tables whose rows carry the
 * function itself, so one loop can serve several functions of the same signature.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using unit::take;

namespace {

using II = int* (*)(const int*, const int*);
using DD = double* (*)(const double*, const double*);

struct IntCase {
    const char* name;
    II fn;
    int a, b, expected;
};

TEST(IntegerFunctions, OfTwoIntegers)
{
    // Shift counts work modulo 32: 33 shifts by 1, -1 shifts by 31, and shifting 64 right by 35
    // shifts by 3 and gives 8. Right shifts keep the sign. Bit numbers outside 0 to 31 give -1
    // from r_getbit. Division truncates toward zero, so -7 / 2 is -3 and the remainder takes the
    // sign of the dividend; a zero divisor gives 0.
    const IntCase cases[] = {
        {"and", f_bin_and, 12, 10, 8},
        {"and", f_bin_and, -1, INT_MIN, INT_MIN},
        {"or", f_bin_or, 12, 10, 14},
        {"xor", f_bin_xor, 12, 10, 6},
        {"xor", f_bin_xor, -1, INT_MAX, INT_MIN},
        {"shl", f_bin_shl, 1, 33, 2},
        {"shl", f_bin_shl, 1, 31, INT_MIN},
        {"shl", f_bin_shl, 3, 32, 3},
        {"shl", f_bin_shl, INT_MIN, 1, 0},
        {"shl", f_bin_shl, 1, -1, INT_MIN},
        {"shr", f_bin_shr, -8, 1, -4},
        {"shr", f_bin_shr, INT_MIN, 31, -1},
        {"shr", f_bin_shr, 64, 35, 8},
        {"getbit", r_getbit, 5, 2, 1},
        {"getbit", r_getbit, 5, 1, 0},
        {"getbit", r_getbit, 5, 32, -1},
        {"getbit", r_getbit, 5, -1, -1},
        {"getbit", r_getbit, INT_MIN, 31, 1},
        {"equalinteger", equalinteger, 7, 7, 1},
        {"equalinteger", equalinteger, 7, -7, 0},
        {"isdivisibleby", isdivisibleby, 9, 3, 1},
        {"isdivisibleby", isdivisibleby, 9, 4, 0},
        {"isdivisibleby", isdivisibleby, 9, 0, 0},
        {"isdivisibleby", isdivisibleby, 0, 5, 1},
        {"isdivisibleby", isdivisibleby, INT_MIN, -1, 1},
        {"modulo", modulo, -7, 3, -1},
        {"modulo", modulo, 7, -3, 1},
        {"modulo", modulo, 7, 0, 0},
        {"modulo", modulo, INT_MIN, -1, 0},
        {"modulo", modulo, INT_MIN, 3, -2},
        {"r_div", r_div, -7, 2, -3},
        {"r_div", r_div, 7, 0, 0},
        {"r_div", r_div, INT_MIN, 1, INT_MIN},
        {"r_div", r_div, INT_MIN, 2, -1073741824},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.a, &c.b)), c.expected) << c.name << " " << c.a << " " << c.b;
    const int min = INT_MIN, minus_one = -1;
    // The quotient would be 2147483648, one more than an int can hold, and the answer is a null
    // pointer. For the same pair modulo gives 0 and isdivisibleby gives 1.
    EXPECT_EQ(r_div(&min, &minus_one), nullptr);
}

TEST(IntegerFunctions, OfOneInteger)
{
    // evenodd returns 1 for even numbers, zero included. The absolute value of INT_MIN does not
    // fit in an int, so it comes back unchanged.
    const struct {
        const char* name;
        int* (*fn)(const int*);
        int a, expected;
    } cases[] = {
        {"not", f_bin_not, 0, -1},
        {"not", f_bin_not, INT_MIN, INT_MAX},
        {"evenodd", evenodd, -3, 0},
        {"evenodd", evenodd, 0, 1},
        {"evenodd", evenodd, INT_MIN, 1},
        {"evenodd", evenodd, 7, 0},
        {"abs", integerabs, -5, 5},
        {"abs", integerabs, 5, 5},
        {"abs", integerabs, INT_MIN, INT_MIN},
        {"abs", integerabs, -INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.a)), c.expected) << c.name << " " << c.a;
}

TEST(IntegerFunctions, SetBit)
{
    // A bit number outside 0 to 31, or a state other than 0 or 1, leaves the value as it was.
    // Setting bit 1 of 5 (binary 101) gives 7.
    const struct {
        int value, bit, state, expected;
    } cases[] = {{0, 31, 1, INT_MIN}, {5, 0, 0, 4}, {5, 32, 1, 5},        {5, 1, 2, 5}, {5, -1, 1, 5},
                 {5, 1, 1, 7},        {5, 2, 1, 5}, {-1, 31, 0, INT_MAX}, {5, 1, -1, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(take(r_setbit(&c.value, &c.bit, &c.state)), c.expected) << c.value << " " << c.bit << " " << c.state;
}

TEST(IntegerFunctions, Factorial)
{
    // Zero and negative numbers give 0, as does 101, although the mathematical factorial of 0 is
    // 1.
    const struct {
        int n;
        double expected;
    } cases[] = {{0, 0.0}, {1, 1.0}, {5, 120.0}, {20, 2432902008176640000.0}, {101, 0.0}, {-3, 0.0}, {INT_MIN, 0.0}};
    for (const auto& c : cases) EXPECT_EQ(take(fact(&c.n)), c.expected) << c.n;
    // Extended products, rounded once: a product in doubles would end at 9.33262154439441e157.
    const int hundred = 100;
    EXPECT_EQ(take(fact(&hundred)), 9.332621544394415e157);
}

TEST(IntegerFunctions, OfDoubles)
{
    const double nan = std::nan("");
    // On a tie the first argument is returned, which shows in the sign of zero. Comparisons with
    // NaN are false and then the second argument is returned, so NaN and 3 give 3, while 3 and NaN
    // give NaN.
    const struct {
        const char* name;
        DD fn;
        double a, b, expected;
    } cases[] = {
        {"minnum", minnum, 1, 2, 1},         {"minnum", minnum, 2, 1, 1},   {"minnum", minnum, 0.0, -0.0, 0.0},
        {"minnum", minnum, nan, 3, 3},       {"maxnum", maxnum, 1, 2, 2},   {"maxnum", maxnum, 2, 1, 2},
        {"maxnum", maxnum, -0.0, 0.0, -0.0}, {"maxnum", maxnum, nan, 3, 3},
    };
    for (const auto& c : cases) {
        const auto r = take(c.fn(&c.a, &c.b));
        EXPECT_EQ(r, c.expected) << c.name << " " << c.a << " " << c.b;
        // 0.0 and -0.0 compare as equal, so only the sign bit tells which argument came back.
        EXPECT_EQ(std::signbit(*r), std::signbit(c.expected)) << c.name << " " << c.a << " " << c.b;
    }
    const double three = 3;
    EXPECT_TRUE(std::isnan(*take(minnum(&three, &nan))));
    EXPECT_TRUE(std::isnan(*take(maxnum(&three, &nan))));

    const struct {
        double x;
        int sign;
    } signs[] = {{2.5, 1}, {-1e-300, -1}, {0.0, 0}, {-0.0, 0}, {nan, 0}, {-INFINITY, -1}};
    for (const auto& c : signs) EXPECT_EQ(take(f_sign(&c.x)), c.sign) << c.x;

    // The comparison has no tolerance: the third value is only about 1e-16 larger, yet that is
    // several steps of a double near 0.1.
    const double a = 0.1, b = 0.1, c = 0.1000000000000001;
    EXPECT_EQ(take(equalfloat(&a, &b)), 1);
    EXPECT_EQ(take(equalfloat(&a, &c)), 0);
    EXPECT_EQ(take(equalfloat(&nan, &nan)), 0);

    // The fallback replaces the quotient for a divisor of either zero. NaN is not equal to zero,
    // so that division goes ahead and yields NaN.
    const double one = 1, zero = 0, minus_zero = -0.0, four = 4, fallback = 42;
    EXPECT_EQ(take(r_dividezero(&one, &zero, &fallback)), 42.0);
    EXPECT_EQ(take(r_dividezero(&one, &minus_zero, &fallback)), 42.0);
    EXPECT_EQ(take(r_dividezero(&one, &four, &fallback)), 0.25);
    EXPECT_TRUE(std::isnan(*take(r_dividezero(&one, &nan, &fallback))));

    const double minus = -2.5;
    EXPECT_EQ(take(doubleabs(&minus)), 2.5);
    EXPECT_EQ(take(doubleabs(&a)), 0.1);
    EXPECT_EQ(take(r_z(&minus)), -2.5);
}

}  // namespace
