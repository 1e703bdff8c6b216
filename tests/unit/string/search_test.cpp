/*
 * Holds the functions that search, compare and split text to tables of expected values. Except for
 * findchar, which returns an int by value, they return an allocated block, or null for SQL NULL.
 * take copies the value, frees the block and makes null a nullopt, so the assertions can tell NULL
 * from -1, 0 or an empty text. Functions that differ only in argument order, or in giving NULL for
 * a miss, run over the same rows. Positions count bytes, not characters, and the tests share no
 * state.
 */
#include "talvo/functions.h"
#include "talvo/search.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

using unit::take;

namespace {

using Int = std::optional<int>;
using Text = std::optional<std::string>;

TEST(Search, PositionsFromZeroAndFromOne)
{
    // An empty pattern is found at the very start, even in an empty text. A miss is -1 when
    // counting from 0 and 0 when counting from 1.
    struct {
        const char *s, *pattern;
        int from_0, from_1;
    } const cases[] = {
        {"hello", "l", 2, 3}, {"hello", "x", -1, 0}, {"hello", "", 0, 1},       {"", "", 0, 1},
        {"", "a", -1, 0},     {"abab", "ba", 1, 2},  {"h\xE9llo", "llo", 2, 3}, {"Hello", "h", -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(substr(c.s, c.pattern)), Int(c.from_0)) << c.s << '/' << c.pattern;
        // strsub and strpos take the pattern first, substr the text first.
        EXPECT_EQ(take(strsub(c.pattern, c.s)), Int(c.from_0)) << c.s << '/' << c.pattern;
        EXPECT_EQ(take(strpos(c.pattern, c.s)), Int(c.from_1)) << c.s << '/' << c.pattern;
        // The variants ending in null give the same position, but SQL NULL in place of -1.
        const Int or_null = c.from_0 < 0 ? std::nullopt : Int(c.from_0);
        EXPECT_EQ(take(substrnull(c.s, c.pattern)), or_null) << c.s << '/' << c.pattern;
        EXPECT_EQ(take(strsubnull(c.pattern, c.s)), or_null) << c.s << '/' << c.pattern;
    }
}

TEST(Search, CountsOccurrencesWithoutOverlap)
{
    // The search goes on behind a match, so "aaa" holds "aa" once. An empty text or an empty
    // pattern gives NULL, while a pattern that is merely absent gives 0.
    struct {
        const char *s, *pattern;
        Int count;
    } const cases[] = {
        {"aaaa", "aa", 2},       {"aaa", "aa", 1},        {"abcabc", "abc", 2},   {"abc", "x", 0},
        {"", "a", std::nullopt}, {"a", "", std::nullopt}, {"", "", std::nullopt}, {"\xE4\xE4", "\xE4", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(stringcount(c.s, c.pattern)), c.count) << c.s << '/' << c.pattern;
        EXPECT_EQ(take(r_stringcount(c.pattern, c.s)), c.count) << c.s << '/' << c.pattern;
    }
    // 30000 letters hold 10000 separate groups of three.
    const std::string many(30000, 'a');
    EXPECT_EQ(take(stringcount(many.c_str(), "aaa")), 10000);
}

TEST(Search, EqualityAndOrder)
{
    EXPECT_EQ(take(equalstring("a", "A")), 0);
    EXPECT_EQ(take(equalstring("\xE9", "\xE9")), 1);
    EXPECT_EQ(take(equalstring("", "")), 1);
    EXPECT_EQ(take(equalstring("ab", "a")), 0);
}

// The values of x86-64 glibc's strcmp on every platform: the difference of the first
// bytes that differ, as unsigned bytes (the terminator counts as 0).
TEST(Search, StrcmpValuesAreGlibcsOnX86)
{
    // For example, "ab" against "abc" is 0 - 99 = -99, and "\xE9" against "e" is 233 - 101 = 132.
    // The pair "\x80" and "\x7F" tells the byte types apart: unsigned it gives 1, with signed
    // bytes it would be -255.
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"a", "", 97},          {"", "a", -97},     {"a", "b", -1},         {"b", "a", 1},
        {"abc", "abc", 0},      {"", "", 0},        {"abc", "abd", -1},     {"ab", "abc", -99},
        {"\xFF", "", 255},      {"", "\xFF", -255}, {"\x80", "\x7F", 1},    {"\xE9", "e", 132},
        {"\x01", "\xFF", -254}, {"x", "xyz", -121}, {"Zebra", "apple", -7}, {"\xE9t\xE9", "\xE9t\xE0", 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(r_strcmp(c.a, c.b)), c.expected) << '"' << c.a << "\" \"" << c.b << '"';
    }
    // Long texts: a difference at, before and after every block boundary, and a text that
    // is a prefix of the other.
    for (std::size_t length : {255, 256, 257, 511, 512, 513, 1000}) {
        const std::string a(length, 'a');
        EXPECT_EQ(take(r_strcmp(a.c_str(), a.c_str())), 0) << length;
        // The shorter text ends where the other has 'x', so the result is 0 - 'x' = -120, and 120
        // the other way round.
        EXPECT_EQ(take(r_strcmp(a.c_str(), (a + "x").c_str())), -'x') << length;
        EXPECT_EQ(take(r_strcmp((a + "x").c_str(), a.c_str())), 'x') << length;
        // The changed byte sits first, in the middle and last; each time the result must be 233 -
        // 97 = 136, wherever the difference lies.
        for (std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
            std::string b = a;
            b[at] = '\xE9';
            EXPECT_EQ(take(r_strcmp(b.c_str(), a.c_str())), 0xE9 - 'a') << length << " " << at;
        }
    }
}

TEST(Search, FindCharTakesAndReturnsValues)
{
    // The answer is -1 for found and 0 for not found, never a position. The terminator does not
    // count as a character of the text, and a null text gives 0, not NULL. There is no block, so
    // take is not used.
    EXPECT_EQ(findchar('b', "abc"), -1);
    EXPECT_EQ(findchar('x', "abc"), 0);
    EXPECT_EQ(findchar('\0', "abc"), 0);
    EXPECT_EQ(findchar('\xE9', "caf\xE9"), -1);
    EXPECT_EQ(findchar('a', ""), 0);
    EXPECT_EQ(findchar('a', nullptr), 0);
}

TEST(Words, WhiteSpaceWordsAndSeparatorWords)
{
    // Runs of white space count as one gap, and those at either end add no word.
    EXPECT_EQ(take(wordcount(" a\tb\n")), 2);
    EXPECT_EQ(take(wordcount("")), 0);
    EXPECT_EQ(take(wordcount("   ")), 0);
    EXPECT_EQ(take(wordcount("a\xA0"
                             "b")),
              1);  // no-break space is no white space in the C locale
    EXPECT_EQ(take(wordcount("\v\fa\rb c")), 3);
    // Each byte of separators separates by itself, so ",;" splits "a;b,c" into three. Fields are
    // one more than the separators met, empty ones included: "a,,b" has 3 fields but 2 words.
    // Without separators the whole text is one.
    struct {
        const char *s, *separators;
        int fields, words;
    } const cases[] = {
        {"", ",", 1, 0},       {"a,,b", ",", 3, 2}, {",a,", ",", 3, 1}, {"a b", "", 1, 1},
        {"a;b,c", ",;", 3, 3}, {"a\tb", " ", 1, 1}, {",,,", ",", 4, 0},
    };
    for (const auto& c : cases) {
        // These two double as the mode argument: 1 asks for fields, 0 for words.
        int fields = 1, words = 0;
        EXPECT_EQ(take(r_wordcount(c.s, c.separators, &fields)), c.fields) << c.s << '/' << c.separators;
        EXPECT_EQ(take(r_wordcount(c.s, c.separators, &words)), c.words) << c.s << '/' << c.separators;
    }
}

TEST(Words, WordNumPicksAWordOrAField)
{
    // Counting starts at 1. In "a,,b" the second word is "b", but the second field is the empty
    // text between the commas. Any nonzero mode means fields, as the 7 shows. A number out of
    // range, 0 and negatives included, gives an empty text, not NULL.
    struct {
        const char* s;
        int n;
        const char* separators;
        int fields;
        const char* expected;
    } const cases[] = {
        {"a,,b", 1, ",", 0, "a"},     {"a,,b", 2, ",", 0, "b"},
        {"a,,b", 3, ",", 0, ""},      {"a,,b", 1, ",", 1, "a"},
        {"a,,b", 2, ",", 1, ""},      {"a,,b", 3, ",", 1, "b"},
        {"a,,b", 4, ",", 1, ""},      {", a", 1, ", ", 0, "a"},
        {"a b", 5, " ", 0, ""},       {",x", 1, ",", 1, ""},
        {",x", 2, ",", 1, "x"},       {"a,", 2, ",", 1, ""},
        {"a b", 0, " ", 0, ""},       {"a b", -1, " ", 1, ""},
        {"", 1, ",", 1, ""},          {"one two", 1, "", 0, "one two"},
        {"x;y", 2, ";", 7, "y"},      {"a b", INT_MAX, " ", 0, ""},
        {"a,b", INT_MAX, ",", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(wordnum(c.s, &c.n, c.separators, &c.fields)), Text(c.expected))
            << c.s << ' ' << c.n << " '" << c.separators << "' " << c.fields;
    }
}

TEST(Words, BlankWordsByIndexAndByPosition)
{
    // Here counting starts at 0, only the blank separates (a tab stays inside its word), and a
    // word that does not exist is NULL. Index -1 gives the first word of "one two", but NULL for "
    // one", which begins with a blank.
    struct {
        const char* s;
        int n;
        Text expected;
    } const nth[] = {
        {"  one two", 0, "one"},        {"  one two", 1, "two"}, {"  one two", 2, std::nullopt},
        {" one", -1, std::nullopt},     {"one two", -1, "one"},  {"", 0, std::nullopt},
        {"a\tb c", 0, "a\tb"},          {"a  b  ", 1, "b"},      {"a  b  ", 2, std::nullopt},
        {"a b", INT_MAX, std::nullopt},
    };
    for (const auto& c : nth) EXPECT_EQ(take(findnthword(c.s, &c.n)), c.expected) << c.s << ' ' << c.n;
    // The start is a byte position: blanks there are skipped, and a start inside a word gives its
    // rest, "ne" from 1. Only blanks left give an empty text; a start at or behind the end, or a
    // negative one, gives NULL.
    struct {
        const char* s;
        int start;
        Text expected;
    } const at[] = {
        {"one two", 3, "two"},     {"one two", 1, "ne"},  {"one  ", 3, ""},      {"one", 3, std::nullopt},
        {"one", -1, std::nullopt}, {"", 0, std::nullopt}, {"a\nb c", 0, "a\nb"}, {"one", INT_MAX, std::nullopt},
    };
    for (const auto& c : at) EXPECT_EQ(take(findword(c.s, &c.start)), c.expected) << c.s << ' ' << c.start;
}

TEST(Words, WordStartIndex)
{
    // A start inside a word is itself the answer: "ab" from 1 gives 1. Negative starts count as 0.
    // An apostrophe is taken after a period (".'a" gives 1), but not after a blank or at the start
    // position itself (" 'a" gives 2, "x'" from 1 gives -1). The byte \xE9 is passed over like
    // punctuation.
    struct {
        const char* s;
        int start, index;
    } const cases[] = {
        {"  ab", 0, 2}, {"---", 0, -1},      {"ab", 5, -1},      {".'a", 0, 1}, {" 'a", 0, 2},
        {"'a", 0, 1},   {"ab", 1, 1},        {"ab", -7, 0},      {"", 0, -1},   {"x'", 1, -1},
        {"x'", 0, 0},   {"\xE9t\xE9", 0, 1}, {"ab", INT_MIN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(findwordindex(c.s, &c.start)), Int(c.index)) << c.s << ' ' << c.start;
        const Int or_null = c.index < 0 ? std::nullopt : Int(c.index);
        EXPECT_EQ(take(findwordindexnull(c.s, &c.start)), or_null) << c.s << ' ' << c.start;
    }
}

TEST(Words, LineWrapBreaksAfterWhiteSpace)
{
    // The line is at most width bytes and ends after the last white space among them, unless the
    // rest fits whole. From 0 with width 6 the bytes are "abc de", so the line is "abc " and the
    // next one starts at 4. Without a usable break it is cut at the width; a leading blank is no
    // break, so " abcdef" gives " ab". Start plus width may exceed an int, as in the row with
    // start 2 and INT_MAX.
    struct {
        const char* s;
        int start, width;
        const char* line;
    } const cases[] = {
        {"abc def ghi", 0, 6, "abc "},
        {"abc def ghi", 4, 6, "def "},
        {"abc def ghi", 8, 6, "ghi"},
        {"abcdefgh", 0, 3, "abc"},
        {"ab", 0, 5, "ab"},
        {"abc", 0, 0, ""},
        {"a bcdef", 0, 3, "a "},
        {" abcdef", 0, 3, " ab"},
        {"ab\tcd", 0, 4, "ab\t"},
        {"abc", 5, 2, ""},
        {"abc", 3, 2, ""},
        {"abc def", -4, 4, "abc "},
        {"abc", 0, -1, ""},
        {"abc", INT_MAX, INT_MAX, ""},
        {"abc def", 2, INT_MAX, "c def"},
        {"abcdef", 1, 1, "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(take(linewrap(c.s, &c.start, &c.width)), Text(c.line)) << c.s << ' ' << c.start << ' ' << c.width;
}

TEST(Words, ListItemsAndMailDomains)
{
    // The key must match everything before the equals sign, so "b" must not find "ab=3". Items
    // come back without quotes, and a missing closing quote ends the item at the end of the list.
    const char* list = "\"a=1\",\"b=2\",\"ab=3\"";
    struct {
        const char *list, *key;
        Text item;
    } const cases[] = {
        {list, "b", "b=2"},        {list, "a", "a=1"},    {list, "ab", "ab=3"}, {list, "c", std::nullopt},
        {list, "=", std::nullopt}, {"\"k=v", "k", "k=v"}, {"\"=x\"", "", "=x"}, {"\"B=1\"", "b", std::nullopt},
        {"", "a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(take(stringlistitem(c.list, c.key)), c.item) << c.list << '/' << c.key;
    // The domain starts behind the first @, so "a@b@c" gives "b@c", and white space at its end is
    // dropped. Without an @ the result is an empty text, not NULL.
    EXPECT_EQ(take(domainfromemail("abc@def  ")), Text("def"));
    EXPECT_EQ(take(domainfromemail("abc")), Text(""));
    EXPECT_EQ(take(domainfromemail("a@b@c")), Text("b@c"));
    EXPECT_EQ(take(domainfromemail("a@ \t\n")), Text(""));
    EXPECT_EQ(take(domainfromemail("@x.org")), Text("x.org"));
}

TEST(Search, NullArgumentsGiveNull)
{
    // zero only fills the int arguments that must not be null, so each NULL stems from the one
    // null pointer in the call.
    const int zero = 0;
    EXPECT_EQ(substr(nullptr, "a"), nullptr);
    EXPECT_EQ(substr("a", nullptr), nullptr);
    EXPECT_EQ(strsub(nullptr, "a"), nullptr);
    EXPECT_EQ(strpos("a", nullptr), nullptr);
    EXPECT_EQ(substrnull(nullptr, "a"), nullptr);
    EXPECT_EQ(strsubnull("a", nullptr), nullptr);
    EXPECT_EQ(stringcount(nullptr, "a"), nullptr);
    EXPECT_EQ(r_stringcount("a", nullptr), nullptr);
    EXPECT_EQ(equalstring(nullptr, ""), nullptr);
    EXPECT_EQ(r_strcmp("", nullptr), nullptr);
    EXPECT_EQ(wordcount(nullptr), nullptr);
    EXPECT_EQ(r_wordcount("a", ",", nullptr), nullptr);
    EXPECT_EQ(r_wordcount("a", nullptr, &zero), nullptr);
    EXPECT_EQ(wordnum("a", nullptr, ",", &zero), nullptr);
    EXPECT_EQ(wordnum("a", &zero, ",", nullptr), nullptr);
    EXPECT_EQ(findnthword(nullptr, &zero), nullptr);
    EXPECT_EQ(findword("a", nullptr), nullptr);
    EXPECT_EQ(findwordindex(nullptr, &zero), nullptr);
    EXPECT_EQ(findwordindexnull("a", nullptr), nullptr);
    EXPECT_EQ(linewrap("a", &zero, nullptr), nullptr);
    EXPECT_EQ(linewrap("a", nullptr, &zero), nullptr);
    EXPECT_EQ(stringlistitem(nullptr, "a"), nullptr);
    EXPECT_EQ(stringlistitem("a", nullptr), nullptr);
    EXPECT_EQ(domainfromemail(nullptr), nullptr);
}

}  // namespace
