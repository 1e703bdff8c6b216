// Phonetic keys: the four-digit code and the key for German names. Texts are Latin-1.
#include "talvo/functions.h"

#include "frame/frame.h"
#include "string/case.h"

#include <cctype>
#include <cstring>

using namespace talvo;

namespace {

// The digit of each letter A to Z; '0' has no code.
constexpr char kSoundexCodes[] = "01230120022455012623010202";
static_assert(sizeof kSoundexCodes == 27, "one code per letter");

// The code of a byte; '0' for bytes outside 'B' to 'z' and for those without one.
char soundex_code(unsigned char c)
{
    if (c < 'B' || c > 'z') return '0';
    if (c <= 'Z') return kSoundexCodes[c - 'A'];
    if (c >= 'a') return kSoundexCodes[c - 'a'];
    return '0';
}

// The German key's tables, in Latin-1.
constexpr char GueltigeZeichen2[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC";
constexpr char TabGruppenVon[] = "SCSZCZTZTSDSKSQUPFPHUEAEOEEIEYEUAUOU";
constexpr char TabGruppenNach[] = "C C C C C C X KVV V Y E \xD6 AYAYOYA@@ ";
constexpr char TabErsVon[] =
    "ZKGQ\xC4\xDCIJ\xDF"
    "FWPT@\xC1\xC0\xC8\xC9\xDA\xD9\xD2\xD3\xCD\xCC";
constexpr char TabErsNach[] = "CCCCEYYYSVVBDUAAEEUUOOYY";
constexpr char GueltigeZeichen1[] = "ABCDLMNORSUVWXY\xD6";
static_assert(sizeof GueltigeZeichen2 == 30 && sizeof GueltigeZeichen1 == 17, "filter sizes");
static_assert(sizeof TabGruppenVon == 37 && sizeof TabGruppenNach == 37, "18 pairs each");
static_assert(sizeof TabErsVon == 25 && sizeof TabErsNach == 25, "24 letters each");

// The offset of c in a table (without its terminator), or -1.
template <std::size_t N>
int offset_in(const char (&table)[N], char c)
{
    const void* hit = std::memchr(table, c, N - 1);
    return hit ? static_cast<int>(static_cast<const char*>(hit) - table) : -1;
}

// Keeps the bytes of key[0..n) that keep(c) accepts, in order; returns the new length.
template <class Keep>
std::size_t keep_only(char* key, std::size_t n, Keep keep)
{
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (keep(key[i], out)) key[out++] = key[i];
    return out;
}

// Whether an upper-cased byte is one of the letters the key starts from.
bool first_filter(char c) { return offset_in(GueltigeZeichen2, c) >= 0; }

void rewrite_groups(char* key, std::size_t n)
{
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t k = 0; k + 1 < sizeof TabGruppenVon; k += 2)
            if (key[i] == TabGruppenVon[k] && key[i + 1] == TabGruppenVon[k + 1]) {
                key[i] = TabGruppenNach[k];
                key[i + 1] = TabGruppenNach[k + 1];
                break;
            }
}

}  // namespace

TALVO_EXPORT char* soundex(const char* name)
{
    if (!name) return nullptr;
    char code[] = " 0000";
    if (*name) code[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(*name)));
    std::size_t place = 1;
    for (const char* p = name + (*name ? 1 : 0); *p && place < 5; ++p) {
        const char digit = soundex_code(static_cast<unsigned char>(*p));
        if (digit != '0' && digit != code[place - 1]) code[place++] = digit;
    }
    return result_text(code, 5);
}

TALVO_EXPORT char* gsoundex(const char* name)
{
    if (!name) return nullptr;
    const auto capital = [](char c) { return static_cast<char>(StringUpTab[static_cast<unsigned char>(c)]); };
    std::size_t n = 0;
    for (const char* p = name; *p; ++p) n += first_filter(capital(*p));
    return build_text(n, [&](char* key) {
        std::size_t k = 0;
        for (const char* p = name; *p; ++p)
            if (first_filter(capital(*p))) key[k++] = capital(*p);
        rewrite_groups(key, n);
        for (std::size_t i = 0; i < n; ++i) {
            const int at = offset_in(TabErsVon, key[i]);
            if (at >= 0) key[i] = TabErsNach[at];
        }
        std::size_t length = keep_only(key, n, [](char c, std::size_t) { return offset_in(GueltigeZeichen1, c) >= 0; });
        length = keep_only(key, length, [key](char c, std::size_t out) { return out == 0 || key[out - 1] != c; });
        key[length] = '\0';
    });
}
