// Substring replacement, byte translation, filters, masked telephone numbers and
// spreadsheet fields.
#include "talvo/functions.h"
#include "talvo/replace.h"

#include "frame/frame.h"
#include "string/case.h"
#include "string/field.h"
#include "string/bytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace talvo;

namespace {

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<char, FreeDeleter>;

// Whether at holds the bytes 1 to lf - 1 of find; by hand, as most patterns are short.
inline bool rest_equal(const char* at, const char* find, std::size_t lf)
{
    for (std::size_t i = 1; i < lf; ++i)
        if (at[i] != find[i]) return false;
    return true;
}

// Where the occurrences of a pattern are searched: s itself, or its capitals.
struct Search {
    const char* text;
    const char* find;
    std::size_t lf;  // > 0
    bool every;
};

constexpr std::size_t kTooLong = SIZE_MAX;

// s (ls bytes) with repl in place of the occurrences of the pattern, left to right and
// never overlapping, in one pass: the length of the result, which is written into out
// when Write is set; kTooLong when it needs more than room bytes.
// After a hit (and at the start) a plain loop tries the next kNear places, copying each
// byte it passes, so dense hits cost what the plain loop costs; then memchr jumps to
// the next place whose byte could start a hit (or find_bytes to the next hit, once such
// places have cost too many compares) and the bytes passed go in one copy, so sparse
// hits cost what a search of the text costs. Each hit and each memchr jump costs at most
// kNear comparisons of the pattern, the jumps within a budget of twice the text, and
// hits never overlap, so the whole is linear in the text whatever the pattern.
template <bool Write>
std::size_t splice(char* out, std::size_t room, const char* s, std::size_t ls, const Search& search, const char* repl,
                   std::size_t lr)
{
    constexpr std::size_t kNear = 16;
    const char* const text = search.text;
    const char* const find = search.find;
    const std::size_t lf = search.lf;
    const char first = find[0];
    const bool every = search.every;
    // A short replacement goes out as one fixed-size copy of a padded copy of it (a
    // call per hit would cost more than the hit), where the room allows.
    char padded[16] = {};
    const bool short_repl = lr <= sizeof padded;
    if (short_repl) std::memcpy(padded, repl, lr);
    std::size_t o = 0, p = 0, tries = kNear;
    // What the plain loop may spend after memchr's jumps, in compared bytes.
    std::size_t budget = 2 * ls + kNear * lf;
    bool searching = ls >= lf;
    const std::size_t last = searching ? ls - lf : 0;
    while (searching && p <= last) {
        if (text[p] == first && rest_equal(text + p, find, lf)) {
            if (room - o < lr) return kTooLong;
            if (Write && short_repl && room - o >= sizeof padded)
                std::memcpy(out + o, padded, sizeof padded);
            else if (Write)
                std::memcpy(out + o, repl, lr);
            o += lr;
            p += lf;
            tries = kNear;
            searching = every;
            continue;
        }
        if (o == room) return kTooLong;
        if (Write) out[o] = s[p];
        ++o;
        ++p;
        if (--tries == 0 && p <= last) {
            // memchr to the next place that could start a hit, and the plain loop from
            // there, while the compares that costs stay within the budget; then find_bytes,
            // which stays linear over near misses.
            const void* found = nullptr;
            if (budget >= kNear * lf) {
                budget -= kNear * lf;
                tries = kNear;
                found = std::memchr(text + p, first, last + 1 - p);
            } else {
                found = find_bytes(text + p, ls - p, find, lf);
            }
            const std::size_t to = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text) : ls;
            if (room - o < to - p) return kTooLong;
            if (Write) std::memcpy(out + o, s + p, to - p);
            o += to - p;
            p = to;
        }
    }
    if (room - o < ls - p) return kTooLong;
    if (Write) std::memcpy(out + o, s + p, ls - p);
    return o + ls - p;
}

// The longest result: every lf bytes of s replaced, when repl is the longer;
// SIZE_MAX when that does not fit a size.
std::size_t longest_result(std::size_t ls, std::size_t lf, std::size_t lr, bool every)
{
    if (lr <= lf) return ls;
    const std::size_t hits = every ? ls / lf : std::min<std::size_t>(ls / lf, 1);
    std::size_t growth = 0, total = 0;
    if (__builtin_mul_overflow(hits, lr - lf, &growth) || __builtin_add_overflow(ls, growth, &total)) return SIZE_MAX;
    return total;
}

// The replacement into a result block or a malloc buffer, in one pass over s: straight
// into the block when the longest result fits one, else through a scratch buffer of a
// block's size; for a C caller into a buffer of the longest result, unless that is far
// more than s, when the result is measured first.
char* spliced(const char* s, std::size_t ls, const Search& search, const char* repl, bool to_result)
{
    const std::size_t lr = std::strlen(repl);
    const std::size_t lf = search.lf;
    const std::size_t longest = longest_result(ls, lf, lr, search.every);
    if (to_result && longest <= kMaxText) {
        char* block = static_cast<char*>(new_block());
        if (block) block[splice<true>(block, longest, s, ls, search, repl, lr)] = '\0';
        return block;
    }
    std::size_t room = to_result ? kMaxText : longest;
    if (!to_result && (longest == SIZE_MAX || longest / 4 > ls + kBlockSize)) {
        room = splice<false>(nullptr, kTooLong - 1, s, ls, search, repl, lr);
        if (room == kTooLong) return nullptr;
    }
    char* out = static_cast<char*>(std::malloc(room + 1));
    if (!out) return nullptr;
    const std::size_t length = splice<true>(out, room, s, ls, search, repl, lr);
    if (!to_result) {
        out[length] = '\0';
        return out;
    }
    char* block = length == kTooLong ? nullptr : result_text(out, length);
    std::free(out);
    return block;
}

// The first n bytes of s through StringUpTab, in a malloc buffer.
Buffer capitals(const char* s, std::size_t n)
{
    Buffer out(static_cast<char*>(std::malloc(n + 1)));
    if (out) {
        map_bytes(out.get(), s, n, StringUpTab);
        out.get()[n] = '\0';
    }
    return out;
}

char* replace_string(const char* s, const char* find, const char* repl, bool every, bool ignore_case, bool to_result)
{
    const std::size_t lf = std::strlen(find);
    if (lf == 0) return text_for(to_result, 0, [](char*) {});
    const std::size_t ls = std::strlen(s);
    if (!ignore_case) return spliced(s, ls, Search{s, find, lf, every}, repl, to_result);
    // Without regard to case the search runs over the capitals of both.
    const Buffer text = capitals(s, ls);
    const Buffer pattern = capitals(find, lf);
    if (!text || !pattern) return nullptr;
    return spliced(s, ls, Search{text.get(), pattern.get(), lf, every}, repl, to_result);
}

// The bytes of s that keep(byte) accepts, in their order.
template <class Keep>
char* filtered(const char* s, Keep keep)
{
    std::size_t n = 0;
    for (const char* p = s; *p; ++p) n += keep(*p);
    return build_text(n, [&](char* out) {
        for (const char* p = s; *p; ++p)
            if (keep(*p)) *out++ = *p;
    });
}

bool decimal_digit(char c) { return c >= '0' && c <= '9'; }

// Writes the content of the field for s through emit(byte): carriage returns dropped,
// quotes doubled. A quote with room for only one of its two copies ends the content.
template <class Emit>
void field_content(const char* s, Emit emit)
{
    std::size_t written = 0;
    for (; *s && written < kFieldContent; ++s) {
        if (*s == '\r') continue;
        if (*s == '"') {
            if (kFieldContent - written < 2) return;
            emit('"');
            ++written;
        }
        emit(*s);
        ++written;
    }
}

char* excel_field(const char* s, bool to_result)
{
    std::size_t n = 0;
    field_content(s, [&](char) { ++n; });
    return text_for(to_result, n + 2, [&](char* out) {
        *out++ = '"';
        field_content(s, [&](char c) { *out++ = c; });
        *out = '"';
    });
}

}  // namespace

TALVO_EXPORT char* replace(const char* s, const char* find, const char* repl)
{
    if (any_null(s, find, repl)) return nullptr;
    const std::size_t lf = std::strlen(find);
    if (lf == 0) return result_text(s);
    const std::size_t ls = std::strlen(s);
    return spliced(s, ls, Search{s, find, lf, true}, repl, true);
}

// Both entry points go through the hidden worker, so that no symbol of the host
// process can interpose.
TALVO_EXPORT char* replacestring(const char* s, const char* find, const char* repl, const int* all,
                                 const int* ignore_case)
{
    if (any_null(s, find, repl, all, ignore_case)) return nullptr;
    return replace_string(s, find, repl, *all != 0, *ignore_case != 0, true);
}

TALVO_EXPORT char* intern_replacestring(const char* s, const char* find, const char* repl, const int* all,
                                        const int* ignore_case, int to_result)
{
    if (any_null(s, find, repl, all, ignore_case)) return nullptr;
    return replace_string(s, find, repl, *all != 0, *ignore_case != 0, to_result != 0);
}

TALVO_EXPORT char* convertsymbols(const char* s, const char* from, const char* to)
{
    if (any_null(s, from, to)) return nullptr;
    const std::size_t lf = std::strlen(from);
    if (lf > std::strlen(to)) return nullptr;
    CharTable table;
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
    // The first occurrence of a byte in from decides; later ones are not used.
    for (std::size_t k = lf; k-- > 0;) table[static_cast<unsigned char>(from[k])] = static_cast<unsigned char>(to[k]);
    const std::size_t n = std::strlen(s);
    return build_text(n, [&](char* out) { map_bytes(out, s, n, table); });
}

TALVO_EXPORT char* stripstring(const char* s, const char* set)
{
    if (any_null(s, set)) return nullptr;
    const ByteSet members(set);
    return filtered(s, [&](char c) { return !members(c); });
}

TALVO_EXPORT char* stripstringhold(const char* s, const char* set)
{
    if (any_null(s, set)) return nullptr;
    const ByteSet members(set);
    return filtered(s, members);
}

TALVO_EXPORT char* digits(const char* s)
{
    if (!s) return nullptr;
    return filtered(s, decimal_digit);
}

TALVO_EXPORT char* telefonnr(const char* s, const int* masked)
{
    if (any_null(s, masked)) return nullptr;
    // A plus sign counts only before anything else has been kept.
    const auto kept = [](char c, std::size_t so_far) { return decimal_digit(c) || (c == '+' && so_far == 0); };
    std::size_t k = 0;
    for (const char* p = s; *p; ++p) k += kept(*p, k);
    const std::size_t m = *masked > 0 ? static_cast<std::size_t>(*masked) : 0;
    const std::size_t length = std::max(k, m);
    return build_text(length, [&](char* out) {
        std::size_t i = 0;
        for (const char* p = s; *p; ++p)
            if (kept(*p, i)) out[i++] = *p;
        std::memset(out + length - m, '*', m);
    });
}

TALVO_EXPORT char* excelstring(const char* s)
{
    if (!s) return nullptr;
    return excel_field(s, true);
}

TALVO_EXPORT char* intern_excelstring(const char* s, int to_result)
{
    if (!s) return nullptr;
    return excel_field(s, to_result != 0);
}
