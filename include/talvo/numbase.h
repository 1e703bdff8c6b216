// Number systems (any base from 2 to 60, base 33, Roman numerals, hexadecimal) and
// time notations (decimal and industrial hours).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// The length of a day in the time unit of the timestamp record (1/10,000 second).
extern const double msec_in_day;

char* converttobase(const int* value, const int* base, const char* alphabet);
int* convertfrombase(const char* text, const int* base, const char* alphabet);
char* convertto33(const int* value);
int* convertfrom33(const char* text);
char* arabic2roman(const int* value);
int* roman2arabic(const char* text);
int* hextoint(const char* text);
char* inttohex(const int* value, const int* width);
double* time2dectime(const ISC_TIMESTAMP* t);
ISC_TIME* dectime2time(const double* v);
double* time2indtime(const ISC_TIMESTAMP* t);
ISC_TIME* indtime2time(const double* v);

#ifdef __cplusplus
}
#endif
