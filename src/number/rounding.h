// Commercial rounding, shared by the date conversions and the time notations:
// intern_zahlrunden, a C-level routine declared with the rounding entry points.
#pragma once

#include "talvo/rounding.h"
