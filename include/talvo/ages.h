// Ages and differences between two timestamps.
#pragma once

#include "talvo/frame.h"

// One row per unit: the unit and its plain, null, threshold, threshold-null and
// between entry points.
#define TALVO_AGE_UNITS(X)                                                                                        \
    X(years, ageinyears, ageinyearsnull, ageinyearsthreshold, ageinyearsthresholdnull, yearsbetween)              \
    X(months, ageinmonths, ageinmonthsnull, ageinmonthsthreshold, ageinmonthsthresholdnull, monthsbetween)        \
    X(weeks, ageinweeks, ageinweeksnull, ageinweeksthreshold, ageinweeksthresholdnull, weeksbetween)              \
    X(weeksiso, ageinweeksiso, ageinweeksnulliso, ageinweeksthresholdiso, ageinweeksthresholdnulliso,             \
      weeksbetweeniso)                                                                                            \
    X(days, ageindays, ageindaysnull, ageindaysthreshold, ageindaysthresholdnull, daysbetween)                    \
    X(hours, ageinhours, ageinhoursnull, ageinhoursthreshold, ageinhoursthresholdnull, hoursbetween)              \
    X(minutes, ageinminutes, ageinminutesnull, ageinminutesthreshold, ageinminutesthresholdnull, minutesbetween)  \
    X(seconds, ageinseconds, ageinsecondsnull, ageinsecondsthreshold, ageinsecondsthresholdnull, secondsbetween)

#ifdef __cplusplus
extern "C" {
#endif

#define TALVO_DECLARE_AGE_UNIT(unit, plain, null, threshold, thresholdnull, between)                          \
    int* plain(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);                                               \
    int* null(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);                                                \
    int* threshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,     \
                   const int* upper, const int* upper_on);                                                    \
    int* thresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on, \
                       const int* upper, const int* upper_on);                                                \
    int* between(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
TALVO_AGE_UNITS(TALVO_DECLARE_AGE_UNIT)
#undef TALVO_DECLARE_AGE_UNIT

int* ageinworkingdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* code);
int* ageinworkingdaysthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                               const int* upper, const int* upper_on, const int* code);
int* workingdaysbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* code);
int* countweekdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* weekday);

double* zeitdifferenz(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const char* unit);

#ifdef __cplusplus
}
#endif
