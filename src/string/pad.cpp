// Strings built from a count, padding to a width, and trimming.
#include "talvo/functions.h"

#include "frame/frame.h"

#include <algorithm>
#include <cctype>
#include <cstring>

using namespace talvo;

namespace {

// n copies of the first byte of s; SQL NULL when that does not fit a block.
char* copies_of_first(const char* s, int n)
{
    if (n <= 0 || !*s) return result_text("");
    return build_text(static_cast<std::size_t>(n),
                      [&](char* out) { std::memset(out, *s, static_cast<std::size_t>(n)); });
}

enum class Side { left, right, centre };

// Writes count bytes of the pattern of `length` bytes (at least one) repeated, starting
// at its byte `phase`: one period is copied, then what is written so far is copied on
// at once, so that the copies double.
void repeat_fill(char* out, std::size_t count, const char* pattern, std::size_t length, std::size_t phase = 0)
{
    if (length == 1) {
        std::memset(out, *pattern, count);
        return;
    }
    std::size_t filled = std::min(count, length - phase);
    std::memcpy(out, pattern + phase, filled);
    if (phase != 0 && filled < count) {
        const std::size_t wrapped = std::min(phase, count - filled);
        std::memcpy(out + filled, pattern, wrapped);
        filled += wrapped;
    }
    while (filled < count) {
        const std::size_t n = std::min(filled, count - filled);
        std::memcpy(out + filled, out, n);
        filled += n;
    }
}

char* pad(const char* s, const char* fill, const int* width, Side side)
{
    if (any_null(s, fill, width)) return nullptr;
    const std::size_t n = std::strlen(s);
    const std::size_t f = std::strlen(fill);
    // A string already as wide is never cut; an empty fill cannot pad.
    if (*width <= 0 || static_cast<std::size_t>(*width) <= n || f == 0) return result_text(s, n);
    const std::size_t w = static_cast<std::size_t>(*width);
    const std::size_t d = w - n;
    return build_text(w, [&](char* out) {
        switch (side) {
        case Side::right:
            std::memcpy(out, s, n);
            repeat_fill(out + n, d, fill, f);
            break;
        case Side::left:
            // The fill ends with its last byte next to the string.
            repeat_fill(out, d, fill, f, (f - d % f) % f);
            std::memcpy(out + d, s, n);
            break;
        case Side::centre: {
            const std::size_t before = (d + 1) / 2;
            repeat_fill(out, before, fill, f);
            std::memcpy(out + before, s, n);
            repeat_fill(out + before + n, d - before, fill, f);
            break;
        }
        }
    });
}

bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// s between its first and last byte that is not white space, each end trimmed on request.
char* trimmed(const char* s, bool leading, bool trailing)
{
    if (!s) return nullptr;
    const char* begin = s;
    const char* end = s + std::strlen(s);
    if (leading)
        while (begin < end && blank(*begin)) ++begin;
    if (trailing)
        while (end > begin && blank(end[-1])) --end;
    return result_text(begin, static_cast<std::size_t>(end - begin));
}

}  // namespace

TALVO_EXPORT char* strrepeat(const char* s, const int* n)
{
    if (any_null(s, n)) return nullptr;
    const std::size_t length = std::strlen(s);
    if (*n <= 0 || length == 0) return result_text("");
    const std::size_t times = static_cast<std::size_t>(*n);
    if (length > kMaxText / times) return nullptr;
    return build_text(length * times, [&](char* out) { repeat_fill(out, length * times, s, length); });
}

TALVO_EXPORT char* strofchar(const char* s, const int* n)
{
    if (any_null(s, n)) return nullptr;
    return copies_of_first(s, *n);
}

TALVO_EXPORT char* space(const int* n)
{
    if (!n) return nullptr;
    return copies_of_first(" ", *n);
}

TALVO_EXPORT char* padleft(const char* s, const char* fill, const int* width)
{
    return pad(s, fill, width, Side::left);
}
TALVO_EXPORT char* r_padleft(const char* s, const int* width, const char* fill)
{
    return pad(s, fill, width, Side::left);
}
TALVO_EXPORT char* padright(const char* s, const char* fill, const int* width)
{
    return pad(s, fill, width, Side::right);
}
TALVO_EXPORT char* r_padright(const char* s, const int* width, const char* fill)
{
    return pad(s, fill, width, Side::right);
}
TALVO_EXPORT char* padcenter(const char* s, const char* fill, const int* width)
{
    return pad(s, fill, width, Side::centre);
}

TALVO_EXPORT char* ltrim(const char* s) { return trimmed(s, true, false); }
TALVO_EXPORT char* rtrim(const char* s) { return trimmed(s, false, true); }
TALVO_EXPORT char* lrtrim(const char* s) { return trimmed(s, true, true); }

TALVO_EXPORT char* repeattrim(const char* s, const char* c)
{
    if (!s) return nullptr;
    if (!c || !*c) return result_text(s);
    // A byte is dropped when it is the collapsed character and follows itself.
    const auto kept = [s, k = *c](const char* p) { return !(*p == k && p > s && p[-1] == k); };
    std::size_t n = 0;
    for (const char* p = s; *p; ++p) n += kept(p);
    return build_text(n, [&](char* out) {
        for (const char* p = s; *p; ++p)
            if (kept(p)) *out++ = *p;
    });
}
