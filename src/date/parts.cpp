// Date parts, week numbers, comparison and stripping of one timestamp.
#include "talvo/functions.h"

#include "date/calendar.h"
#include "frame/call.h"

using namespace talvo;

namespace {

using Stamp = const ISC_TIMESTAMP*;

ISC_TIMESTAMP* week_day(const int* week, const int* year, bool iso, int days_on)
{
    // call_block takes a lambda that already returns a result block or null, while call, used
    // below, takes one that returns a plain value. The week is not checked against the year's
    // length: ISO week 53 of 2019 starts on 30 December 2019, the same day as week 1 of 2020.
    return call_block([=](int w, int y) { return result_day(first_day_of_week(w, y, iso) + days_on); }, week, year);
}

}  // namespace

TALVO_EXPORT int* year(Stamp ts)
{
    // on_fields passes the lambda the decoded std::tm, whose years count from 1900 and months from
    // 0; the offsets in these functions undo that.
    return call(on_fields([](const std::tm& t) { return t.tm_year + 1900; }), ts);
}
TALVO_EXPORT int* month(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return t.tm_mon + 1; }), ts);
}
TALVO_EXPORT int* quarter(Stamp ts)
{
    // Integer division groups the zero-based months in threes: August is 7, and 7 / 3 + 1 = 3.
    return call(on_fields([](const std::tm& t) { return t.tm_mon / 3 + 1; }), ts);
}
TALVO_EXPORT int* dayofmonth(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return t.tm_mday; }), ts);
}
TALVO_EXPORT int* hour(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return t.tm_hour; }), ts);
}
TALVO_EXPORT int* minute(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return t.tm_min; }), ts);
}
TALVO_EXPORT int* second(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return t.tm_sec; }), ts);
}
TALVO_EXPORT int* millisecond(Stamp ts)
{
    // std::tm has no fraction of a second, so this reads the record itself. The result is the
    // remainder in ticks, from 0 to kTicksPerSecond - 1.
    return call([](const ISC_TIMESTAMP& t) { return static_cast<int>(t.timestamp_time % kTicksPerSecond); }, ts);
}
// The three weekday functions differ in numbering: a Sunday is 1 here, 0 in r_weekday and 7 in
// r_dow.
TALVO_EXPORT int* dayofweek(Stamp ts) { return call(on_fields(intern_dayofweek), ts); }
TALVO_EXPORT int* r_weekday(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return t.tm_wday; }), ts);
}
TALVO_EXPORT int* r_dow(Stamp ts) { return call(on_fields(iso_weekday), ts); }
TALVO_EXPORT int* dayofyear(Stamp ts) { return call(on_fields(intern_dayofyear), ts); }
TALVO_EXPORT int* r_yearday(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return t.tm_yday; }), ts);
}
TALVO_EXPORT int* isleapyear(Stamp ts)
{
    // The braces turn the bool into an int, so the result is 1 or 0.
    return call(on_fields([](const std::tm& t) { return int{is_leap_year(t.tm_year + 1900)}; }), ts);
}
TALVO_EXPORT int* r_isleapyear(const int* year)
{
    return call([](int y) { return int{is_leap_year(y)}; }, year);
}
TALVO_EXPORT int* daysofmonth(const int* month, const int* year) { return call(intern_daysofmonth, month, year); }
// Takes the year first, the reverse of daysofmonth, so the lambda swaps the arguments.
TALVO_EXPORT int* lastday(const int* year, const int* month)
{
    return call([](int y, int m) { return intern_daysofmonth(m, y); }, year, month);
}
TALVO_EXPORT int* dtime(Stamp ts)
{
    // intern_dtime is overloaded for fields and for records, so its bare name could not be deduced
    // as an argument; the lambda picks the std::tm version.
    return call(on_fields([](const std::tm& t) { return intern_dtime(t); }), ts);
}

// The three week numbers can all differ. Sunday 3 January 2021 is week 2 here, week 1 in
// weekofyear and week 53 in kalenderwoche.
TALVO_EXPORT int* week(Stamp ts) { return call(on_fields(simple_week), ts); }
TALVO_EXPORT int* weekofyear(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return i_week_of_year(t).week; }), ts);
}
// The year that weekofyear's number belongs to, which near New Year may not be the calendar year:
// 1 January 2021 gives 2020, with week 53.
TALVO_EXPORT int* yearofyear(Stamp ts)
{
    return call(on_fields([](const std::tm& t) { return i_week_of_year(t).year; }), ts);
}
TALVO_EXPORT char* woy(Stamp ts)
{
    return call_block(on_fields([](const std::tm& t) {
                          const YearWeek yw = i_week_of_year(t);
                          // Year and week come from one YearWeek, so they stay consistent across
                          // New Year: 1 January 2021 gives "202053".
                          return result_format("%d%02d", yw.year, yw.week);
                      }),
                      ts);
}
TALVO_EXPORT int* kalenderwoche(Stamp ts) { return call(on_fields(intern_kalenderwoche), ts); }
TALVO_EXPORT char* woyiso(Stamp ts)
{
    return call_block(on_fields([](const std::tm& t) {
                          const int week = intern_kalenderwoche(t);
                          // iso_week_year needs the week computed from the same date, as it
                          // corrects the year only from the month and that number. 30 December
                          // 2019 is week 1, so the text is "202001".
                          return result_format("%04d%02d", iso_week_year(t, week), week);
                      }),
                      ts);
}

TALVO_EXPORT ISC_TIMESTAMP* firstdaywoy(const int* week, const int* year) { return week_day(week, year, false, 0); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaywoy(const int* week, const int* year) { return week_day(week, year, false, 6); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaykw(const int* week, const int* year) { return week_day(week, year, true, 0); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaykw(const int* week, const int* year) { return week_day(week, year, true, 6); }

TALVO_EXPORT int* equaldate(Stamp a, Stamp b)
{
    return call([](const ISC_TIMESTAMP& x,
                   const ISC_TIMESTAMP& y) { return int{x.timestamp_date == y.timestamp_date}; },
                a, b);
}
TALVO_EXPORT int* equaldatetime(Stamp a, Stamp b)
{
    return call(
        [](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y) {
            // Dividing by kTicksPerSecond drops the fraction, so two times within the same second
            // are equal.
            return int{x.timestamp_date == y.timestamp_date &&
                       x.timestamp_time / kTicksPerSecond == y.timestamp_time / kTicksPerSecond};
        },
        a, b);
}
TALVO_EXPORT ISC_TIMESTAMP* mindate(Stamp a, Stamp b)
{
    // The chosen record is returned whole, with its fraction of a second.
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y) { return *in_order(&x, &y).first; }, a, b);
}
TALVO_EXPORT ISC_TIMESTAMP* maxdate(Stamp a, Stamp b)
{
    return call([](const ISC_TIMESTAMP& x, const ISC_TIMESTAMP& y) { return *in_order(&x, &y).last; }, a, b);
}
TALVO_EXPORT ISC_TIMESTAMP* striptime(Stamp ts)
{
    // Works from the day number alone, without decoding, and gives midnight of that day.
    return call([](const ISC_TIMESTAMP& t) { return encode_day(t.timestamp_date); }, ts);
}
TALVO_EXPORT ISC_TIMESTAMP* stripdate(Stamp ts)
{
    return call(on_fields([](std::tm t) {
                    // Day 0 of January 1900 is carried by the encoder to 31 December 1899, so
                    // every result shares one date and only the time of day differs. Passing
                    // through std::tm also drops the fraction of a second.
                    t.tm_mday = 0;
                    t.tm_mon = 0;
                    t.tm_year = 0;
                    return t;
                }),
                ts);
}
