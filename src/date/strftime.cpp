// strftime's directives in the C locale, as the GNU C library writes them.
#include "date/strftime.h"

#include "date/calendar.h"
#include "date/zone.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

namespace talvo {
namespace {

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// A bad index gives the one-character "?", and the callers look at the second character to tell it
// from a name they may cut to three letters.
const char* name_or_unknown(const char* const* names, int count, int index)
{
    return index >= 0 && index < count ? names[index] : "?";
}

// The output so far: writing stops for good once a piece does not fit with the
// terminator.
class Output {
public:
    Output(char* out, std::size_t size) : out_(out), size_(size) {}

    // Room for `n` more characters and the terminator.
    bool room_for(std::int64_t n)
    {
        // Strictly less keeps a byte for the terminator: with size 8 and length 5, two more
        // characters fit and three do not. length_ stays below a nonzero size_, so the unsigned
        // subtraction cannot wrap.
        if (!full_ && n >= 0 && static_cast<std::uint64_t>(n) < size_ - length_) return true;
        // Once set, the flag refuses shorter pieces too, so the text never goes on after a gap.
        full_ = true;
        return false;
    }
    // Neither put checks the space: the caller must first have had a true room_for that covers
    // these characters.
    void put(char c, std::size_t n = 1)
    {
        std::memset(out_ + length_, c, n);
        length_ += n;
    }
    void put(const char* s, std::size_t n)
    {
        std::memcpy(out_ + length_, s, n);
        length_ += n;
    }
    char* end() { return out_ + length_; }
    std::size_t finish()
    {
        // A result that did not fit is dropped whole: length 0, with the terminator at the start
        // of the buffer.
        if (full_) length_ = 0;
        if (size_ > 0) out_[length_] = '\0';
        return length_;
    }

private:
    char* out_;
    std::size_t size_;
    std::size_t length_ = 0;
    bool full_ = false;
};

// What the characters between '%' and the directive ask for.
struct Options {
    char pad = 0;  // '_', '-', '0' or none
    bool upper = false;
    bool lower = false;
    bool swap_case = false;  // '#'
    std::int64_t width = -1;
    char modifier = 0;  // 'E', 'O' or none

    // '#' turns names into capitals, and AM/PM and the zone into small letters.
    void swap_to_capitals()
    {
        if (swap_case) upper = true, lower = false;
    }
    void swap_to_small_letters()
    {
        if (swap_case) upper = false, lower = true;
    }
};

// Walks a format and turns each piece into a padded field of the Output. It holds references to
// the output and the time fields, so both must outlive it.
class Formatter {
public:
    Formatter(Output& out, const std::tm& t, bool upcase) : out_(out), t_(t), upcase_(upcase) {}

    void run(const char* format)
    {
        for (const char* f = format; *f; ++f) {
            if (*f != '%') {
                text(Options{}, f, 1);
                continue;
            }
            const char* start = f;
            Options s;
            s.upper = upcase_;
            // Looks one character ahead, so f stops just before the first character that is not a
            // flag. A leading 0 is taken here: in %010d it is the flag, and 10 is the width.
            for (;; ++f) {
                const char c = f[1];
                if (c == '_' || c == '-' || c == '0')
                    s.pad = c;
                else if (c == '^')
                    s.upper = true;
                else if (c == '#')
                    s.swap_case = true;
                else
                    break;
            }
            ++f;
            if (*f >= '0' && *f <= '9') {
                s.width = 0;
                // Held at INT_MAX so that a long run of digits cannot overflow. 214748364 followed
                // by a 9 still passes this test and comes to 2147483649, which is cut back after
                // the loop.
                for (; *f >= '0' && *f <= '9'; ++f)
                    s.width = s.width > INT_MAX / 10 ? INT_MAX : s.width * 10 + (*f - '0');
                if (s.width > INT_MAX) s.width = INT_MAX;
            }
            if (*f == 'E' || *f == 'O') s.modifier = *f++;
            // Stepping back keeps the outer loop's ++f from passing the terminator and hands
            // directive the last real character: "%5" arrives as '5', which is no directive, and a
            // lone "%" arrives as '%' and prints itself.
            if (*f == '\0') --f;  // a '%' sequence at the end is copied
            directive(s, start, f);
        }
    }

private:
    // `n` characters right-aligned in the field width: spaces, or zeros for the '0' flag.
    template <class Put>
    void field(const Options& s, std::int64_t n, Put put)
    {
        const std::int64_t fill = s.width > n ? s.width - n : 0;
        // Padding and text are asked for together, so padding is never left standing without its
        // text.
        if (!out_.room_for(n + fill)) return;
        out_.put(s.pad == '0' ? '0' : ' ', static_cast<std::size_t>(fill));
        put();
    }

    void text(const Options& s, const char* p, std::size_t n)
    {
        field(s, static_cast<std::int64_t>(n), [&] {
            // Taken inside the callback, after field has written the padding, so the case change
            // covers the text alone. Small letters win when both cases are asked for.
            char* at = out_.end();
            out_.put(p, n);
            for (std::size_t i = 0; i < n; ++i) {
                const char c = at[i];
                if (s.lower && c >= 'A' && c <= 'Z')
                    at[i] = static_cast<char>(c - 'A' + 'a');
                else if (!s.lower && s.upper && c >= 'a' && c <= 'z')
                    at[i] = static_cast<char>(c - 'a' + 'A');
            }
        });
    }

    void name(Options s, const char* p, std::size_t n)
    {
        s.swap_to_capitals();
        text(s, p, n);
    }

    // A number at least `digits` wide (or the field width), padded with zeros, or with
    // spaces for `space_pad` and the '_' flag; '-' pads nothing.
    void number(Options s, int digits, std::int64_t value, bool space_pad = false)
    {
        // An explicit '0' or '-' flag beats the directive's own wish for spaces.
        if (space_pad && s.pad != '0' && s.pad != '-') s.pad = '_';
        const std::int64_t wanted = digits > s.width ? digits : s.width;
        char buf[24];
        char* end = buf + sizeof buf;
        char* p = end;
        // Negating in unsigned arithmetic gives the magnitude even of the smallest 64-bit value,
        // where -value would overflow.
        std::uint64_t u = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        do *--p = static_cast<char>('0' + u % 10);
        while ((u /= 10) != 0);
        if (value < 0) *--p = '-';
        if (s.pad != '-') {
            const std::int64_t padding = wanted - (end - p);
            if (padding > 0) {
                if (s.pad == '_') {
                    if (!out_.room_for(padding)) return;
                    out_.put(' ', static_cast<std::size_t>(padding));
                    // The width shrinks by what was just written so that text does not pad again:
                    // day 7 under %5e puts four spaces here and leaves a width of 1.
                    s.width = s.width > padding ? s.width - padding : 0;
                } else {
                    // Asks for the whole number at once, then puts the sign before the zeros: -5
                    // at width 5 becomes "-0005".
                    if (!out_.room_for(wanted)) return;
                    if (value < 0) out_.put(*p++);
                    out_.put('0', static_cast<std::size_t>(padding));
                    s.width = 0;
                }
            }
        }
        text(s, p, static_cast<std::size_t>(end - p));
    }

    // A directive that stands for a format of its own, formatted as one field.
    void composite(const Options& s, const char* format)
    {
        // Formatted apart first, because the padding goes in front and needs the length. Only the
        // capitals flag reaches the inner directives; pad and width apply to the whole, so %10T is
        // two spaces and then the time.
        char buf[64];
        Output inner(buf, sizeof buf);
        Formatter(inner, t_, s.upper).run(format);
        const std::size_t n = inner.finish();
        field(s, static_cast<std::int64_t>(n), [&] { out_.put(buf, n); });
    }

    // The sequence from '%' to `last` as it stands, for a directive that does not exist.
    void unknown(const Options& s, const char* start, const char* last)
    {
        text(s, start, static_cast<std::size_t>(last - start + 1));
    }

    int year() const { return t_.tm_year + 1900; }
    int hour12() const { return t_.tm_hour % 12 == 0 ? 12 : t_.tm_hour % 12; }

    // Days from the Monday of ISO week 1 of the year that holds day `yday` (which may
    // lie outside it) to that day.
    int iso_days(int yday) const
    {
        const int monday_based = (t_.tm_wday + 6) % 7;
        // The weekday of 4 January (Monday 0), reached by counting back from the known weekday of
        // `yday`. Week 1 is the week that holds 4 January, so its Monday is day 3 - jan4. For
        // Friday 2021-01-01 jan4 is 0 and the result is -3.
        const int jan4 = static_cast<int>(floor_mod(monday_based - (yday - 3), 7));
        return yday - (3 - jan4);
    }

    struct IsoWeek {
        int year;
        int week;
    };
    IsoWeek iso_week() const
    {
        const int y = year();
        int days = iso_days(t_.tm_yday);
        int shift = 0;
        if (days < 0) {
            shift = -1;
            // The same day counted from 1 January of the year before: 2021-01-01 becomes day 366
            // of 2020, iso_days gives 368, and 368 / 7 + 1 is week 53 of 2020.
            days = iso_days(t_.tm_yday + (is_leap_year(y - 1) ? 366 : 365));
        } else {
            // Late December may already belong to the next year's week 1: 2024-12-30 becomes day
            // -2 of 2025, which gives 0, so week 1 of 2025.
            const int next = iso_days(t_.tm_yday - (is_leap_year(y) ? 366 : 365));
            if (next >= 0) shift = 1, days = next;
        }
        return {y + shift, days / 7 + 1};
    }

    // A case that returns is done; one that breaks ends at unknown, which is how a sequence with a
    // modifier the directive does not take gets copied. Cases that do not test m ignore the
    // modifier.
    void directive(Options s, const char* start, const char* f)
    {
        const char m = s.modifier;
        switch (*f) {
        case '%': text(s, "%", 1); return;
        case 'a':
        case 'A':
            if (m) break;
            {
                const char* day = name_or_unknown(kWeekdays, 7, t_.tm_wday);
                // "?" has no second letter and is taken at its own length, since three characters
                // would run past its terminator.
                name(s, day, *f == 'a' && day[1] ? 3 : std::strlen(day));
            }
            return;
        case 'b':
        case 'h':
        case 'B':
            s.swap_to_capitals();
            if (m == 'E') break;
            {
                const char* month = name_or_unknown(kMonths, 12, t_.tm_mon);
                name(s, month, *f != 'B' && month[1] ? 3 : std::strlen(month));
            }
            return;
        case 'c':
            if (m == 'O') break;
            composite(s, "%a %b %e %H:%M:%S %Y");
            return;
        case 'x':
            if (m == 'O') break;
            composite(s, "%m/%d/%y");
            return;
        case 'X':
            if (m == 'O') break;
            composite(s, "%H:%M:%S");
            return;
        case 'D':
            if (m) break;
            composite(s, "%m/%d/%y");
            return;
        case 'F':
            if (m) break;
            composite(s, "%Y-%m-%d");
            return;
        case 'R': composite(s, "%H:%M"); return;
        case 'r': composite(s, "%I:%M:%S %p"); return;
        case 'T': composite(s, "%H:%M:%S"); return;
        case 'C': number(s, 1, floor_div(year(), 100)); return;
        case 'd':
            if (m == 'E') break;
            number(s, 2, t_.tm_mday);
            return;
        case 'e':
            if (m == 'E') break;
            number(s, 2, t_.tm_mday, true);
            return;
        case 'H':
            if (m == 'E') break;
            number(s, 2, t_.tm_hour);
            return;
        case 'I':
            if (m == 'E') break;
            number(s, 2, hour12());
            return;
        case 'k':
            if (m == 'E') break;
            number(s, 2, t_.tm_hour, true);
            return;
        case 'l':
            if (m == 'E') break;
            number(s, 2, hour12(), true);
            return;
        case 'j':
            if (m == 'E') break;
            number(s, 3, t_.tm_yday + 1);
            return;
        case 'M':
            if (m == 'E') break;
            number(s, 2, t_.tm_min);
            return;
        case 'm':
            if (m == 'E') break;
            number(s, 2, t_.tm_mon + 1);
            return;
        case 'S':
            if (m == 'E') break;
            number(s, 2, t_.tm_sec);
            return;
        case 'n': text(s, "\n", 1); return;
        case 't': text(s, "\t", 1); return;
        // Falls into %p with small letters already chosen, and these also beat the '^' flag.
        case 'P': s.lower = true; [[fallthrough]];
        case 'p':
            s.swap_to_small_letters();
            text(s, t_.tm_hour < 12 ? "AM" : "PM", 2);
            return;
        case 's': {
            // Padded as a text: the field width does not widen the number.
            const auto seconds = zone::instant_of(t_);
            const std::string digits = std::to_string(seconds ? *seconds : -1);
            text(s, digits.data(), digits.size());
            return;
        }
        case 'u': number(s, 1, (t_.tm_wday + 6) % 7 + 1); return;
        case 'w':
            if (m == 'E') break;
            number(s, 1, t_.tm_wday);
            return;
        case 'U':
            if (m == 'E') break;
            // Days before the year's first Sunday are week 0: 1 January gives 1 on a Sunday (7 /
            // 7) and 0 on a Wednesday (4 / 7).
            number(s, 2, (t_.tm_yday - t_.tm_wday + 7) / 7);
            return;
        case 'W':
            if (m == 'E') break;
            number(s, 2, (t_.tm_yday - (t_.tm_wday + 6) % 7 + 7) / 7);
            return;
        case 'V':
        case 'g':
        case 'G':
            if (m == 'E') break;
            {
                const IsoWeek w = iso_week();
                if (*f == 'V')
                    number(s, 2, w.week);
                else if (*f == 'G')
                    number(s, 1, w.year);
                else
                    number(s, 2, floor_mod(w.year, 100));
            }
            return;
        case 'Y':
            if (m == 'O') break;
            number(s, 1, year());
            return;
        case 'y': number(s, 2, floor_mod(year(), 100)); return;
        case 'Z': {
            s.swap_to_small_letters();
            // Only 0 and 1 ask the zone for a name. A negative flag gives an empty text, which a
            // field width still pads.
            const std::string zone = t_.tm_isdst < 0   ? std::string()
                                     : t_.tm_isdst > 1 ? std::string("?")
                                                       : zone::abbreviation(t_.tm_isdst == 1);
            text(s, zone.data(), zone.size());
            return;
        }
        case 'z':
            if (t_.tm_isdst < 0) return;
            text(s, "+", 1);
            number(s, 4, 0);
            return;
        default: break;
        }
        unknown(s, start, f);
    }

    Output& out_;
    const std::tm& t_;
    bool upcase_;
};

}  // namespace

std::size_t format_time(char* out, std::size_t size, const char* format, const std::tm& t)
{
    // There is no byte even for the terminator, so `out` is left untouched.
    if (size == 0) return 0;
    Output output(out, size);
    Formatter(output, t, false).run(format);
    return output.finish();
}

}  // namespace talvo
