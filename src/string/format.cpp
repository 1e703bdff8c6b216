// Numbers into text through a printf format that is checked before it is used: a
// format that reaches the formatter unchecked could read or write any memory.
#include "talvo/functions.h"

#include "frame/frame.h"

#include <climits>
#include <cmath>
#include <cstring>

using namespace talvo;

namespace {

enum class Conversion { none, integer, floating, rejected };

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits at p; false when its value exceeds what a result block holds
// (every conversion with a larger width, and all but %g with a larger precision,
// would not fit anyway).
bool digits_within_block(const char*& p)
{
    std::size_t value = 0;
    for (; is_digit(*p); ++p) {
        value = value * 10 + static_cast<std::size_t>(*p - '0');
        if (value > kMaxText) return false;
    }
    return true;
}

// The one conversion of a format, checked: literal text and "%%" anywhere, at most
// one directive of '%', flags from "-+ #0", digits for width and precision and a
// conversion letter; '#' only where C defines it. The letter is returned in letter.
Conversion conversion_of(const char* format, char& letter)
{
    Conversion found = Conversion::none;
    for (const char* p = std::strchr(format, '%'); p; p = std::strchr(p, '%')) {
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        if (found != Conversion::none) return Conversion::rejected;
        bool alternative = false;
        for (; *p && std::strchr("-+ #0", *p); ++p) alternative |= *p == '#';
        if (!digits_within_block(p)) return Conversion::rejected;
        if (*p == '.' && !digits_within_block(++p)) return Conversion::rejected;
        letter = *p;
        if (!letter) return Conversion::rejected;
        if (std::strchr("oxX", letter))
            found = Conversion::integer;
        else if (std::strchr("diu", letter))
            found = alternative ? Conversion::rejected : Conversion::integer;
        else if (std::strchr("eEfFgGaA", letter))
            found = Conversion::floating;
        else
            return Conversion::rejected;
        ++p;
    }
    return found;
}

// An integer through a checked format: the unsigned letters take it as unsigned.
char* formatted_integer(int value, const char* format, char letter)
{
    if (std::strchr("ouxX", letter)) return result_format(format, static_cast<unsigned>(value));
    return result_format(format, value);
}

// As "%.0f" read back as a 32-bit integer: nearest, ties to even, saturated; no
// number (NaN, infinities) reads as 0.
int rounded_to_int(double x)
{
    if (!std::isfinite(x)) return 0;
    const double r = std::nearbyint(x);
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(r);
}

}  // namespace

TALVO_EXPORT char* inttostr(const int* value, const char* format)
{
    if (any_null(value, format)) return nullptr;
    char letter = 0;
    switch (conversion_of(format, letter)) {
    case Conversion::none:
    case Conversion::integer: return formatted_integer(*value, format, letter);
    default: return nullptr;
    }
}

TALVO_EXPORT char* floattostr(const double* value, const char* format)
{
    if (any_null(value, format)) return nullptr;
    char letter = 0;
    switch (conversion_of(format, letter)) {
    case Conversion::none:
    case Conversion::floating: return result_format(format, *value);
    case Conversion::integer: return formatted_integer(rounded_to_int(*value), format, letter);
    default: return nullptr;
    }
}
