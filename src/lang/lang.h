// The name tables of the 29 languages (ISO 8859-1 bytes) and the language lookups.
#pragma once

#include "talvo/codes.h"

#include <array>

namespace talvo {

inline constexpr int kLanguages = 29;
inline constexpr int kGerman = 1;

using WeekdayNames = std::array<const char*, 7>;  // Sunday first
using MonthNames = std::array<const char*, 12>;  // January first
using NumberWords = std::array<const char*, 11>;  // digits 0..9, then the decimal point

extern const std::array<WeekdayNames, kLanguages> DOW;
extern const std::array<WeekdayNames, kLanguages> DOWSHORT;
extern const std::array<MonthNames, kLanguages> MONTH;
extern const std::array<NumberWords, kLanguages> NUM;

// decode_language and intern_getlang for the library's own callers, which must not reach
// them through the exported names.
int language_number(const char* code);
char* process_language();

// The process language as the environment names it now (LC_ALL, LC_TIME, LANG):
// a code of LANG_INDEX, or "us".
void language_from_environment(char (&code)[3]);

}  // namespace talvo
