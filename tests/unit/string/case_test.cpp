/*
 * Verifies the 256-entry character tables first and then the text functions that apply them or
 * build on similar rules. The table tests collect the bytes that a table changes and check their
 * number, their partners and the bytes that must stay put. The text tests run rows of input and
 * expected bytes through one shared loop. Longer inputs then separate results held in a block,
 * which has a size limit, from results held in a malloc buffer.
 */
#include "talvo/case.h"
#include "talvo/functions.h"

#include "string/case.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace talvo;
using unit::take;

namespace {

using TextFn = std::function<char*(const char*)>;

struct TextCase {
    const char* name;
    TextFn fn;
    const char* arg;
    const char* expected;
};

void expect_texts(const std::vector<TextCase>& cases)
{
    // An empty optional is unequal to any string, so a null result fails here instead of passing
    // as an empty text.
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(c.arg)), std::string(c.expected)) << c.name << " of " << c.arg;
}

// Bytes whose image differs from themselves, as (byte, image) pairs.
std::vector<std::pair<int, int>> moved(const CharTable& t)
{
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < 256; ++i)
        if (t[i] != i) out.emplace_back(i, t[i]);
    return out;
}

TEST(CaseTables, Latin1CaseTablesAreInverseShiftsByHex20)
{
    const auto up = moved(StringUpTab);
    const auto lo = moved(StringLoTab);
    // 26 ASCII letters, 16 bytes from 0xE0 to 0xEF, 6 from 0xF1 to 0xF6 and 7 from 0xF8 to 0xFE.
    ASSERT_EQ(up.size(), 26u + 16u + 6u + 7u);
    ASSERT_EQ(lo.size(), up.size());
    // Equal counts plus a way back for each pair prove the tables inverse: different bytes lead to
    // different images, so the lower table has no room for further entries.
    for (const auto& [from, to] : up) {
        EXPECT_EQ(from - to, 0x20) << from;
        EXPECT_EQ(StringLoTab[to], from) << to;
    }
    // Neither table maps the pair Ð/ð, nor ß, ÿ, µ, × and ÷.
    for (int b : {0xD0, 0xF0, 0xDF, 0xFF, 0xB5, 0xD7, 0xF7, 0x00}) {
        EXPECT_EQ(StringUpTab[b], b) << b;
        EXPECT_EQ(StringLoTab[b], b) << b;
    }
}

TEST(CaseTables, Windows1251CaseTables)
{
    const auto up = moved(upper_win1251);
    // 26 ASCII letters, the 32 bytes from 0xE0 that shift by 0x20, and four letters whose partners
    // lie at other distances, such as 0xB3 with 0xB2.
    ASSERT_EQ(up.size(), 26u + 32u + 4u);
    for (const auto& [from, to] : up) EXPECT_EQ(lower_win1251[to], from) << from;
    ASSERT_EQ(moved(lower_win1251).size(), up.size());
    const int pairs[][2] = {{0xB3, 0xB2}, {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBF, 0xAF}, {0xE0, 0xC0}, {0xFF, 0xDF}};
    for (const auto& p : pairs) EXPECT_EQ(upper_win1251[p[0]], p[1]) << p[0];
    // ў, ј, ґ, ѕ and the letters below 0xA0 have no partner.
    for (int b : {0xA2, 0xA1, 0xBC, 0xA3, 0xB4, 0xA5, 0xBE, 0xBD, 0x80, 0x90, 0x00}) {
        EXPECT_EQ(upper_win1251[b], b) << b;
        EXPECT_EQ(lower_win1251[b], b) << b;
    }
}

TEST(CaseTables, Windows1251Transliteration)
{
    // Each byte maps to exactly one byte, so the text length is kept: several letters share one
    // Latin letter, and the hard and soft signs become an underscore. Bytes without an entry, such
    // as 0xA2, map to themselves.
    const struct {
        int byte;
        char letter;
    } cases[] = {{0xC0, 'A'}, {0xC6, 'J'},
                 {0xC9, 'J'}, {0xD5, 'H'},
                 {0xD6, 'C'}, {0xD7, 'C'},
                 {0xD9, 'S'}, {0xDA, '_'},
                 {0xDB, 'I'}, {0xDC, '_'},
                 {0xDF, 'J'}, {0xE0, 'a'},
                 {0xF9, 's'}, {0xFA, '_'},
                 {0xFC, '_'}, {0xFF, 'j'},
                 {0xA8, 'E'}, {0xAA, 'E'},
                 {0xAF, 'I'}, {0xB2, 'I'},
                 {0xB8, 'e'}, {0xBA, 'e'},
                 {0xB3, 'i'}, {0xBF, 'i'},
                 {'Q', 'Q'},  {0xA2, static_cast<char>(0xA2)},
                 {0, 0}};
    // Plain char may be signed, in which case 0xA2 would compare as a negative number without the
    // cast.
    for (const auto& c : cases) EXPECT_EQ(latin_win1251[c.byte], static_cast<unsigned char>(c.letter)) << c.byte;
}

TEST(CaseMapping, WholeStringsThroughTheTables)
{
    // Literals are split after a hex escape when the next letter is also a hex digit, since the
    // escape would otherwise take it in. Bytes without a partner, such as 0xDF and 0xFF, pass
    // through unchanged.
    expect_texts({
        {"upper", upper,
         "stra\xDF"
         "e \xE9\xFC",
         "STRA\xDF"
         "E \xC9\xDC"},
        {"upper", upper, "\xFF\xF0\xB5", "\xFF\xF0\xB5"},
        {"upper", upper, "", ""},
        {"lower", lower, "\xC0\xD0 ABC", "\xE0\xD0 abc"},
        {"rupper", rupper, "\xB8\xEB\xEA\xE0", "\xA8\xCB\xCA\xC0"},
        {"rlower", rlower, "\xA8\xCB\xCA\xC0 Z", "\xB8\xEB\xEA\xE0 z"},
        {"rlatin", rlatin, "\xD9\xF3\xEA\xE0", "Suka"},
        {"rlatin", rlatin, "\xEE\xE1\xFA\xE5\xEC", "ob_em"},
        {"rot13", rot13, "Hello, World! \xE9", "Uryyb, Jbeyq! \xE9"},
        {"rot13", rot13, "azAZ", "nmNM"},
    });
}

TEST(CaseMapping, InternUpperIntoABlockOrAMallocBuffer)
{
    // The second argument selects the storage and with it the owner's duty: 1 gives a block that
    // take can consume, 0 gives a malloc buffer that the caller must release with free.
    EXPECT_EQ(take(intern_upper("\xE9t\xE9", 1)), std::string("\xC9T\xC9"));
    char* own = intern_upper("abc", 0);
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own, "ABC");
    std::free(own);
    // A text longer than a block is refused into a block but not into a buffer.
    const std::string big(40000, 'a');
    EXPECT_EQ(intern_upper(big.c_str(), 1), nullptr);
    char* long_copy = intern_upper(big.c_str(), 0);
    ASSERT_NE(long_copy, nullptr);
    EXPECT_EQ(std::string(long_copy), std::string(40000, 'A'));
    std::free(long_copy);
}

TEST(CaseMapping, ProperCaseStartsEachWordWithACapital)
{
    // Hyphen, apostrophe and space end a word, so the next letter becomes a capital. A digit
    // belongs to the word, so in "3RD" it uses up the first position and the letters after it
    // become small.
    expect_texts({
        {"propercase", propercase, "hELLO wORLD", "Hello World"},
        {"propercase", propercase,
         "\xC9"
         "COLE",
         "\xC9"
         "cole"},
        {"propercase", propercase, "jean-luc o'neil", "Jean-Luc O'Neil"},
        {"propercase", propercase, "3RD", "3rd"},
        // Every byte from 0xC0 is a word character, × and ÷ included.
        {"propercase", propercase,
         "a\xD7"
         "B \xE0\xF7X",
         "A\xD7"
         "b \xC0\xF7x"},
        {"propercase", propercase, "", ""},
    });
}

TEST(CaseMapping, CollateBrReplacesAccentedLettersByCapitals)
{
    // The accent decides the case: accented small letters turn into plain capitals, while
    // unaccented letters keep theirs, so the last o of the first row stays small. Ligatures and
    // letters without a base letter are left alone.
    expect_texts({
        {"collatebr", collatebr, "A\xE7\xE3o", "ACAo"},
        {"collatebr", collatebr, "S\xE3o Paulo", "SAo Paulo"},
        {"collatebr", collatebr, "\xC0\xE5\xC7\xE8\xCF\xF1\xD2\xF6\xD9\xFC\xDD\xFD\xFF", "AACEINOOUUYYY"},
        {"collatebr", collatebr, "\xC6\xE6\xD0\xF0\xD7\xF7\xD8\xF8\xDE\xFE\xDF",
         "\xC6\xE6\xD0\xF0\xD7\xF7\xD8\xF8\xDE\xFE\xDF"},
    });
}

TEST(CaseMapping, KeyUpKeepsCapitalsAndDigitsUpToMax)
{
    // The limit counts bytes written, not bytes read, and may split a doubled letter: 0xC6 with
    // max 1 gives only the A of AE. With max 4, "\xC6r\xF8" yields A, E, R, O and drops the final
    // E. A limit of zero or less gives an empty text, not null.
    const struct {
        const char* s;
        int max;
        const char* expected;
    } cases[] = {
        {"\xC6r\xF8 Stra\xDF"
         "e",
         20, "AEROESTRASSE"},
        {"\xC6", 1, "A"},
        {"\xDF", 1, "S"},
        {"\xC6r\xF8", 4, "AERO"},
        {"a-b c", 10, "ABC"},
        {"abc", 0, ""},
        {"abc", -5, ""},
        {"x9\xD0\xD1\xDD\xE4\xD7\xDE\xF0\xFF!", 20, "X9DNYA"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(keyup(c.s, &c.max)), std::string(c.expected)) << c.s << " " << c.max;
    // Æ, Ø and ß doubled past a block: SQL NULL rather than a cut key.
    const std::string wide(20000, '\xDF');
    // The limit is far above the 40000 bytes that 20000 doubled letters need, so only the block
    // size can stop the call.
    const int big = 1000000;
    EXPECT_EQ(keyup(wide.c_str(), &big), nullptr);
}

}  // namespace
