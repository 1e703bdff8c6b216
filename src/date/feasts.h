// Easter Sunday by Gauss's rule.
#pragma once

#include <cstdint>

namespace talvo {

// The day number (MJD) of Easter Sunday; years below 100 are two-digit years.
std::int64_t intern_osterdatum(int year);

}  // namespace talvo
