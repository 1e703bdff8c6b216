// NULL substitution, the conditional value aif and the module's identification.
#include "talvo/functions.h"

#include "frame/call.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace talvo;

namespace {

// Chooses between alternative values for SQL callers, either by whether a pointer is null or by a
// comparison whose operator arrives as text. The null substitutes first pick a pointer and then
// read through it with a default, so two missing values end as 0 or an empty text and not as SQL
// NULL. The conditional value goes from aif through call_block to conditional, where holds looks
// the operator up in one of two tables. Operators that begin with n compare both texts as
// single-precision numbers, the others compare them byte by byte.
template <class T>
const T* first_present(const T* a, const T* b)
{
    return a ? a : b;
}

// The fallback is used just when the chosen pointer is null; a stored 0 is a present value and is
// returned as such.
template <class T>
T value_or(const T* p, T fallback)
{
    return p ? *p : fallback;
}

// A null pointer is replaced by an empty text before result_text sees it, so the snvl functions
// never hand it a null.
char* copy_or_empty(const char* text) { return result_text(text ? text : ""); }

// A double rounded to single precision, as IEEE 754 does it: beyond the largest float
// (by half a unit in its last place) it is an infinity.
float single(double d)
{
    // 2^128 - 2^103 lies halfway between the largest float, 2^128 - 2^104, and 2^128. A tie there
    // rounds to infinity, hence >= and not > in the test.
    constexpr double kOverflow = 0x1p128 - 0x1p103;
    // The range is tested before the cast because C++ leaves a double-to-float conversion
    // undefined when the value is out of range. A NaN fails both tests and passes through the cast
    // as a NaN.
    if (d >= kOverflow) return INFINITY;
    if (d <= -kOverflow) return -INFINITY;
    return static_cast<float>(d);
}

// Text without a leading number counts as 0, and anything after the number is ignored, so "12abc"
// is 12. Rounding to float makes close values equal: "16777217" becomes 16777216 and satisfies
// "n=" against "16777216".
float number(const char* text) { return single(std::strtod(text, nullptr)); }

struct NumericOperator {
    const char* name;
    // Takes both operands already converted, so each entry holds nothing but the comparison
    // itself.
    bool (*holds)(float, float);
};
// Every comparison but "n<>" is false when either value is NaN.
constexpr NumericOperator kNumericOperators[] = {
    {"n=", [](float a, float b) { return a == b; }},  {"n<>", [](float a, float b) { return !(a == b); }},
    {"n<", [](float a, float b) { return a < b; }},   {"n>", [](float a, float b) { return a > b; }},
    {"n<=", [](float a, float b) { return a <= b; }}, {"n>=", [](float a, float b) { return a >= b; }},
};

struct StringOperator {
    const char* name;
    // Receives the result of strcmp, of which only the sign counts; the entries therefore compare
    // with 0 and not with 1 or -1.
    bool (*holds)(int);
};
constexpr StringOperator kStringOperators[] = {
    {"=", [](int c) { return c == 0; }}, {"<>", [](int c) { return c != 0; }}, {">", [](int c) { return c > 0; }},
    {"<", [](int c) { return c < 0; }},  {">=", [](int c) { return c >= 0; }}, {"<=", [](int c) { return c <= 0; }},
};

// An operator that is not in the tables never holds.
bool holds(const char* a, const char* op, const char* b)
{
    // The first character selects the table, and an empty operator goes on to the string table,
    // where it matches nothing. The choice matters for digits: "10" < "9" holds as text because
    // '1' sorts before '9', while "n<" compares 10 with 9 and does not hold.
    if (op[0] == 'n') {
        for (const auto& o : kNumericOperators)
            if (std::strcmp(op, o.name) == 0) return o.holds(number(a), number(b));
        return false;
    }
    for (const auto& o : kStringOperators)
        if (std::strcmp(op, o.name) == 0) return o.holds(std::strcmp(a, b));
    return false;
}

// An unknown operator makes holds answer false, so the result is else_text and not an error.
char* conditional(const char* a, const char* op, const char* b, const char* then_text, const char* else_text)
{
    return result_text(holds(a, op, b) ? then_text : else_text);
}

}  // namespace

// The first non-null argument wins, even if it is 0; with both null the block holds 0.0.
TALVO_EXPORT double* dnvl(const double* a, const double* b) { return result(value_or(first_present(a, b), 0.0)); }
TALVO_EXPORT int* invl(const int* a, const int* b) { return result(value_or(first_present(a, b), 0)); }
TALVO_EXPORT char* snvl(const char* a, const char* b) { return copy_or_empty(first_present(a, b)); }

// The text x is tested for null alone and its content is not read, so an empty x still selects a.
// If the selected pointer is null the answer is 0.0; the other one is not tried.
TALVO_EXPORT double* dnvl2(const char* x, const double* a, const double* b) { return result(value_or(x ? a : b, 0.0)); }
TALVO_EXPORT int* invl2(const char* x, const int* a, const int* b) { return result(value_or(x ? a : b, 0)); }
// With x present and a null the result is an empty text, even when b has one.
TALVO_EXPORT char* snvl2(const char* x, const char* a, const char* b) { return copy_or_empty(x ? a : b); }

// The work is passed to conditional through call_block instead of being done here; conditional
// itself reads a, op and b without a null test.
TALVO_EXPORT char* aif(const char* a, const char* op, const char* b, const char* then_text, const char* else_text)
{
    return call_block(conditional, a, op, b, then_text, else_text);
}

TALVO_EXPORT char* version(void) { return result_text("talvo 20101206"); }
TALVO_EXPORT char* versionname(void) { return result_text("Lantern edition"); }
