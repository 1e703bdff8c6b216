// Numbers spelled digit by digit.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

char* numinwords(const double* value, const int* places, const char* lang);

#ifdef __cplusplus
}
#endif
