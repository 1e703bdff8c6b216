// The five byte tables of the case mapping (Latin-1 and Windows-1251) and the
// upper-casing worker, for every string routine that maps or compares letters.
#pragma once

#include "talvo/frame.h"

#include <array>
#include <cstddef>

#ifdef __cplusplus
extern "C" {
#endif

// s through StringUpTab: into a result block when to_result is non-zero (SQL NULL
// when longer than a block holds), otherwise into a malloc buffer of length + 1
// bytes that the caller frees. s must not be null.
char* intern_upper(const char* s, int to_result);

#ifdef __cplusplus
}
#endif

namespace talvo {

// Indexed by the input byte read as unsigned, holding the output byte.
using CharTable = std::array<unsigned char, 256>;

extern const CharTable StringUpTab;    // Latin-1 to capitals
extern const CharTable StringLoTab;    // Latin-1 to small letters
extern const CharTable upper_win1251;  // Windows-1251 to capitals
extern const CharTable lower_win1251;  // Windows-1251 to small letters
extern const CharTable latin_win1251;  // Windows-1251 Cyrillic to one Latin letter

// Writes the first n bytes of s through table into out (which may be s itself).
inline void map_bytes(char* out, const char* s, std::size_t n, const CharTable& table)
{
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(table[static_cast<unsigned char>(s[i])]);
}

}  // namespace talvo
