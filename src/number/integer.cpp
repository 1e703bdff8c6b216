// Bit operations, sign, equality, factorial, parity, division and extremes.
#include "talvo/functions.h"

#include "frame/call.h"

#include <climits>
#include <cstdint>

using namespace talvo;

namespace {

// Bit operations act on all 32 bits; the shift count uses its low five bits.
int shl(int a, int n) { return static_cast<int>(static_cast<std::uint32_t>(a) << (n & 31)); }
// For a negative value this rounds down, unlike a division: -7 >> 1 is -4, while -7 / 2 is -3.
int shr(int a, int n) { return a >> (n & 31); }  // arithmetic: the sign bit is copied in

// Guards the shifts in setbit and getbit, since shifting a 32-bit value by a negative count or by
// 32 and more is undefined.
bool valid_bit(int bit) { return bit >= 0 && bit <= 31; }

// A bit number outside 0 to 31, or a state other than 0 and 1, leaves the value as it was.
// Otherwise setbit(5, 1, 1) gives 5 | 2 = 7, and setbit(7, 0, 0) gives 7 & ~1 = 6.
int setbit(int value, int bit, int state)
{
    if (!valid_bit(bit) || (state != 0 && state != 1)) return value;
    // The mask is built unsigned so that bit 31, the sign bit of the int, can be reached without a
    // signed overflow.
    const std::uint32_t mask = std::uint32_t{1} << bit;
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    return static_cast<int>(state ? v | mask : v & ~mask);
}

// Answers 0 or 1, and -1 for a bit number out of range, so a caller can tell a bad position from a
// clear bit.
int getbit(int value, int bit)
{
    return valid_bit(bit) ? static_cast<int>((static_cast<std::uint32_t>(value) >> bit) & 1u) : -1;
}

// Both zeros give 0, and so does a NaN, because it fails both comparisons.
int sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

double factorial(int n)
{
    // The upper limit keeps the result finite: 100! is about 9.3e157, well within a double.
    if (n < 1 || n > 100) return 0.0;
    // The product is kept in extended and rounded to double once at the end, so the steps do not
    // each add a double rounding. For n = 1 the loop does not run and the result is 1.
    extended product = 1;
    for (int i = 2; i <= n; ++i) product *= i;
    return round_to_double(product);
}

// b = -1 divides everything; testing it first keeps INT_MIN % -1 out.
int divisible(int a, int b) { return b != 0 && (b == -1 || a % b == 0); }
// Divisor 0 is answered with 0 instead of trapping. Divisor -1 leaves no remainder for any value,
// and answering it early avoids INT_MIN % -1, which is undefined. The sign follows the dividend:
// -7 and 3 give -1.
int remainder_of(int a, int b) { return b == 0 || b == -1 ? 0 : a % b; }

}  // namespace

TALVO_EXPORT int* f_bin_and(const int* a, const int* b)
{
    return call([](int x, int y) { return x & y; }, a, b);
}
TALVO_EXPORT int* f_bin_or(const int* a, const int* b)
{
    return call([](int x, int y) { return x | y; }, a, b);
}
TALVO_EXPORT int* f_bin_xor(const int* a, const int* b)
{
    return call([](int x, int y) { return x ^ y; }, a, b);
}
// In two's complement this is -x - 1, so 0 becomes -1.
TALVO_EXPORT int* f_bin_not(const int* a)
{
    return call([](int x) { return ~x; }, a);
}
// Because shl keeps five bits of the count, 33 shifts by 1, 32 leaves the value unchanged and -1
// shifts by 31.
TALVO_EXPORT int* f_bin_shl(const int* a, const int* n) { return call(shl, a, n); }
TALVO_EXPORT int* f_bin_shr(const int* a, const int* n) { return call(shr, a, n); }
TALVO_EXPORT int* r_setbit(const int* value, const int* bit, const int* state)
{
    return call(setbit, value, bit, state);
}
TALVO_EXPORT int* r_getbit(const int* value, const int* bit) { return call(getbit, value, bit); }
TALVO_EXPORT int* f_sign(const double* x) { return call(sign, x); }
// The braces turn the bool into an int, so result is called with an int and the block holds 1 or
// 0.
TALVO_EXPORT int* equalinteger(const int* a, const int* b)
{
    return call([](int x, int y) { return int{x == y}; }, a, b);
}
// The comparison is exact, without a tolerance: 0.1 + 0.2 does not equal 0.3. A NaN equals
// nothing, itself included, while 0.0 and -0.0 are equal.
TALVO_EXPORT int* equalfloat(const double* a, const double* b)
{
    return call([](double x, double y) { return int{x == y}; }, a, b);
}
TALVO_EXPORT double* fact(const int* n) { return call(factorial, n); }
// Answers 1 for even and 0 for odd. Testing the lowest bit also suits negative numbers, where x %
// 2 would be -1 for an odd one: -3 & 1 is 1, so the answer is 0.
TALVO_EXPORT int* evenodd(const int* n)
{
    return call([](int x) { return int{(x & 1) == 0}; }, n);
}
TALVO_EXPORT int* isdivisibleby(const int* a, const int* b) { return call(divisible, a, b); }
TALVO_EXPORT int* modulo(const int* a, const int* b) { return call(remainder_of, a, b); }
// The quotient is cut toward zero, so -7 / 2 gives -3. A zero divisor lies inside the domain and
// yields the value 0, not SQL NULL.
TALVO_EXPORT int* r_div(const int* a, const int* b)
{
    // INT_MIN / -1 has no 32-bit quotient: SQL NULL.
    return call_in([](int x, int y) { return !(x == INT_MIN && y == -1); },
                   [](int x, int y) { return y == 0 ? 0 : x / y; }, a, b);
}
// The fallback replaces the quotient when the divisor is 0.0 or -0.0. It is an argument of call
// like the others, so a null fallback makes the result SQL NULL even when the divisor is not zero.
TALVO_EXPORT double* r_dividezero(const double* a, const double* b, const double* fallback)
{
    return call([](double x, double y, double f) { return y == 0 ? f : round_to_double(extended(x) / y); }, a, b,
                fallback);
}
// Passes the value through unchanged; what it adds is a result block of its own, and a null stays
// SQL NULL.
TALVO_EXPORT double* r_z(const double* x)
{
    return call([](double v) { return v; }, x);
}
// One comparison each; an unordered comparison (a NaN) answers b.
TALVO_EXPORT double* minnum(const double* a, const double* b)
{
    return call([](double x, double y) { return x <= y ? x : y; }, a, b);
}
// On a tie the first argument is returned, which shows only with zeros of different sign: -0.0 and
// 0.0 give -0.0.
TALVO_EXPORT double* maxnum(const double* a, const double* b)
{
    return call([](double x, double y) { return x >= y ? x : y; }, a, b);
}
// INT_MIN comes back unchanged and still negative, because its magnitude 2147483648 does not fit
// in an int and negating it would overflow.
TALVO_EXPORT int* integerabs(const int* a)
{
    return call([](int x) { return x < 0 && x != INT_MIN ? -x : x; }, a);
}
// -0.0 is not below 0, so it keeps its sign; a NaN also comes back as it is.
TALVO_EXPORT double* doubleabs(const double* x)
{
    return call([](double v) { return v < 0 ? -v : v; }, x);
}
