// Period texts, twelve-hour clock times and industrial minutes.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares conversions between seconds and period texts, arithmetic on such texts, clock time
// parsing and minute counts between two timestamps.
char* seconds2period(const int* seconds);
int* period2seconds(const char* period);
char* addperiod(const char* a, const char* b);
char* subperiod(const char* a, const char* b);
ISC_TIME* strtotime(const char* text);
int* indminutesbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
// Each bound is followed by its own clamp flag. The bounds are times of day without a date.
int* indminutesbetweenthr(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const ISC_TIME* earliest,
                          const int* clamp_start, const ISC_TIME* latest, const int* clamp_end);
// Here the bounds are full timestamps, so they carry a date too.
int* indminutesbetweenthrib(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const ISC_TIMESTAMP* earliest,
                            const int* clamp_start, const ISC_TIMESTAMP* latest, const int* clamp_end);

#ifdef __cplusplus
}
#endif
