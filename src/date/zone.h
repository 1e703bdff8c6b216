// Local time: the one place where the date functions read the process's time zone.
// A TZ of the POSIX form with its rules (or a fixed offset) is read by talvo itself, on
// every platform; otherwise the zone is the system's: the C library's (TZ, tzdata) on
// POSIX systems, the Windows time zone on Windows.
#pragma once

#include "date/zone_rules.h"

#include <ctime>
#include <optional>
#include <string>

namespace talvo::zone {

// The local time of an instant, tm_isdst set; nothing where it cannot be converted.
std::optional<std::tm> local_time(Seconds utc);

// The instant of a local time as mktime reads it (tm_isdst negative: as the zone's
// rules say; 0: standard time; positive: daylight saving time).
std::optional<Seconds> instant_of(const std::tm& t);

// Seconds west of UTC of the zone's standard time (the C library's `timezone`).
Seconds standard_offset_west();

// The abbreviation of the zone's standard or daylight saving time, as it is now.
std::string abbreviation(bool daylight);

}  // namespace talvo::zone
