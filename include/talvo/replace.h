// The replacement and quoting workers, for C callers (src/string/replace.cpp).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// The worker behind replacestring, for C callers: the first occurrence of find (every
// one when *all is non-zero) replaced by repl, compared through the Latin-1 capitals
// when *ignore_case is non-zero; an empty find gives the empty string. The result goes
// into a result block when to_result is non-zero (NULL when longer than 32,767 bytes),
// otherwise into a malloc buffer of any length that the caller frees. NULL when any
// pointer is null or memory cannot be had.
char* intern_replacestring(const char* s, const char* find, const char* repl, const int* all, const int* ignore_case,
                           int to_result);

// The worker behind excelstring, for C callers: s as a double-quoted spreadsheet
// field (quotes doubled, carriage returns dropped, at most 31,997 content bytes), in a
// result block when to_result is non-zero, otherwise in a malloc buffer that the
// caller frees. NULL when s is null.
char* intern_excelstring(const char* s, int to_result);

#ifdef __cplusplus
}
#endif
