// Helpers the string routines share: a set of bytes answered in one lookup, a text
// written either into a result block or into a malloc buffer for a C caller, and the
// byte comparison of r_strcmp and b_strcmp.
#pragma once

#include "frame/frame.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace talvo {

// The bytes of a NUL-terminated string; NUL itself is never a member.
class ByteSet {
public:
    explicit ByteSet(const char* members)
    {
        for (const char* p = members; *p; ++p) member_[static_cast<unsigned char>(*p)] = true;
    }
    bool operator()(char c) const { return member_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> member_{};
};

// The first place of the lp bytes of pattern in the length bytes of text (text itself
// for an empty pattern), or nullptr; linear in the text: the C library's memmem where
// it has one, else two_way_search.
const char* find_bytes(const char* text, std::size_t length, const char* pattern, std::size_t lp);
const char* two_way_search(const char* text, std::size_t length, const char* pattern, std::size_t lp);

// A text of `length` bytes that fill(out) writes: in a result block when to_result is
// set (SQL NULL when it would not fit), otherwise in a malloc buffer of length + 1
// bytes that the caller frees (NULL when it cannot be had).
template <class Fill>
char* text_for(bool to_result, std::size_t length, Fill fill)
{
    if (to_result) return build_text(length, fill);
    if (length == SIZE_MAX) return nullptr;
    char* out = static_cast<char*>(std::malloc(length + 1));
    if (!out) return nullptr;
    fill(out);
    out[length] = '\0';
    return out;
}

// The order of a and b as x86-64 glibc's strcmp gives it, on every platform: the
// difference of the first bytes that differ, read as unsigned (a terminator is 0), so
// 'a' against '' is 97 and '\xff' against '\x01' 254; 0 for equal texts.
inline int compare_bytes(const char* a, const char* b)
{
    // Equal blocks before the shorter text's end are skipped with memcmp; the deciding
    // byte (or the terminator) is then found one by one.
    constexpr std::size_t kBlock = 256;
    const std::size_t shorter = std::min(std::strlen(a), std::strlen(b));
    std::size_t skipped = 0;
    while (skipped + kBlock <= shorter && std::memcmp(a + skipped, b + skipped, kBlock) == 0) skipped += kBlock;
    const auto* x = reinterpret_cast<const unsigned char*>(a + skipped);
    const auto* y = reinterpret_cast<const unsigned char*>(b + skipped);
    while (*x && *x == *y) ++x, ++y;
    return int{*x} - int{*y};
}

}  // namespace talvo
