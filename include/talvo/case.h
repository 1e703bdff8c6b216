// The Latin-1 capitals of a string, for C callers (src/string/case.cpp).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// C-level routine: s through the Latin-1 capitals table, into a result block when
// to_result is non-zero (SQL NULL when longer than a block holds), otherwise into a
// malloc buffer of length + 1 bytes that the caller frees. s must not be null.
char* intern_upper(const char* s, int to_result);

#ifdef __cplusplus
}
#endif
