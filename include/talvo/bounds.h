// First and last days of weeks, months and quarters.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares date functions that each take one timestamp and return a pointer to another: the first
// or last day of the week, month or quarter around it, or of the one before or after. The
// signatures are identical, so calling the wrong function still compiles. The argument is const,
// so the caller's value stays as it was.
ISC_TIMESTAMP* firstdayweek(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdayweek(const ISC_TIMESTAMP* ts);
// ISO weeks run from Monday to Sunday: for Wednesday 15 May 2024 the bounds are 13 and 19 May.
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
// Month lengths differ, so the day cannot be carried over: from 31 March 2024 the previous month
// ends on 29 February.
ISC_TIMESTAMP* lastdaylastmonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaynextmonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaynextmonth(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdayquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdayquarter(const ISC_TIMESTAMP* ts);
// The previous quarter can lie in another year: from February 2024 it begins on 1 October 2023.
ISC_TIMESTAMP* firstdaylastquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaylastquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* firstdaynextquarter(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* lastdaynextquarter(const ISC_TIMESTAMP* ts);

#ifdef __cplusplus
}
#endif
