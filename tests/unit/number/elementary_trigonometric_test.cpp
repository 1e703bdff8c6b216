// talvo's own sine, cosine, tangent and inverses: the special arguments of C99's Annex F,
// hard arguments with their exactly rounded results (from mpmath at 400 bits), and a
// digest of many results that every platform must reproduce to the bit.
#include "number/elementary.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

namespace e = talvo::elementary;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The next two constants share this significand and differ only in the exponent, so they are exact
// halvings of the double nearest pi.
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

// Maps a row's name to the function under test. Anything but the five names compared here falls
// through to atan, so a row for another function needs a line of its own first.
double apply(const std::string& name, double x)
{
    if (name == "sin") return e::sin(x);
    if (name == "cos") return e::cos(x);
    if (name == "tan") return e::tan(x);
    if (name == "asin") return e::asin(x);
    if (name == "acos") return e::acos(x);
    return e::atan(x);
}

using unit::Digest;
using unit::same;

// want is matched through same and not ==: a NaN never equals itself, and == takes -0.0 for 0.0,
// yet the tables expect both.
struct Case {
    const char* name;
    double x;
    double want;
};

TEST(ElementaryTrigonometric, SpecialArguments)
{
    // For the odd functions a subnormal argument is its own result: sin x is x - x^3/6 + ..., and
    // the cubic term lies far below half a unit in the last place. 0x1.0000000000001p+0 is the
    // first double above 1, where asin and acos leave their domain and must give NaN.
    const Case cases[] = {
        {"sin", 0.0, 0.0},
        {"sin", -0.0, -0.0},
        {"sin", kInf, kNaN},
        {"sin", -kInf, kNaN},
        {"sin", kNaN, kNaN},
        {"sin", 0x1p-1074, 0x1p-1074},
        {"sin", -0x1p-1022, -0x1p-1022},
        {"cos", 0.0, 1.0},
        {"cos", -0.0, 1.0},
        {"cos", kInf, kNaN},
        {"cos", kNaN, kNaN},
        {"cos", 0x1p-1074, 1.0},
        {"tan", 0.0, 0.0},
        {"tan", -0.0, -0.0},
        {"tan", -kInf, kNaN},
        {"tan", kNaN, kNaN},
        {"tan", -0x1p-1074, -0x1p-1074},
        {"atan", 0.0, 0.0},
        {"atan", -0.0, -0.0},
        {"atan", kInf, kHalfPi},
        {"atan", -kInf, -kHalfPi},
        {"atan", kNaN, kNaN},
        {"atan", 0x1p-1074, 0x1p-1074},
        {"asin", 0.0, 0.0},
        {"asin", -0.0, -0.0},
        {"asin", 1.0, kHalfPi},
        {"asin", -1.0, -kHalfPi},
        {"asin", 0x1.0000000000001p+0, kNaN},
        {"asin", -kInf, kNaN},
        {"asin", kNaN, kNaN},
        {"asin", -0x1p-1074, -0x1p-1074},
        {"acos", 1.0, 0.0},
        {"acos", -1.0, kPi},
        {"acos", 0.0, kHalfPi},
        {"acos", -0.0, kHalfPi},
        {"acos", 0x1.0000000000001p+0, kNaN},
        {"acos", kInf, kNaN},
        {"acos", kNaN, kNaN},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(same(apply(c.name, c.x), c.want)) << c.name << "(" << std::hexfloat << c.x << ")";
}

struct Pair {
    double y;
    double x;
    double want;
};

TEST(ElementaryTrigonometric, Atan2SpecialArguments)
{
    // The sign of y carries over to the result, and the sign of x, even of a zero, picks the half
    // plane: (0.0, 0.0) gives 0.0, (0.0, -0.0) gives pi and (-0.0, -0.0) gives -pi. Two infinities
    // count as a diagonal, hence the odd multiples of pi/4.
    const Pair cases[] = {
        {0.0, 1.0, 0.0},
        {-0.0, 1.0, -0.0},
        {0.0, 0.0, 0.0},
        {-0.0, 0.0, -0.0},
        {0.0, -0.0, kPi},
        {-0.0, -0.0, -kPi},
        {0.0, -1.0, kPi},
        {-0.0, -kInf, -kPi},
        {0.0, kInf, 0.0},
        {-0.0, kInf, -0.0},
        {1.0, 0.0, kHalfPi},
        {-1.0, -0.0, -kHalfPi},
        {kInf, 1.0, kHalfPi},
        {-kInf, -1.0, -kHalfPi},
        {kInf, kInf, kQuarterPi},
        {-kInf, kInf, -kQuarterPi},
        {kInf, -kInf, kThreeQuarterPi},
        {-kInf, -kInf, -kThreeQuarterPi},
        {1.0, kInf, 0.0},
        {-1.0, kInf, -0.0},
        {1.0, -kInf, kPi},
        {-1.0, -kInf, -kPi},
        {kNaN, 1.0, kNaN},
        {1.0, kNaN, kNaN},
        {kNaN, kInf, kNaN},
        {0.0, kNaN, kNaN},
    };
    for (const Pair& c : cases)
        EXPECT_TRUE(same(e::atan2(c.y, c.x), c.want)) << "atan2(" << std::hexfloat << c.y << ", " << c.x << ")";
}

TEST(ElementaryTrigonometric, HardArguments)
{
    // Some rows can be checked by hand. Near pi, sin x is pi - x, so sin(kPi) is the part of pi
    // that the double leaves out, about 2^-53; cos(kHalfPi) is half of that. One step below 1, at
    // 1 - 2^-53, acos is sqrt(2 * 2^-53) = 2^-26, and asin falls short of pi/2 by the same amount.
    const Case cases[] = {
        // huge arguments: the reduction by the table of the bits of 2/pi
        {"sin", 0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1},  // sin(1e22)
        {"sin", 0x1p+1023, 0x1.205248cbdb760p-1},
        {"cos", 0x1.fffffffffffffp+1023, -0x1.fffe62ecfab75p-1},
        {"cos", 0x1.7e43c8800759cp+996, -0x1.2699022adc4c1p-1},  // cos(1e300)
        {"tan", 0x1.c6bf526340000p+49, -0x1.ac23600a95be4p+0},  // tan(1e15)
        // the double nearest a multiple of pi/2 (61 bits cancel)
        {"sin", 0x1.6ac5b262ca1ffp+849, 0x1p+0},
        {"cos", 0x1.6ac5b262ca1ffp+849, -0x1.14ae72e6ba22fp-61},
        {"tan", 0x1.6ac5b262ca1ffp+849, -0x1.d9ba9a7975636p+60},
        // the doubles nearest pi, pi/2, pi/4
        {"sin", 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},
        {"cos", 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
        {"tan", 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
        {"tan", 0x1.921fb54442d18p-1, 0x1.fffffffffffffp-1},
        {"sin", 0.5, 0x1.eaee8744b05f0p-2},
        {"sin", 355.0, -0x1.f9bd0307d1de3p-16},
        {"sin", 0x1.0000000000001p-27, 0x1.0000000000001p-27},
        {"atan", 1.0, 0x1.921fb54442d18p-1},
        {"atan", 0x1.7e43c8800759cp+996, 0x1.921fb54442d18p+0},
        {"atan", 0x1.0000000000001p+60, 0x1.921fb54442d18p+0},
        {"atan", 0x1.999999999999ap-4, 0x1.983e282e2cc4dp-4},
        {"asin", 0x1.fffffffffffffp-1, 0x1.921fb50442d18p+0},
        {"asin", 0.5, 0x1.0c152382d7366p-1},
        {"asin", 0x1.0000000000001p-1, 0x1.0c152382d7367p-1},
        {"acos", 0x1.fffffffffffffp-1, 0x1p-26},
        {"acos", -0x1.fffffffffffffp-1, 0x1.921fb52442d18p+1},
        {"acos", 0.5, 0x1.0c152382d7366p+0},
        {"acos", 0x1p-61, 0x1.921fb54442d18p+0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(same(apply(c.name, c.x), c.want)) << c.name << "(" << std::hexfloat << c.x << ")";
    // In the halfway rows, 3 units of 2^-1074 over 2 are 1.5 units: ties to even would give 2, the
    // arc tangent gives 1. 7 over 2 would go to 4 and must be 3, while 5 over 2 is 2 either way.
    const Pair pairs[] = {
        {1.0, -1.0, 0x1.2d97c7f3321d2p+1},
        {-1.0, -1.0, -0x1.2d97c7f3321d2p+1},
        {1e-300, 1e300, 0.0},
        {1e300, 1e-300, 0x1.921fb54442d18p+0},
        {-1e-300, -1e300, -0x1.921fb54442d18p+1},
        {3.0, 0x1.8p+64, 0x1p-63},
        {0x1p-1074, 10.0, 0.0},
        {0x1.999999999999ap-4, 0x1.999999999999ap-3, 0x1.dac670561bb4fp-2},
        // quotients halfway between two subnormals: the arc tangent, a little smaller,
        // rounds toward zero where the quotient would round to even away from it
        {0x0.0000000000003p-1022, 2.0, 0x0.0000000000001p-1022},
        {-0x0.0000000000007p-1022, 2.0, -0x0.0000000000003p-1022},
        {0x0.0000000000005p-1022, 2.0, 0x0.0000000000002p-1022},
        {0x0.0000000000005p-1022, -2.0, 0x1.921fb54442d18p+1},
    };
    for (const Pair& c : pairs)
        EXPECT_TRUE(same(e::atan2(c.y, c.x), c.want)) << "atan2(" << std::hexfloat << c.y << ", " << c.x << ")";
}

// Half the arguments any bit pattern, half in the range where the function is used.
double argument(std::mt19937_64& engine, int i, double range)
{
    // Drawn before the choice, so a call uses one output of the engine whichever way i goes.
    const std::uint64_t bits = engine();
    // Odd i take the bits as they are, which brings in huge and tiny values and NaNs. Even i scale
    // a fraction: with range 10, 0.25 becomes (0.5 - 1) * 10 = -5.
    return i % 2 ? unit::double_of_bits(bits) : (unit::fraction_of_bits(bits) * 2 - 1) * range;
}

TEST(ElementaryTrigonometric, SameBitsOnEveryPlatform)
{
    constexpr int kCount = 100000;
    // One digest and one engine run through the seven loops, so the expected value depends on
    // their order, on kCount, on the ranges and on the seed. Changing one of these needs a new
    // recorded value.
    Digest d;
    std::mt19937_64 engine(20270104);
    for (int i = 0; i < kCount; ++i) d.fold(e::sin(argument(engine, i, 10)));
    for (int i = 0; i < kCount; ++i) d.fold(e::cos(argument(engine, i, 10)));
    for (int i = 0; i < kCount; ++i) d.fold(e::tan(argument(engine, i, 2)));
    for (int i = 0; i < kCount; ++i) d.fold(e::asin(argument(engine, i, 1)));
    for (int i = 0; i < kCount; ++i) d.fold(e::acos(argument(engine, i, 1)));
    for (int i = 0; i < kCount; ++i) d.fold(e::atan(argument(engine, i, 4)));
    for (int i = 0; i < kCount; ++i) {
        // y is drawn in a statement of its own because C++ leaves the evaluation order of function
        // arguments open; two draws inside one call could swap y and x between compilers.
        const double y = argument(engine, i, 3);
        d.fold(e::atan2(y, argument(engine, i, 3)));
    }
    EXPECT_EQ(d.value(), std::uint64_t{0x00d5084d3937b878});
}

}  // namespace
