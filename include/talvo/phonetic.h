// Phonetic keys of names.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

char* soundex(const char* name);
char* gsoundex(const char* name);

#ifdef __cplusplus
}
#endif
