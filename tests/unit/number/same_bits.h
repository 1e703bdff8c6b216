// For the tests that every platform must pass with the same bits: doubles compared by
// value and sign, results folded into one FNV-1a digest, and arguments drawn from a
// 64-bit generator.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace unit {

inline std::uint64_t bits_of(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
// Any 64-bit pattern as a double.
inline double double_of_bits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}
// A double in [0, 1) from the top 53 bits.
inline double fraction_of_bits(std::uint64_t b) { return static_cast<double>(b >> 11) * 0x1p-53; }

// The same value, the sign of zero included; any NaN matches any NaN.
inline ::testing::AssertionResult same(double got, double want)
{
    if (std::isnan(got) ? std::isnan(want) : bits_of(got) == bits_of(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << got << " instead of " << want;
}

class Digest {
public:
    void fold(const void* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            value_ = (value_ ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211u;
    }
    // A double's bits, least significant byte first; every NaN alike (its payload is the
    // processor's).
    void fold(double v)
    {
        const std::uint64_t b = bits_of(std::isnan(v) ? std::numeric_limits<double>::quiet_NaN() : v);
        for (int i = 0; i < 8; ++i) value_ = (value_ ^ ((b >> (8 * i)) & 0xff)) * 1099511628211u;
    }
    template <class T>
    void fold_result(T* block)  // a result block, or SQL NULL
    {
        if (!block) {
            const int null = -1;
            fold(&null, sizeof null);
            return;
        }
        fold(block, sizeof(T));
        std::free(block);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603u;  // FNV-1a
};

}  // namespace unit
