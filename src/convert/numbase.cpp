// Number systems and time notations.
#include "talvo/functions.h"
#include "talvo/numbase.h"

#include "frame/call.h"
#include "talvo/rounding.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

using namespace talvo;

TALVO_EXPORT const double msec_in_day = 864000000.0;

namespace {

// The digits of base 33: no '0' and no 'O'. 'Z' is never written; read back it is 33.
constexpr const char* kBase33 = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// Integer arithmetic on text wraps at 32 bits.
int wrapped(std::uint32_t n) { return static_cast<int>(n); }

// SQL NULL for a negative value, a base outside 2 to 60 and an alphabet shorter than
// the base.
char* in_base(int value, int base, const char* alphabet)
{
    if (value < 0 || base < 2 || base > 60 || strnlen(alphabet, base) < static_cast<std::size_t>(base)) return nullptr;
    char digits[32];  // 2^31 - 1 has 31 binary digits
    std::size_t count = 0;
    auto rest = static_cast<unsigned>(value);
    do {
        digits[count++] = alphabet[rest % base];
        rest /= base;
    } while (rest);
    return build_text(count, [&](char* out) { std::reverse_copy(digits, digits + count, out); });
}

// A character not in the alphabet counts as the alphabet's length; digits are not
// compared with the base.
int from_base(const char* text, int base, const char* alphabet)
{
    const auto not_found = static_cast<std::uint32_t>(std::strlen(alphabet));
    std::uint32_t n = 0;
    for (const char* c = text; *c; ++c) {
        const char* found = std::strchr(alphabet, *c);
        n = n * static_cast<std::uint32_t>(base) + (found ? static_cast<std::uint32_t>(found - alphabet) : not_found);
    }
    return wrapped(n);
}

constexpr int kArabic[] = {1, 4, 5, 9, 10, 40, 50, 90, 100, 400, 500, 900, 1000};
constexpr const char* kRoman[] = {"I", "IV", "V", "IX", "X", "XL", "L", "XC", "C", "CD", "D", "CM", "M"};
// Thousands are repeated "M": 200000 is 200 of them.
constexpr int kLargestRoman = 200000;

char* roman(int value)
{
    char text[256];  // 199888 is the longest: 199 "M" and "DCCCLXXXVIII"
    std::size_t length = 0;
    if (value <= kLargestRoman) {
        for (std::size_t i = std::size(kArabic); i-- > 0;) {
            for (; value >= kArabic[i]; value -= kArabic[i]) {
                const std::size_t n = std::strlen(kRoman[i]);
                std::memcpy(text + length, kRoman[i], n);
                length += n;
            }
        }
    }
    return result_text(text, length);
}

unsigned roman_letter(char c)
{
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return 0;
    }
}

// Each letter is subtracted when the next one is larger and added otherwise.
int from_roman(const char* text)
{
    std::uint32_t sum = 0;
    std::uint32_t previous = 0;
    for (const char* c = text; *c; ++c) {
        const unsigned value = roman_letter(*c);
        if (!value) return -1;
        if (previous < value)
            sum -= previous;
        else
            sum += previous;
        previous = value;
    }
    return wrapped(sum + previous);
}

// Every character takes one 4-bit place: digits and letters (up to 35 for 'Z'), 0 for
// anything else.
int from_hex(const char* text)
{
    std::uint32_t n = 0;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        n <<= 4;
        if (std::isdigit(c))
            n += c - '0';
        else if (std::isalpha(c))
            n += c <= 'Z' ? c - 55 : c - 87;
    }
    return wrapped(n);
}

// Lowercase hexadecimal of the 32-bit pattern, padded with '0' to |width|: on the
// left for a positive width, on the right for a negative one.
char* hex(int value, int width)
{
    constexpr char kDigits[] = "0123456789abcdef";
    char digits[8];
    std::size_t count = 0;
    auto rest = static_cast<std::uint32_t>(value);
    do {
        digits[count++] = kDigits[rest % 16];
        rest /= 16;
    } while (rest);
    const std::int64_t field = width < 0 ? -static_cast<std::int64_t>(width) : width;
    const auto length = static_cast<std::size_t>(std::max<std::int64_t>(field, static_cast<std::int64_t>(count)));
    const std::size_t pad = length - count;
    return build_text(length, [&](char* out) {
        char* text = width < 0 ? out : out + pad;
        std::reverse_copy(digits, digits + count, text);
        std::memset(width < 0 ? out + count : out, '0', pad);
    });
}

double decimal_hours(const ISC_TIMESTAMP& t)
{
    return round_to_double(t.timestamp_time / static_cast<extended>(msec_in_day) * 24);
}

// Hours and hundredths of an hour, the time first rounded to the minute.
double industrial_hours(const ISC_TIMESTAMP& t)
{
    std::tm fields{};
    isc_decode_sql_time(&t.timestamp_time, &fields);
    const int minutes = fields.tm_min + (fields.tm_sec >= 30 ? 1 : 0);
    // 0.6 as a double lies just below 0.6, so multiples of three minutes come out exact.
    const double hundredths = std::trunc(round_to_double(minutes / static_cast<extended>(0.6)));
    return intern_zahlrunden(round_to_double(fields.tm_hour + hundredths / static_cast<extended>(100)), 2);
}

// v hours after midnight, to the second or (whole_minutes) to the minute; SQL NULL
// outside the day, including a time that rounds up to 24:00.
ISC_TIME* time_of_hours(double v, bool whole_minutes)
{
    if (!(v >= 0 && v < 24)) return nullptr;
    const int hour = static_cast<int>(v);
    const extended minutes_exact = (static_cast<extended>(v) - hour) * 60;
    const int minute = static_cast<int>(round_to_double(minutes_exact));
    const auto rounded = static_cast<int>(intern_zahlrunden(round_to_double((minutes_exact - minute) * 60), 0));
    const int second = whole_minutes ? (rounded < 30 ? 0 : 60) : rounded;
    if (hour * 3600 + minute * 60 + second >= 86400) return nullptr;
    std::tm fields{};
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;  // 60 carries into the minute
    ISC_TIME time = 0;
    isc_encode_sql_time(&fields, &time);
    return result_time(time);
}

}  // namespace

TALVO_EXPORT char* converttobase(const int* value, const int* base, const char* alphabet)
{
    return call_block(in_base, value, base, alphabet);
}
TALVO_EXPORT int* convertfrombase(const char* text, const int* base, const char* alphabet)
{
    return call(from_base, text, base, alphabet);
}
TALVO_EXPORT char* convertto33(const int* value)
{
    return call_block([](int v) { return in_base(v, 33, kBase33); }, value);
}
TALVO_EXPORT int* convertfrom33(const char* text)
{
    return call([](const char* t) { return from_base(t, 33, kBase33); }, text);
}

TALVO_EXPORT char* arabic2roman(const int* value) { return call_block(roman, value); }
TALVO_EXPORT int* roman2arabic(const char* text) { return call(from_roman, text); }

TALVO_EXPORT int* hextoint(const char* text) { return call(from_hex, text); }
TALVO_EXPORT char* inttohex(const int* value, const int* width) { return call_block(hex, value, width); }

TALVO_EXPORT double* time2dectime(const ISC_TIMESTAMP* t) { return call(decimal_hours, t); }
TALVO_EXPORT ISC_TIME* dectime2time(const double* v)
{
    return call_block([](double hours) { return time_of_hours(hours, false); }, v);
}
TALVO_EXPORT double* time2indtime(const ISC_TIMESTAMP* t) { return call(industrial_hours, t); }
TALVO_EXPORT ISC_TIME* indtime2time(const double* v)
{
    return call_block([](double hours) { return time_of_hours(hours, true); }, v);
}
