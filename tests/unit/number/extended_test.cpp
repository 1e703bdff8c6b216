// SoftExtended, the software form of extended precision, against the x87 unit itself:
// every operation talvo uses, over edge values and millions of random operands.
#include "frame/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// One table of operations on doubles through talvo::extended, folded into a digest:
// the value below is the x87 unit's, and every platform must reproduce it.
std::uint64_t table_digest()
{
    std::uint64_t digest = 1469598103934665603u;  // FNV-1a
    const auto fold = [&digest](const void* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            digest = (digest ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211u;
    };
    // Only the value rounded to double is hashed, which keeps the storage layout of
    // talvo::extended out of the digest.
    const auto fold_double = [&fold](talvo::extended v) {
        const double d = talvo::round_to_double(v);
        fold(&d, sizeof d);
    };
    std::mt19937_64 engine(42);
    for (int i = 0; i < 300000; ++i) {
        // Both draws come before the NaN test below, so a skipped row moves the engine on as far
        // as a used one.
        const std::uint64_t r1 = engine(), r2 = engine();
        double a, b;
        std::memcpy(&a, &r1, 8);
        std::memcpy(&b, &r2, 8);
        if (i % 3 == 0) {  // values of ordinary size, where the roundings of the functions fall
            // r1 >> 20 keeps 44 bits, so a runs from 0 to just under 2^24 in steps of 2^-20; r2 >>
            // 30 keeps 34 bits, so b stays under 2^22 in steps of 2^-12. Both are exact in a
            // double.
            a = static_cast<double>(static_cast<std::int64_t>(r1 >> 20)) * 0x1p-20;
            b = static_cast<double>(static_cast<std::int64_t>(r2 >> 30)) * 0x1p-12;
        }
        if (std::isnan(a) || std::isnan(b)) continue;
        const talvo::extended x = a, y = b;
        fold_double(x + y);
        fold_double(x - y);
        fold_double(x * y);
        fold_double(x / y);
        // In exact arithmetic this is 0.5 / y. Subtracting x cancels leading digits and brings the
        // rounding errors of the three earlier steps into the hashed double.
        fold_double((x * y + 0.5) / y - x);
        fold_double(talvo::trunc_ext(x / y));
        // One bit per relation: 1 for less, 2 for equal, 4 for greater, and 0 if the operands are
        // unordered.
        const int order = (x < y) | (x == y) << 1 | (x > y) << 2;
        fold(&order, sizeof order);
        const talvo::extended q = x / y;
        // The quotient can be NaN even though x and y are not, as with 0 / 0. 1e18 lies below
        // 2^63, about 9.2e18, so whatever passes fits a 64-bit integer.
        if (!talvo::isnan_ext(q) && talvo::fabs_ext(q) < 1e18) {
            const std::int64_t whole = talvo::to_int64(q);
            fold(&whole, sizeof whole);
        }
    }
    return digest;
}

TEST(Extended, GivesTheX87UnitsBitsOnThisPlatform) { EXPECT_EQ(table_digest(), std::uint64_t{0x446b7d61d43abd5c}); }

}  // namespace

// Where long double is the x87 format at full precision (on Windows the host process may
// set the unit to 53 bits).
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && defined(__linux__)

namespace {

using talvo::SoftExtended;

// The ten bytes of an x87 value: the sign above a 15-bit exponent, and a 64-bit significand whose
// top bit is the explicit integer bit. Comparing them as integers tells -0 from +0 and lets a NaN
// match itself, payload included.
struct Bits {
    std::uint16_t sign_exponent;
    std::uint64_t significand;
    bool operator==(const Bits& o) const { return sign_exponent == o.sign_exponent && significand == o.significand; }
    bool operator!=(const Bits& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Bits& b)
{
    return out << std::hex << b.sign_exponent << ":" << b.significand << std::dec;
}

Bits bits(long double v)
{
    // A long double takes 12 or 16 bytes here, but only the first ten hold the value. Copying the
    // two fields separately leaves the padding out of the comparison.
    Bits b;
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return b;
}
Bits bits(SoftExtended v) { return {v.sign_exponent(), v.significand()}; }

long double native(Bits b)
{
    long double v = 0;
    std::memcpy(&v, &b.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &b.sign_exponent, 2);
    return v;
}
SoftExtended soft(Bits b) { return SoftExtended::from_bits(b.sign_exponent, b.significand); }

std::uint64_t double_bits(double d)
{
    std::uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}

// Valid x87 encodings only (no pseudo-denormals, unnormals or signalling NaNs).
Bits valid(std::uint16_t sign_exponent, std::uint64_t significand)
{
    const int exponent = sign_exponent & 0x7fff;
    const std::uint64_t top = std::uint64_t{1} << 63;
    // Exponent 0 needs a clear integer bit; a set one would make a pseudo-denormal.
    if (exponent == 0) return {sign_exponent, significand & ~top};
    // The shift drops the integer bit, so this tests the fraction alone. A nonzero fraction means
    // NaN, and top >> 1 makes it quiet; a zero fraction falls through and becomes infinity.
    if (exponent == 0x7fff && (significand << 1) != 0) return {sign_exponent, significand | top | top >> 1};
    return {sign_exponent, significand | top};
}

// Values where the arithmetic has its edges: zeros, subnormals, the normal bounds,
// infinities, NaNs, small integers, ties of the double rounding.
std::vector<Bits> edge_values()
{
    const std::uint64_t top = std::uint64_t{1} << 63;
    std::vector<Bits> v;
    // These do not pass through valid, so each must be a valid encoding as written. On the ties: a
    // double keeps 53 of the 64 bits and drops 11, so 0x400 is exactly half of the last kept unit,
    // 0x800. It rounds down to even; 0xc00 has that unit set and rounds up to even, and 0x401 is
    // just past the half and rounds up.
    const Bits magnitudes[] = {
        {0, 0},
        {0, 1},
        {0, top - 1},
        {1, top},
        {1, ~std::uint64_t{0}},
        {0x7ffe, ~std::uint64_t{0}},
        {0x7ffe, top},
        {0x7fff, top},
        {0x7fff, top | top >> 1},
        {0x7fff, top | top >> 1 | 12345},
        {0x3fff, top},  // 1
        {0x3ffe, top},  // 0.5
        {0x3fff, top | 1},  // 1 + ulp
        {0x3fff, ~std::uint64_t{0}},  // 2 − ulp
        {0x4000, top | top >> 1},  // 3
        {0x403e, ~std::uint64_t{0}},  // 2^64 − 1
        {0x403d, top | 0x400},  // a double tie
        {0x403d, top | 0xc00},  // a double tie, odd
        {0x403d, top | 0x401},
        {0x3c01, top},  // double's smallest normal
        {0x3c00, top | 0x400},  // double subnormal range
        {0x3bcd, top},  // double's smallest subnormal
        {0x3bcc, top},  // half of it
        {0x43fe, ~std::uint64_t{0}},  // above double's largest
        {0x43fe, 0xfffffffffffff800},  // double's largest
        {0x43fe, 0xfffffffffffffc00},  // a tie to overflow
    };
    for (const Bits& m : magnitudes) {
        v.push_back(m);
        v.push_back({static_cast<std::uint16_t>(m.sign_exponent | 0x8000), m.significand});
    }
    return v;
}

constexpr int kRandomCases = 2000000;

class Operands {
public:
    explicit Operands(std::uint64_t seed) : engine_(seed) {}
    Bits any()
    {
        const std::uint64_t r = engine_();
        const std::uint64_t significand = engine_();
        switch (r % 8) {
        case 0: return valid(static_cast<std::uint16_t>(r >> 16), significand);  // the whole range
        case 1: return valid(static_cast<std::uint16_t>((r >> 16) & 0x8003), significand);  // subnormal edge
        case 2:  // near the overflow of the format
            return valid(static_cast<std::uint16_t>(((r >> 16) & 0x8000) | (0x7ff0 + (r >> 32) % 16)), significand);
        case 3:  // around double's subnormals
            return valid(static_cast<std::uint16_t>(((r >> 16) & 0x8000) | (0x3c00 + (r >> 32) % 64)), significand);
        case 4:  // around double's overflow
            return valid(static_cast<std::uint16_t>(((r >> 16) & 0x8000) | (0x43f0 + (r >> 32) % 32)), significand);
        case 5:  // short significands near 1: exact results and ties
            // Exponents run from 2^-4 to 2^65. The shift binds tighter than &, so it clears 0 to
            // 63 low bits: with 60 cleared, four leading bits are left, and valid sets the
            // topmost.
            return valid(static_cast<std::uint16_t>(((r >> 16) & 0x8000) | (0x3fff + (r >> 32) % 70 - 4)),
                         significand & ~std::uint64_t{0} << (r >> 40) % 64);
        default:  // ordinary magnitudes
            return valid(static_cast<std::uint16_t>(((r >> 16) & 0x8000) | (0x3fff + (r >> 32) % 128 - 64)),
                         significand);
        }
    }
    // A second operand near the first: cancellation, carries and equal exponents.
    Bits near(Bits a)
    {
        const std::uint64_t r = engine_();
        Bits b = a;
        if (r & 1) b.sign_exponent ^= 0x8000;
        // Moves the exponent by -2 to 2 and masks it to 15 bits. It wraps at the ends: one below 0
        // is 0x7fff, so a zero may be paired with an infinity or a NaN.
        b.sign_exponent = static_cast<std::uint16_t>((b.sign_exponent & 0x8000) |
                                                     (((b.sign_exponent & 0x7fff) + (r >> 1) % 5 - 2) & 0x7fff));
        // Changes only the low k bits, with k from 0 to 63; k = 0 gives an empty mask and leaves
        // the significand equal.
        b.significand ^= (r >> 8) & ((std::uint64_t{1} << ((r >> 4) % 64)) - 1);
        // The moved exponent may have crossed into or out of the subnormals, so the integer bit
        // has to be set anew.
        return valid(b.sign_exponent, b.significand);
    }
    std::uint64_t raw() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

template <class Native, class Soft>
void each_pair(Native native_op, Soft soft_op, const char* name)
{
    const std::vector<Bits> edges = edge_values();
    // The fixed seed gives each operator the same operands and makes a failure repeatable.
    Operands operands(20270104);
    int failures = 0;
    auto check = [&](Bits a, Bits b) {
        const Bits want = bits(native_op(native(a), native(b)));
        const Bits got = bits(soft_op(soft(a), soft(b)));
        if (want == got) return;
        if (++failures <= 10) ADD_FAILURE() << name << "(" << a << ", " << b << "): x87 " << want << ", soft " << got;
    };
    for (Bits a : edges)
        for (Bits b : edges) check(a, b);
    for (int i = 0; i < kRandomCases; ++i) {
        const Bits a = operands.any();
        check(a, operands.near(a));
        check(a, operands.any());
    }
    EXPECT_EQ(failures, 0) << name;
}

TEST(SoftExtended, AddsAsTheX87UnitDoes)
{
    each_pair([](long double a, long double b) { return a + b; }, [](SoftExtended a, SoftExtended b) { return a + b; },
              "+");
}
TEST(SoftExtended, SubtractsAsTheX87UnitDoes)
{
    each_pair([](long double a, long double b) { return a - b; }, [](SoftExtended a, SoftExtended b) { return a - b; },
              "-");
}
TEST(SoftExtended, MultipliesAsTheX87UnitDoes)
{
    each_pair([](long double a, long double b) { return a * b; }, [](SoftExtended a, SoftExtended b) { return a * b; },
              "*");
}
TEST(SoftExtended, DividesAsTheX87UnitDoes)
{
    each_pair([](long double a, long double b) { return a / b; }, [](SoftExtended a, SoftExtended b) { return a / b; },
              "/");
}

TEST(SoftExtended, ComparesAsTheX87UnitDoes)
{
    // One bit for each of the six operators, so each is tested by itself. Equal operands give 2 +
    // 4 + 32 = 38; with a NaN only != holds, which gives 8.
    const auto order = [](auto a, auto b) {
        return (a < b) | (a <= b) << 1 | (a == b) << 2 | (a != b) << 3 | (a > b) << 4 | (a >= b) << 5;
    };
    const std::vector<Bits> edges = edge_values();
    Operands operands(7);
    int failures = 0;
    auto check = [&](Bits a, Bits b) {
        if (order(native(a), native(b)) == order(soft(a), soft(b))) return;
        if (++failures <= 10) ADD_FAILURE() << a << " against " << b;
    };
    for (Bits a : edges)
        for (Bits b : edges) check(a, b);
    for (int i = 0; i < kRandomCases; ++i) {
        const Bits a = operands.any();
        check(a, operands.near(a));
        check(a, a);
    }
    EXPECT_EQ(failures, 0);
}

TEST(SoftExtended, ConvertsAsTheX87UnitDoes)
{
    std::vector<Bits> values = edge_values();
    Operands operands(11);
    for (int i = 0; i < kRandomCases; ++i) values.push_back(operands.any());
    int failures = 0;
    const auto fail = [&failures](Bits a, const char* what) {
        if (++failures <= 10) ADD_FAILURE() << what << " of " << a;
    };
    for (Bits a : values) {
        const long double n = native(a);
        const SoftExtended s = soft(a);
        if (double_bits(static_cast<double>(n)) != double_bits(s.to_double())) fail(a, "double");
        if (bits(std::trunc(n)) != bits(s.trunc())) fail(a, "trunc");
        if (bits(-n) != bits(-s)) fail(a, "negation");
        if (bits(std::fabs(n)) != bits(talvo::SoftExtended::from_bits(s.sign_exponent() & 0x7fff, s.significand())))
            fail(a, "fabs");
        if (std::isnan(n) != s.is_nan()) fail(a, "isnan");
        // Converting a NaN or an out-of-range value to an integer is undefined in C++, so the
        // native cast is made only below 2^63 in magnitude. The two INT64_MIN checks near the end
        // try such inputs on the soft side alone.
        if (!std::isnan(n) && std::fabs(n) < 0x1p63L && static_cast<std::int64_t>(n) != s.to_int64()) fail(a, "int64");
    }
    // From double, every class of double; from the integers, every width.
    for (int i = 0; i < kRandomCases; ++i) {
        const std::uint64_t r = operands.raw();
        double d;
        std::memcpy(&d, &r, 8);
        // Bit 51 is the quiet bit of a double; a NaN without it is signalling and is left out, as
        // it is among the extended operands.
        if (!(std::isnan(d) && !(r & std::uint64_t{1} << 51)) &&
            bits(static_cast<long double>(d)) != bits(SoftExtended(d)))
            fail({0, r}, "from double");
        // The shift by 0 to 63 gives integers of every width; a shift by 60, for example, leaves
        // four bits.
        const std::int64_t i64 = static_cast<std::int64_t>(r) >> (r % 64);
        if (bits(static_cast<long double>(i64)) != bits(SoftExtended(i64))) fail({0, r}, "from int64");
        const int i32 = static_cast<int>(r >> 32);
        if (bits(static_cast<long double>(i32)) != bits(SoftExtended(i32))) fail({0, r}, "from int");
    }
    for (double d : {0.0, -0.0, 1.0, 0.5, 0x1p-1074, -0x1p-1022, 1e308, -1e308})
        EXPECT_EQ(bits(static_cast<long double>(d)), bits(SoftExtended(d))) << d;
    for (std::int64_t i : {INT64_MIN, INT64_MAX, std::int64_t{0}, std::int64_t{-1}})
        EXPECT_EQ(bits(static_cast<long double>(i)), bits(SoftExtended(i))) << i;
    // INT64_MIN is what the x87 unit stores for a 64-bit integer conversion that does not fit.
    EXPECT_EQ(SoftExtended(1e300).to_int64(), INT64_MIN);
    EXPECT_EQ(soft({0x7fff, std::uint64_t{3} << 62}).to_int64(), INT64_MIN);
    EXPECT_EQ(failures, 0);
}

}  // namespace

#endif
