// Pieces of a string by position, editing by position, single characters and the
// constant characters.
#include "talvo/functions.h"

#include "frame/frame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace talvo;

namespace {

// Up to count bytes of s from start, which counts from origin; empty for a start
// outside s.
char* extract(const char* s, const int* start, const int* count, int origin)
{
    if (any_null(s, start, count)) return nullptr;
    const std::size_t n = std::strlen(s);
    // Widened to 64 bits first, since the smallest int minus an origin of 1 would overflow.
    const std::int64_t first = std::int64_t{*start} - origin;
    // The sign is tested before the cast to unsigned, and a positive count is what makes the cast
    // below valid.
    if (first < 0 || *count <= 0 || static_cast<std::uint64_t>(first) >= n) return result_text("");
    const std::size_t from = static_cast<std::size_t>(first);
    // Comparing with the remaining n - from avoids a sum of start and count that could overflow:
    // "hello" from offset 1 with count 10 gives the 4 bytes "ello".
    return result_text(s + from, std::min(n - from, static_cast<std::size_t>(*count)));
}

// A count clamped to 0..n.
std::size_t clamped(int count, std::size_t n) { return count <= 0 ? 0 : std::min(n, static_cast<std::size_t>(count)); }

// Keeps the low eight bits, so 321 (0x141) gives "A". A zero byte would end the text at once, so
// it becomes the empty string.
char* one_byte(unsigned value)
{
    const char c = static_cast<char>(value & 0xFFu);
    return result_text(&c, c ? 1 : 0);
}

}  // namespace

TALVO_EXPORT char* left(const char* s, const int* n)
{
    if (any_null(s, n)) return nullptr;
    return result_text(s, clamped(*n, std::strlen(s)));
}

TALVO_EXPORT char* right(const char* s, const int* n)
{
    if (any_null(s, n)) return nullptr;
    const std::size_t length = std::strlen(s);
    const std::size_t k = clamped(*n, length);
    // k never exceeds length, so the start cannot fall before s; k = 0 points at the terminator
    // and yields an empty text.
    return result_text(s + length - k, k);
}

TALVO_EXPORT char* mid(const char* s, const int* start, const int* count) { return extract(s, start, count, 0); }
TALVO_EXPORT char* strcopy(const char* s, const int* start, const int* count) { return extract(s, start, count, 0); }
// Counts from 1 where mid and strcopy count from 0: for "hello", start 1 and count 2 give "he"
// here and "el" there. Start 0 is empty here.
TALVO_EXPORT char* mid1(const char* s, const int* start, const int* count) { return extract(s, start, count, 1); }

TALVO_EXPORT char* strstuff(const char* s, const int* pos, const int* count, const char* insert)
{
    if (any_null(s, pos, count, insert)) return nullptr;
    // Signed 64-bit lengths let kept + *count go below zero or past the int range before it is
    // clamped.
    const std::int64_t length = static_cast<std::int64_t>(std::strlen(s));
    const std::int64_t ins = static_cast<std::int64_t>(std::strlen(insert));
    // The bytes before the 1-based pos. A pos past the end appends; zero or less inserts at the
    // front.
    const std::int64_t kept = *pos > length ? length : *pos <= 0 ? 0 : *pos - 1;
    // A negative count copies the bytes before the insertion point again, from the
    // start of s at the earliest.
    const std::int64_t resume = std::clamp<std::int64_t>(kept + *count, 0, length);
    // "abcdef" with pos 3, count 2 and "XY": kept 2, resume 4, tail 2, giving "abXYef". With count
    // -1, resume is 1 and the result "abXYbcdef".
    const std::int64_t tail = length - resume;
    const std::int64_t total = kept + ins + tail;
    return build_text(static_cast<std::size_t>(total), [&](char* out) {
        std::memcpy(out, s, static_cast<std::size_t>(kept));
        std::memcpy(out + kept, insert, static_cast<std::size_t>(ins));
        std::memcpy(out + kept + ins, s + resume, static_cast<std::size_t>(tail));
    });
}

TALVO_EXPORT char* strrm(const char* s, const int* pos)
{
    // An empty string gives SQL NULL here, while a position outside a non-empty one returns the
    // text unchanged.
    if (any_null(s, pos) || !*s) return nullptr;
    const std::size_t n = std::strlen(s);
    if (*pos < 0 || static_cast<std::size_t>(*pos) >= n) return result_text(s, n);
    const std::size_t at = static_cast<std::size_t>(*pos);
    // pos counts from 0: "abc" with 1 copies "a", then "c". Both copies may be zero bytes long at
    // the ends.
    return build_text(n - 1, [&](char* out) {
        std::memcpy(out, s, at);
        std::memcpy(out + at, s + at + 1, n - at - 1);
    });
}

TALVO_EXPORT char* reverse(const char* s)
{
    if (!s) return nullptr;
    const std::size_t n = std::strlen(s);
    return build_text(n, [&](char* out) { std::reverse_copy(s, s + n, out); });
}

TALVO_EXPORT int* stringlength(const char* s)
{
    if (!s) return nullptr;
    // Capped before the cast so that a huge length cannot turn negative.
    return result(static_cast<int>(std::min<std::size_t>(std::strlen(s), INT32_MAX)));
}

TALVO_EXPORT char* character(const int* code)
{
    if (!code) return nullptr;
    return one_byte(static_cast<unsigned>(*code));
}

TALVO_EXPORT short* ord(const char* s)
{
    if (!s) return nullptr;
    // Going through unsigned char gives 128 to 255 for high bytes instead of negative values; an
    // empty string yields its terminator, 0.
    return result(static_cast<short>(static_cast<unsigned char>(*s)));
}

TALVO_EXPORT char* successor(const char* s, const int* n)
{
    if (any_null(s, n)) return nullptr;
    // Unsigned addition wraps without overflow, and one_byte reduces it modulo 256: byte 255 plus
    // 1 gives the empty string.
    return one_byte(static_cast<unsigned char>(*s) + static_cast<unsigned>(*n));
}

TALVO_EXPORT char* predecessor(const char* s, const int* n)
{
    if (any_null(s, n)) return nullptr;
    // Going below zero wraps to the top of the byte range: "A" (65) minus 66 gives byte 255.
    return one_byte(static_cast<unsigned char>(*s) - static_cast<unsigned>(*n));
}

TALVO_EXPORT char* dsqm(void) { return result_text("''"); }
TALVO_EXPORT char* sqm(void) { return result_text("'"); }
TALVO_EXPORT char* dqm(void) { return result_text("\""); }
TALVO_EXPORT char* nbsp(void) { return result_text("\xA0"); }
TALVO_EXPORT char* tab(void) { return result_text("\t"); }
TALVO_EXPORT char* lf(void) { return result_text("\n"); }
TALVO_EXPORT char* crlf(void) { return result_text("\r\n"); }

// Hands back the caller's own pointer, null included; no result block is taken and nothing is
// copied.
TALVO_EXPORT char* r_c(char* s) { return s; }
