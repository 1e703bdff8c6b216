// First and last days of the week, month and quarter of a timestamp, and of the
// periods before and after it; every result at midnight.
#include "talvo/functions.h"

#include "date/calendar.h"
#include "frame/call.h"

using namespace talvo;

namespace {

using Stamp = const ISC_TIMESTAMP*;

// Midnight of the changed calendar fields; the encoder carries a day outside the
// month into the neighbouring months. SQL NULL beyond 0001-01-01..9999-12-31.
ISC_TIMESTAMP* midnight_of(std::tm t)
{
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_sec = 0;
    return result_day(encode(t).timestamp_date);
}

ISC_TIMESTAMP* week_bound(Stamp ts, int offset)
{
    return call_block(on_fields([offset](std::tm t) {
                          t.tm_mday += offset - intern_dayofweek(t);
                          return midnight_of(t);
                      }),
                      ts);
}

// The first or last day of the period of `length` months that lies `shift` periods
// from the date's own; periods start at January.
ISC_TIMESTAMP* period_bound(Stamp ts, int length, int shift, bool last)
{
    return call_block(on_fields([=](std::tm t) {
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
                      }),
                      ts);
}

}  // namespace

TALVO_EXPORT ISC_TIMESTAMP* firstdayweek(Stamp ts) { return week_bound(ts, 1); }
TALVO_EXPORT ISC_TIMESTAMP* lastdayweek(Stamp ts) { return week_bound(ts, 7); }
TALVO_EXPORT ISC_TIMESTAMP* firstdayweekiso(Stamp ts) { return week_bound(ts, 2); }
TALVO_EXPORT ISC_TIMESTAMP* lastdayweekiso(Stamp ts) { return week_bound(ts, 8); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaynextweek(Stamp ts) { return week_bound(ts, 8); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaynextweek(Stamp ts) { return week_bound(ts, 14); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaynextweekiso(Stamp ts) { return week_bound(ts, 9); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaynextweekiso(Stamp ts) { return week_bound(ts, 15); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaylastweek(Stamp ts) { return week_bound(ts, -6); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaylastweek(Stamp ts) { return week_bound(ts, 0); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaylastweekiso(Stamp ts) { return week_bound(ts, -5); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaylastweekiso(Stamp ts) { return week_bound(ts, 1); }

TALVO_EXPORT ISC_TIMESTAMP* firstdaymonth(Stamp ts) { return period_bound(ts, 1, 0, false); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaymonth(Stamp ts) { return period_bound(ts, 1, 0, true); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaylastmonth(Stamp ts) { return period_bound(ts, 1, -1, false); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaylastmonth(Stamp ts) { return period_bound(ts, 1, -1, true); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaynextmonth(Stamp ts) { return period_bound(ts, 1, 1, false); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaynextmonth(Stamp ts) { return period_bound(ts, 1, 1, true); }
TALVO_EXPORT ISC_TIMESTAMP* firstdayquarter(Stamp ts) { return period_bound(ts, 3, 0, false); }
TALVO_EXPORT ISC_TIMESTAMP* lastdayquarter(Stamp ts) { return period_bound(ts, 3, 0, true); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaylastquarter(Stamp ts) { return period_bound(ts, 3, -1, false); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaylastquarter(Stamp ts) { return period_bound(ts, 3, -1, true); }
TALVO_EXPORT ISC_TIMESTAMP* firstdaynextquarter(Stamp ts) { return period_bound(ts, 3, 1, false); }
TALVO_EXPORT ISC_TIMESTAMP* lastdaynextquarter(Stamp ts) { return period_bound(ts, 3, 1, true); }
