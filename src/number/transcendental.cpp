// Exponential, logarithms, roots, hyperbolic and area functions, trigonometry.
#include "talvo/functions.h"

#include "frame/call.h"
#include "number/elementary.h"

#include <cmath>

using namespace talvo;

namespace {

// Divides by 180 before multiplying by kPi and rounds to double only at the end, so 180 degrees
// becomes exactly 1 and then kPi as a double. Reordering the steps can change the last bit.
double radians(double degrees) { return round_to_double(extended(degrees) / 180 * kPi); }
double degrees(double radians) { return round_to_double(extended(radians) / kPi * 180); }
// Reciprocals in double, as Firebird's COT computes them.
double reciprocal(double v) { return 1 / v; }

// Written as a negation so that NaN, for which both comparisons are false, counts as inside and
// reaches the function; -1 and 1 are inside too.
bool within_unit(double x) { return !(x < -1 || x > 1); }

// The area functions: extended arithmetic around talvo's double ln and sqrt.
// ln(x + sqrt(x^2 + 1)) and ln(x + sqrt(x^2 - 1)); the sums are rounded to double for sqrt and ln.
double area_sinh(double x)
{
    // The extended copy makes e * x and the outer sum extended; with plain doubles both would lose
    // their extra bits before the explicit roundings.
    const extended e = x;
    return elementary::log(round_to_double(e + std::sqrt(round_to_double(e * x + 1))));
}
double area_cosh(double x)
{
    const extended e = x;
    // Needs x >= 1, which arcosh checks: between -1 and 1 the root's argument is negative, and
    // from -1 down the sum is. At 1 the root is 0 and ln(1) gives 0.
    return elementary::log(round_to_double(e + std::sqrt(round_to_double(e * x - 1))));
}
// ln((1 + x) / (1 - x)) / 2 and ln((x + 1) / (x - 1)) / 2, the quotient rounded to double for ln.
double area_tanh(double x)
{
    const extended e = x;
    // For x = 0.5 the quotient is 1.5 / 0.5 = 3, and half of ln(3) is about 0.549.
    return round_to_double(0.5 * extended(elementary::log(round_to_double((1 + e) / (1 - e)))));
}
double area_coth(double x)
{
    const extended e = x;
    // The quotient is positive only outside [-1, 1]; x = 2 gives 3 / 1 = 3, so the result is again
    // about 0.549.
    return round_to_double(0.5 * extended(elementary::log(round_to_double((e + 1) / (e - 1)))));
}

}  // namespace

TALVO_EXPORT double* f_exp(const double* x) { return call(elementary::exp, x); }
TALVO_EXPORT double* f_power(const double* x, const double* y) { return call(elementary::pow, x, y); }
TALVO_EXPORT double* f_ln(const double* x) { return call(elementary::log, x); }
TALVO_EXPORT double* f_log10(const double* x) { return call(elementary::log10, x); }
TALVO_EXPORT double* f_log(const double* x, const double* base)
{
    // Change of base, with the value first and the base second: 8 to base 2 is ln(8) / ln(2),
    // about 3.
    return call([](double v, double b) { return elementary::log(v) / elementary::log(b); }, x, base);
}
TALVO_EXPORT double* f_sqrt(const double* x)
{
    // The lambda picks the double overload; the overloaded name std::sqrt could not be deduced as
    // a template argument.
    return call([](double v) { return std::sqrt(v); }, x);
}

TALVO_EXPORT double* sinhyp(const double* x) { return call(elementary::sinh, x); }
TALVO_EXPORT double* coshyp(const double* x) { return call(elementary::cosh, x); }
TALVO_EXPORT double* tanhyp(const double* x) { return call(elementary::tanh, x); }
TALVO_EXPORT double* cothyp(const double* x)
{
    // Zero is kept out because its hyperbolic tangent is 0 and has no finite reciprocal; NaN
    // passes the test.
    return call_in([](double v) { return v != 0; }, [](double v) { return reciprocal(elementary::tanh(v)); }, x);
}
TALVO_EXPORT double* arsinh(const double* x) { return call(area_sinh, x); }
TALVO_EXPORT double* arcosh(const double* x)
{
    return call_in([](double v) { return !(v < 1); }, area_cosh, x);
}
TALVO_EXPORT double* artanh(const double* x)
{
    // Both ends are excluded: 1 would divide by zero and -1 would take ln(0). NaN passes, as in
    // the other negated tests.
    return call_in([](double v) { return !(v <= -1 || v >= 1); }, area_tanh, x);
}
TALVO_EXPORT double* arcoth(const double* x)
{
    return call_in([](double v) { return !(v >= -1 && v <= 1); }, area_coth, x);
}

TALVO_EXPORT double* sin_rad(const double* x) { return call(elementary::sin, x); }
TALVO_EXPORT double* cos_rad(const double* x) { return call(elementary::cos, x); }
TALVO_EXPORT double* tan_rad(const double* x) { return call(elementary::tan, x); }
TALVO_EXPORT double* cot_rad(const double* x)
{
    return call([](double v) { return reciprocal(elementary::tan(v)); }, x);
}
TALVO_EXPORT double* sin_deg(const double* x)
{
    return call([](double v) { return elementary::sin(radians(v)); }, x);
}
TALVO_EXPORT double* cos_deg(const double* x)
{
    return call([](double v) { return elementary::cos(radians(v)); }, x);
}
TALVO_EXPORT double* tan_deg(const double* x)
{
    return call([](double v) { return elementary::tan(radians(v)); }, x);
}
TALVO_EXPORT double* cot_deg(const double* x)
{
    return call([](double v) { return reciprocal(elementary::tan(radians(v))); }, x);
}

TALVO_EXPORT double* arcsin_rad(const double* x) { return call_in(within_unit, elementary::asin, x); }
TALVO_EXPORT double* arccos_rad(const double* x) { return call_in(within_unit, elementary::acos, x); }
TALVO_EXPORT double* arcsin_deg(const double* x)
{
    // The range test sees the raw sine value; only the resulting angle is converted to degrees.
    return call_in(
        within_unit, [](double v) { return degrees(elementary::asin(v)); }, x);
}
TALVO_EXPORT double* arccos_deg(const double* x)
{
    return call_in(
        within_unit, [](double v) { return degrees(elementary::acos(v)); }, x);
}
TALVO_EXPORT double* arctan_rad(const double* x) { return call(elementary::atan, x); }
TALVO_EXPORT double* arctan_deg(const double* x)
{
    return call([](double v) { return degrees(elementary::atan(v)); }, x);
}
// The reciprocal of the arc tangent, not its complement.
TALVO_EXPORT double* arccot_rad(const double* x)
{
    return call([](double v) { return reciprocal(elementary::atan(v)); }, x);
}
TALVO_EXPORT double* arccot_deg(const double* x)
{
    // The reciprocal is taken in radians and converted afterwards: 1 gives 1 / 0.7854 = 1.2732,
    // about 72.95 degrees. Converting first would give 1 / 45.
    return call([](double v) { return degrees(reciprocal(elementary::atan(v))); }, x);
}
// The ordinate comes first, as in C's atan2; swapping the arguments would measure the angle from
// the other axis.
TALVO_EXPORT double* arctan2_rad(const double* y, const double* x) { return call(elementary::atan2, y, x); }
