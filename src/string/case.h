// The five byte tables of the case mapping (Latin-1 and Windows-1251), for every
// string routine that maps or compares letters; the upper-casing routine
// intern_upper comes with the case entry points.
#pragma once

#include "talvo/case.h"

#include <array>
#include <cstddef>

namespace talvo {

// Indexed by the input byte read as unsigned, holding the output byte.
using CharTable = std::array<unsigned char, 256>;

extern const CharTable StringUpTab;  // Latin-1 to capitals
extern const CharTable StringLoTab;  // Latin-1 to small letters
extern const CharTable upper_win1251;  // Windows-1251 to capitals
extern const CharTable lower_win1251;  // Windows-1251 to small letters
extern const CharTable latin_win1251;  // Windows-1251 Cyrillic to one Latin letter

// Writes the first n bytes of s through table into out (which may be s itself).
inline void map_bytes(char* out, const char* s, std::size_t n, const CharTable& table)
{
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(table[static_cast<unsigned char>(s[i])]);
}

}  // namespace talvo
