// Searching strings, comparing them, and words, fields and lines.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Positions of a substring: substr, substrnull, strsub and strsubnull count from 0,
// strpos from 1. substr, substrnull and stringcount take (string, pattern); strsub,
// strsubnull, strpos and r_stringcount take (pattern, string).
int* substr(const char* s, const char* pattern);
int* substrnull(const char* s, const char* pattern);
int* strsub(const char* pattern, const char* s);
int* strsubnull(const char* pattern, const char* s);
int* strpos(const char* pattern, const char* s);
int* stringcount(const char* s, const char* pattern);
int* r_stringcount(const char* pattern, const char* s);
int* equalstring(const char* a, const char* b);
int* r_strcmp(const char* a, const char* b);

// -1 (all bits set) when c occurs in s before its terminator, otherwise 0; a NUL c is
// never found, and a null s holds nothing.
int findchar(char c, const char* s);

// Words: white-space words (wordcount, linewrap), words between blanks only
// (findword, findnthword) and words or fields between separators of the caller's set
// (r_wordcount, wordnum).
int* wordcount(const char* s);
int* r_wordcount(const char* s, const char* separators, const int* fields);
char* wordnum(const char* s, const int* n, const char* separators, const int* fields);
char* findnthword(const char* s, const int* n);
char* findword(const char* s, const int* start);
int* findwordindex(const char* s, const int* start);
int* findwordindexnull(const char* s, const int* start);
char* linewrap(const char* s, const int* start, const int* width);
char* stringlistitem(const char* list, const char* key);
char* domainfromemail(const char* address);

#ifdef __cplusplus
}
#endif
