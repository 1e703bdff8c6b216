// Language codes and the process language.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// The 29 two-character codes, each followed by '-'; a code's number is its offset / 3.
extern const char* const LANG_INDEX;

// The language number 0..28 of a code (case-insensitive, "us" = 0), or -1.
int decode_language(const char* code);
// The process language code, cached on first use; owned by the library, never freed.
char* intern_getlang(void);
// The process language code in a result block.
char* oslanguage(void);

#ifdef __cplusplus
}
#endif
