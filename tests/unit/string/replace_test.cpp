/*
 * Checks replacing, symbol translation, character filtering, telephone number masking and Excel
 * quoting. The replace functions are first held to fixed tables, then compared with a slow
 * byte-by-byte reference on random texts and on texts built around awkward distances. Results
 * mostly pass through take, which copies and frees the block and maps null to nullopt; calls
 * expected to return null for a null argument are compared with nullptr directly. Several tests
 * pin the longest result that fits a result block, 32767 bytes, and what happens one step beyond
 * it.
 */
#include "talvo/case.h"
#include "talvo/functions.h"
#include "talvo/replace.h"

#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>
#include <optional>
#include <string>

using unit::take;

namespace {

using Text = std::optional<std::string>;

// intern_replacestring into a result block, or into a malloc buffer for to_result 0.
Text replaced(const char* s, const char* find, const char* repl, int all, int ignore_case, int to_result = 1)
{
    // The flags are passed by address and can therefore be null in the interface. take releases
    // the memory with std::free for both values of to_result.
    return take(intern_replacestring(s, find, repl, &all, &ignore_case, to_result));
}

TEST(Replace, EveryOccurrenceLeftToRightCaseSensitive)
{
    // After a match the search goes on behind it: in "aaa" the pattern "aa" matches at 0, and the
    // single "a" left at 2 is copied, giving "ba". An empty pattern leaves the text unchanged
    // here, whereas replacestring answers it with an empty text.
    struct {
        const char *s, *find, *repl, *expected;
    } const cases[] = {
        {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"},
        {"Abc", "a", "x", "Abc"}, {"a.b.c", ".", "--", "a--b--c"},
        {"abab", "ab", "", ""},   {"xaay", "a", "aa", "xaaaay"},  // inserted text is not searched again
        {"", "a", "b", ""},       {"\xE4rger", "\xC4", "Ae", "\xE4rger"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(replace(c.s, c.find, c.repl)), Text(c.expected)) << c.s << '/' << c.find;
}

TEST(Replace, ReplaceStringFirstOrAllWithOrWithoutCase)
{
    // With case ignored, bytes above 127 pair up too, so \xE4 matches \xC4. With all at 0 only the
    // first match is replaced, and the rest of the text is still copied.
    struct {
        const char *s, *find, *repl;
        int all, ignore_case;
        const char* expected;
    } const cases[] = {
        {"abcABC", "b", "x", 1, 0, "axcABC"},
        {"abcABC", "b", "x", 1, 1, "axcAxC"},
        {"abcABC", "b", "x", 0, 1, "axcABC"},
        {"abcABC", "B", "x", 0, 1, "axcABC"},
        {"abcabc", "bc", "Z", 0, 0, "aZabc"},
        {"abc", "", "x", 1, 0, ""},
        {"", "", "x", 1, 1, ""},
        {"\xE4rger", "\xC4", "Ae", 1, 1, "Aerger"},
        {"stra\xDF"
         "e STRASSE",
         "\xDF", "ss", 1, 1, "strasse STRASSE"},  // ß pairs with nothing
        {"\xFF\xFF", "\xFF", "y", 1, 1, "yy"},
        {"Ab", "abc", "x", 1, 1, "Ab"},  // s ends before the pattern does
        {"aaaa", "aa", "b", 1, 1, "bb"},
        {"xAx", "a", "\xE9", 5, -1, "x\xE9x"},  // any non-zero flag is on
    };
    for (const auto& c : cases) {
        int all = c.all, ignore_case = c.ignore_case;
        EXPECT_EQ(take(replacestring(c.s, c.find, c.repl, &all, &ignore_case)), Text(c.expected))
            << c.s << '/' << c.find << ' ' << c.all << c.ignore_case;
        // The same row again into a malloc buffer: the destination must not change the text.
        EXPECT_EQ(replaced(c.s, c.find, c.repl, c.all, c.ignore_case, 0), Text(c.expected)) << "malloc " << c.s;
    }
}

TEST(Replace, ResultsTooLongForABlockAreNullButNotForACCaller)
{
    // Doubling 20000 bytes gives 40000, more than a block's 32767, so the block versions return
    // null while the malloc buffer takes the whole text.
    const std::string s(20000, 'a');
    EXPECT_EQ(take(replace(s.c_str(), "a", "bb")), std::nullopt);
    EXPECT_EQ(replaced(s.c_str(), "a", "bb", 1, 1), std::nullopt);
    EXPECT_EQ(replaced(s.c_str(), "a", "bb", 1, 0, 0), Text(std::string(40000, 'b')));
    // Exactly a block's worth still fits.
    const std::string fits(32767, 'a');
    EXPECT_EQ(take(replace(fits.c_str(), "a", "b")), Text(std::string(32767, 'b')));
    // Replacing only the first hit grows the text to 20001 bytes, so the limit has to be judged by
    // the real result and not by the worst case.
    EXPECT_EQ(replaced(s.c_str(), "a", "bb", 0, 0), Text("bb" + std::string(19999, 'a')));
}

// The replacement rule as written: walk the text byte by byte, compare the pattern at
// each place (through the capitals when case does not count), replace and skip it on
// a match. The one-pass search must give exactly this.
std::string by_the_rule(const std::string& s, const std::string& find, const std::string& repl, bool all,
                        bool ignore_case)
{
    // The notion of case is taken from intern_upper, one byte at a time in a NUL-terminated pair.
    // The returned buffer belongs to the caller, so the byte is read before the buffer is freed.
    const auto up = [&](char c) {
        char text[2] = {c, '\0'};
        char* capital = intern_upper(text, 0);
        const char r = capital[0];
        std::free(capital);
        return ignore_case ? r : c;
    };
    std::string out;
    bool replaced = false;
    for (std::size_t p = 0; p < s.size();) {
        // The length test comes first and keeps s[p + i] inside the text. Once something has been
        // replaced and all is false, nothing matches any more and the remaining bytes are copied.
        // The pattern must not be empty when all is true: it would match without moving p, and the
        // loop would not end.
        bool match = !(replaced && !all) && p + find.size() <= s.size();
        for (std::size_t i = 0; match && i < find.size(); ++i) match = up(s[p + i]) == up(find[i]);
        if (match) {
            out += repl;
            // Only the position in s moves on; the replacement goes to out alone and so is never
            // searched again.
            p += find.size();
            replaced = true;
        } else {
            out += s[p++];
        }
    }
    return out;
}

TEST(Replace, OnePassGivesTheRulesResult)
{
    // A fixed seed gives the same texts in each run, so a failure can be repeated. The standard
    // fixes the generator's sequence, and the plain modulo below adds nothing that depends on the
    // library.
    std::mt19937 random(3);
    // Few different bytes, with "a" listed twice, make hits, overlaps and near misses frequent,
    // and both pairs of cases appear.
    const std::string alphabet = "aab A\xE4\xC4";
    const auto word = [&](std::size_t n) {
        std::string w(n, ' ');
        for (char& c : w) c = alphabet[random() % alphabet.size()];
        return w;
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) texts.push_back(word(random() % 60));
    // Hits just inside and just beyond the plain loop's reach after a hit, and near misses.
    for (std::size_t gap : {14, 15, 16, 17, 18, 40})
        texts.push_back(std::string(gap, 'x') + "ab" + std::string(gap, 'x') + "ab" + std::string(gap + 1, 'x') + "ab");
    // The pattern of 50 "a" and a "b" fails on its last byte at each start from 0 to 2949 and
    // matches at 2950, which is hard on a search that resumes in the wrong place after a partial
    // match.
    texts.push_back(std::string(3000, 'a') + "b" + std::string(100, 'a'));
    // None of these may be empty, because by_the_rule would not finish on an empty pattern with
    // all set.
    const std::vector<std::string> finds = {"a",   "ab", "aa", "A", "b A", "\xE4", std::string(50, 'a') + "b",
                                            "xab", "abx"};
    // The longest result comes from 3100 "a" turned into "QQQ" plus the "b", 9301 bytes. That is
    // below the block limit, so to_result 1 must never give null here. ASSERT ends the test at the
    // first mismatch instead of printing one for each remaining combination.
    for (const std::string& s : texts)
        for (const std::string& find : finds)
            for (const std::string repl : {"", "Q", "QQQ"})
                for (int all : {0, 1})
                    for (int ignore_case : {0, 1}) {
                        const std::string expected = by_the_rule(s, find, repl, all, ignore_case);
                        for (int to_result : {0, 1})
                            ASSERT_EQ(replaced(s.c_str(), find.c_str(), repl.c_str(), all, ignore_case, to_result),
                                      Text(expected))
                                << "'" << s << "' '" << find << "' '" << repl << "' " << all << ignore_case
                                << to_result;
                        // replace has no flags: it replaces all matches and respects case, so only
                        // this combination can be compared with it.
                        if (all && !ignore_case) {
                            ASSERT_EQ(take(replace(s.c_str(), find.c_str(), repl.c_str())), Text(expected));
                        }
                    }
}

TEST(Replace, NullPointersGiveNull)
{
    // A valid flag for the other arguments, so each call has exactly one null pointer and shows
    // that this one alone is enough.
    int one = 1;
    EXPECT_EQ(replace(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(replace("a", nullptr, "b"), nullptr);
    EXPECT_EQ(replace("a", "a", nullptr), nullptr);
    EXPECT_EQ(replacestring("a", "a", "b", nullptr, &one), nullptr);
    EXPECT_EQ(replacestring("a", "a", "b", &one, nullptr), nullptr);
    EXPECT_EQ(replacestring(nullptr, "a", "b", &one, &one), nullptr);
    EXPECT_EQ(intern_replacestring("a", nullptr, "b", &one, &one, 0), nullptr);
    EXPECT_EQ(intern_replacestring("a", "a", "b", nullptr, &one, 0), nullptr);
}

TEST(Translate, ConvertSymbolsByPosition)
{
    // Each byte found in from becomes the byte at the same place in to. Surplus bytes in to are
    // ignored, but a from longer than to gives null, since some symbols would have no partner.
    struct {
        const char *s, *from, *to;
        Text expected;
    } const cases[] = {
        {"hello", "lo", "LO", "heLLO"},
        {"abc", "abc", "x", std::nullopt},
        {"aba", "aa", "xy", "xbx"},  // the first occurrence in from decides
        {"abc", "", "", "abc"},
        {"abc", "c", "XYZ", "abX"},
        {"\xE4\xF6", "\xE4\xF6", "\xC4\xD6", "\xC4\xD6"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(take(convertsymbols(c.s, c.from, c.to)), c.expected) << c.s << '/' << c.from;
    EXPECT_EQ(convertsymbols(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", nullptr, "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", "a", nullptr), nullptr);
}

TEST(Filter, StripHoldAndDigits)
{
    // The second argument is a set of bytes, not a pattern. stripstring drops its members and
    // stripstringhold keeps only them, in the order of the text: "b-a-c" with "cba" gives "bac".
    EXPECT_EQ(take(stripstring("a-b-c", "-")), Text("abc"));
    EXPECT_EQ(take(stripstringhold("a-b-c", "-")), Text("--"));
    EXPECT_EQ(take(stripstring("abc", "")), Text("abc"));
    EXPECT_EQ(take(stripstringhold("abc", "")), Text(""));
    EXPECT_EQ(take(stripstring("\xE9t\xE9 x", "\xE9 ")), Text("tx"));
    EXPECT_EQ(take(stripstringhold("b-a-c", "cba")), Text("bac"));
    EXPECT_EQ(take(digits("Tel. 0711/123")), Text("0711123"));
    EXPECT_EQ(take(digits("\xB2\xB3\xB9 none")), Text(""));  // superscript digits are not decimal digits
    EXPECT_EQ(stripstring(nullptr, "a"), nullptr);
    EXPECT_EQ(stripstringhold("a", nullptr), nullptr);
    EXPECT_EQ(digits(nullptr), nullptr);
}

TEST(Filter, TelefonNrMasksTheLastPlaces)
{
    // Digits are kept, and a plus sign only while nothing has been kept before it. The mask covers
    // the last places and can lengthen the result: "12" with 4 gives "****". The length limit
    // therefore applies to the mask count too, with 32767 passing and 32768 giving null.
    struct {
        const char* s;
        int masked;
        Text expected;
    } const cases[] = {
        {"+49 (711) 123-456", 3, "+49711123***"},
        {"0+1", 0, "01"},
        {"12", 4, "****"},
        {"12", 2, "**"},
        {"+", 0, "+"},
        {"++1", 1, "+*"},
        {"a+1", 0, "+1"},  // nothing has been kept before this plus sign
        {"0711 12", -5, "071112"},  // a negative count masks nothing
        {"1", 32767, std::string(32767, '*')},
        {"1", 32768, std::nullopt},
        {"1", 2147483647, std::nullopt},
    };
    for (const auto& c : cases) {
        int masked = c.masked;
        EXPECT_EQ(take(telefonnr(c.s, &masked)), c.expected) << c.s << ' ' << c.masked;
    }
    int zero = 0;
    EXPECT_EQ(telefonnr(nullptr, &zero), nullptr);
    EXPECT_EQ(telefonnr("1", nullptr), nullptr);
}

TEST(Excel, QuotesDoubledCarriageReturnsDropped)
{
    // The field is wrapped in quotes, inner quotes are doubled and carriage returns vanish, while
    // line feeds stay. A lone quote becomes four: two for itself and two around it.
    struct {
        const char *s, *field;
    } const cases[] = {
        {"a\"b", "\"a\"\"b\""}, {"x\r\ny", "\"x\ny\""}, {"", "\"\""},
        {"\"", "\"\"\"\""},     {"\r\r", "\"\""},       {"a;b,\xE9", "\"a;b,\xE9\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(excelstring(c.s)), Text(c.field)) << c.s;
        EXPECT_EQ(take(intern_excelstring(c.s, 0)), Text(c.field)) << c.s;
        EXPECT_EQ(take(intern_excelstring(c.s, 1)), Text(c.field)) << c.s;
    }
    EXPECT_EQ(excelstring(nullptr), nullptr);
    EXPECT_EQ(intern_excelstring(nullptr, 0), nullptr);
}

TEST(Excel, ContentStopsAt31997Bytes)
{
    // value() throws if the result is null, so the test fails there instead of comparing nothing.
    const auto field = [](const std::string& s) { return take(excelstring(s.c_str())).value(); };
    const std::string q = "\"";
    // Long text is cut to 31,997 content bytes.
    EXPECT_EQ(field(std::string(40000, 'a')), q + std::string(31997, 'a') + q);
    // A quote at 31,995 bytes still has room for both of its copies.
    EXPECT_EQ(field(std::string(31995, 'a') + "\"bc"), q + std::string(31995, 'a') + "\"\"" + q);
    // A quote at 31,996 bytes has room for one copy only: it and what follows are dropped.
    EXPECT_EQ(field(std::string(31996, 'a') + "\"bc"), q + std::string(31996, 'a') + q);
    // The "b" is byte 31,997 and fills the content, so the quote after it is dropped.
    EXPECT_EQ(field(std::string(31996, 'a') + "b\"c"), q + std::string(31996, 'a') + "b" + q);
    // Carriage returns do not count.
    EXPECT_EQ(field(std::string(10, '\r') + std::string(31997, 'a') + "b"), q + std::string(31997, 'a') + q);
    // All quotes: 15,998 of them fill 31,996 bytes; the next one is dropped.
    EXPECT_EQ(field(std::string(20000, '"')), q + std::string(31996, '"') + q);
    // The cut applies to a malloc buffer as well, unlike the block limit of the replace functions.
    // 31,997 content bytes and the two outer quotes make 31,999.
    char* buffer = intern_excelstring(std::string(40000, 'a').c_str(), 0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::string(buffer).size(), 31999u);
    std::free(buffer);
}

}  // namespace
