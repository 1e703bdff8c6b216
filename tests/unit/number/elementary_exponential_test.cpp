// talvo's exponential, logarithms, power and hyperbolic functions: special arguments as
// C99's Annex F gives them, arguments whose results lie very close to a rounding boundary
// (the correctly rounded results from mpmath at 200 bits and more), and a digest of many results
// that every platform must reproduce to the bit.
#include "number/elementary.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

namespace el = talvo::elementary;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = 0x1.fffffffffffffp+1023;
constexpr double kTiny = 0x1p-1074;

using unit::Digest;
using unit::same;

struct UnaryCase {
    const char* name;
    double (*fn)(double);
    double x, expected;
};
struct PowerCase {
    double x, y, expected;
};

void expect_unary(const UnaryCase& c)
{
    const double r = c.fn(c.x);
    EXPECT_TRUE(same(r, c.expected)) << c.name << "(" << std::hexfloat << c.x << ") = " << r << ", not " << c.expected;
}
void expect_power(const PowerCase& c)
{
    const double r = el::pow(c.x, c.y);
    EXPECT_TRUE(same(r, c.expected)) << "pow(" << std::hexfloat << c.x << ", " << c.y << ") = " << r << ", not "
                                     << c.expected;
}

TEST(ElementaryExponential, SpecialArguments)
{
    const UnaryCase cases[] = {
        {"exp", el::exp, 0.0, 1},
        {"exp", el::exp, -0.0, 1},
        {"exp", el::exp, kInf, kInf},
        {"exp", el::exp, -kInf, 0.0},
        {"exp", el::exp, kNaN, kNaN},
        {"exp", el::exp, 1000, kInf},
        {"exp", el::exp, -1000, 0.0},
        {"exp", el::exp, 0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},  // the last finite one
        {"exp", el::exp, 0x1.62e42fefa39f0p+9, kInf},
        {"exp", el::exp, -0x1.74385446d71c3p+9, kTiny},
        {"exp", el::exp, -0x1.74910d52d3052p+9, 0.0},  // just below 2^-1075
        {"exp", el::exp, -0x1.74910d52d3051p+9, kTiny},
        {"exp", el::exp, -740, 0x0.0000000000055p-1022},
        {"exp", el::exp, -708.5, 0x0.e6cf6d08897acp-1022},
        {"exp", el::exp, kTiny, 1},
        {"exp", el::exp, -kTiny, 1},
        {"exp", el::exp, 1, 0x1.5bf0a8b145769p+1},
        // 1 + x alone is halfway between two doubles: x^2/2 decides
        {"exp", el::exp, 0x1p-53, 0x1.0000000000001p+0},
        {"exp", el::exp, -0x1p-54, 1},
        {"exp", el::exp, -0x1.8p-53, 0x1.fffffffffffffp-1},
        {"log", el::log, 1, 0.0},
        {"log", el::log, 0.0, -kInf},
        {"log", el::log, -0.0, -kInf},
        {"log", el::log, -1, kNaN},
        {"log", el::log, -kInf, kNaN},
        {"log", el::log, kInf, kInf},
        {"log", el::log, kNaN, kNaN},
        {"log", el::log, kTiny, -0x1.74385446d71c3p+9},
        {"log", el::log, 0x1p-1022, -0x1.6232bdd7abcd2p+9},
        {"log", el::log, kMax, 0x1.62e42fefa39efp+9},
        {"log", el::log, 2, 0x1.62e42fefa39efp-1},
        {"log", el::log, 0x1.5bf0a8b145769p+1, 1},
        {"log", el::log, 0x1.0000000000001p+0, 0x1.fffffffffffffp-53},
        {"log10", el::log10, 1, 0.0},
        {"log10", el::log10, 10, 1},
        {"log10", el::log10, 1e22, 22},
        {"log10", el::log10, 1e23, 23},
        {"log10", el::log10, 0.1, -1},
        {"log10", el::log10, 0.0, -kInf},
        {"log10", el::log10, -0.0, -kInf},
        {"log10", el::log10, -2, kNaN},
        {"log10", el::log10, kInf, kInf},
        {"log10", el::log10, kTiny, -0x1.434e6420f4374p+8},
        {"log10", el::log10, kMax, 0x1.34413509f79ffp+8},
        {"sinh", el::sinh, 0.0, 0.0},
        {"sinh", el::sinh, -0.0, -0.0},
        {"sinh", el::sinh, kInf, kInf},
        {"sinh", el::sinh, -kInf, -kInf},
        {"sinh", el::sinh, kNaN, kNaN},
        {"sinh", el::sinh, -kTiny, -kTiny},
        {"sinh", el::sinh, 1e-300, 1e-300},
        {"sinh", el::sinh, 0x1p-26, 0x1p-26},
        {"sinh", el::sinh, 0.125, 0x1.00aaccd00d2f1p-3},
        {"sinh", el::sinh, 40, 0x1.a220d397972ebp+56},
        {"sinh", el::sinh, 0x1.633ce8fb9f87dp+9, 0x1.ffffffffffd3bp+1023},  // the last finite one
        {"sinh", el::sinh, -0x1.633ce8fb9f87ep+9, -kInf},
        {"sinh", el::sinh, 1000, kInf},
        {"sinh", el::sinh, -1e300, -kInf},
        {"cosh", el::cosh, 0.0, 1},
        {"cosh", el::cosh, -0.0, 1},
        {"cosh", el::cosh, kInf, kInf},
        {"cosh", el::cosh, -kInf, kInf},
        {"cosh", el::cosh, kNaN, kNaN},
        {"cosh", el::cosh, kTiny, 1},
        {"cosh", el::cosh, 0x1p-26, 0x1.0000000000001p+0},  // 1 + a^2/2 is halfway: a^4/24 decides
        {"cosh", el::cosh, 0x1.8p-25, 0x1.0000000000005p+0},
        {"cosh", el::cosh, -0.125, 0x1.0200aac16db6fp+0},
        {"cosh", el::cosh, -3.5, 0x1.092a4a33c887bp+4},
        {"cosh", el::cosh, -0x1.633ce8fb9f87dp+9, 0x1.ffffffffffd3bp+1023},
        {"cosh", el::cosh, 0x1.633ce8fb9f87ep+9, kInf},
        {"cosh", el::cosh, -1e300, kInf},
        {"tanh", el::tanh, 0.0, 0.0},
        {"tanh", el::tanh, -0.0, -0.0},
        {"tanh", el::tanh, kInf, 1},
        {"tanh", el::tanh, -kInf, -1},
        {"tanh", el::tanh, kNaN, kNaN},
        {"tanh", el::tanh, -kTiny, -kTiny},
        {"tanh", el::tanh, 0x1p-27, 0x1p-27},
        {"tanh", el::tanh, 0x1p-26, 0x1.fffffffffffffp-27},
        {"tanh", el::tanh, 0.125, 0x1.fd5992bc4b835p-4},
        {"tanh", el::tanh, -0.5, -0x1.d9353d7568af3p-2},
        {"tanh", el::tanh, 19, 0x1.fffffffffffffp-1},
        {"tanh", el::tanh, 19.1, 1},
        {"tanh", el::tanh, -22, -1},
    };
    for (const auto& c : cases) expect_unary(c);
}

TEST(ElementaryExponential, PowerSpecialArguments)
{
    const PowerCase cases[] = {
        // y = ±0 and x = 1 give 1 whatever the other is
        {kNaN, 0.0, 1},
        {kNaN, -0.0, 1},
        {-kInf, 0.0, 1},
        {-3, -0.0, 1},
        {1, kNaN, 1},
        {1, -kInf, 1},
        {1, 5.5, 1},
        {-1, kInf, 1},
        {-1, -kInf, 1},
        {kNaN, 2, kNaN},
        {2, kNaN, kNaN},
        // zeros
        {0.0, -3, kInf},
        {-0.0, -3, -kInf},
        {-0.0, -2, kInf},
        {-0.0, -0.5, kInf},
        {-0.0, -0x1p60, kInf},
        {-0.0, -kInf, kInf},
        {-0.0, 3, -0.0},
        {-0.0, 2, 0.0},
        {-0.0, 0.5, 0.0},
        {-0.0, kInf, 0.0},
        // infinite y
        {0.5, -kInf, kInf},
        {-0.5, -kInf, kInf},
        {-0.5, kInf, 0.0},
        {2, -kInf, 0.0},
        {-2, kInf, kInf},
        // infinite x
        {-kInf, -3, -0.0},
        {-kInf, -2, 0.0},
        {-kInf, 3, -kInf},
        {-kInf, 2.5, kInf},
        {kInf, -0.5, 0.0},
        {kInf, 0.5, kInf},
        // negative x: an integer y's parity gives the sign, any other y is NaN
        {-2, 0.5, kNaN},
        {-8, 1.0 / 3, kNaN},
        {-2, 3, -8},
        {-3, 33, -0x1.3bfefa65abb83p+52},
        {-3, 35, -0x1.637ed9b2612f3p+55},
        {-1, 0x1.0000000000001p+52, -1},
        {-1, 1e300, 1},
        {-2, 0x1p53, kInf},
        {-0.5, 0x1p53, 0.0},
        {-0x1.0000000000001p+0, 0x1p60, 0x1.41c7a8814be19p+369},  // |y| >= 2^53 is even
        // overflow and underflow with their signs, subnormal results
        {10, 309, kInf},
        {-10, 309, -kInf},
        {-10, 307, -0x1.c7b1f3cac7433p+1019},
        {10, -324, 0.0},
        {-10, -325, -0.0},
        {10, -323, 0x0.0000000000002p-1022},
        {0x1.0000000000001p+0, 0x1p62, kInf},
        {0x1.fffffffffffffp-1, -0x1p62, 0x1.9476504ba85f9p+738},
        {2, 1023, 0x1p1023},
        {2, 1024, kInf},
        {2, -1074, kTiny},
        {2, -1075, 0.0},  // halfway between 0 and 2^-1074: to even
        {-2, -1075, -0.0},
        {-2, -1074, kTiny},
        {2, -1074.5, kTiny},
        {0.5, 1074, kTiny},
        {0x1p-537, 2, kTiny},
        {kTiny, 0.5, 0x1p-537},
        {0x1.2p-1069, 0.5, 0x1.8p-535},  // a subnormal perfect square
        {kTiny, -1, kInf},
        {kMax, -1, 0x1p-1024},
        // exact results, and exact ties between two doubles (3^34 has 54 bits)
        {3, 34, 0x1.d9fe779881944p+53},
        {81, 8.5, 0x1.d9fe779881944p+53},
        {1661, 5, 0x1.6755837dd63c6p+53},
        {16, 0.25, 2},
        {2, 0.5, 0x1.6a09e667f3bcdp+0},
        {0.1, 0.5, 0x1.43d136248490fp-2},
        {7, -0.25, 0x1.3ac58345c9b0bp-1},
    };
    for (const auto& c : cases) expect_power(c);
}

// Arguments whose exact results lie closer than 2^-13 ulp (down to 2^-54 ulp) to halfway
// between two doubles, found by mpmath among random ones.
TEST(ElementaryExponential, HardArguments)
{
    const UnaryCase cases[] = {
        {"exp", el::exp, 0x1.65de15f5d916cp-5, 0x1.0b6e650338098p+0},
        {"exp", el::exp, 0x1.a00026c873f5bp-50, 0x1.0000000000007p+0},
        {"exp", el::exp, 0x1.0ceb0cda86604p+7, 0x1.fa291df59707fp+193},
        {"exp", el::exp, 0x1.61e6ff0d42d40p+3, 0x1.f06ae86c93678p+15},
        {"exp", el::exp, -0x1.01a2801d25094p+5, 0x1.73f2350da2ba1p-47},
        {"log", el::log, 0x1.ffffffffffffep-1, -0x1.0000000000001p-52},
        {"log10", el::log10, 0x1.cdd084aa6d1c6p-167, -0x1.90205221b0cdep+5},
        {"log10", el::log10, 0x1.1ba18c41a8c93p-1, -0x1.06ac2e5ca15c4p-2},
        {"log10", el::log10, 0x0.8365172bff3c8p-1022, -0x1.33f13bb11d0d9p+8},
        {"log10", el::log10, 0x1.300f9b0453c04p+0, 0x1.320e540b813e4p-4},
        {"log10", el::log10, 0x1.00093b9809867p+0, 0x1.009b1a652827cp-14},
        {"sinh", el::sinh, -0x1.31ef590e7d762p+4, -0x1.8030ba31c49d7p+26},
        {"sinh", el::sinh, -0x1.faa9adaf12a29p-4, -0x1.fbf4b390facd7p-4},
        {"sinh", el::sinh, -0x1.1b08651f94978p+5, -0x1.076ce98f7f3f6p+50},
        {"sinh", el::sinh, -0x1.8fd47aa18c916p+0, -0x1.23b33fa44635cp+1},
        {"cosh", el::cosh, 0x1.04205affcc399p-3, 0x1.021159835ff76p+0},
        {"cosh", el::cosh, 0x1.341f36997ab9ap+1, 0x1.662c70dd18238p+2},
        {"cosh", el::cosh, -0x1.ea3a37cbefd0ep+8, 0x1.30277704c43bap+706},
        {"tanh", el::tanh, 0x1.30fc0427cbd41p+4, 0x1.fffffffffffffp-1},
        {"tanh", el::tanh, 0x1.f1d1fe3a9c970p-2, 0x1.cdfc3a70020adp-2},
        {"tanh", el::tanh, 0x1.20c12b8d97b26p-3, 0x1.1edb343759813p-3},
        {"tanh", el::tanh, 0x1.61ed85b1455b0p+0, 0x1.c35626d1f424fp-1},
        {"tanh", el::tanh, -0x1.0f8dd6a771047p-19, -0x1.0f8dd6a76f6d0p-19},
    };
    for (const auto& c : cases) expect_unary(c);
    const PowerCase powers[] = {
        {0x1.d07f717dbd378p+2, 0x1.ed04dd16c5170p+1, 0x1.028284a3baaa4p+11},
        {0x1.0604964482cdep+1, -0x1.2ff893f08f56dp+2, 0x1.10b68f073cb3dp-5},
        {0x1.35070e9101707p+1, 0x1.0a40000000000p+9, 0x1.16b46ba068cb4p+677},
        {-0x1.f7d5f74c4ba00p-2, -0x1.3400000000000p+7, 0x1.7c60694189307p+157},
        {0x1.341e95db74479p+67, -0x1.9fd285211c530p-5, 0x1.80274820c2f46p-4},
        {0x1.3c58162e9beb8p-1, -0x1.a400000000000p+7, 0x1.d5f01e1bc3286p+145},
        {0x1.c47b13207e6b4p+1, -0x1.7980000000000p+8, 0x1.3bef0b83d39efp-688},
    };
    for (const auto& c : powers) expect_power(c);
}

// Every function over 10^5 arguments, half of them any bit pattern and half from the
// range where it is mostly used: the value below is x86-64 Linux's, and every platform
// must give it. A deliberate change of one of these results changes it.
TEST(ElementaryExponential, SameBitsOnEveryPlatform)
{
    std::mt19937_64 engine(2027);
    auto any = [&engine] { return unit::double_of_bits(engine()); };
    auto uniform = [&engine](double lo, double hi) { return lo + (hi - lo) * unit::fraction_of_bits(engine()); };
    auto near_one = [&engine, &uniform] {
        return 1 + uniform(-1, 1) * std::ldexp(1.0, -static_cast<int>(engine() % 54));
    };
    Digest d;
    for (int i = 0; i < 50000; ++i) {
        d.fold(el::exp(any()));
        d.fold(el::exp(uniform(-746, 710)));
        d.fold(el::log(any()));
        d.fold(el::log(i % 2 ? near_one() : uniform(0, 1e6)));
        d.fold(el::log10(any()));
        d.fold(el::log10(i % 2 ? near_one() : uniform(0, 1e6)));
        d.fold(el::sinh(any()));
        d.fold(el::sinh(uniform(-712, 712) * std::ldexp(1.0, -static_cast<int>(engine() % 12))));
        d.fold(el::cosh(any()));
        d.fold(el::cosh(uniform(-712, 712) * std::ldexp(1.0, -static_cast<int>(engine() % 12))));
        d.fold(el::tanh(any()));
        d.fold(el::tanh(uniform(-23, 23) * std::ldexp(1.0, -static_cast<int>(engine() % 12))));
        // arguments drawn one statement at a time: the compiler picks the order of a call's
        const double x = any();
        const double y = any();
        d.fold(el::pow(x, y));
        const double base = uniform(0, 100);
        d.fold(el::pow(base, uniform(-750, 710) / el::log(base)));
        const double near = i % 2 ? near_one() : -base;
        d.fold(el::pow(near, static_cast<double>(static_cast<int>(engine() % 2001) - 1000)));
        const double small = uniform(0, 4);
        d.fold(el::pow(small, uniform(-20, 20)));
    }
    EXPECT_EQ(d.value(), std::uint64_t{0x6892b353f6192685});
}

}  // namespace
