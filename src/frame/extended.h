// Extended precision: the x87 80-bit format (64-bit significand, 15-bit exponent),
// the same bits on every platform. Where long double is that format and the x87 unit
// runs at full precision (x86 Linux), extended is long double; elsewhere (arm64's
// 113-bit long double, MSVC's 53-bit one, Windows, whose processes may set the x87
// unit to 53 bits, other systems that do) it is SoftExtended, an exact software form
// of the same arithmetic. -DTALVO_SOFT_EXTENDED forces the software form on x86 too.
//
// Write extended steps with the helpers below, never with std:: functions or casts,
// so that both forms compile: round_to_double, to_int64, trunc_ext, fabs_ext,
// isnan_ext. Constants are written as doubles (0.5, not 0.5L): both forms convert a
// double exactly.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>

#if !defined(TALVO_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && defined(__linux__)
#define TALVO_NATIVE_EXTENDED 1
#else
#define TALVO_NATIVE_EXTENDED 0
#endif

namespace talvo {

// An x87 extended value in software: round to nearest even on every operation,
// subnormals, signed zeros, infinities and NaNs as the x87 unit gives them
// (an invalid operation gives the negative quiet NaN; a NaN operand is passed on,
// quieted, the one with the larger significand of two).
class SoftExtended {
public:
    constexpr SoftExtended() = default;
    SoftExtended(double value);  // exact
    SoftExtended(long double) = delete;  // wider elsewhere: write the constant as a double
    template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    SoftExtended(Integer value) : SoftExtended(from_int64(static_cast<std::int64_t>(value)))
    {
        static_assert(sizeof(Integer) < 8 || std::is_signed_v<Integer>, "64-bit unsigned values do not convert");
    }

    // The x87 memory image: sign and biased exponent, significand with its integer bit.
    static constexpr SoftExtended from_bits(std::uint16_t sign_exponent, std::uint64_t significand)
    {
        SoftExtended v;
        v.sign_exponent_ = sign_exponent;
        v.significand_ = significand;
        return v;
    }
    constexpr std::uint16_t sign_exponent() const { return sign_exponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    double to_double() const;  // rounded to nearest even
    std::int64_t to_int64() const;  // toward zero; NaN and out of range: INT64_MIN
    SoftExtended trunc() const;
    bool is_nan() const { return (sign_exponent_ & 0x7fff) == 0x7fff && (significand_ << 1) != 0; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return add(a, b, false); }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return add(a, b, true); }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b) { return multiply(a, b); }
    friend SoftExtended operator/(SoftExtended a, SoftExtended b) { return divide(a, b); }
    SoftExtended operator-() const { return from_bits(sign_exponent_ ^ 0x8000, significand_); }
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend bool operator==(SoftExtended a, SoftExtended b) { return compare(a, b) == 0; }
    friend bool operator!=(SoftExtended a, SoftExtended b) { return compare(a, b) != 0; }
    friend bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) == -1; }
    friend bool operator>(SoftExtended a, SoftExtended b) { return compare(a, b) == 1; }
    friend bool operator<=(SoftExtended a, SoftExtended b)
    {
        const int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>=(SoftExtended a, SoftExtended b)
    {
        const int c = compare(a, b);
        return c == 1 || c == 0;
    }

private:
    static SoftExtended from_int64(std::int64_t value);
    static SoftExtended add(SoftExtended a, SoftExtended b, bool subtract);
    static SoftExtended multiply(SoftExtended a, SoftExtended b);
    static SoftExtended divide(SoftExtended a, SoftExtended b);
    // -1, 0, 1 as a is below, equal to or above b; 2 when unordered (a NaN).
    static int compare(SoftExtended a, SoftExtended b);

    std::uint64_t significand_ = 0;
    std::uint16_t sign_exponent_ = 0;
};

#if TALVO_NATIVE_EXTENDED
using extended = long double;
inline double round_to_double(extended value) { return static_cast<double>(value); }
inline std::int64_t to_int64(extended value) { return static_cast<std::int64_t>(value); }
inline extended trunc_ext(extended value) { return std::trunc(value); }
inline extended fabs_ext(extended value) { return std::fabs(value); }
inline bool isnan_ext(extended value) { return std::isnan(value); }
#else
using extended = SoftExtended;
inline double round_to_double(extended value) { return value.to_double(); }
inline std::int64_t to_int64(extended value) { return value.to_int64(); }
inline extended trunc_ext(extended value) { return value.trunc(); }
inline extended fabs_ext(extended value)
{
    return SoftExtended::from_bits(value.sign_exponent() & 0x7fff, value.significand());
}
inline bool isnan_ext(extended value) { return value.is_nan(); }
#endif

}  // namespace talvo
