// Numbers spelled digit by digit in the words of a language.
#include "talvo/functions.h"

#include "frame/frame.h"
#include "lang/lang.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace talvo;

TALVO_EXPORT char* numinwords(const double* value, const int* places, const char* lang)
{
    if (any_null(value, places, lang)) return nullptr;
    // No word for a sign; NaN, infinities and 10^20 or more have no ten-decimal text here.
    if (!(*value >= 0 && *value < 1e20)) return nullptr;
    const int language = language_number(lang);
    if (language < 0) return result_text("???");
    const int decimals = *places < 0 ? 0 : *places > 10 ? 10 : *places;

    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%.10f", *value + 0.0);  // -0 prints as 0
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof digits) return nullptr;
    // Cut, not rounded, after the decimals; with none the point goes too.
    char* point = std::strpbrk(digits, ".,");
    if (point) point[decimals ? decimals + 1 : 0] = '\0';

    std::string words = "***";
    for (const char* c = digits; *c; ++c) {
        if (c != digits) words += '-';
        words += (*c >= '0' && *c <= '9') ? NUM[language][*c - '0'] : NUM[language][10];
    }
    words += "***";
    return result_text(words.data(), words.size());
}
