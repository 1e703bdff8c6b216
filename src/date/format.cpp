// Dates as text: the date format directives (date/strftime.h), translated into a
// language, and the run-length pattern language of gformatd.
#include "talvo/functions.h"

#include "date/names.h"
#include "date/strftime.h"
#include "frame/frame.h"
#include "lang/lang.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace talvo;

namespace {

// The working text: at most 255 characters and the terminator. The date formatting
// gets one byte less, so it gives at most 254 characters.
constexpr std::size_t kWorkSize = 256;
using Work = char[kWorkSize];

// ts formatted by the date format directives; empty when the text does not fit or is empty.
void format_date(Work& text, const std::tm& t, const char* format) { format_time(text, kWorkSize - 1, format, t); }

// Every occurrence of `pattern` replaced, left to right; the text is cut at 255 characters.
void replace_all(Work& text, const char* pattern, const char* replacement)
{
    const std::size_t pattern_length = std::strlen(pattern);
    Work out;
    std::size_t n = 0;
    auto append = [&](const char* s, std::size_t length) {
        const std::size_t room = kWorkSize - 1 - n;
        if (length > room) length = room;
        std::memcpy(out + n, s, length);
        n += length;
    };
    for (const char* p = text; *p;) {
        if (std::strncmp(p, pattern, pattern_length) == 0) {
            append(replacement, std::strlen(replacement));
            p += pattern_length;
        } else {
            append(p++, 1);
        }
    }
    out[n] = '\0';
    std::memcpy(text, out, n + 1);
}

// The English long name becomes `long_name`; then the English short name becomes
// `short_name`, unless its first occurrence starts a (just translated) long name.
void translate(Work& text, const char* english_long, const char* long_name, const char* english_short,
               const char* short_name)
{
    if (std::strstr(text, english_long)) replace_all(text, english_long, long_name);
    const char* at = std::strstr(text, english_short);
    if (at && std::strncmp(at, long_name, std::strlen(long_name)) != 0) replace_all(text, english_short, short_name);
}

bool usable(const ISC_TIMESTAMP* ts) { return ts && valid_day(ts->timestamp_date); }

// One run of gformatd: n equal characters c.
void append_run(std::string& out, char c, std::size_t n, const std::tm& t)
{
    auto number = [&](int value, const char* format) {
        char digits[16];
        const int length = std::snprintf(digits, sizeof digits, format, value);
        if (length > 0) out.append(digits, static_cast<std::size_t>(length));
    };
    // Day and month: the number, two digits, three letters of the German name, the name.
    auto field = [&](int value, const char* name) {
        if (n == 1)
            number(value, "%d");
        else if (n == 2)
            number(value, "%02d");
        else if (n == 3)
            out.append(name, strnlen(name, 3));
        else if (n == 4)
            out.append(name);
    };
    auto clock = [&](int value) {
        if (n == 1)
            number(value, "%d");
        else if (n == 2)
            number(value, "%02d");
    };
    switch (c) {
    case 'd': field(t.tm_mday, DOW[kGerman][t.tm_wday]); break;
    case 'm': field(t.tm_mon + 1, MONTH[kGerman][t.tm_mon]); break;
    case 'y':
        if (n == 2)
            number((t.tm_year % 100 + 100) % 100, "%02d");
        else if (n == 4)
            number(t.tm_year + 1900, "%04d");
        break;
    case 'h': clock(t.tm_hour); break;
    case 'n': clock(t.tm_min); break;
    case 's': clock(t.tm_sec); break;
    default: out.append(n, c); break;
    }
}

}  // namespace

TALVO_EXPORT char* datetostr(const ISC_TIMESTAMP* ts, const char* format)
{
    if (!usable(ts) || !format) return nullptr;
    Work text;
    format_date(text, decode(ts), format);
    return result_text(text);
}

TALVO_EXPORT char* datetostrlang(const ISC_TIMESTAMP* ts, const char* format, const char* lang)
{
    if (!usable(ts) || any_null(format, lang)) return nullptr;
    const int language = language_number(lang);
    if (language < 0) return result_text("???");
    Work text;
    format_date(text, decode(ts), format);
    for (int day = 0; day < 7; ++day)
        translate(text, DOW[0][day], DOW[language][day], DOWSHORT[0][day], DOWSHORT[language][day]);
    const bool french = french_code(lang);
    for (int month = 0; month < 12; ++month) {
        char english[4], local[4];
        short_month(0, month, false, english);
        short_month(language, month, french, local);
        translate(text, MONTH[0][month], MONTH[language][month], english, local);
    }
    return result_text(text);
}

TALVO_EXPORT char* gformatd(const char* pattern, const ISC_TIMESTAMP* ts)
{
    if (!pattern || !usable(ts)) return nullptr;
    const std::tm t = decode(ts);
    std::string out;
    for (const char* p = pattern; *p;) {
        std::size_t n = 1;
        while (p[n] == *p) ++n;
        append_run(out, *p, n, t);
        p += n;
    }
    return result_text(out.data(), out.size());
}
