// Numbers formatted as text with a printf format of the caller's choice.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// The format holds literal text, "%%" for a percent sign and at most one conversion:
// flags from "-+ #0", a width and a precision in digits, no length modifier, and a
// letter of "diouxX" (floattostr also "eEfFgGaA"; it rounds the value to an integer
// for an integer letter). Any other format is SQL NULL and never reaches the formatter.
char* inttostr(const int* value, const char* format);
char* floattostr(const double* value, const char* format);

#ifdef __cplusplus
}
#endif
