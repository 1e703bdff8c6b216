// Ages and differences: whole units between two timestamps with their NULL and
// threshold variants, working days, and the real-valued difference.
#include "talvo/ages.h"

#include "date/ages.h"
#include "date/calendar.h"

#include <climits>
#include <tuple>

namespace talvo {

long double intern_zeitdifferenz(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q, const char* unit)
{
    if (unit[0] == '\0' || unit[1] != '\0') return 0;
    const std::tm tp = decode(p);
    const std::tm tq = decode(q);
    const long double days = static_cast<long double>(intern_dtime(tp)) - intern_dtime(tq);
    const long double secs = static_cast<long double>(seconds_of_day(tp)) - seconds_of_day(tq);
    switch (unit[0]) {
    case 'h': return days * 24 + secs / 3600;
    case 'm': return days * 1440 + secs / 60;
    case 's': return days * 86400 + secs;
    case 't': return days + secs / 86400;
    default: return 0;
    }
}

}  // namespace talvo

using namespace talvo;

namespace {

using Stamp = const ISC_TIMESTAMP*;

// Calendar position of a decoded timestamp, the fraction of a second dropped.
auto position(const std::tm& t) { return std::make_tuple(t.tm_year, t.tm_mon, t.tm_mday, seconds_of_day(t)); }
auto day_and_time(const std::tm& t) { return std::make_tuple(t.tm_mday, seconds_of_day(t)); }

// Whole units from a to b counted on the calendar fields: `whole` counts from the
// earlier to the later; an age backwards is the negated age forwards.
template <class Whole>
int calendar_age(Stamp a, Stamp b, Whole whole)
{
    const std::tm ta = decode(a);
    const std::tm tb = decode(b);
    return position(tb) < position(ta) ? -whole(tb, ta) : whole(ta, tb);
}

int intern_ageinyears(Stamp a, Stamp b)
{
    return calendar_age(a, b, [](const std::tm& from, const std::tm& to) {
        const bool reached = std::make_tuple(to.tm_mon, to.tm_mday, seconds_of_day(to)) >=
                             std::make_tuple(from.tm_mon, from.tm_mday, seconds_of_day(from));
        return to.tm_year - from.tm_year - (reached ? 0 : 1);
    });
}

int intern_ageinmonths(Stamp a, Stamp b)
{
    return calendar_age(a, b, [](const std::tm& from, const std::tm& to) {
        const int months = 12 * (to.tm_year - from.tm_year) + (to.tm_mon - from.tm_mon);
        return months - (day_and_time(to) < day_and_time(from) ? 1 : 0);
    });
}

int intern_ageindays(Stamp a, Stamp b) { return intern_dtime(b) - intern_dtime(a); }

int intern_ageinweeks(Stamp a, Stamp b)
{
    const std::tm ta = decode(a);
    const std::tm tb = decode(b);
    return ((intern_dtime(tb) - tb.tm_wday) - (intern_dtime(ta) - ta.tm_wday)) / 7;
}

int intern_ageinweeksiso(Stamp a, Stamp b) { return intern_ageindays(a, b) / 7; }

template <char Unit>
int whole_units(Stamp a, Stamp b)
{
    const char unit[] = {Unit, '\0'};
    return int32_or_min(intern_zeitdifferenz(b, a, unit));
}

// The base computation of each unit, by the unit's name in TALVO_AGE_UNITS.
constexpr auto base_years = intern_ageinyears;
constexpr auto base_months = intern_ageinmonths;
constexpr auto base_weeks = intern_ageinweeks;
constexpr auto base_weeksiso = intern_ageinweeksiso;
constexpr auto base_days = intern_ageindays;
constexpr auto base_hours = whole_units<'h'>;
constexpr auto base_minutes = whole_units<'m'>;
constexpr auto base_seconds = whole_units<'s'>;

// The absolute value; the sentinel INT32_MIN, which has none, stays as it is.
int magnitude(int v) { return v < 0 && v != INT_MIN ? -v : v; }

// The five policies over one base computation.
template <int (*Base)(Stamp, Stamp)>
struct Age {
    static int* plain(Stamp a, Stamp b) { return any_null(a, b) ? nullptr : result(Base(a, b)); }
    static int* null(Stamp a, Stamp b) { return any_null(a, b) ? nullptr : result_or_null(Base(a, b)); }
    static int* between(Stamp a, Stamp b) { return any_null(a, b) ? nullptr : result(magnitude(Base(a, b))); }
    static int* threshold(Stamp a, Stamp b, const int* lo, const int* lo_on, const int* up, const int* up_on)
    {
        if (any_null(a, b, lo, lo_on, up, up_on)) return nullptr;
        return result(bounded(Base(a, b), *lo, *lo_on, *up, *up_on));
    }
    static int* thresholdnull(Stamp a, Stamp b, const int* lo, const int* lo_on, const int* up, const int* up_on)
    {
        if (any_null(a, b, lo, lo_on, up, up_on)) return nullptr;
        return result_or_null(bounded(Base(a, b), *lo, *lo_on, *up, *up_on));
    }
};

// Days from a to b less, for each digit of the code, the days of that ISO weekday
// between them (both ends included); the running sign of r decides the direction.
int working_days(Stamp a, Stamp b, int code)
{
    int r = intern_ageindays(a, b);
    for (; code > 0; code /= 10) {
        const int c = intern_countweekdays(a, b, code % 10);
        r = r > 0 ? r - c : r + c;
    }
    return r;
}

}  // namespace

#define TALVO_DEFINE_AGE_UNIT(unit, plain_name, null_name, threshold_name, thresholdnull_name, between_name)      \
    TALVO_EXPORT int* plain_name(Stamp a, Stamp b) { return Age<base_##unit>::plain(a, b); }                      \
    TALVO_EXPORT int* null_name(Stamp a, Stamp b) { return Age<base_##unit>::null(a, b); }                        \
    TALVO_EXPORT int* threshold_name(Stamp a, Stamp b, const int* lo, const int* lo_on, const int* up,            \
                                     const int* up_on)                                                            \
    {                                                                                                             \
        return Age<base_##unit>::threshold(a, b, lo, lo_on, up, up_on);                                           \
    }                                                                                                             \
    TALVO_EXPORT int* thresholdnull_name(Stamp a, Stamp b, const int* lo, const int* lo_on, const int* up,        \
                                         const int* up_on)                                                        \
    {                                                                                                             \
        return Age<base_##unit>::thresholdnull(a, b, lo, lo_on, up, up_on);                                       \
    }                                                                                                             \
    TALVO_EXPORT int* between_name(Stamp a, Stamp b) { return Age<base_##unit>::between(a, b); }
TALVO_AGE_UNITS(TALVO_DEFINE_AGE_UNIT)
#undef TALVO_DEFINE_AGE_UNIT

TALVO_EXPORT int* ageinworkingdays(Stamp a, Stamp b, const int* code)
{
    if (any_null(a, b, code)) return nullptr;
    return result(working_days(a, b, *code));
}

TALVO_EXPORT int* ageinworkingdaysthreshold(Stamp a, Stamp b, const int* lo, const int* lo_on, const int* up,
                                            const int* up_on, const int* code)
{
    if (any_null(a, b, lo, lo_on, up, up_on, code)) return nullptr;
    return result(bounded(working_days(a, b, *code), *lo, *lo_on, *up, *up_on));
}

TALVO_EXPORT int* workingdaysbetween(Stamp a, Stamp b, const int* code)
{
    if (any_null(a, b, code)) return nullptr;
    return result(magnitude(working_days(a, b, *code)));
}

TALVO_EXPORT int* countweekdays(Stamp a, Stamp b, const int* weekday)
{
    if (any_null(a, b, weekday)) return nullptr;
    return result(intern_countweekdays(a, b, *weekday));
}

TALVO_EXPORT double* zeitdifferenz(Stamp a, Stamp b, const char* unit)
{
    if (any_null(a, b, unit)) return nullptr;
    return result(static_cast<double>(intern_zeitdifferenz(a, b, unit)));
}
