// The real-valued difference of two timestamps, shared by the industrial minutes.
#pragma once

#include "frame/frame.h"

namespace talvo {

// p - q in the unit "h", "m", "s" or "t" (days), in extended precision; 0 otherwise.
extended intern_zeitdifferenz(const ISC_TIMESTAMP* p, const ISC_TIMESTAMP* q, const char* unit);

}  // namespace talvo
