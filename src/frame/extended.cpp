// SoftExtended: x87 extended arithmetic on 64-bit integers, the same code on every
// compiler (no 128-bit integer type, no long double).
#include "frame/extended.h"

#include <cstring>
#include <utility>

namespace talvo {

namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7fff;  // infinities and NaNs
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kHalf = kIntegerBit;  // of the bits below the significand

// Of a non-zero v.
int leading_zeros(std::uint64_t v)
{
#if defined(__GNUC__)
    return __builtin_clzll(v);
#else
    int n = 0;
    // Halving steps: for v = 1 each of 32, 16, 8, 4, 2 and 1 finds its top bits clear, which adds
    // up to 63.
    for (int step = 32; step > 0; step /= 2)
        if ((v >> (64 - step)) == 0) {
            n += step;
            v <<= step;
        }
    return n;
#endif
}

// A finite value taken apart: significand × 2^(exponent − kBias − 63), the significand
// normalised (integer bit set) unless it is zero; a subnormal's exponent goes below 1.
struct Parts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

bool is_infinite(SoftExtended v) { return (v.sign_exponent() & 0x7fff) == kMaxExponent && !v.is_nan(); }
bool is_zero(SoftExtended v) { return (v.sign_exponent() & 0x7fff) == 0 && v.significand() == 0; }
bool negative(SoftExtended v) { return (v.sign_exponent() & 0x8000) != 0; }

Parts parts(SoftExtended v)
{
    Parts p{negative(v), v.sign_exponent() & 0x7fff, v.significand()};
    if (p.exponent == 0) {  // subnormal (or zero)
        // Field 0 weighs the same as field 1. The smallest subnormal, significand 1, is shifted by
        // 63 and gets exponent -62.
        p.exponent = 1;
        if (p.significand != 0) {
            const int shift = leading_zeros(p.significand);
            p.significand <<= shift;
            p.exponent -= shift;
        }
    }
    return p;
}

// The exponent is ORed in beside the sign, so it must lie in 0 to 0x7fff; the integer bit is
// explicit in this format and has to come with the significand.
SoftExtended packed(bool negative, int exponent, std::uint64_t significand)
{
    return SoftExtended::from_bits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand);
}
SoftExtended infinity(bool negative) { return packed(negative, kMaxExponent, kIntegerBit); }
SoftExtended zero(bool negative) { return packed(negative, 0, 0); }
// The x87 unit's answer to an invalid operation ("real indefinite").
SoftExtended default_nan() { return packed(true, kMaxExponent, kIntegerBit | kQuietBit); }

SoftExtended quieted(SoftExtended v) { return SoftExtended::from_bits(v.sign_exponent(), v.significand() | kQuietBit); }
// The NaN an operation with a NaN operand passes on.
SoftExtended passed_nan(SoftExtended a, SoftExtended b)
{
    if (!a.is_nan()) return quieted(b);
    if (!b.is_nan()) return quieted(a);
    // The quiet bit is set in both before they are compared, so a signalling NaN does not lose to
    // a quiet one for that bit alone.
    const std::uint64_t ma = a.significand() | kQuietBit, mb = b.significand() | kQuietBit;
    if (ma != mb) return quieted(ma > mb ? a : b);
    return quieted(negative(a) ? b : a);  // equal significands: the positive one
}

// (hi:lo) >> n, every bit shifted out kept as a one in the lowest bit (sticky).
void shift_right_sticky(std::uint64_t& hi, std::uint64_t& lo, int n)
{
    if (n <= 0) return;
    if (n >= 128) {
        lo = (hi | lo) != 0;
        hi = 0;
    } else if (n >= 64) {
        const std::uint64_t lost = (n == 64 ? 0 : hi << (128 - n)) | lo;
        lo = (n == 64 ? hi : hi >> (n - 64)) | (lost != 0);
        hi = 0;
    } else {
        // The sticky bit keeps a tie apart from a little more: hi = 1, lo = 1, n = 1 gives lo =
        // 2^63 + 1, just above half, where lo = 0 gives exactly half.
        const std::uint64_t lost = lo << (64 - n);
        lo = (lo >> n) | (hi << (64 - n)) | (lost != 0);
        hi >>= n;
    }
}

// The value (hi + lo / 2^64) × 2^(exponent − kBias − 63), hi normalised, rounded to
// nearest even into the format, subnormals and overflow included.
SoftExtended rounded(bool negative, int exponent, std::uint64_t hi, std::uint64_t lo)
{
    if (exponent < 1) {
        // Aligns to the subnormal scale, whose exponent is fixed, before rounding, so the value is
        // rounded once, at its final width. Exponent -62 shifts by 63 and undoes what parts() did.
        shift_right_sticky(hi, lo, 1 - exponent);
        exponent = 0;
    }
    if (lo > kHalf || (lo == kHalf && (hi & 1))) {
        // All 64 bits were ones: the carry leaves 2^63 one exponent higher.
        if (++hi == 0) {
            hi = kIntegerBit;
            ++exponent;
        }
    }
    if (exponent == 0 && (hi & kIntegerBit)) exponent = 1;  // rounded up to the smallest normal
    if (exponent >= kMaxExponent) return infinity(negative);
    return packed(negative, exponent, hi);
}

// 64 × 64 → 128 bits, from 32-bit halves.
void multiply_wide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo)
{
    const std::uint64_t a1 = a >> 32, a0 = a & 0xffffffff, b1 = b >> 32, b0 = b & 0xffffffff;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
    lo = (middle << 32) | (p00 & 0xffffffff);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// (u1:u0) / v for a normalised v and u1 < v: the quotient, and the remainder in r
// (two steps of 32-bit digits, each estimate corrected at most twice).
std::uint64_t divide_wide(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t& r)
{
    constexpr std::uint64_t b = std::uint64_t{1} << 32;
    const std::uint64_t v1 = v >> 32, v0 = v & 0xffffffff;
    const std::uint64_t u01 = u0 >> 32, u00 = u0 & 0xffffffff;
    // The first digit is estimated from the upper half of v alone, which can make it too large but
    // not too small; u1 < v keeps the whole quotient within 64 bits.
    std::uint64_t q1 = u1 / v1, rest = u1 - q1 * v1;
    while (q1 >= b || q1 * v0 > b * rest + u01) {
        --q1;
        rest += v1;
        if (rest >= b) break;
    }
    // The products wrap modulo 2^64, but the true difference is below v, so the wrapped result is
    // exact.
    const std::uint64_t u21 = u1 * b + u01 - q1 * v;
    std::uint64_t q0 = u21 / v1;
    rest = u21 - q0 * v1;
    while (q0 >= b || q0 * v0 > b * rest + u00) {
        --q0;
        rest += v1;
        if (rest >= b) break;
    }
    r = u21 * b + u00 - q0 * v;
    return q1 * b + q0;
}

// a shifted right by n with rounding to nearest even; n ≥ 0.
std::uint64_t shifted_rounded(std::uint64_t a, int n)
{
    std::uint64_t hi = a, lo = 0;
    shift_right_sticky(hi, lo, n);
    return hi + (lo > kHalf || (lo == kHalf && (hi & 1)));
}

}  // namespace

SoftExtended::SoftExtended(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool minus = bits >> 63;
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) {
        *this = fraction == 0 ? infinity(minus) : packed(minus, kMaxExponent, kIntegerBit | kQuietBit | fraction << 11);
    } else if (exponent == 0) {
        if (fraction == 0) {
            *this = zero(minus);
        } else {
            // A double's subnormals are normal numbers here: fraction 1 has shift 63, exponent
            // 16383 - 1074 and significand 2^63, which is 2^-1074.
            const int shift = leading_zeros(fraction);
            *this = packed(minus, kBias + 63 - 1074 - shift, fraction << shift);
        }
    } else {
        *this = packed(minus, exponent - 1023 + kBias, kIntegerBit | fraction << 11);
    }
}

SoftExtended SoftExtended::from_int64(std::int64_t value)
{
    if (value == 0) return zero(false);
    const bool minus = value < 0;
    // Negating as unsigned gives INT64_MIN its magnitude 2^63 without signed overflow.
    const std::uint64_t magnitude = minus ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = leading_zeros(magnitude);
    return packed(minus, kBias + 63 - shift, magnitude << shift);
}

double SoftExtended::to_double() const
{
    const bool minus = negative(*this);
    std::uint64_t bits = minus ? std::uint64_t{1} << 63 : 0;
    if (is_nan()) {
        // The low 11 payload bits are dropped; the quiet bit keeps the fraction non-zero, without
        // which the result could read as infinity.
        bits |= std::uint64_t{0x7ff} << 52 | std::uint64_t{1} << 51 |
                ((significand_ >> 11) & ((std::uint64_t{1} << 52) - 1));
    } else if (is_infinite(*this)) {
        bits |= std::uint64_t{0x7ff} << 52;
    } else if (!is_zero(*this)) {
        const Parts p = parts(*this);
        const int e = p.exponent - kBias;  // the value is significand / 2^63 × 2^e
        // Each branch rounds once, straight from 64 bits to the width the result has; rounding to
        // 53 bits first and again for a subnormal could give another value.
        if (e >= -1022) {
            // 53 bits with the integer bit, which adds one to the exponent field.
            const std::uint64_t m = shifted_rounded(p.significand, 11);
            // m >> 52 is 1, or 2 when rounding carried to 2^53. For 1.0, e is 0 and m is 2^52, so
            // 1022 + 1 gives the double's field 1023.
            const std::uint64_t field = static_cast<std::uint64_t>(e + 1022) + (m >> 52);
            bits |= field >= 0x7ff ? std::uint64_t{0x7ff} << 52 : (static_cast<std::uint64_t>(e + 1022) << 52) + m;
        } else {
            // Subnormal: units of 2^-1074; rounding up to 2^52 units is the smallest normal.
            bits |= shifted_rounded(p.significand, -1011 - e);
        }
    }
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::int64_t SoftExtended::to_int64() const
{
    if (is_nan() || is_infinite(*this)) return INT64_MIN;
    if (is_zero(*this)) return 0;
    const Parts p = parts(*this);
    const int e = p.exponent - kBias;
    if (e < 0) return 0;
    if (e >= 63) return INT64_MIN;
    const std::uint64_t magnitude = p.significand >> (63 - e);
    return p.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

SoftExtended SoftExtended::trunc() const
{
    const int exponent = sign_exponent_ & 0x7fff;
    if (is_nan()) return quieted(*this);
    if (exponent >= kBias + 63) return *this;  // whole already, or infinite
    if (exponent < kBias) return zero(negative(*this));
    const int fraction_bits = kBias + 63 - exponent;
    // 2.5 has 62 fraction bits; clearing them leaves the top bits 10, which is 2.0. The integer
    // bit stays, so the result is still normalised.
    return from_bits(sign_exponent_, significand_ >> fraction_bits << fraction_bits);
}

SoftExtended SoftExtended::add(SoftExtended a, SoftExtended b, bool subtract)
{
    if (a.is_nan() || b.is_nan()) return passed_nan(a, b);
    // After the NaN test, so that a NaN operand of a subtraction keeps its sign.
    if (subtract) b = -b;
    if (is_infinite(a) || is_infinite(b)) {
        if (is_infinite(a) && is_infinite(b) && negative(a) != negative(b)) return default_nan();
        return is_infinite(a) ? a : b;
    }
    // The sum of two zeros is negative only when both are, b counted with its sign after the flip
    // above.
    if (is_zero(a) && is_zero(b)) return zero(negative(a) && negative(b));
    if (is_zero(a)) return b;
    if (is_zero(b)) return a;

    Parts x = parts(a), y = parts(b);
    // The larger magnitude goes first: the subtraction below cannot go negative, and the result
    // takes the sign of x.
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);
    std::uint64_t hi = x.significand, lo = 0;
    std::uint64_t yhi = y.significand, ylo = 0;
    shift_right_sticky(yhi, ylo, x.exponent - y.exponent);
    int exponent = x.exponent;
    if (x.negative == y.negative) {
        lo += ylo;
        const std::uint64_t carry_low = lo < ylo;
        const std::uint64_t before = hi;
        hi += yhi + carry_low;
        // 1.0 + 1.0 wraps hi to 0; the carry comes back as the integer bit, one exponent higher.
        if (hi < before || (carry_low && hi == before)) {  // carried out of 128 bits
            shift_right_sticky(hi, lo, 1);
            hi |= kIntegerBit;
            ++exponent;
        }
    } else {
        const std::uint64_t borrow = lo < ylo;
        lo -= ylo;
        hi -= yhi + borrow;
        if (hi == 0 && lo == 0) return zero(false);
        // Neighbours across a power of two: 2^63 less (2^64 - 1) / 2 leaves hi 0 and lo 2^63,
        // worth half a unit.
        if (hi == 0) {
            hi = lo;
            lo = 0;
            exponent -= 64;
        }
        const int shift = leading_zeros(hi);
        if (shift > 0) {
            hi = hi << shift | lo >> (64 - shift);
            lo <<= shift;
            exponent -= shift;
        }
    }
    return rounded(x.negative, exponent, hi, lo);
}

SoftExtended SoftExtended::multiply(SoftExtended a, SoftExtended b)
{
    if (a.is_nan() || b.is_nan()) return passed_nan(a, b);
    const bool minus = negative(a) != negative(b);
    if (is_infinite(a) || is_infinite(b)) return is_zero(a) || is_zero(b) ? default_nan() : infinity(minus);
    if (is_zero(a) || is_zero(b)) return zero(minus);
    const Parts x = parts(a), y = parts(b);
    std::uint64_t hi, lo;
    multiply_wide(x.significand, y.significand, hi, lo);
    // The product of two normalised significands is at least 2^126, so at most one shift restores
    // the integer bit. 1.0 × 1.0 starts at 16384 with hi = 2^62 and ends at 16383.
    int exponent = x.exponent + y.exponent - kBias + 1;
    if (!(hi & kIntegerBit)) {
        hi = hi << 1 | lo >> 63;
        lo <<= 1;
        --exponent;
    }
    return rounded(minus, exponent, hi, lo);
}

SoftExtended SoftExtended::divide(SoftExtended a, SoftExtended b)
{
    if (a.is_nan() || b.is_nan()) return passed_nan(a, b);
    const bool minus = negative(a) != negative(b);
    if (is_infinite(a)) return is_infinite(b) ? default_nan() : infinity(minus);
    if (is_infinite(b)) return zero(minus);
    if (is_zero(b)) return is_zero(a) ? default_nan() : infinity(minus);
    if (is_zero(a)) return zero(minus);
    const Parts x = parts(a), y = parts(b);
    // The quotient as 64 bits with its integer bit set, and what the remainder says of the rest.
    const bool at_least_one = x.significand >= y.significand;
    std::uint64_t remainder;
    // Halving the dividend when x is not below y keeps its upper word below v, as divide_wide()
    // requires; the quotient then has its integer bit set in both cases.
    const std::uint64_t q = at_least_one
                                ? divide_wide(x.significand >> 1, x.significand << 63, y.significand, remainder)
                                : divide_wide(x.significand, 0, y.significand, remainder);
    // Compares the remainder with what it lacks to y rather than doubling it, which could
    // overflow. The rest is reduced to below, at or above half, enough for rounded().
    const std::uint64_t complement = y.significand - remainder;
    const std::uint64_t rest = remainder == 0            ? 0
                               : remainder < complement  ? kHalf >> 1
                               : remainder == complement ? kHalf
                                                         : kHalf | kHalf >> 1;
    // 1/3: the significand 2^63 is below 3 × 2^62, so the exponent is 16381; q is
    // 0xAAAAAAAAAAAAAAAA with a remainder above half, and rounds up to end in AB.
    const int exponent = x.exponent - y.exponent + kBias - (at_least_one ? 0 : 1);
    return rounded(minus, exponent, q, rest);
}

int SoftExtended::compare(SoftExtended a, SoftExtended b)
{
    // 2 equals none of the values the operators test for, so each comparison with a NaN is false
    // except !=.
    if (a.is_nan() || b.is_nan()) return 2;
    if (is_zero(a) && is_zero(b)) return 0;
    if (negative(a) != negative(b)) return negative(a) ? -1 : 1;
    // Exponent first, then significand, orders the magnitudes; for two negatives the order is
    // reversed at the end, so -2 is below -1.
    const std::uint16_t ea = a.sign_exponent() & 0x7fff, eb = b.sign_exponent() & 0x7fff;
    int order = 0;
    if (ea != eb)
        order = ea < eb ? -1 : 1;
    else if (a.significand() != b.significand())
        order = a.significand() < b.significand() ? -1 : 1;
    return negative(a) ? -order : order;
}

}  // namespace talvo
