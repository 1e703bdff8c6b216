// Date arithmetic, encoding and conversion entry points.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// The input is const and the result is a separate block; bench/dates_bench.cpp frees those of
// addday and addmonth with std::free.
ISC_TIMESTAMP* addsecond(const ISC_TIMESTAMP* ts, const int* n);
ISC_TIMESTAMP* addminute(const ISC_TIMESTAMP* ts, const int* n);
ISC_TIMESTAMP* addhour(const ISC_TIMESTAMP* ts, const int* n);
ISC_TIMESTAMP* addday(const ISC_TIMESTAMP* ts, const int* n);
ISC_TIMESTAMP* addweek(const ISC_TIMESTAMP* ts, const int* n);
ISC_TIMESTAMP* addmonth(const ISC_TIMESTAMP* ts, const int* n);
ISC_TIMESTAMP* addyear(const ISC_TIMESTAMP* ts, const int* n);
// Days come first and years last, the reverse of encodedate. All are const int*, so a wrong order
// still compiles.
ISC_TIMESTAMP* incdate(const ISC_TIMESTAMP* ts, const int* days, const int* months, const int* years);
ISC_TIMESTAMP* incdatetime(const ISC_TIMESTAMP* ts, const int* days, const int* months, const int* years,
                           const int* hours, const int* minutes, const int* seconds);

ISC_DATE* encodedate(const int* year, const int* month, const int* day);
ISC_DATE* encodedatenull(const int* year, const int* month, const int* day);
// Besides the reversed order, the result type differs from encodedate: a timestamp of eight bytes,
// not a date of four.
ISC_TIMESTAMP* r_encodedate(const int* day, const int* month, const int* year);
ISC_TIMESTAMP* encodetimestamp(const int* year, const int* month, const int* day, const int* hour,
                               const int* minute, const int* second);
// Only the date part is reversed; hour, minute and second stand as in encodetimestamp.
ISC_TIMESTAMP* r_encodedatetime(const int* day, const int* month, const int* year, const int* hour,
                                const int* minute, const int* second);
ISC_TIME* encodetime(const int* hour, const int* minute, const int* second);
ISC_TIME* encodetimenull(const int* hour, const int* minute, const int* second);

double* datetodouble(const ISC_TIMESTAMP* ts);
double* timetodouble(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* doubletodate(const double* x);
// Gives a whole ISC_TIMESTAMP, not an ISC_TIME, matching the argument type of timetodouble.
ISC_TIMESTAMP* doubletotime(const double* x);

// The void matters to C callers, for whom empty parentheses would, before C23, leave the arguments
// unchecked.
double* tzvalue_to_utc(void);
ISC_TIMESTAMP* utc2local(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* local2utc(const ISC_TIMESTAMP* ts);

#ifdef __cplusplus
}
#endif
