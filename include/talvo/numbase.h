// The data object of the number systems and time notations (src/convert/numbase.cpp).
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// The length of a day in the time unit of the timestamp record (1/10,000 second).
extern const double msec_in_day;

#ifdef __cplusplus
}
#endif
