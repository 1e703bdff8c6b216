// First and last days of weeks, months and quarters.
#pragma once

#include "talvo/frame.h"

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

#define TALVO_DECLARE_BOUND(name, ...) ISC_TIMESTAMP* name(const ISC_TIMESTAMP* ts);
TALVO_WEEK_BOUNDS(TALVO_DECLARE_BOUND)
TALVO_PERIOD_BOUNDS(TALVO_DECLARE_BOUND)
#undef TALVO_DECLARE_BOUND

#ifdef __cplusplus
}
#endif
