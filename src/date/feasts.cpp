// Easter Sunday and the movable feasts, as day offsets from it.
#include "talvo/functions.h"

#include "date/arith.h"
#include "date/calendar.h"
#include "date/feasts.h"
#include "frame/call.h"

using namespace talvo;

namespace talvo {

std::int64_t intern_osterdatum(int year)
{
    std::int64_t y = year;
    // 81 to 99 become 1981 to 1999, while 0 to 80 become 2000 to 2080.
    if (y < 100) y += y > 80 ? 1900 : 2000;
    // Century constants by the general Gregorian rule, for every century of the
    // proleptic calendar: it reproduces the classic table for 1583 to 2299 (M = 22,
    // N = 2 up to 1699) and goes on before and beyond it.
    const std::int64_t k = floor_div(y, 100);
    const std::int64_t p = floor_div(13 + 8 * k, 25);
    const std::int64_t q = floor_div(k, 4);
    const std::int64_t m = floor_mod(15 - p + k - q, 30);
    const std::int64_t n = floor_mod(4 + k - q, 7);
    const std::int64_t a = floor_mod(y, 19);
    // d is the distance from 21 March to the Paschal full moon, and e moves the day after it on to
    // a Sunday. For 2024, m = 24, n = 5 and a = 10 give d = 4 and e = 5, so March day 31.
    const std::int64_t d = (19 * a + m) % 30;
    const std::int64_t e = (2 * floor_mod(y, 4) + 4 * floor_mod(y, 7) + 6 * d + n) % 7;
    std::int64_t march_day = 22 + d + e;  // days past 31 March count into April
    // Gauss's two exceptions pull Easter back one week. In 1981, d = 29 and e = 6 give 57, which
    // is 26 April, and the result becomes 19 April. In 1954, d = 28, e = 6 and a = 16 turn 25
    // April into 18 April.
    if (march_day == 31 + 26)
        march_day = 31 + 19;
    else if (march_day == 31 + 25 && d == 28 && e == 6 && a > 10)
        march_day = 31 + 18;
    return mjd_from_civil(y, 3, 1) + march_day - 1;
}

}  // namespace talvo

namespace {

ISC_TIMESTAMP* feast(const int* year, int days_from_easter)
{
    return call_block(
        [days_from_easter](int y) -> ISC_TIMESTAMP* {
            // The range check must come before encode_day, so a year whose Easter has no valid
            // timestamp yields SQL NULL. The lambda spells out its return type because nullptr and
            // a record pointer would not deduce to one type.
            const std::int64_t easter = intern_osterdatum(y);
            if (!valid_day(easter)) return nullptr;
            const ISC_TIMESTAMP sunday = encode_day(easter);
            return addseconds(&sunday, days_from_easter * kSecondsPerDay);
        },
        year);
}

}  // namespace

TALVO_EXPORT ISC_TIMESTAMP* osterdatum(const int* year) { return feast(year, 0); }
TALVO_EXPORT ISC_TIMESTAMP* ostermontag(const int* year) { return feast(year, 1); }
TALVO_EXPORT ISC_TIMESTAMP* ostersamstag(const int* year) { return feast(year, -1); }
TALVO_EXPORT ISC_TIMESTAMP* karfreitag(const int* year) { return feast(year, -2); }
TALVO_EXPORT ISC_TIMESTAMP* gruendonnerstag(const int* year) { return feast(year, -3); }
TALVO_EXPORT ISC_TIMESTAMP* palmsonntag(const int* year) { return feast(year, -7); }
// Forty fasting days plus the six Sundays between them make 46. For Easter on 31 March 2024 this
// gives 14 February.
TALVO_EXPORT ISC_TIMESTAMP* aschermittwoch(const int* year) { return feast(year, -46); }
TALVO_EXPORT ISC_TIMESTAMP* karnevalsdienstag(const int* year) { return feast(year, -47); }
TALVO_EXPORT ISC_TIMESTAMP* rosenmontag(const int* year) { return feast(year, -48); }
TALVO_EXPORT ISC_TIMESTAMP* weiberfastnacht(const int* year) { return feast(year, -52); }
// The fortieth day when Easter Sunday itself counts as the first, hence 39; Whit Sunday is
// likewise the fiftieth, at 49.
TALVO_EXPORT ISC_TIMESTAMP* himmelfahrt(const int* year) { return feast(year, 39); }
TALVO_EXPORT ISC_TIMESTAMP* pfingstsonntag(const int* year) { return feast(year, 49); }
TALVO_EXPORT ISC_TIMESTAMP* pfingstmontag(const int* year) { return feast(year, 50); }
TALVO_EXPORT ISC_TIMESTAMP* fronleichnam(const int* year) { return feast(year, 60); }
