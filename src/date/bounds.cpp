// First and last days of the week, month and quarter of a timestamp, and of the
// periods before and after it; every result at midnight.
#include "talvo/bounds.h"

#include "date/calendar.h"

using namespace talvo;

namespace {

// Midnight of the changed calendar fields; the encoder carries a day outside the
// month into the neighbouring months. SQL NULL beyond 0001-01-01..9999-12-31.
ISC_TIMESTAMP* midnight_of(std::tm t)
{
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_sec = 0;
    return result_day(encode(t).timestamp_date);
}

ISC_TIMESTAMP* week_bound(const ISC_TIMESTAMP* ts, int offset)
{
    if (!ts) return nullptr;
    std::tm t = decode(ts);
    t.tm_mday += offset - intern_dayofweek(t);
    return midnight_of(t);
}

// The first or last day of the period of `length` months that lies `shift` periods
// from the date's own; periods start at January.
ISC_TIMESTAMP* period_bound(const ISC_TIMESTAMP* ts, int length, int shift, bool last)
{
    if (!ts) return nullptr;
    std::tm t = decode(ts);
    int month = t.tm_mon - t.tm_mon % length + shift * length + (last ? length - 1 : 0);
    if (month < 0) {
        month += 12;
        --t.tm_year;
    } else if (month > 11) {
        month -= 12;
        ++t.tm_year;
    }
    t.tm_mon = month;
    t.tm_mday = last ? daysoftsmonth(t) : 1;
    return midnight_of(t);
}

}  // namespace

#define TALVO_DEFINE_WEEK_BOUND(name, offset) \
    TALVO_EXPORT ISC_TIMESTAMP* name(const ISC_TIMESTAMP* ts) { return week_bound(ts, offset); }
TALVO_WEEK_BOUNDS(TALVO_DEFINE_WEEK_BOUND)
#undef TALVO_DEFINE_WEEK_BOUND

#define TALVO_DEFINE_PERIOD_BOUND(name, length, shift, last) \
    TALVO_EXPORT ISC_TIMESTAMP* name(const ISC_TIMESTAMP* ts) { return period_bound(ts, length, shift, last); }
TALVO_PERIOD_BOUNDS(TALVO_DEFINE_PERIOD_BOUND)
#undef TALVO_DEFINE_PERIOD_BOUND
