// The system's own time zone, behind date/zone.h: the C library's on POSIX systems
// (zone.cpp), the Windows time zone on Windows (zone_windows.cpp).
#pragma once

#include "date/zone_rules.h"

#include <ctime>
#include <optional>
#include <string>

namespace talvo::zone::system {

std::optional<std::tm> local_time(Seconds utc);
std::optional<Seconds> instant_of(const std::tm& t);
Seconds standard_offset_west();
std::string abbreviation(bool daylight);

}  // namespace talvo::zone::system
