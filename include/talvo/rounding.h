// The commercial rounding routine (src/number/rounding.cpp).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// C-level routine: rounds half away from zero at `places` decimals, with a small tolerance.
double intern_zahlrunden(double value, int places);

#ifdef __cplusplus
}
#endif
