// Looking for a character, for C callers (src/string/search.cpp).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// -1 (all bits set) when c occurs in s before its terminator, otherwise 0; a NUL c is
// never found, and a null s holds nothing.
int findchar(char c, const char* s);

#ifdef __cplusplus
}
#endif
