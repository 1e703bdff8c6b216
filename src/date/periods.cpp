// Period texts, twelve-hour clock times and industrial minutes.
#include "talvo/functions.h"

#include "date/ages.h"
#include "date/arith.h"
#include "date/calendar.h"
#include "frame/call.h"
#include "talvo/rounding.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

using namespace talvo;

namespace {

struct Number {
    std::int64_t value;
    const char* end;  // the start itself when no digits were read
};

// Far beyond every 32-bit total, and small enough that no sum of fields overflows.
constexpr std::int64_t kSaturated = std::int64_t{1} << 40;

// A decimal integer as strtol reads one: leading blanks, an optional sign, digits.
Number read_number(const char* start)
{
    const char* p = start;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return {0, start};
    std::int64_t v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) v = std::min(v * 10 + (*p - '0'), kSaturated);
    return {negative ? -v : v, p};
}

bool fits_int32(std::int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

// "[-]hh:mm:ss" or "[-]dd:hh:mm:ss": every field present and not negative; not range-checked.
// A period whose seconds do not fit 32 bits is not read.
std::optional<std::int64_t> period_to_time(const char* text)
{
    const bool negative = *text == '-';
    const char* p = negative ? text + 1 : text;
    const auto fields = 1 + std::count(p, p + std::strlen(p), ':');
    if (fields != 3 && fields != 4) return std::nullopt;
    static constexpr std::int64_t kUnit[] = {86400, 3600, 60, 1};
    std::int64_t seconds = 0;
    for (auto i = 4 - fields; i < 4; ++i) {
        if (i > 4 - fields && *p++ != ':') return std::nullopt;
        const Number field = read_number(p);
        if (field.end == p || field.value < 0) return std::nullopt;
        seconds += field.value * kUnit[i];
        p = field.end;
    }
    if (negative) seconds = -seconds;
    if (!fits_int32(seconds)) return std::nullopt;
    return seconds;
}

// The period text of a number of seconds; SQL NULL when it does not fit 32 bits.
char* time_to_period(std::int64_t seconds)
{
    if (!fits_int32(seconds)) return nullptr;
    const char* sign = seconds < 0 ? "-" : "";
    const long long s = seconds < 0 ? -seconds : seconds;
    const long long days = s / 86400;
    const long long rest = s % 86400;
    if (days != 0)
        return result_format("%s%02lld:%02lld:%02lld:%02lld", sign, days, rest / 3600, rest / 60 % 60, rest % 60);
    return result_format("%s%02lld:%02lld:%02lld", sign, rest / 3600, rest / 60 % 60, rest % 60);
}

char* combine(const char* a, const char* b, int sign)
{
    return call_block(
        [sign](const char* p, const char* q) -> char* {
            const auto x = period_to_time(p);
            const auto y = period_to_time(q);
            if (!x || !y) return nullptr;
            return time_to_period(*x + sign * *y);
        },
        a, b);
}

int clamped32(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// The text after the next colon; null when there is none or p is null.
const char* after_colon(const char* p)
{
    const char* colon = p ? std::strchr(p, ':') : nullptr;
    return colon ? colon + 1 : nullptr;
}

// The number that starts p, within 32 bits; 0 for a null p.
std::int64_t number_at(const char* p) { return p ? clamped32(read_number(p).value) : 0; }

// Hundredths of an hour from a to b, never negative; counts that do not fit
// 32 bits give INT32_MIN.
int* industrial_minutes(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b)
{
    const extended seconds = trunc_ext(intern_zeitdifferenz(&b, &a, "s"));
    const extended minutes = fabs_ext(seconds) / 60;
    const double whole_minutes = intern_zahlrunden(round_to_double(minutes), 0);
    const extended hundredths = whole_minutes / extended(0.6);
    return result(int32_or_min(extended(intern_zahlrunden(round_to_double(hundredths), 0))));
}

// Minutes of the day (seconds ignored) of a time of day in 1/10,000 second.
int minute_of_day(ISC_TIME time) { return static_cast<int>(time / (60 * kTicksPerSecond)); }

void set_minute(std::tm& t, int minute_of_day)
{
    t.tm_hour = minute_of_day / 60;
    t.tm_min = minute_of_day % 60;
}

// The start raised to the earliest and the end lowered to the latest time of
// day, each only when its flag is 1; the days between count whole.
int* clamped(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, int earliest, bool clamp_start, int latest, bool clamp_end)
{
    const auto [first, last] = in_order(a, b);
    std::tm start = decode(first);
    std::tm end = decode(last);
    if (clamp_start && start.tm_hour * 60 + start.tm_min < earliest) set_minute(start, earliest);
    if (clamp_end && end.tm_hour * 60 + end.tm_min > latest) set_minute(end, latest);
    return industrial_minutes(encode(start), encode(end));
}

}  // namespace

TALVO_EXPORT char* seconds2period(const int* seconds)
{
    if (!seconds) return nullptr;
    return time_to_period(*seconds);
}

TALVO_EXPORT int* period2seconds(const char* period)
{
    if (!period) return nullptr;
    const auto s = period_to_time(period);
    if (!s) return nullptr;
    return result(static_cast<int>(*s));
}

TALVO_EXPORT char* addperiod(const char* a, const char* b) { return combine(a, b, 1); }
TALVO_EXPORT char* subperiod(const char* a, const char* b) { return combine(a, b, -1); }

TALVO_EXPORT ISC_TIME* strtotime(const char* text)
{
    if (!text) return nullptr;
    // The hours, then the numbers after the first and after the second colon (0 without).
    const char* minutes = after_colon(text);
    const char* seconds = after_colon(minutes);
    const std::int64_t h = number_at(text);
    const std::int64_t m = number_at(minutes);
    const std::int64_t s = number_at(seconds);
    const std::size_t n = std::strlen(text);
    const bool morning = n <= 1 || (text[n - 2] == 'A' && text[n - 1] == 'M');
    std::int64_t hour = 0;
    if (morning) {
        hour = h % 24;
        if (hour == 12) hour = 0;
    } else {
        hour = h == 12 ? 12 : (h + 12) % 24;
    }
    // Minutes and seconds are taken as written and carried; the time stays within one day.
    const std::int64_t total = floor_mod(hour * 3600 + m * 60 + s, kSecondsPerDay);
    return result_time(static_cast<ISC_TIME>(total * kTicksPerSecond));
}

TALVO_EXPORT int* indminutesbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b)
{
    if (any_null(a, b)) return nullptr;
    return industrial_minutes(*a, *b);
}

TALVO_EXPORT int* indminutesbetweenthr(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const ISC_TIME* earliest,
                                       const int* clamp_start, const ISC_TIME* latest, const int* clamp_end)
{
    if (any_null(a, b, earliest, clamp_start, latest, clamp_end)) return nullptr;
    return clamped(a, b, minute_of_day(*earliest), *clamp_start == 1, minute_of_day(*latest), *clamp_end == 1);
}

TALVO_EXPORT int* indminutesbetweenthrib(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const ISC_TIMESTAMP* earliest,
                                         const int* clamp_start, const ISC_TIMESTAMP* latest, const int* clamp_end)
{
    if (any_null(a, b)) return nullptr;
    const auto limit = [](const ISC_TIMESTAMP* t) { return t ? minute_of_day(t->timestamp_time) : 0; };
    const auto on = [](const int* flag) { return flag && *flag == 1; };
    return clamped(a, b, limit(earliest), on(clamp_start), limit(latest), on(clamp_end));
}
