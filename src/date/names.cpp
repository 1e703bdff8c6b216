// Weekday and month names of a timestamp, in a given or the process language.
#include "talvo/functions.h"

#include "date/names.h"
#include "frame/frame.h"
#include "lang/lang.h"

#include <cstring>

using namespace talvo;

namespace talvo {

void short_month(int language, int month, bool french, char (&out)[4])
{
    const char* name = MONTH[language][month];
    // Measuring stops at four bytes, which is enough to tell whether name[3] exists; the French
    // rule below reads it only when length is 4. Names shorter than three bytes are copied whole,
    // and the terminator always fits in out.
    const std::size_t length = strnlen(name, 4);
    std::memcpy(out, name, length < 3 ? length : 3);
    out[length < 3 ? length : 3] = '\0';
    if (french && length == 4 && name[1] == 'u') out[2] = name[3];
}

// The comparison is case-sensitive, so "FR" does not select the French rule even if
// language_number accepts it.
bool french_code(const char* lang) { return std::strcmp(lang, "fr") == 0; }

}  // namespace talvo

namespace {

enum class Name { weekday_long, weekday_short, month_long, month_short };

char* name_of(const ISC_TIMESTAMP* ts, const char* lang, Name kind)
{
    if (any_null(ts, lang) || !valid_day(ts->timestamp_date)) return nullptr;
    const int language = language_number(lang);
    if (language < 0) return result_text("???");
    const std::tm t = decode(ts);
    switch (kind) {
    case Name::weekday_long: return result_text(DOW[language][t.tm_wday]);
    case Name::weekday_short:
        // At most four bytes of the short weekday name are returned, whereas short months are cut
        // to three.
        return result_text(DOWSHORT[language][t.tm_wday], strnlen(DOWSHORT[language][t.tm_wday], 4));
    case Name::month_long: return result_text(MONTH[language][t.tm_mon]);
    // The short month is built in a local buffer, so it leaves the switch and is handled after it.
    case Name::month_short: break;
    }
    char name[4];
    short_month(language, t.tm_mon, french_code(lang), name);
    return result_text(name);
}

}  // namespace

TALVO_EXPORT char* cdowlonglang(const ISC_TIMESTAMP* ts, const char* lang)
{
    return name_of(ts, lang, Name::weekday_long);
}
TALVO_EXPORT char* cdowshortlang(const ISC_TIMESTAMP* ts, const char* lang)
{
    return name_of(ts, lang, Name::weekday_short);
}
TALVO_EXPORT char* cmonthlonglang(const ISC_TIMESTAMP* ts, const char* lang)
{
    return name_of(ts, lang, Name::month_long);
}
TALVO_EXPORT char* cmonthshortlang(const ISC_TIMESTAMP* ts, const char* lang)
{
    return name_of(ts, lang, Name::month_short);
}
TALVO_EXPORT char* cdowlong(const ISC_TIMESTAMP* ts) { return name_of(ts, process_language(), Name::weekday_long); }
TALVO_EXPORT char* cdowshort(const ISC_TIMESTAMP* ts) { return name_of(ts, process_language(), Name::weekday_short); }
TALVO_EXPORT char* cmonthlong(const ISC_TIMESTAMP* ts) { return name_of(ts, process_language(), Name::month_long); }
TALVO_EXPORT char* cmonthshort(const ISC_TIMESTAMP* ts) { return name_of(ts, process_language(), Name::month_short); }
