// Timestamp shifts shared by the date arithmetic, the movable feasts and the periods.
#pragma once

#include "date/calendar.h"

#include <cstdint>

namespace talvo {

inline constexpr std::int64_t kSecondsPerDay = 86400;

// A timestamp `seconds` after midnight of `day` (MJD), carried into whole days;
// SQL NULL outside 0001-01-01..9999-12-31.
ISC_TIMESTAMP* result_at(std::int64_t day, std::int64_t seconds);

// The record without its fraction of a second, moved by `seconds`, in a new block.
ISC_TIMESTAMP* addseconds(const ISC_TIMESTAMP* ts, std::int64_t seconds);

}  // namespace talvo
