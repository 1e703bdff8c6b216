// Extraction, editing by position, padding, trimming and single characters.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Pieces by position: mid, strcopy and strrm count from 0, mid1 and strstuff from 1.
char* left(const char* s, const int* n);
char* right(const char* s, const int* n);
char* mid(const char* s, const int* start, const int* count);
char* strcopy(const char* s, const int* start, const int* count);
char* mid1(const char* s, const int* start, const int* count);
char* strstuff(const char* s, const int* pos, const int* count, const char* insert);
char* strrm(const char* s, const int* pos);
char* reverse(const char* s);
int* stringlength(const char* s);

// Strings built from a count, padding to a width, trimming
char* strrepeat(const char* s, const int* n);
char* strofchar(const char* s, const int* n);
char* space(const int* n);
char* padleft(const char* s, const char* fill, const int* width);
char* r_padleft(const char* s, const int* width, const char* fill);
char* padright(const char* s, const char* fill, const int* width);
char* r_padright(const char* s, const int* width, const char* fill);
char* padcenter(const char* s, const char* fill, const int* width);
char* ltrim(const char* s);
char* rtrim(const char* s);
char* lrtrim(const char* s);
char* repeattrim(const char* s, const char* c);

// Single characters and their codes
char* character(const int* code);
short* ord(const char* s);
char* successor(const char* s, const int* n);
char* predecessor(const char* s, const int* n);
char* dsqm(void);
char* sqm(void);
char* dqm(void);
char* nbsp(void);
char* tab(void);
char* lf(void);
char* crlf(void);
// Returns its argument itself: the server must not free the result.
char* r_c(char* s);

#ifdef __cplusplus
}
#endif
