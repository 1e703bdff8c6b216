// Time zones given as rules for each year: a TZ of the POSIX form
// ("CET-1CEST,M3.5.0,M10.5.0/3") and the Windows time zone. The same arithmetic on
// every platform, for every year.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace talvo::zone {

// Seconds since 1970-01-01 00:00:00 UTC.
using Seconds = std::int64_t;

// A change of clock within a year: its day, and the time of day on the clock that it
// changes (which may lie before midnight or past the day).
struct Change {
    enum Kind {
        julian,  // day 1..365, 29 February never counted ("Jn")
        day_of_year,  // day 0..365 ("n")
        weekday_of_month,  // weekday (0 = Sunday) of week 1..5 of month, 5 = the last ("Mm.w.d")
        day_of_month,  // day of month
    };
    Kind kind = weekday_of_month;
    int month = 1;
    int week = 1;
    int weekday = 0;
    int day = 1;
    std::int32_t time = 2 * 3600;
};

// How a zone's clocks relate to UTC in one year.
struct YearRules {
    std::int32_t standard = 0;  // offsets: seconds east of UTC
    std::int32_t daylight = 0;
    bool has_daylight = false;
    Change begins;  // daylight saving time begins, read in standard time
    Change ends;  // and ends, read in daylight saving time
};

using RulesOfYear = std::function<YearRules(std::int64_t year)>;

struct Offset {
    std::int32_t east;
    bool daylight;
};

// The offset at an instant: the rules of its year in UTC, with daylight saving time
// from `begins` up to `ends` (across the new year where `ends` comes first).
Offset offset_at(const RulesOfYear& rules, Seconds utc);

// The calendar fields (wday and yday too) of a count of seconds from 1970-01-01 00:00:00.
std::tm fields_of(Seconds seconds);
// The inverse for fields within their ranges (any day of the month).
Seconds seconds_of(const std::tm& t);

// The local time of an instant, tm_isdst set.
std::tm local_time(const RulesOfYear& rules, Seconds utc);

// The instant of a local time, as mktime reads it: tm_isdst 0 in standard time, positive
// in daylight saving time (an hour past standard time in a zone without it), negative as
// the zone's clock shows: a time that a change of clock skips or repeats is read with the
// offset before the change.
Seconds instant_of(const RulesOfYear& rules, const std::tm& t);

// A TZ of the POSIX form: standard time's name (3 letters or more, or <...> quoted) and
// offset (hours west, [+-]hh[:mm[:ss]]), then optionally daylight saving time's name,
// offset (one hour past standard time when missing) and ",begin[/time],end[/time]",
// each day as Jn, n or Mm.w.d at 02:00 by default.
struct PosixZone {
    std::string standard_name;
    std::string daylight_name;
    YearRules rules;
};
// Nothing when `tz` is not wholly of that form. Daylight saving time without its two
// changes takes March's second and November's first Sunday with `us_rules`, else the
// text is refused.
std::optional<PosixZone> parse_posix_tz(const char* tz, bool us_rules);

}  // namespace talvo::zone
