// Substring replacement, byte translation, filters, masked telephone numbers and
// spreadsheet fields.
#include "talvo/functions.h"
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

// The places where find occurs in text, left to right and never overlapping; only
// the first one unless every is set. The search is linear in the text.
struct Occurrences {
    const char* text;
    std::size_t length;
    const char* find;
    std::size_t find_length;  // > 0
    bool every;

    template <class F>
    void each(F f) const
    {
        std::size_t from = 0;
        while (length - from >= find_length) {
            const void* hit = memmem(text + from, length - from, find, find_length);
            if (!hit) return;
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
            f(at);
            from = at + find_length;
            if (!every) return;
        }
    }
};

// s (of length ls) with repl put in place of each occurrence; the occurrences are
// found in a text of the same length as s (s itself, or its capitals).
char* spliced(const char* s, const Occurrences& hits, const char* repl, bool to_result)
{
    const std::size_t ls = hits.length;
    const std::size_t lf = hits.find_length;
    const std::size_t lr = std::strlen(repl);
    std::size_t count = 0;
    hits.each([&](std::size_t) { ++count; });
    std::size_t length = 0;
    if (__builtin_mul_overflow(count, lr, &length) || __builtin_add_overflow(length, ls - count * lf, &length))
        return nullptr;
    return text_for(to_result, length, [&](char* out) {
        std::size_t from = 0;
        hits.each([&](std::size_t at) {
            std::memcpy(out, s + from, at - from);
            out += at - from;
            std::memcpy(out, repl, lr);
            out += lr;
            from = at + lf;
        });
        std::memcpy(out, s + from, ls - from);
    });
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
    if (!ignore_case) return spliced(s, Occurrences{s, ls, find, lf, every}, repl, to_result);
    const Buffer text = capitals(s, ls);
    const Buffer pattern = capitals(find, lf);
    if (!text || !pattern) return nullptr;
    return spliced(s, Occurrences{text.get(), ls, pattern.get(), lf, every}, repl, to_result);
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

// Spreadsheet fields hold at most this many bytes between their quotes.
constexpr std::size_t kFieldContent = 31997;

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
    return spliced(s, Occurrences{s, std::strlen(s), find, lf, true}, repl, true);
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
