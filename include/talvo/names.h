// Localised weekday and month names and date formatting.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares functions that turn a timestamp into text: weekday and month names, and whole dates by
// a format. The forms ending in lang take the language code as their last argument.
char* cdowlonglang(const ISC_TIMESTAMP* ts, const char* lang);
char* cdowshortlang(const ISC_TIMESTAMP* ts, const char* lang);
char* cmonthlonglang(const ISC_TIMESTAMP* ts, const char* lang);
char* cmonthshortlang(const ISC_TIMESTAMP* ts, const char* lang);
char* cdowlong(const ISC_TIMESTAMP* ts);
char* cdowshort(const ISC_TIMESTAMP* ts);
char* cmonthlong(const ISC_TIMESTAMP* ts);
char* cmonthshort(const ISC_TIMESTAMP* ts);

char* datetostr(const ISC_TIMESTAMP* ts, const char* format);
// Format and language are both plain strings, so swapping them compiles without a warning.
char* datetostrlang(const ISC_TIMESTAMP* ts, const char* format, const char* lang);
// Note the order: the pattern first.
char* gformatd(const char* pattern, const ISC_TIMESTAMP* ts);

#ifdef __cplusplus
}
#endif
