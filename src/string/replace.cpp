// Substring replacement, byte translation, filters, masked telephone numbers and
// spreadsheet fields.
#include "talvo/replace.h"

#include "frame/frame.h"
#include "string/case.h"
#include "string/text.h"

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

// Finds find in text (length bytes) left to right. Right after a hit a plain loop
// tries the next few places, so dense hits cost no library call each; beyond them
// memmem takes over, so sparse hits go at its speed. Each call costs at most kNear
// comparisons of find before memmem, and hits never overlap, so the whole search is
// linear in the text whatever the pattern.
class Finder {
public:
    static constexpr std::size_t kNone = SIZE_MAX;

    Finder(const char* text, std::size_t length, const char* find, std::size_t find_length)
        : text_(text), length_(length), find_(find), lf_(find_length)
    {
    }

    // The first place at or after from where find occurs; kNone when there is none.
    std::size_t next(std::size_t from) const
    {
        if (length_ < lf_ || from > length_ - lf_) return kNone;
        const std::size_t last = length_ - lf_;
        const std::size_t near = std::min(last, from + kNear);
        for (std::size_t p = from; p <= near; ++p)
            if (text_[p] == find_[0] && rest_equal(text_ + p)) return p;
        if (near == last) return kNone;
        const void* hit = memmem(text_ + near + 1, length_ - near - 1, find_, lf_);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_) : kNone;
    }

private:
    static constexpr std::size_t kNear = 16;

    bool rest_equal(const char* at) const
    {
        for (std::size_t i = 1; i < lf_; ++i)
            if (at[i] != find_[i]) return false;
        return true;
    }

    const char* text_;
    std::size_t length_;
    const char* find_;
    std::size_t lf_;  // > 0
};

// n bytes from p to out; short pieces, the common case with dense hits, by hand.
inline char* put(char* out, const char* p, std::size_t n)
{
    if (n < 16) {
        for (std::size_t i = 0; i < n; ++i) out[i] = p[i];
        return out + n;
    }
    std::memcpy(out, p, n);
    return out + n;
}

// s (ls bytes) with repl in place of the occurrences hits finds (in a text of the same
// length: s itself or its capitals), only the first unless every, written in one pass
// into out, which holds room bytes; the result's length, or kNone when it needs more.
std::size_t splice_into(char* out, std::size_t room, const char* s, std::size_t ls, const Finder& hits,
                        std::size_t lf, const char* repl, std::size_t lr, bool every)
{
    char* const start = out;
    char* const end = out + room;
    std::size_t from = 0;
    for (std::size_t at = hits.next(0); at != Finder::kNone; at = every ? hits.next(from) : Finder::kNone) {
        if (static_cast<std::size_t>(end - out) < at - from + lr) return Finder::kNone;
        out = put(put(out, s + from, at - from), repl, lr);
        from = at + lf;
    }
    if (static_cast<std::size_t>(end - out) < ls - from) return Finder::kNone;
    out = put(out, s + from, ls - from);
    return static_cast<std::size_t>(out - start);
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
char* spliced(const char* s, std::size_t ls, const Finder& hits, std::size_t lf, const char* repl, bool every,
              bool to_result)
{
    const std::size_t lr = std::strlen(repl);
    const std::size_t longest = longest_result(ls, lf, lr, every);
    if (to_result && longest <= kMaxText) {
        char* block = static_cast<char*>(new_block());
        if (block) block[splice_into(block, longest, s, ls, hits, lf, repl, lr, every)] = '\0';
        return block;
    }
    std::size_t room = to_result ? kMaxText : longest;
    if (!to_result && (longest == SIZE_MAX || longest / 4 > ls + kBlockSize)) {
        room = ls;
        std::size_t from = 0;
        for (std::size_t at = hits.next(0); at != Finder::kNone; at = every ? hits.next(from) : Finder::kNone) {
            if (__builtin_add_overflow(room, lr - lf, &room)) return nullptr;  // lr > lf here
            from = at + lf;
        }
    }
    char* out = static_cast<char*>(std::malloc(room + 1));
    if (!out) return nullptr;
    const std::size_t length = splice_into(out, room, s, ls, hits, lf, repl, lr, every);
    if (!to_result) {
        out[length] = '\0';
        return out;
    }
    char* block = length == Finder::kNone ? nullptr : result_text(out, length);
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

char* replace_string(const char* s, const char* find, const char* repl, bool every, bool ignore_case,
                     bool to_result)
{
    const std::size_t lf = std::strlen(find);
    if (lf == 0) return text_for(to_result, 0, [](char*) {});
    const std::size_t ls = std::strlen(s);
    if (!ignore_case) return spliced(s, ls, Finder(s, ls, find, lf), lf, repl, every, to_result);
    // Without regard to case the search runs over the capitals of both.
    const Buffer text = capitals(s, ls);
    const Buffer pattern = capitals(find, lf);
    if (!text || !pattern) return nullptr;
    return spliced(s, ls, Finder(text.get(), ls, pattern.get(), lf), lf, repl, every, to_result);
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
    return spliced(s, ls, Finder(s, ls, find, lf), lf, repl, true, true);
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
