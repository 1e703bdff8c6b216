// The Windows time zone (Control Panel, tzutil) as rules for each year, so that every
// year 1 to 9999 has a local time: the C runtime's conversions refuse the years before
// 1970, and SYSTEMTIME begins in 1601.
#ifdef _WIN32

#include "date/zone_system.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace talvo::zone::system {
namespace {

// A SYSTEMTIME of a time zone: a day of the month in its year, or with no year the
// weekday of week 1..5 (5 = the last) of the month. At whole seconds, a change at
// 23:59:59.999 happens at midnight.
Change change_of(const SYSTEMTIME& s)
{
    Change c;
    c.kind = s.wYear == 0 ? Change::weekday_of_month : Change::day_of_month;
    c.month = s.wMonth;
    c.week = s.wDay;
    c.weekday = s.wDayOfWeek;
    c.day = s.wDay;
    c.time = s.wHour * 3600 + s.wMinute * 60 + s.wSecond + (s.wMilliseconds > 0 ? 1 : 0);
    return c;
}

// Bias and the two dates lead both TIME_ZONE_INFORMATION and its dynamic form.
template <class Info>
YearRules rules_of(const Info& z, bool daylight_allowed)
{
    YearRules r;
    r.standard = -(z.Bias + z.StandardBias) * 60;
    r.daylight = -(z.Bias + z.DaylightBias) * 60;
    r.has_daylight = daylight_allowed && z.StandardDate.wMonth != 0 && z.DaylightDate.wMonth != 0;
    r.begins = change_of(z.DaylightDate);
    r.ends = change_of(z.StandardDate);
    return r;
}

// The zone's rules for a year, as Windows gives them (its first rule for the years
// before it has any); UTC when Windows names no zone.
YearRules rules_for(std::int64_t year)
{
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    if (GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return YearRules{};
    const bool daylight = !zone.DynamicDaylightTimeDisabled;
    // Windows knows the years of SYSTEMTIME; before its first rule it gives that rule.
    const auto asked = static_cast<USHORT>(std::clamp<std::int64_t>(year, 1601, 30827));
    TIME_ZONE_INFORMATION of_year{};
    if (GetTimeZoneInformationForYear(asked, &zone, &of_year)) return rules_of(of_year, daylight);
    return rules_of(zone, daylight);
}

std::int64_t current_year() { return fields_of(std::time(nullptr)).tm_year + 1900; }

}  // namespace

std::optional<std::tm> local_time(Seconds utc) { return zone::local_time(rules_for, utc); }

std::optional<Seconds> instant_of(const std::tm& t) { return zone::instant_of(rules_for, t); }

Seconds standard_offset_west() { return -rules_for(current_year()).standard; }

// Windows names its zones in the language of the installation ("W. Europe Standard
// Time", "Mitteleuropäische Zeit"): the abbreviation is the offset, "+01", "-0330",
// and "UTC" for none.
std::string abbreviation(bool daylight)
{
    const YearRules r = rules_for(current_year());
    const std::int32_t east = daylight && r.has_daylight ? r.daylight : r.standard;
    if (east == 0) return "UTC";
    const std::int32_t minutes = (east < 0 ? -east : east) / 60;
    char text[16];
    if (minutes % 60 == 0)
        std::snprintf(text, sizeof text, "%c%02d", east < 0 ? '-' : '+', static_cast<int>(minutes / 60));
    else
        std::snprintf(text, sizeof text, "%c%02d%02d", east < 0 ? '-' : '+', static_cast<int>(minutes / 60),
                      static_cast<int>(minutes % 60));
    return text;
}

}  // namespace talvo::zone::system

#endif
