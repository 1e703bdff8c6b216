// Case mapping through the byte tables, word capitalisation, search keys, accent
// removal and ROT13.
#include "talvo/case.h"
#include "talvo/functions.h"

#include "frame/call.h"
#include "string/case.h"
#include "string/bytes.h"

#include <cctype>
#include <cstring>
#include <utility>

using namespace talvo;

namespace {

// The text function that writes f of every byte of its text, one output byte per
// input byte.
template <class F>
auto bytewise(F f)
{
    return [f](const char* s) mutable {
        const std::size_t n = std::strlen(s);
        return build_text(n, [&](char* out) {
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(f(static_cast<unsigned char>(s[i])));
        });
    };
}

auto mapped(const CharTable& table)
{
    return bytewise([&table](unsigned char c) { return table[c]; });
}

bool in(unsigned char c, unsigned char first, unsigned char last) { return c >= first && c <= last; }

// The base letter of an accented Latin-1 capital, or 0 when it has none.
char base_letter(unsigned char u)
{
    if (in(u, 0xC0, 0xC5)) return 'A';
    if (u == 0xC7) return 'C';
    if (in(u, 0xC8, 0xCB)) return 'E';
    if (in(u, 0xCC, 0xCF)) return 'I';
    if (u == 0xD1) return 'N';
    if (in(u, 0xD2, 0xD6)) return 'O';
    if (in(u, 0xD9, 0xDC)) return 'U';
    if (u == 0xDD) return 'Y';
    return 0;
}

// The search-key letters of one capital, up to two; the first is 0 when it has none.
std::pair<char, char> key_letters(unsigned char u)
{
    if (in(u, 'A', 'Z') || in(u, '0', '9')) return {static_cast<char>(u), 0};
    switch (u) {
    case 0xC6: return {'A', 'E'};
    case 0xD8: return {'O', 'E'};
    case 0xDF: return {'S', 'S'};
    case 0xD0: return {'D', 0};
    default: return {base_letter(u), 0};
    }
}

unsigned char rotated(unsigned char c)
{
    if (in(c, 'a', 'z')) return static_cast<unsigned char>('a' + (c - 'a' + 13) % 26);
    if (in(c, 'A', 'Z')) return static_cast<unsigned char>('A' + (c - 'A' + 13) % 26);
    return c;
}

}  // namespace

TALVO_EXPORT char* intern_upper(const char* s, int to_result)
{
    const std::size_t n = std::strlen(s);
    return text_for(to_result != 0, n, [&](char* out) { map_bytes(out, s, n, StringUpTab); });
}

// Through the hidden helper, not the exported intern_upper, so that no symbol of
// the host process can interpose.
TALVO_EXPORT char* upper(const char* s) { return call_block(mapped(StringUpTab), s); }
TALVO_EXPORT char* lower(const char* s) { return call_block(mapped(StringLoTab), s); }
TALVO_EXPORT char* rupper(const char* s) { return call_block(mapped(upper_win1251), s); }
TALVO_EXPORT char* rlower(const char* s) { return call_block(mapped(lower_win1251), s); }
TALVO_EXPORT char* rlatin(const char* s) { return call_block(mapped(latin_win1251), s); }

TALVO_EXPORT char* propercase(const char* s)
{
    return call_block(bytewise([word_start = true](unsigned char c) mutable {
                          if (!std::isalnum(c) && c < 0xC0) {
                              word_start = true;
                              return c;
                          }
                          const CharTable& table = word_start ? StringUpTab : StringLoTab;
                          word_start = false;
                          return table[c];
                      }),
                      s);
}

TALVO_EXPORT char* keyup(const char* s, const int* max)
{
    if (any_null(s, max)) return nullptr;
    const std::size_t limit = *max > 0 ? static_cast<std::size_t>(*max) : 0;
    // Run once to measure and once to write, so that no buffer is needed.
    const auto key = [&](char* out) {
        std::size_t count = 0;
        const auto put = [&](char c) {
            if (out) out[count] = c;
            ++count;
        };
        for (const char* p = s; *p && count < limit; ++p) {
            const auto [first, second] = key_letters(StringUpTab[static_cast<unsigned char>(*p)]);
            if (!first) continue;
            put(first);
            if (second && count < limit) put(second);
        }
        return count;
    };
    return build_text(key(nullptr), key);
}

TALVO_EXPORT char* collatebr(const char* s)
{
    return call_block(bytewise([](unsigned char c) {
                          // ÿ has no capital in the table, so it is taken on its own.
                          const char base =
                              c == 0xFF ? 'Y' : base_letter(c >= 0xE0 ? static_cast<unsigned char>(c - 0x20) : c);
                          return base ? static_cast<unsigned char>(base) : c;
                      }),
                      s);
}

TALVO_EXPORT char* rot13(const char* s) { return call_block(bytewise(rotated), s); }
