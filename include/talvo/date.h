// Date and time entry points.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Date parts, week numbers, comparison and stripping
int* year(const ISC_TIMESTAMP* ts);
int* month(const ISC_TIMESTAMP* ts);
int* quarter(const ISC_TIMESTAMP* ts);
int* dayofmonth(const ISC_TIMESTAMP* ts);
int* hour(const ISC_TIMESTAMP* ts);
int* minute(const ISC_TIMESTAMP* ts);
int* second(const ISC_TIMESTAMP* ts);
int* millisecond(const ISC_TIMESTAMP* ts);
int* dayofweek(const ISC_TIMESTAMP* ts);
int* r_weekday(const ISC_TIMESTAMP* ts);
// Shares its signature with dayofweek and r_weekday, so the compiler cannot tell a caller that the
// wrong one was picked.
int* r_dow(const ISC_TIMESTAMP* ts);
int* dayofyear(const ISC_TIMESTAMP* ts);
int* r_yearday(const ISC_TIMESTAMP* ts);
int* isleapyear(const ISC_TIMESTAMP* ts);
// Takes the year itself, where isleapyear takes a timestamp. In the Gregorian calendar 2000 is a
// leap year and 1900 is not.
int* r_isleapyear(const int* year);
// Month first, then year; lastday takes them the other way round. June 2024 is (6, 2024) here and
// (2024, 6) there, and a swap compiles.
int* daysofmonth(const int* month, const int* year);
int* lastday(const int* year, const int* month);
int* dtime(const ISC_TIMESTAMP* ts);
int* week(const ISC_TIMESTAMP* ts);
int* weekofyear(const ISC_TIMESTAMP* ts);
int* yearofyear(const ISC_TIMESTAMP* ts);
char* woy(const ISC_TIMESTAMP* ts);
int* kalenderwoche(const ISC_TIMESTAMP* ts);
// An ISO week can belong to a different year than its date: 30 December 2024 lies in week 1 of
// 2025.
char* woyiso(const ISC_TIMESTAMP* ts);
// Week first, then year, as in the three functions that follow.
ISC_TIMESTAMP* firstdaywoy(const int* week, const int* year);
ISC_TIMESTAMP* lastdaywoy(const int* week, const int* year);
ISC_TIMESTAMP* firstdaykw(const int* week, const int* year);
ISC_TIMESTAMP* lastdaykw(const int* week, const int* year);
int* equaldate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* equaldatetime(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
ISC_TIMESTAMP* mindate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
ISC_TIMESTAMP* maxdate(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
ISC_TIMESTAMP* striptime(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP* stripdate(const ISC_TIMESTAMP* ts);

#ifdef __cplusplus
}
#endif
