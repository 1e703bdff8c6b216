// Commercial rounding, shared by the date conversions and the time notations.
#pragma once

#include "talvo/frame.h"

// Rounds half away from zero at `places` decimals, with a small tolerance.
TALVO_EXPORT double intern_zahlrunden(double value, int places);
