// Date parts, week numbers, comparison and stripping of one timestamp.
#include "talvo/date.h"

#include "date/calendar.h"

using namespace talvo;

namespace {

// The common road of a function of one timestamp and an integer result.
template <class F>
int* int_of(const ISC_TIMESTAMP* ts, F part)
{
    if (!ts) return nullptr;
    return result(part(decode(ts)));
}

ISC_TIMESTAMP* week_day(const int* week, const int* year, bool iso, int days_on)
{
    if (any_null(week, year)) return nullptr;
    return result_day(first_day_of_week(*week, *year, iso) + days_on);
}

const ISC_TIMESTAMP* earlier_of(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b) { return earlier(*b, *a) ? b : a; }

}  // namespace

TALVO_EXPORT int* year(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_year + 1900; });
}
TALVO_EXPORT int* month(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_mon + 1; });
}
TALVO_EXPORT int* quarter(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_mon / 3 + 1; });
}
TALVO_EXPORT int* dayofmonth(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_mday; });
}
TALVO_EXPORT int* hour(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_hour; });
}
TALVO_EXPORT int* minute(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_min; });
}
TALVO_EXPORT int* second(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_sec; });
}
TALVO_EXPORT int* millisecond(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    return result(static_cast<int>(ts->timestamp_time % kTicksPerSecond));
}
TALVO_EXPORT int* dayofweek(const ISC_TIMESTAMP* ts) { return int_of(ts, intern_dayofweek); }
TALVO_EXPORT int* r_weekday(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_wday; });
}
TALVO_EXPORT int* r_dow(const ISC_TIMESTAMP* ts) { return int_of(ts, iso_weekday); }
TALVO_EXPORT int* dayofyear(const ISC_TIMESTAMP* ts) { return int_of(ts, intern_dayofyear); }
TALVO_EXPORT int* r_yearday(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return t.tm_yday; });
}
TALVO_EXPORT int* isleapyear(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return int{is_leap_year(t.tm_year + 1900)}; });
}
TALVO_EXPORT int* r_isleapyear(const int* year)
{
    if (!year) return nullptr;
    return result(int{is_leap_year(*year)});
}
TALVO_EXPORT int* daysofmonth(const int* month, const int* year)
{
    if (any_null(month, year)) return nullptr;
    return result(intern_daysofmonth(*month, *year));
}
TALVO_EXPORT int* lastday(const int* year, const int* month)
{
    if (any_null(month, year)) return nullptr;
    return result(intern_daysofmonth(*month, *year));
}
TALVO_EXPORT int* dtime(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return intern_dtime(t); });
}

TALVO_EXPORT int* week(const ISC_TIMESTAMP* ts) { return int_of(ts, simple_week); }
TALVO_EXPORT int* weekofyear(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return i_week_of_year(t).week; });
}
TALVO_EXPORT int* yearofyear(const ISC_TIMESTAMP* ts)
{
    return int_of(ts, [](const std::tm& t) { return i_week_of_year(t).year; });
}
TALVO_EXPORT char* woy(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    const YearWeek yw = i_week_of_year(decode(ts));
    return result_format("%d%02d", yw.year, yw.week);
}
TALVO_EXPORT int* kalenderwoche(const ISC_TIMESTAMP* ts) { return int_of(ts, intern_kalenderwoche); }
TALVO_EXPORT char* woyiso(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    const std::tm t = decode(ts);
    const int week = intern_kalenderwoche(t);
    return result_format("%04d%02d", iso_week_year(t, week), week);
}

TALVO_EXPORT ISC_TIMESTAMP* firstdaywoy(const int* week, const int* year) { return week_day(week, year, false, 0); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaywoy(const int* week, const int* year) { return week_day(week, year, false, 6); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaykw(const int* week, const int* year) { return week_day(week, year, true, 0); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaykw(const int* week, const int* year) { return week_day(week, year, true, 6); }

TALVO_EXPORT int* equaldate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b)
{
    if (any_null(a, b)) return nullptr;
    return result(int{a->timestamp_date == b->timestamp_date});
}
TALVO_EXPORT int* equaldatetime(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b)
{
    if (any_null(a, b)) return nullptr;
    const bool same = a->timestamp_date == b->timestamp_date &&
                      a->timestamp_time / kTicksPerSecond == b->timestamp_time / kTicksPerSecond;
    return result(int{same});
}
TALVO_EXPORT ISC_TIMESTAMP* mindate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b)
{
    if (any_null(a, b)) return nullptr;
    return result(*earlier_of(a, b));
}
TALVO_EXPORT ISC_TIMESTAMP* maxdate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b)
{
    if (any_null(a, b)) return nullptr;
    return result(*(earlier_of(a, b) == a ? b : a));
}
TALVO_EXPORT ISC_TIMESTAMP* striptime(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    return result(encode_day(ts->timestamp_date));
}
TALVO_EXPORT ISC_TIMESTAMP* stripdate(const ISC_TIMESTAMP* ts)
{
    if (!ts) return nullptr;
    std::tm t = decode(ts);
    t.tm_mday = 0;
    t.tm_mon = 0;
    t.tm_year = 0;
    return gen_ib_date(&t);
}
