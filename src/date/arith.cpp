// Date arithmetic, the date and time encoders, real numbers of days, UTC and local time.
#include "talvo/functions.h"

#include "date/arith.h"
#include "date/calendar.h"
#include "date/zone.h"
#include "frame/call.h"
#include "talvo/rounding.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

using namespace talvo;

namespace talvo {

ISC_TIMESTAMP* result_at(std::int64_t day, std::int64_t seconds)
{
    // Floor division lets a negative or multi-day count borrow or carry whole days: -1 second
    // becomes the day before with 86399 seconds left, which is 23:59:59.
    return result_day(day + floor_div(seconds, kSecondsPerDay),
                      static_cast<ISC_TIME>(floor_mod(seconds, kSecondsPerDay) * kTicksPerSecond));
}

ISC_TIMESTAMP* addseconds(const ISC_TIMESTAMP* ts, std::int64_t seconds)
{
    // The time of day is widened to signed 64 bits before the sum, so a negative shift can go
    // below midnight; result_at then borrows the day.
    return result_at(ts->timestamp_date, std::int64_t{ts->timestamp_time / kTicksPerSecond} + seconds);
}

}  // namespace talvo

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kWeek = 7 * kSecondsPerDay;

ISC_TIMESTAMP* shift(const ISC_TIMESTAMP* ts, const int* n, std::int64_t unit)
{
    // The unit is 64 bits wide, so the product is too, and even the largest int count of weeks
    // does not overflow.
    return call_block([unit](const ISC_TIMESTAMP& t, int count) { return addseconds(&t, count * unit); }, ts, n);
}

// A date between decoding and encoding. The day may lie past the month's end, and on_date would
// then run on into the next month, so a caller that wants the month's last day must cap it first.
struct Civil {
    std::int64_t year;
    int month;  // 1..12
    int day;
};

// The year and month `n` months after the decoded date; floor division keeps
// dates before 1900 valid.
Civil months_later(const std::tm& t, std::int64_t n)
{
    // Counts months from January 1900. January 2024 less one month is 12 * 124 + 0 - 1 = 1487,
    // which splits into 123 years and month index 11: December 2023.
    const std::int64_t total = 12 * std::int64_t{t.tm_year} + t.tm_mon + n;
    return {floor_div(total, 12) + 1900, static_cast<int>(floor_mod(total, 12)) + 1, t.tm_mday};
}

// The date at the time of day of `t` (whole seconds), moved by `seconds`.
ISC_TIMESTAMP* on_date(const Civil& c, const std::tm& t, std::int64_t seconds = 0)
{
    return result_at(mjd_from_civil(c.year, c.month, c.day), seconds_of_day(t) + seconds);
}

// Months, then years with the February rule, then an offset in seconds.
ISC_TIMESTAMP* increment(const ISC_TIMESTAMP* ts, int months, int years, std::int64_t seconds)
{
    const std::tm t = decode(ts);
    Civil c = months_later(t, months);
    // The year reached by the months alone decides the first February cap, so it is saved before
    // the years are added.
    const std::int64_t month_year = c.year;
    c.year += years;
    if (c.month == 2) {
        // 31 January 2023 plus one month and one year is first capped to 28 February 2023 and so
        // ends on 28 February 2024, not the 29th. From 31 January 2024 the 29th survives this
        // line, then the next one cuts it to 28 because 2025 is no leap year.
        if (c.day > 28) c.day = is_leap_year(month_year) ? 29 : 28;
        if (c.day > 28 && !is_leap_year(c.year)) c.day = 28;
    } else {
        // Outside February the length of a month does not depend on the year, so one cap after
        // both shifts is enough.
        c.day = std::min(c.day, intern_daysofmonth(c.month, c.year));
    }
    // The offset applies to the capped date: 31 January 2023 plus one month and one day gives 1
    // March 2023.
    return on_date(c, t, seconds);
}

bool in_range(int v, int lower, int upper) { return v >= lower && v <= upper; }

// The day number of year-month-day, a day past the month's end carried into the
// next; nothing when the month or day is out of range or the date is not valid.
std::optional<std::int64_t> day_number(const int* year, const int* month, const int* day)
{
    // The null test must come first, since the range tests read through the pointers.
    if (any_null(year, month, day) || !in_range(*month, 1, 12) || !in_range(*day, 1, 31)) return std::nullopt;
    // Counting from the first of the month carries the excess: 30 February 2023 is 1 February plus
    // 29 days, 2 March.
    const std::int64_t n = mjd_from_civil(*year, *month, 1) + *day - 1;
    if (!valid_day(n)) return std::nullopt;
    return n;
}

std::optional<ISC_TIME> time_of_day(const int* hour, const int* minute, const int* second)
{
    if (any_null(hour, minute, second) || !in_range(*hour, 0, 23) || !in_range(*minute, 0, 59) ||
        !in_range(*second, 0, 59))
        return std::nullopt;
    // With the fields checked, the sum is at most 86399 seconds, so the result stays below one
    // full day.
    return static_cast<ISC_TIME>((*hour * 3600 + *minute * 60 + *second) * kTicksPerSecond);
}

ISC_TIMESTAMP* timestamp_of(const int* year, const int* month, const int* day, const int* hour, const int* minute,
                            const int* second)
{
    const auto d = day_number(year, month, day);
    const auto t = time_of_day(hour, minute, second);
    if (!d || !t) return nullptr;
    // The day has already passed valid_day in day_number, so it is encoded without another range
    // test.
    return result(encode_day(*d, *t));
}

ISC_TIME* encoded_time(const int* hour, const int* minute, const int* second)
{
    const auto t = time_of_day(hour, minute, second);
    return t ? result_time(*t) : nullptr;
}

// A real number of days as a day number and a time of day, a negative fraction
// borrowing a day and a fraction that rounds to a whole day carrying into the next.
struct DayTime {
    std::int64_t day;
    ISC_TIME time;
};

std::optional<DayTime> from_days(double x)
{
    // NaN and the infinities have no day, and converting them to an integer would be undefined.
    if (!std::isfinite(x)) return std::nullopt;
    // Whole days are split off first, so the fraction alone is scaled to ticks. For -0.25 the
    // whole part is 0 and the fraction a negative quarter day, which the floor operations below
    // turn into day -1 at 18:00.
    const extended whole = trunc_ext(x);
    const double f = round_to_double((x - whole) * kTicksPerDay);
    const auto ticks = static_cast<std::int64_t>(intern_zahlrunden(f, 0));
    // Far outside the valid days; the bound keeps the conversion defined.
    const extended far = 1e12;
    const std::int64_t day = to_int64(std::clamp(whole, -far, far)) + floor_div(ticks, kTicksPerDay);
    return DayTime{day, static_cast<ISC_TIME>(floor_mod(ticks, kTicksPerDay))};
}

double days_of(const ISC_TIMESTAMP& ts)
{
    // The sum is formed in extended precision and rounded to double once, at the end. Noon of day
    // 40587 gives 40587.5.
    return round_to_double(ts.timestamp_date + extended(ts.timestamp_time) / kTicksPerDay);
}

// A broken-down time of the C library (any year) as a timestamp.
ISC_TIMESTAMP* from_tm(const std::tm& t)
{
    // The C library counts years from 1900 and months from 0; the year is widened before the
    // addition so that a very large one does not overflow.
    return on_date({std::int64_t{t.tm_year} + 1900, t.tm_mon + 1, t.tm_mday}, t);
}

}  // namespace

TALVO_EXPORT ISC_TIMESTAMP* addsecond(const ISC_TIMESTAMP* ts, const int* n) { return shift(ts, n, 1); }
TALVO_EXPORT ISC_TIMESTAMP* addminute(const ISC_TIMESTAMP* ts, const int* n) { return shift(ts, n, kMinute); }
TALVO_EXPORT ISC_TIMESTAMP* addhour(const ISC_TIMESTAMP* ts, const int* n) { return shift(ts, n, kHour); }
TALVO_EXPORT ISC_TIMESTAMP* addday(const ISC_TIMESTAMP* ts, const int* n) { return shift(ts, n, kSecondsPerDay); }
TALVO_EXPORT ISC_TIMESTAMP* addweek(const ISC_TIMESTAMP* ts, const int* n) { return shift(ts, n, kWeek); }

TALVO_EXPORT ISC_TIMESTAMP* addmonth(const ISC_TIMESTAMP* ts, const int* n)
{
    if (any_null(ts, n)) return nullptr;
    const std::tm t = decode(ts);
    Civil c = months_later(t, *n);
    // A day the target month lacks falls back to its last day: 31 January 2023 plus one month is
    // 28 February.
    c.day = std::min(c.day, intern_daysofmonth(c.month, c.year));
    return on_date(c, t);
}

TALVO_EXPORT ISC_TIMESTAMP* addyear(const ISC_TIMESTAMP* ts, const int* n)
{
    if (any_null(ts, n)) return nullptr;
    const std::tm t = decode(ts);
    Civil c{std::int64_t{t.tm_year} + 1900 + *n, t.tm_mon + 1, t.tm_mday};
    // 29 February moves to 1 March in a common year, whereas incdate with the same one-year step
    // gives 28 February.
    if (c.month == 2 && c.day > 28 && !is_leap_year(c.year)) c = {c.year, 3, 1};
    return on_date(c, t);
}

TALVO_EXPORT ISC_TIMESTAMP* incdate(const ISC_TIMESTAMP* ts, const int* days, const int* months, const int* years)
{
    if (any_null(ts, days, months, years)) return nullptr;
    return increment(ts, *months, *years, *days * kSecondsPerDay);
}

TALVO_EXPORT ISC_TIMESTAMP* incdatetime(const ISC_TIMESTAMP* ts, const int* days, const int* months, const int* years,
                                        const int* hours, const int* minutes, const int* seconds)
{
    if (any_null(ts, days, months, years, hours, minutes, seconds)) return nullptr;
    // The 64-bit unit constants make the whole sum 64-bit, and the counts may be negative or
    // exceed their usual ranges, such as 36 hours.
    const std::int64_t offset = *hours * kHour + *days * kSecondsPerDay + *minutes * kMinute + *seconds;
    return increment(ts, *months, *years, offset);
}

TALVO_EXPORT ISC_DATE* encodedate(const int* year, const int* month, const int* day)
{
    const auto d = day_number(year, month, day);
    return d ? result_date(static_cast<ISC_DATE>(*d)) : nullptr;
}

TALVO_EXPORT ISC_DATE* encodedatenull(const int* year, const int* month, const int* day)
{
    const auto d = day_number(year, month, day);
    // A filled d proves that the pointers are not null and the month is in range, so the second
    // test may read them. 31 April gives null here, while encodedate returns 1 May.
    if (!d || *day > intern_daysofmonth(*month, *year)) return nullptr;
    return result_date(static_cast<ISC_DATE>(*d));
}

TALVO_EXPORT ISC_TIMESTAMP* r_encodedate(const int* day, const int* month, const int* year)
{
    const int midnight = 0;
    return timestamp_of(year, month, day, &midnight, &midnight, &midnight);
}

TALVO_EXPORT ISC_TIMESTAMP* encodetimestamp(const int* year, const int* month, const int* day, const int* hour,
                                            const int* minute, const int* second)
{
    return timestamp_of(year, month, day, hour, minute, second);
}

TALVO_EXPORT ISC_TIMESTAMP* r_encodedatetime(const int* day, const int* month, const int* year, const int* hour,
                                             const int* minute, const int* second)
{
    return timestamp_of(year, month, day, hour, minute, second);
}

TALVO_EXPORT ISC_TIME* encodetime(const int* hour, const int* minute, const int* second)
{
    return encoded_time(hour, minute, second);
}

TALVO_EXPORT ISC_TIME* encodetimenull(const int* hour, const int* minute, const int* second)
{
    // Out-of-range fields already give null in encoded_time, so this behaves exactly like
    // encodetime.
    return encoded_time(hour, minute, second);
}

TALVO_EXPORT double* datetodouble(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    return result(days_of(*ts));
}

TALVO_EXPORT double* timetodouble(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    // The date plays no part: 06:00 gives 0.25 on whatever day.
    return result(static_cast<double>(ts->timestamp_time) / kTicksPerDay);
}

TALVO_EXPORT ISC_TIMESTAMP* doubletodate(const double* x)
{
    if (!x) return nullptr;
    const auto dt = from_days(*x);
    return dt ? result_day(dt->day, dt->time) : nullptr;
}

TALVO_EXPORT ISC_TIMESTAMP* doubletotime(const double* x)
{
    if (!x) return nullptr;
    const auto dt = from_days(*x);
    // The whole days are dropped and the time is set on day number 0, so 3.75 and -0.25 both give
    // 18:00.
    return dt ? result(encode_day(0, dt->time)) : nullptr;
}

TALVO_EXPORT double* tzvalue_to_utc(void) { return result(static_cast<double>(zone::standard_offset_west()) / 3600.0); }

TALVO_EXPORT ISC_TIMESTAMP* utc2local(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    // Seconds since 1 January 1970, negative before it; the fraction of a second is lost.
    const zone::Seconds utc = (ts->timestamp_date - kMjdOf1970) * kSecondsPerDay + ts->timestamp_time / kTicksPerSecond;
    const auto local = zone::local_time(utc);
    return local ? from_tm(*local) : nullptr;
}

TALVO_EXPORT ISC_TIMESTAMP* local2utc(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    std::tm t = decode(ts);
    // In the C library's convention -1 leaves open whether summer time applies, so the conversion
    // has to decide it.
    t.tm_isdst = -1;
    const auto utc = zone::instant_of(t);
    // The count carries into days in both directions: -1 gives 31 December 1969 at 23:59:59.
    return utc ? result_at(kMjdOf1970, *utc) : nullptr;
}
