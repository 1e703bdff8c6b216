// Case mapping and byte-wise character transformations (Latin-1 and Windows-1251).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

char* upper(const char* s);
char* lower(const char* s);
char* rupper(const char* s);
char* rlower(const char* s);
char* rlatin(const char* s);
char* propercase(const char* s);
char* keyup(const char* s, const int* max);
char* collatebr(const char* s);
char* rot13(const char* s);

// C-level routine: s through the Latin-1 capitals table, into a result block when
// to_result is non-zero (SQL NULL when longer than a block holds), otherwise into a
// malloc buffer of length + 1 bytes that the caller frees. s must not be null.
char* intern_upper(const char* s, int to_result);

#ifdef __cplusplus
}
#endif
