// Commercial, banker's and cash rounding, integer conversions and money texts.
#include "talvo/functions.h"
#include "talvo/rounding.h"

#include "frame/call.h"
#include "number/powers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace talvo;

namespace {

// Tolerance added to the magnitude before scaling: 100 machine epsilons, exact as a float.
constexpr float kEpsilon = 25.0f / 1125899906842624.0f;  // 25 * 2^-50
// Beyond this scaled size the tolerance is capped, so exact values never move.
constexpr double kScaledTolerance = 0x1p-10;

// 10^places built by repeated multiplication or division, rounded to double at each step.
double decimal_scale(int places)
{
    double s = 1.0;
    for (int i = 0; i < places && std::isfinite(s); ++i) s *= 10.0;
    for (int i = 0; i > places && s != 0.0; --i) s /= 10.0;
    return s;
}

// A finite value whose scaled form overflows the doubles is already exact on the grid.
bool beyond_doubles(double scaled, double value, double factor)
{
    return std::isinf(scaled) && std::isfinite(value) && std::isfinite(factor);
}

// Magnitude m rounded half up at the grid 1/scale: (m + tolerance) * scale + 1/2 in
// extended precision, rounded to double, truncated, divided back in extended precision.
extended half_up(double m, double scale, extended tolerance)
{
    const double t = round_to_double((m + tolerance) * scale + 0.5);
    if (beyond_doubles(t, m, scale)) return m;
    return std::trunc(t) / extended(scale);
}

double with_sign(bool negative, extended magnitude) { return round_to_double(negative ? -magnitude : magnitude); }

double banker(double x, int places)
{
    const double m = std::fabs(x);
    const double s = power_of_ten(places);
    const double h = s * m;
    if (beyond_doubles(h, m, s)) return x;
    double f = std::floor(h);
    const extended d = extended(h) - f;
    // Below the half (within the tolerance) only an odd integer part moves up. The
    // parity is read from the 32-bit integer part: from 2^31 on that is INT32_MIN,
    // which is even, so a half there always stays down (2147483649.5 gives 2147483649).
    if (d - 0.5 >= kEpsilon || int32_or_min(extended(h)) % 2 != 0) f = std::floor(h + 0.5);
    return with_sign(x < 0, f / extended(s));
}

double cash(double x) { return with_sign(x < 0, half_up(std::fabs(x), 20.0, kEpsilon)); }

double soft(double x, int places)
{
    const extended scaled = extended(power_of_ten(places)) * x;
    return scaled >= 1 ? intern_zahlrunden(x, places) : x;
}

double to_step(double x, double step)
{
    if (step == 0) return 0.0;
    const double q = round_to_double(extended(x) / step + 0.5);
    if (beyond_doubles(q, x, step)) return x;
    return round_to_double(std::floor(q) * extended(step));
}

int nearest_int(double x) { return int32_or_min(x >= 0 ? extended(x) + 0.5 : extended(x) - 0.5); }

double fraction(double x)
{
    if (x > 0) return x - std::floor(x);
    if (x < 0) return x - std::ceil(x);
    return x == 0 ? 0.0 : x;
}

// A precision beyond this cannot print within a result block.
bool printable(int places) { return places <= static_cast<int>(kMaxText); }

// The printed number with its decimal point replaced and its integer digits grouped.
char* grouped(double x, int places, const char* dec, const char* grp)
{
    if (!printable(places)) return nullptr;
    const double v = intern_zahlrunden(x, places);
    if (places < 0) places = 0;
    const int length = std::snprintf(nullptr, 0, "%.*f", places, v);
    if (length <= 0) return result_text("");
    std::string printed(static_cast<std::size_t>(length), '\0');
    std::snprintf(&printed[0], printed.size() + 1, "%.*f", places, v);

    const std::size_t first = printed[0] == '-' ? 1 : 0;
    std::size_t digits = first;
    while (digits < printed.size() && printed[digits] >= '0' && printed[digits] <= '9') ++digits;
    digits -= first;

    std::string out;
    const std::size_t grp_length = std::strlen(grp);
    for (std::size_t i = 0; i < printed.size() && out.size() <= kMaxText; ++i) {
        const char c = printed[i];
        if (c == '.' || c == ',')
            out += dec;
        else
            out += c;
        const std::size_t right = first + digits - 1 - i;  // integer digits still to come
        if (grp_length && i >= first && i < first + digits && right > 0 && right % 3 == 0) out += grp;
    }
    return result_text(out.data(), out.size());
}

}  // namespace

TALVO_EXPORT double intern_zahlrunden(double value, int places)
{
    const double s = decimal_scale(places);
    extended tolerance = kEpsilon;
    if (tolerance * s > kScaledTolerance) tolerance = kScaledTolerance / s;
    return with_sign(value < 0, half_up(std::fabs(value), s, tolerance));
}

TALVO_EXPORT double* zahlrunden(const double* value, const int* places)
{
    return call(intern_zahlrunden, value, places);
}
TALVO_EXPORT double* softround(const double* value, const int* places) { return call(soft, value, places); }
TALVO_EXPORT double* roundtoeven(const double* value, const int* places) { return call(banker, value, places); }
TALVO_EXPORT double* rappenrundung(const double* value) { return call(cash, value); }
TALVO_EXPORT double* roundfloat(const double* value, const double* step) { return call(to_step, value, step); }
TALVO_EXPORT int* f_round(const double* value) { return call(nearest_int, value); }
TALVO_EXPORT int* f_truncate(const double* value)
{
    return call([](double x) { return int32_or_min(extended(x)); }, value);
}
TALVO_EXPORT double* f_floor(const double* value)
{
    return call([](double x) { return std::floor(x); }, value);
}
TALVO_EXPORT double* f_ceiling(const double* value)
{
    return call([](double x) { return std::ceil(x); }, value);
}
TALVO_EXPORT double* f_frac(const double* value) { return call(fraction, value); }
TALVO_EXPORT double* prozente(const double* a, const double* b)
{
    return call([](double x, double base) { return (100 / base) * x - 100; }, a, b);
}

TALVO_EXPORT char* fixedpoint(const double* value, const int* places)
{
    if (any_null(value, places) || !printable(*places)) return nullptr;
    return result_format("%.*f", *places, *value);
}
TALVO_EXPORT char* fixedpointlang(const double* value, const int* places, const char* decimal_separator,
                                  const char* group_separator)
{
    if (any_null(value, places, decimal_separator, group_separator)) return nullptr;
    return grouped(*value, *places, decimal_separator, group_separator);
}
TALVO_EXPORT char* euroval(const double* value)
{
    if (!value) return nullptr;
    return result_format("%.2f EUR", *value);
}
TALVO_EXPORT char* dollarval(const double* value)
{
    if (!value) return nullptr;
    return result_format("$%.2f", *value);
}
TALVO_EXPORT char* inputval(const double* value, const char* unit)
{
    if (any_null(value, unit)) return nullptr;
    char text[34];  // the result is cut after its 33rd character
    std::snprintf(text, sizeof text, "%.2f %s", *value, unit);
    return result_text(text);
}
