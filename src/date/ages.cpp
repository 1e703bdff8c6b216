// Ages and differences: whole units between two timestamps with their NULL and
// threshold variants, working days, and the real-valued difference.
#include "talvo/functions.h"

#include "date/ages.h"
#include "date/calendar.h"
#include "frame/call.h"

#include <climits>
#include <tuple>

namespace talvo {
namespace {

// A unit of time: how many of it make a day, and how many seconds make one of it.
struct Unit {
    // For each unit below, per_day × seconds is 86400. A new unit has to keep to this, because
    // difference() scales whole days with the one field and the rest of the day with the other.
    int per_day;
    int seconds;
};
constexpr Unit kHours{24, 3600};
constexpr Unit kMinutes{1440, 60};
constexpr Unit kSeconds{86400, 1};
// Serves only the unit 't' of intern_zeitdifferenz, where a part of a day counts; the ages in days
// go through days(), which ignores the time.
constexpr Unit kDays{1, 86400};

// p - q in the unit, in extended precision.
extended difference(const ISC_TIMESTAMP& p, const ISC_TIMESTAMP& q, Unit unit)
{
    // std::tm holds whole seconds, so fractions of a second in either timestamp don't enter the
    // difference.
    const std::tm tp = decode(&p);
    const std::tm tq = decode(&q);
    // Converted before the subtraction so that the scaling below can't overflow an int: in
    // seconds, 24856 days are already more than 32 bits hold.
    const extended days = extended(intern_dtime(tp)) - intern_dtime(tq);
    const extended secs = extended(seconds_of_day(tp)) - seconds_of_day(tq);
    // The two parts may differ in sign. From 18:00 to 06:00 on the next day there is 1 day and
    // −43200 seconds, which in hours is 24 − 12 = 12.
    return days * unit.per_day + secs / unit.seconds;
}

}  // namespace

// The sign is that of p − q, positive when p is the later one. The unit is a single lowercase
// letter; any other text yields 0, which a caller can't tell from two equal timestamps.
extended intern_zeitdifferenz(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q, const char* unit)
{
    // The first character is tested before the second, so an empty text is never read past its
    // terminator.
    if (unit[0] == '\0' || unit[1] != '\0') return 0;
    switch (unit[0]) {
    case 'h': return difference(*p, *q, kHours);
    case 'm': return difference(*p, *q, kMinutes);
    case 's': return difference(*p, *q, kSeconds);
    case 't': return difference(*p, *q, kDays);
    default: return 0;
    }
}

}  // namespace talvo

using namespace talvo;

namespace {

using Stamp = const ISC_TIMESTAMP*;
using Time = const ISC_TIMESTAMP&;
using Int = const int*;

// Day of the month and second of the day of a decoded timestamp, the fraction dropped.
auto day_and_time(const std::tm& t) { return std::make_tuple(t.tm_mday, seconds_of_day(t)); }

// Whole units from a to b counted on the calendar fields: `whole` counts from the
// earlier to the later; an age backwards is the negated age forwards.
template <class Whole>
int calendar_age(Time a, Time b, Whole whole)
{
    // The test below compares addresses, so in_order has to hand back the very pointers it was
    // given. For equal timestamps the order doesn't matter, as the age is 0 either way.
    const auto [first, last] = in_order(&a, &b);
    const int age = whole(decode(first), decode(last));
    return first == &a ? age : -age;
}

// A year counts once month, day and second of the day have all been reached. From 29 February 2000
// to 28 February 2001 it is 0 years, on 1 March 2001 it is 1.
int years(Time a, Time b)
{
    return calendar_age(a, b, [](const std::tm& from, const std::tm& to) {
        // Tuples compare from the left, so the day matters only in the same month and the time
        // only on the same day.
        const bool reached = std::make_tuple(to.tm_mon, to.tm_mday, seconds_of_day(to)) >=
                             std::make_tuple(from.tm_mon, from.tm_mday, seconds_of_day(from));
        return to.tm_year - from.tm_year - (reached ? 0 : 1);
    });
}

// 31 January to 28 February is 0 months, because day 28 comes before day 31; to 1 March the fields
// give 2, less 1 for the day not reached, so 1.
int months(Time a, Time b)
{
    return calendar_age(a, b, [](const std::tm& from, const std::tm& to) {
        const int count = 12 * (to.tm_year - from.tm_year) + (to.tm_mon - from.tm_mon);
        return count - (day_and_time(to) < day_and_time(from) ? 1 : 0);
    });
}

// The time of day plays no part: from 23:59 to 00:01 on the next day is 1 day.
int days(Time a, Time b) { return intern_dtime(&b) - intern_dtime(&a); }

// Subtracting tm_wday, which is 0 on Sunday, moves both dates back to the Sunday of their week.
// The distance is then a multiple of 7 and the division exact. Saturday to the following Sunday is
// 1 week, Sunday to the following Saturday 0.
int weeks(Time a, Time b)
{
    const std::tm ta = decode(&a);
    const std::tm tb = decode(&b);
    return ((intern_dtime(tb) - tb.tm_wday) - (intern_dtime(ta) - ta.tm_wday)) / 7;
}

// Counts full spans of seven days, wherever in the week they start; the division truncates toward
// zero, so 6 and −6 days both give 0 and −13 gives −1.
int weeks_iso(Time a, Time b) { return days(a, b) / 7; }

// b comes first because difference() subtracts its second argument, and an age is positive when b
// is the later one.
int hours(Time a, Time b) { return int32_or_min(difference(b, a, kHours)); }
int minutes(Time a, Time b) { return int32_or_min(difference(b, a, kMinutes)); }
int seconds(Time a, Time b) { return int32_or_min(difference(b, a, kSeconds)); }

// The absolute value; the sentinel INT32_MIN, which has none, stays as it is.
int magnitude(int v) { return v < 0 && v != INT_MIN ? -v : v; }

// The five policies over the whole units `Age` counts from a to b.
using Base = int (*)(Time, Time);

// Age is a template argument, so the lambda needs no capture and each unit gets its own function.
// It returns a plain int, which call() turns into the result.
template <Base Age>
int* plain(Stamp a, Stamp b)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y) { return Age(x, y); }, a, b);
}
// result_or_null already hands back the result pointer, hence call_block instead of call.
template <Base Age>
int* or_null(Stamp a, Stamp b)
{
    return call_block([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y) { return result_or_null(Age(x, y)); }, a, b);
}
// The sign is dropped after counting, so the count itself is the one plain() gives. The sentinel
// INT32_MIN passes through and is the one negative result.
template <Base Age>
int* between(Stamp a, Stamp b)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y) { return magnitude(Age(x, y)); }, a, b);
}
// Each bound is followed by its own switch: lo, lo_on, up, up_on. All four are ints, so a swapped
// pair would still compile.
template <Base Age>
int* threshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y, int l, int l_on, int u,
                   int u_on) { return bounded(Age(x, y), l, l_on, u, u_on); },
                a, b, lo, lo_on, up, up_on);
}
// The bounds are applied first, so result_or_null judges the bounded value and not the raw age.
template <Base Age>
int* threshold_or_null(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return call_block([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y, int l, int l_on, int u,
                         int u_on) { return result_or_null(bounded(Age(x, y), l, l_on, u, u_on)); },
                      a, b, lo, lo_on, up, up_on);
}

// Days from a to b less, for each digit of the code, the days of that ISO weekday
// between them (both ends included); the running sign of r decides the direction.
int working_days(const ISC_TIMESTAMP& a, const ISC_TIMESTAMP& b, int code)
{
    // The digits are taken from the last one. From a Monday to the next with code 67, r starts at
    // 7, drops to 6 for the Sunday and to 5 for the Saturday. A code of 0 or less leaves the plain
    // days, and a repeated digit is deducted twice.
    int r = days(a, b);
    for (; code > 0; code /= 10) {
        const int c = intern_countweekdays(&a, &b, code % 10);
        r = r > 0 ? r - c : r + c;
    }
    return r;
}

}  // namespace

TALVO_EXPORT int* ageinyears(Stamp a, Stamp b) { return plain<years>(a, b); }
TALVO_EXPORT int* ageinyearsnull(Stamp a, Stamp b) { return or_null<years>(a, b); }
TALVO_EXPORT int* ageinyearsthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<years>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageinyearsthresholdnull(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<years>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* yearsbetween(Stamp a, Stamp b) { return between<years>(a, b); }

TALVO_EXPORT int* ageinmonths(Stamp a, Stamp b) { return plain<months>(a, b); }
TALVO_EXPORT int* ageinmonthsnull(Stamp a, Stamp b) { return or_null<months>(a, b); }
TALVO_EXPORT int* ageinmonthsthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<months>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageinmonthsthresholdnull(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<months>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* monthsbetween(Stamp a, Stamp b) { return between<months>(a, b); }

// These five count changes of the Sunday-based week; the iso entries below count full seven-day
// spans and can differ by one for the same dates.
TALVO_EXPORT int* ageinweeks(Stamp a, Stamp b) { return plain<weeks>(a, b); }
TALVO_EXPORT int* ageinweeksnull(Stamp a, Stamp b) { return or_null<weeks>(a, b); }
TALVO_EXPORT int* ageinweeksthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<weeks>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageinweeksthresholdnull(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<weeks>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* weeksbetween(Stamp a, Stamp b) { return between<weeks>(a, b); }

TALVO_EXPORT int* ageinweeksiso(Stamp a, Stamp b) { return plain<weeks_iso>(a, b); }
TALVO_EXPORT int* ageinweeksnulliso(Stamp a, Stamp b) { return or_null<weeks_iso>(a, b); }
TALVO_EXPORT int* ageinweeksthresholdiso(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<weeks_iso>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageinweeksthresholdnulliso(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<weeks_iso>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* weeksbetweeniso(Stamp a, Stamp b) { return between<weeks_iso>(a, b); }

TALVO_EXPORT int* ageindays(Stamp a, Stamp b) { return plain<days>(a, b); }
TALVO_EXPORT int* ageindaysnull(Stamp a, Stamp b) { return or_null<days>(a, b); }
TALVO_EXPORT int* ageindaysthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<days>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageindaysthresholdnull(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<days>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* daysbetween(Stamp a, Stamp b) { return between<days>(a, b); }

// From here on the time of day counts: 23:00 to 01:00 on the next day is 2 hours, though ageindays
// gives 1 day.
TALVO_EXPORT int* ageinhours(Stamp a, Stamp b) { return plain<hours>(a, b); }
TALVO_EXPORT int* ageinhoursnull(Stamp a, Stamp b) { return or_null<hours>(a, b); }
TALVO_EXPORT int* ageinhoursthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<hours>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageinhoursthresholdnull(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<hours>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* hoursbetween(Stamp a, Stamp b) { return between<hours>(a, b); }

TALVO_EXPORT int* ageinminutes(Stamp a, Stamp b) { return plain<minutes>(a, b); }
TALVO_EXPORT int* ageinminutesnull(Stamp a, Stamp b) { return or_null<minutes>(a, b); }
TALVO_EXPORT int* ageinminutesthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<minutes>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageinminutesthresholdnull(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<minutes>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* minutesbetween(Stamp a, Stamp b) { return between<minutes>(a, b); }

TALVO_EXPORT int* ageinseconds(Stamp a, Stamp b) { return plain<seconds>(a, b); }
TALVO_EXPORT int* ageinsecondsnull(Stamp a, Stamp b) { return or_null<seconds>(a, b); }
TALVO_EXPORT int* ageinsecondsthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold<seconds>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* ageinsecondsthresholdnull(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on)
{
    return threshold_or_null<seconds>(a, b, lo, lo_on, up, up_on);
}
TALVO_EXPORT int* secondsbetween(Stamp a, Stamp b) { return between<seconds>(a, b); }

TALVO_EXPORT int* ageinworkingdays(Stamp a, Stamp b, Int code) { return call(working_days, a, b, code); }

// The bounds apply to the count after the weekdays of the code have been taken out.
TALVO_EXPORT int* ageinworkingdaysthreshold(Stamp a, Stamp b, Int lo, Int lo_on, Int up, Int up_on, Int code)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y, int l, int l_on, int u, int u_on,
                   int c) { return bounded(working_days(x, y, c), l, l_on, u, u_on); },
                a, b, lo, lo_on, up, up_on, code);
}

TALVO_EXPORT int* workingdaysbetween(Stamp a, Stamp b, Int code)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y, int c) { return magnitude(working_days(x, y, c)); },
                a, b, code);
}

// Takes a single weekday and passes it on whole; unlike the code of working_days, it isn't split
// into digits.
TALVO_EXPORT int* countweekdays(Stamp a, Stamp b, Int weekday)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y, int k) { return intern_countweekdays(&x, &y, k); },
                a, b, weekday);
}

// The sign is opposite to that of the ages: the result is a − b, so 06:00 against 18:00 on the
// same day gives −0.5 for 't'. Rounding to double happens only here, at the end.
TALVO_EXPORT double* zeitdifferenz(Stamp a, Stamp b, const char* unit)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y,
                   const char* u) { return round_to_double(intern_zeitdifferenz(&x, &y, u)); },
                a, b, unit);
}
