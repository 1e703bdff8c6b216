// Helpers the string routines share: a set of bytes answered in one lookup, and a
// text written either into a result block or into a malloc buffer for a C caller.
#pragma once

#include "frame/frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

}  // namespace talvo
