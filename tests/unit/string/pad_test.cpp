/*
 * Runs the padding, repeating and trimming functions over tables of inputs and compares the text
 * each one returns. Results go through take, which copies the returned block, frees it and turns a
 * null pointer into nullopt, so an expected nullopt means the function refused the request. The
 * padding functions differ in argument order and take the width by pointer, so small wrappers give
 * them one shape and a single table can drive them.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

using unit::take;

namespace {

using Text = std::optional<std::string>;
using PadFn = std::function<char*(const char*, const char*, int)>;

// The five padding entry points, all called as (string, fill, width).
const PadFn kPadLeft = [](const char* s, const char* f, int w) { return padleft(s, f, &w); };
// The r_ functions want the width before the fill. The pointer goes to the wrapper's own
// parameter, which lives until the call has returned.
const PadFn kRPadLeft = [](const char* s, const char* f, int w) { return r_padleft(s, &w, f); };
const PadFn kPadRight = [](const char* s, const char* f, int w) { return padright(s, f, &w); };
const PadFn kRPadRight = [](const char* s, const char* f, int w) { return r_padright(s, &w, f); };
const PadFn kPadCenter = [](const char* s, const char* f, int w) { return padcenter(s, f, &w); };

struct PadCase {
    const char* name;
    // Bound to one of the namespace-level wrappers above, which outlive the table.
    const PadFn& fn;
    const char* s;
    const char* fill;
    int width;
    // nullopt stands for a null pointer from the function, which is not the same as an empty text.
    Text expected;
};

TEST(Pad, ToAWidthWithTheFillRepeated)
{
    // Left padding lines the fill up with its end against the text: "x" to width 4 with "ab" needs
    // three bytes and takes the last three of "abab", giving "babx". Right padding starts at the
    // fill's first byte. Centring starts both sides at the first byte and gives the odd byte to
    // the left: "ab" to width 5 needs three, two before and one after. An empty fill returns the
    // text even for INT_MAX, so it must be settled before the length limit of 32767 is applied.
    const PadCase cases[] = {
        {"padright", kPadRight, "x", "ab", 4, "xaba"},
        {"r_padright", kRPadRight, "x", "ab", 4, "xaba"},
        {"padright empty s", kPadRight, "", "ab", 3, "aba"},
        {"padleft", kPadLeft, "x", "ab", 4, "babx"},
        {"padleft zeros", kPadLeft, "7", "0", 3, "007"},
        {"r_padleft", kRPadLeft, "7", "0", 3, "007"},
        {"padleft empty s", kPadLeft, "", "ab", 3, "bab"},
        {"padleft three-byte fill", kPadLeft, "x", "abc", 5, "cabcx"},
        // fills over several copies, ending within the fill
        {"padleft long", kPadLeft, "x", "abc", 12, "bcabcabcabcx"},
        {"padright long", kPadRight, "x", "abcd", 12, "xabcdabcdabc"},
        {"padcenter long", kPadCenter, "x", "abc", 12, "abcabcxabcab"},
        {"padcenter even", kPadCenter, "x", "ab", 4, "abxa"},
        {"padcenter", kPadCenter, "x", "ab", 6, "abaxab"},
        {"padcenter odd", kPadCenter, "ab", "*", 5, "**ab*"},
        {"never cut", kPadLeft, "abcdef", "0", 3, "abcdef"},
        {"width equal", kPadCenter, "abc", "-", 3, "abc"},
        {"negative width", kPadRight, "abc", "-", -3, "abc"},
        {"INT_MIN width", kPadCenter, "abc", "-", INT_MIN, "abc"},
        {"empty fill", kPadLeft, "abc", "", 10, "abc"},
        {"empty fill, huge width", kPadCenter, "abc", "", INT_MAX, "abc"},
        {"widest that fits", kPadRight, "", "z", 32767, std::string(32767, 'z')},
        {"one past a block", kPadRight, "", "z", 32768, std::nullopt},
        {"INT_MAX width", kPadLeft, "a", "z", INT_MAX, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(c.s, c.fill, c.width)), c.expected) << c.name;
}

TEST(Pad, RepeatAndCopiesOfTheFirstCharacter)
{
    const auto repeat = [](const char* s, int k) { return take(strrepeat(s, &k)); };
    const auto copies = [](const char* s, int k) { return take(strofchar(s, &k)); };
    const auto blanks = [](int k) { return take(space(&k)); };
    EXPECT_EQ(repeat("ab", 3), "ababab");
    EXPECT_EQ(repeat("abc", 7), "abcabcabcabcabcabcabc");
    EXPECT_EQ(repeat("ab", 0), "");
    EXPECT_EQ(repeat("ab", -4), "");
    EXPECT_EQ(repeat("", 5), "");
    // The limit concerns the length of the result, not the count: nothing repeated INT_MAX times
    // is still empty.
    EXPECT_EQ(repeat("", INT_MAX), "");
    std::string widest;
    // 16383 copies of two bytes make 32766, which fits; one copy more makes 32768 and gives null.
    for (int i = 0; i < 16383; ++i) widest += "ab";
    EXPECT_EQ(repeat("ab", 16383), widest);
    EXPECT_EQ(repeat("ab", 16384), std::nullopt);
    EXPECT_EQ(repeat("ab", 100000), std::nullopt);
    // Three times INT_MAX does not fit in an int, so the length check must not rely on a wrapped
    // product.
    EXPECT_EQ(repeat("abc", INT_MAX), std::nullopt);
    EXPECT_EQ(copies("xyz", 3), "xxx");
    // An empty text has no first character to copy, so the count does not matter.
    EXPECT_EQ(copies("", 3), "");
    EXPECT_EQ(copies("x", -1), "");
    EXPECT_EQ(copies("x", 32767), std::string(32767, 'x'));
    EXPECT_EQ(copies("x", 32768), std::nullopt);
    EXPECT_EQ(blanks(0), "");
    EXPECT_EQ(blanks(3), "   ");
    EXPECT_EQ(blanks(INT_MAX), std::nullopt);
}

TEST(Trim, WhiteSpaceOfTheCLocale)
{
    const struct {
        const char* name;
        // lrtrim, ltrim and rtrim share one signature, so a plain function pointer is enough here.
        char* (*fn)(const char*);
        const char* s;
        const char* expected;
    } cases[] = {
        {"lrtrim", lrtrim, " \ta b \n", "a b"},
        {"lrtrim blanks", lrtrim, "   ", ""},
        {"lrtrim all kinds", lrtrim, "\v\f\r x \r\f\v", "x"},
        {"lrtrim empty", lrtrim, "", ""},
        {"ltrim", ltrim, " \ta b \n", "a b \n"},
        {"ltrim blanks", ltrim, "  ", ""},
        {"rtrim", rtrim, " \ta b \n", " \ta b"},
        {"rtrim one", rtrim, "a", "a"},
        {"rtrim blanks", rtrim, "\t\t", ""},
        // The no-break space is not white space in the C locale.
        {"nbsp stays", lrtrim,
         "\xA0"
         "a\xA0",
         "\xA0"
         "a\xA0"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(c.s)), std::string(c.expected)) << c.name;
}

TEST(Trim, RepeatTrimCollapsesRunsOfOneCharacter)
{
    // Only the first byte of the second argument counts: with "b," the run "bb" shrinks to "b"
    // while "aa" stays. A null or empty second argument leaves the text as it is instead of giving
    // null.
    const struct {
        const char* s;
        const char* c;
        const char* expected;
    } cases[] = {
        {"a,,b,,,c", ",", "a,b,c"}, {"xxa", "x", "xa"}, {"abc", "", "abc"}, {"abc", nullptr, "abc"},
        {"aabb", "b,", "aab"},      {",,,", ",", ","},  {"", ",", ""},      {"a,b", ",", "a,b"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(repeattrim(c.s, c.c)), std::string(c.expected)) << c.s;
}

}  // namespace
