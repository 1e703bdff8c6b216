// Language codes (src/lang/codes.cpp).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// The 29 two-character codes, each followed by '-'; a code's number is its offset / 3.
extern const char* const LANG_INDEX;

// The language number 0..28 of a code (case-insensitive, "us" = 0), or -1.
int decode_language(const char* code);

#ifdef __cplusplus
}
#endif
