// Commercial, banker's and cash rounding, integer conversions and money texts.
#include "number/rounding.h"

#include "frame/frame.h"

#include <cmath>

using namespace talvo;

namespace {

// Tolerance added to the magnitude before scaling: 100 machine epsilons, exact as a float.
constexpr float kEpsilon = 25.0f / 1125899906842624.0f;  // 25 * 2^-50
// Beyond this scaled size the tolerance is capped, so exact values never move.
constexpr long double kScaledTolerance = 1.0L / 1024.0L;  // 2^-10

// 10^places built by repeated multiplication or division, rounded to double at each step.
double decimal_scale(int places)
{
    double s = 1.0;
    for (int i = 0; i < places && std::isfinite(s); ++i) s *= 10.0;
    for (int i = 0; i > places && s != 0.0; --i) s /= 10.0;
    return s;
}

}  // namespace

TALVO_EXPORT double intern_zahlrunden(double value, int places)
{
    const bool negative = value < 0;
    const double m = std::fabs(value);
    const double s = decimal_scale(places);
    long double tolerance = kEpsilon;
    if (tolerance * s > kScaledTolerance) tolerance = kScaledTolerance / s;
    const double t = static_cast<double>((m + tolerance) * s + 0.5L);
    // A finite value too large to scale is already exact at these places.
    if (std::isinf(t) && std::isfinite(m) && std::isfinite(s)) return value;
    const long double r = std::trunc(t) / static_cast<long double>(s);
    return static_cast<double>(negative ? -r : r);
}
