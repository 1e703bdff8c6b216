#include "date/zone.h"

#include "date/zone_system.h"

#include <cerrno>
#include <cstdlib>

namespace talvo::zone {
namespace {

#ifdef _WIN32
// Windows has no rules of its own to give a TZ that names daylight saving time alone.
constexpr bool kUsRulesByDefault = true;
#else
constexpr bool kUsRulesByDefault = false;
#endif

// TZ when it is of the POSIX form with everything it needs.
std::optional<PosixZone> tz_rule()
{
    const char* tz = std::getenv("TZ");
    return tz ? parse_posix_tz(tz, kUsRulesByDefault) : std::nullopt;
}

RulesOfYear every_year(const PosixZone& z)
{
    return [&z](std::int64_t) { return z.rules; };
}

}  // namespace

std::optional<std::tm> local_time(Seconds utc)
{
    if (const auto z = tz_rule()) return zone::local_time(every_year(*z), utc);
    return system::local_time(utc);
}

std::optional<Seconds> instant_of(const std::tm& t)
{
    if (const auto z = tz_rule()) return zone::instant_of(every_year(*z), t);
    return system::instant_of(t);
}

Seconds standard_offset_west()
{
    if (const auto z = tz_rule()) return -z->rules.standard;
    return system::standard_offset_west();
}

std::string abbreviation(bool daylight)
{
    if (const auto z = tz_rule()) return daylight ? z->daylight_name : z->standard_name;
    return system::abbreviation(daylight);
}

}  // namespace talvo::zone

#ifndef _WIN32
// The C library: TZ and the time zone database, as tzset reads them.
namespace talvo::zone::system {

// 32-bit glibc needs -D_TIME_BITS=64 (CMakeLists.txt sets it) to reach years past 2038.
static_assert(sizeof(std::time_t) >= 8, "local time needs a 64-bit time_t");

std::optional<std::tm> local_time(Seconds utc)
{
    const std::time_t t = static_cast<std::time_t>(utc);
    tzset();
    std::tm out{};
    if (!localtime_r(&t, &out)) return std::nullopt;
    return out;
}

std::optional<Seconds> instant_of(const std::tm& t)
{
    std::tm fields = t;
    errno = 0;
    const std::time_t s = std::mktime(&fields);
    // -1 is a valid second: the error is told by errno.
    if (s == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    return s;
}

Seconds standard_offset_west()
{
    tzset();
    return timezone;
}

// The abbreviation in use now or within the coming year; tzname only for a kind of time
// the zone does not have. (Every local time conversion rewrites tzname with the names
// around the instant converted: after one of 1800 it names the local mean time.)
std::string abbreviation(bool daylight)
{
    tzset();
    const std::time_t now = std::time(nullptr);
    constexpr std::time_t kFortnight = 14 * 86400;
    for (int k = 0; k <= 26; ++k) {
        const std::time_t t = now + k * kFortnight;
        std::tm local{};
        if (localtime_r(&t, &local) && (local.tm_isdst > 0) == daylight && local.tm_zone) return local.tm_zone;
    }
    return tzname[daylight ? 1 : 0];
}

}  // namespace talvo::zone::system
#endif
