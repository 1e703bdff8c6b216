// First and last days of weeks, months and quarters.
#pragma once

#include "talvo/frame.h"

// The rows below are for tables over the family; each function is declared after them.

// Week boundaries: the day of the month plus the offset minus the weekday
// (1 = Sunday ... 7 = Saturday); the Monday-to-Sunday forms are one day later.
#define TALVO_WEEK_BOUNDS(X)                                                                              \
    X(firstdayweek, 1) X(lastdayweek, 7) X(firstdayweekiso, 2) X(lastdayweekiso, 8)                        \
    X(firstdaynextweek, 8) X(lastdaynextweek, 14) X(firstdaynextweekiso, 9) X(lastdaynextweekiso, 15)      \
    X(firstdaylastweek, -6) X(lastdaylastweek, 0) X(firstdaylastweekiso, -5) X(lastdaylastweekiso, 1)

// Month and quarter boundaries: period length in months, periods from the date's
// own, and whether the result is the period's last day rather than its first.
#define TALVO_PERIOD_BOUNDS(X)                                                                            \
    X(firstdaymonth, 1, 0, false) X(lastdaymonth, 1, 0, true)                                              \
    X(firstdaylastmonth, 1, -1, false) X(lastdaylastmonth, 1, -1, true)                                    \
    X(firstdaynextmonth, 1, 1, false) X(lastdaynextmonth, 1, 1, true)                                      \
    X(firstdayquarter, 3, 0, false) X(lastdayquarter, 3, 0, true)                                          \
    X(firstdaylastquarter, 3, -1, false) X(lastdaylastquarter, 3, -1, true)                                \
    X(firstdaynextquarter, 3, 1, false) X(lastdaynextquarter, 3, 1, true)

#ifdef __cplusplus
extern "C" {
#endif

ISC_TIMESTAMP* firstdayweek(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdayweek(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdayweekiso(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdayweekiso(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaynextweek(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaynextweek(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaynextweekiso(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaynextweekiso(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaylastweek(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaylastweek(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaylastweekiso(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaylastweekiso(const ISC_TIMESTAMP* ts);

ISC_TIMESTAMP* firstdaymonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaymonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaylastmonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaylastmonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaynextmonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaynextmonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdayquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdayquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaylastquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaylastquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaynextquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaynextquarter(const ISC_TIMESTAMP* ts);

#ifdef __cplusplus
}
#endif
