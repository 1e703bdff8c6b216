/*
 * Converts between instants and local times for a zone whose rules are given year by year, and
 * reads such rules from a POSIX TZ text. Going to local time, offset_at turns the year's two
 * changes into UTC seconds and compares, and the chosen offset is added before the count is split
 * into fields. The way back has no direct formula: instant_of tries the offsets of the years
 * around and asks offset_at which of them holds. parse_posix_tz drives TzReader from left to right
 * and gives up at the first failed read. Nothing is kept between calls.
 */
#include "date/zone_rules.h"

#include "date/calendar.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace talvo::zone {
namespace {

constexpr Seconds kDay = 86400;

std::int64_t year_of(Seconds seconds) { return civil_from_days(floor_div(seconds, kDay)).year; }

// The day (since 1970) on which `c` falls in `year`.
std::int64_t day_of(const Change& c, std::int64_t year)
{
    const std::int64_t jan1 = days_from_civil(year, 1, 1);
    switch (c.kind) {
    // J60 is 1 March in every year: in a leap year the added day steps over 29 February.
    case Change::julian: return jan1 + c.day - 1 + (c.day >= 60 && is_leap_year(year));
    case Change::day_of_year: return jan1 + c.day;
    case Change::day_of_month: return days_from_civil(year, c.month, c.day);
    case Change::weekday_of_month: break;
    }
    const std::int64_t first = days_from_civil(year, c.month, 1);
    const int length = intern_daysofmonth(c.month, year);
    int d = static_cast<int>(floor_mod(c.weekday - (first + 4), 7));  // 1970-01-01 was a Thursday
    // Week 5 stops at the month's last such weekday. March 2024 begins on a Friday, so for Sunday
    // d goes 2, 9, 16, 23, 30, which is the 31st.
    for (int week = 1; week < c.week && d + 7 < length; ++week) d += 7;
    return first + d;
}

// The instant of change `c` in `year`, on a clock `offset` east of UTC.
Seconds instant_of(const Change& c, std::int64_t year, std::int32_t offset)
{
    return day_of(c, year) * kDay + c.time - offset;
}

}  // namespace

Offset offset_at(const RulesOfYear& rules, Seconds utc)
{
    const std::int64_t year = year_of(utc);
    const YearRules r = rules(year);
    if (!r.has_daylight) return {r.standard, false};
    const Seconds begins = instant_of(r.begins, year, r.standard);
    const Seconds ends = instant_of(r.ends, year, r.daylight);
    // In the first case daylight saving time is in force at both ends of the year. Two equal
    // instants leave none at all.
    const bool daylight = begins > ends ? utc < ends || utc >= begins : utc >= begins && utc < ends;
    return {daylight ? r.daylight : r.standard, daylight};
}

std::tm fields_of(Seconds seconds)
{
    const std::int64_t days = floor_div(seconds, kDay);
    // Floored so that instants before 1970 work: second -1 is day -1 and 86399, that is 23:59:59
    // on 1969-12-31.
    const std::int64_t second = floor_mod(seconds, kDay);
    const CivilDate c = civil_from_days(days);
    std::tm t{};
    t.tm_year = static_cast<int>(c.year - 1900);
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = static_cast<int>(second / 3600);
    t.tm_min = static_cast<int>(second / 60 % 60);
    t.tm_sec = static_cast<int>(second % 60);
    t.tm_wday = static_cast<int>(floor_mod(days + 4, 7));
    t.tm_yday = static_cast<int>(days - days_from_civil(c.year, 1, 1));
    return t;
}

Seconds seconds_of(const std::tm& t)
{
    const std::int64_t month = t.tm_mon;
    // Months outside 0 to 11 carry into the year: tm_mon 12 is January of the next year, -1
    // December of the one before.
    const std::int64_t year = std::int64_t{t.tm_year} + 1900 + floor_div(month, 12);
    const std::int64_t days = days_from_civil(year, static_cast<int>(floor_mod(month, 12)) + 1, 1) + t.tm_mday - 1;
    return days * kDay + std::int64_t{t.tm_hour} * 3600 + std::int64_t{t.tm_min} * 60 + t.tm_sec;
}

std::tm local_time(const RulesOfYear& rules, Seconds utc)
{
    const Offset o = offset_at(rules, utc);
    std::tm t = fields_of(utc + o.east);
    t.tm_isdst = o.daylight;
    return t;
}

Seconds instant_of(const RulesOfYear& zone_rules, const std::tm& t)
{
    // Each year's rules asked for once (the Windows zone reads them from the registry).
    std::vector<std::pair<std::int64_t, YearRules>> asked;
    // Returns a copy, because a later year added to the vector may move its entries.
    const RulesOfYear rules = [&](std::int64_t y) {
        for (const auto& [year, r] : asked)
            if (year == y) return r;
        asked.emplace_back(y, zone_rules(y));
        return asked.back().second;
    };
    // The fields counted as if they were UTC; subtracting an offset east of UTC then gives the
    // instant.
    const Seconds local = seconds_of(t);
    const std::int64_t year = year_of(local);
    if (t.tm_isdst >= 0) {
        const YearRules r = rules(year);
        if (t.tm_isdst == 0) return local - r.standard;
        return local - (r.has_daylight ? r.daylight : r.standard + 3600);
    }
    // Every offset the clock may show then; the one that reads `local` back, the
    // earliest instant where two do.
    std::vector<std::int32_t> offsets;
    // Near the new year the instant may fall in a neighbouring UTC year, whose rules can differ.
    for (std::int64_t y = year - 1; y <= year + 1; ++y) {
        const YearRules r = rules(y);
        offsets.push_back(r.standard);
        if (r.has_daylight) offsets.push_back(r.daylight);
    }
    // The largest offset gives the earliest candidate. Where a change from 3600 to 7200 skips
    // 02:30, that candidate is 00:30 UTC, still at 3600, so the result is 01:30 UTC, which the new
    // clock shows as 03:30.
    const std::int32_t largest = *std::max_element(offsets.begin(), offsets.end());
    std::optional<Seconds> found;
    // A candidate counts only if its own offset is in force at the instant it gives. Where a
    // change from 7200 to 3600 at 03:00 repeats 02:30, both 00:30 and 01:30 UTC pass, and 00:30 is
    // kept.
    for (const std::int32_t o : offsets)
        if (offset_at(rules, local - o).east == o && (!found || local - o < *found)) found = local - o;
    // Skipped by a change: the offset before it, which the earliest candidate still has.
    return found ? *found : local - offset_at(rules, local - largest).east;
}

namespace {

// Reads a TZ text of the POSIX form from left to right.
class TzReader {
public:
    // The text is not copied and must outlive the reader.
    explicit TzReader(const char* p) : p_(p) {}

    bool at_end() const { return *p_ == '\0'; }
    bool next_is(char c) const { return *p_ == c; }
    void skip(char c) { p_ += *p_ == c; }

    bool name(std::string& out)
    {
        const char* start = p_;
        if (*p_ == '<') {
            for (++start, ++p_; is_alnum(*p_) || *p_ == '+' || *p_ == '-';) ++p_;
            if (*p_ != '>' || p_ - start < 3) return false;
            out.assign(start, p_++);
            return true;
        }
        while (is_alpha(*p_)) ++p_;
        if (p_ - start < 3) return false;
        out.assign(start, p_);
        return true;
    }

    // [+-]hh[:mm[:ss]] as seconds; hours to `max_hours`, minutes and seconds to 59.
    bool clock(std::int32_t& out, int max_hours)
    {
        const bool negative = *p_ == '-';
        if (*p_ == '-' || *p_ == '+') ++p_;
        int parts[3] = {0, 0, 0};
        const int limits[3] = {max_hours, 59, 59};
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && !(p_[0] == ':' && is_digit(p_[1]))) break;
            if (i > 0) ++p_;
            if (!is_digit(*p_)) return false;
            long v = 0;
            // The cap keeps a long run of digits from overflowing. A part past its limit is then
            // lowered to it, not refused: 25 hours with a limit of 24 count as 24.
            for (; is_digit(*p_); ++p_) v = std::min(v * 10 + (*p_ - '0'), 100000L);
            parts[i] = static_cast<int>(std::min<long>(v, limits[i]));
        }
        const std::int32_t s = parts[0] * 3600 + parts[1] * 60 + parts[2];
        // The sign covers all the parts: -1:30 is -5400.
        out = negative ? -s : s;
        return true;
    }

    bool change(Change& c)
    {
        skip(',');
        if (*p_ == 'M') {
            ++p_;
            c.kind = Change::weekday_of_month;
            if (!number(c.month, 1, 12) || !dot() || !number(c.week, 1, 5) || !dot() || !number(c.weekday, 0, 6))
                return false;
        } else if (*p_ == 'J') {
            ++p_;
            c.kind = Change::julian;
            if (!number(c.day, 1, 365)) return false;
        } else {
            c.kind = Change::day_of_year;
            if (!number(c.day, 0, 365)) return false;
        }
        c.time = 2 * 3600;
        if (*p_ == '/') {
            ++p_;
            if (!clock(c.time, 167)) return false;
        }
        return true;
    }

private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    static bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool is_alnum(char c) { return is_digit(c) || is_alpha(c); }

    bool dot()
    {
        if (*p_ != '.') return false;
        ++p_;
        return true;
    }
    bool number(int& out, int low, int high)
    {
        if (!is_digit(*p_)) return false;
        long v = 0;
        for (; is_digit(*p_); ++p_) v = std::min(v * 10 + (*p_ - '0'), 100000L);
        out = static_cast<int>(v);
        // Unlike in clock, a value out of range is refused. The cap of 100000 lies above each
        // `high` passed in, so capped values are refused too.
        return v >= low && v <= high;
    }

    const char* p_;
};

}  // namespace

std::optional<PosixZone> parse_posix_tz(const char* tz, bool us_rules)
{
    TzReader in(tz);
    PosixZone z;
    std::int32_t west = 0;
    if (!in.name(z.standard_name) || in.at_end() || !in.clock(west, 24)) return std::nullopt;
    // The text counts west and the rules count east: CET-1 reads as -3600 and is stored as 3600.
    z.rules.standard = -west;
    z.rules.daylight = z.rules.standard;
    z.daylight_name = z.standard_name;
    if (in.at_end()) return z;
    if (!in.name(z.daylight_name)) return std::nullopt;
    z.rules.has_daylight = true;
    z.rules.daylight = z.rules.standard + 3600;
    // Anything but a comma after the name must be an offset, which replaces the default hour set
    // above.
    if (!in.at_end() && !in.next_is(',')) {
        if (!in.clock(west, 24)) return std::nullopt;
        z.rules.daylight = -west;
    }
    if (in.at_end()) {
        if (!us_rules) return std::nullopt;
        z.rules.begins = {Change::weekday_of_month, 3, 2, 0, 1, 2 * 3600};
        z.rules.ends = {Change::weekday_of_month, 11, 1, 0, 1, 2 * 3600};
        return z;
    }
    if (!in.change(z.rules.begins) || !in.change(z.rules.ends) || !in.at_end()) return std::nullopt;
    return z;
}

}  // namespace talvo::zone
