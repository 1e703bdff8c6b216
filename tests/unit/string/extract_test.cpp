/*
 * Tests the functions that cut, replace, remove, reverse and convert single bytes of a text. Most
 * checks are rows that hold a deferred call and its expected text, where an empty optional stands
 * for SQL NULL. Integer arguments are passed by pointer, so a helper keeps each number alive for
 * the rest of the run. The rows dwell on positions outside the text and on the limits of int,
 * where the functions must clamp or wrap rather than overflow.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using unit::take;

namespace {

using Text = std::optional<std::string>;

// The call is stored, not its result, so each function runs only when the loop reaches its row.
struct Case {
    const char* name;
    std::function<char*()> call;
    Text expected;
};

void expect_all(const std::vector<Case>& cases)
{
    for (const auto& c : cases) EXPECT_EQ(take(c.call()), c.expected) << c.name;
}

// Binds the integer arguments of a call to storage that outlives it.
const int* n(int v)
{
    // The vector owns pointers rather than the numbers themselves: when it grows, only the
    // pointers move, and addresses handed out earlier stay valid.
    static std::vector<std::unique_ptr<int>> store;
    store.push_back(std::make_unique<int>(v));
    return store.back().get();
}

TEST(Extract, LeftRightMidAndTheirPositionConventions)
{
    // mid and strcopy count from 0, mid1 from 1: start 2 and length 3 give "cde" and "bcd". A
    // start outside the text or a count below 1 gives an empty text, not null. The INT_MIN and
    // INT_MAX rows would catch arithmetic on the arguments that overflows.
    expect_all({
        {"mid", [] { return mid("abcdef", n(2), n(3)); }, "cde"},
        {"mid1", [] { return mid1("abcdef", n(2), n(3)); }, "bcd"},
        {"strcopy", [] { return strcopy("abcdef", n(2), n(3)); }, "cde"},
        {"mid past the end", [] { return mid("abc", n(1), n(10)); }, "bc"},
        {"mid negative start", [] { return mid("abc", n(-1), n(2)); }, ""},
        {"mid start at length", [] { return mid("abc", n(3), n(1)); }, ""},
        {"mid count 0", [] { return mid("abc", n(0), n(0)); }, ""},
        {"mid negative count", [] { return mid("abc", n(0), n(-1)); }, ""},
        {"mid1 start 0", [] { return mid1("abc", n(0), n(2)); }, ""},
        {"mid1 start 1", [] { return mid1("abc", n(1), n(2)); }, "ab"},
        {"mid1 INT_MIN", [] { return mid1("abc", n(INT_MIN), n(2)); }, ""},
        {"mid INT_MAX", [] { return mid("abc", n(INT_MAX), n(INT_MAX)); }, ""},
        {"left beyond", [] { return left("abc", n(5)); }, "abc"},
        {"left negative", [] { return left("abc", n(-2)); }, ""},
        {"left", [] { return left("abc", n(2)); }, "ab"},
        {"right", [] { return right("abc", n(2)); }, "bc"},
        {"right beyond", [] { return right("abc", n(9)); }, "abc"},
        {"right negative", [] { return right("abc", n(-1)); }, ""},
    });
}

TEST(Extract, StrStuffReplacesFromAOneBasedPosition)
{
    // The head is the first pos - 1 bytes, and copying resumes count bytes after it, both held
    // within the text. For pos 4 and count -2 the head is "abc" and copying resumes at 3 - 2 = 1,
    // so "bcdef" follows the insert. A position below 1 is raised to 1 before the count is
    // applied, so pos 0 with count 1 still removes the a.
    expect_all({
        {"replace two", [] { return strstuff("abcdef", n(3), n(2), "XY"); }, "abXYef"},
        {"pos 0", [] { return strstuff("abc", n(0), n(1), "X"); }, "Xbc"},
        {"pos beyond appends", [] { return strstuff("abc", n(10), n(1), "X"); }, "abcX"},
        {"pure insertion", [] { return strstuff("abc", n(2), n(0), "X"); }, "aXbc"},
        {"count beyond removes the rest", [] { return strstuff("abcdef", n(3), n(100), "X"); }, "abX"},
        {"INT_MAX count", [] { return strstuff("abc", n(2), n(INT_MAX), ""); }, "a"},
        {"negative count repeats one byte", [] { return strstuff("abcdef", n(4), n(-1), "XY"); }, "abcXYcdef"},
        // All of s after the resume point is kept, however far back it lies.
        {"negative count repeats two", [] { return strstuff("abcdef", n(4), n(-2), "XY"); }, "abcXYbcdef"},
        {"negative count repeats the head", [] { return strstuff("abcdef", n(5), n(-4), "-"); }, "abcd-abcdef"},
        {"before the start counts from 0", [] { return strstuff("abc", n(2), n(-5), "X"); }, "aXabc"},
        {"INT_MIN count", [] { return strstuff("abc", n(INT_MIN), n(INT_MIN), "X"); }, "Xabc"},
        {"empty s", [] { return strstuff("", n(1), n(1), "X"); }, "X"},
    });
    // Too long for a block: SQL NULL.
    const std::string half(20000, 'a');
    EXPECT_EQ(strstuff(half.c_str(), n(1), n(0), half.c_str()), nullptr);
    // The size test applies to the result, not to the inputs together: removing the 20000 old
    // bytes leaves room for the 20000 new ones.
    EXPECT_EQ(take(strstuff(half.c_str(), n(1), n(20000), half.c_str())), half);
}

TEST(Extract, StrRmReverseAndLength)
{
    // strrm counts from 0 and leaves the text as it is when the index lies outside it. Only an
    // empty text gives null, whereas reverse returns an empty text for one.
    expect_all({
        {"strrm middle", [] { return strrm("abc", n(1)); }, "ac"},
        {"strrm first", [] { return strrm("abc", n(0)); }, "bc"},
        {"strrm last", [] { return strrm("abc", n(2)); }, "ab"},
        {"strrm at length", [] { return strrm("abc", n(3)); }, "abc"},
        {"strrm negative", [] { return strrm("abc", n(-1)); }, "abc"},
        {"strrm empty", [] { return strrm("", n(0)); }, std::nullopt},
        {"reverse",
         [] {
             return reverse(
                 "ab\xE9"
                 "c");
         },
         "c\xE9"
         "ba"},
        {"reverse empty", [] { return reverse(""); }, ""},
    });
    EXPECT_EQ(take(stringlength("")), 0);
    EXPECT_EQ(take(stringlength("ab\xE9")), 3);
}

TEST(Extract, SingleCharactersAndCodes)
{
    // Codes are taken modulo 256: 321 - 256 and -191 + 256 both give 65. Code 0 ends the C string
    // and therefore reads as an empty text. INT_MAX is 255 modulo 256, so the successor of "a"
    // steps back by one to the backquote; INT_MIN is a multiple of 256 and changes nothing. An
    // empty argument counts as code 0.
    expect_all({
        {"character 65", [] { return character(n(65)); }, "A"},
        {"character 321", [] { return character(n(321)); }, "A"},
        {"character 256", [] { return character(n(256)); }, ""},
        {"character -191", [] { return character(n(-191)); }, "A"},
        {"character 233", [] { return character(n(233)); }, "\xE9"},
        {"successor", [] { return successor("a", n(1)); }, "b"},
        {"successor of 0xFF", [] { return successor("\xFF", n(1)); }, ""},
        {"successor wraps", [] { return successor("\xFF", n(2)); }, "\x01"},
        {"successor INT_MAX", [] { return successor("a", n(INT_MAX)); }, "`"},
        {"successor of empty", [] { return successor("", n(66)); }, "B"},
        {"predecessor", [] { return predecessor("b", n(1)); }, "a"},
        {"predecessor negative", [] { return predecessor("a", n(-1)); }, "b"},
        {"predecessor INT_MIN", [] { return predecessor("a", n(INT_MIN)); }, "a"},
        {"predecessor below 0 wraps", [] { return predecessor("\x01", n(2)); }, "\xFF"},
        {"dsqm", dsqm, "''"},
        {"sqm", sqm, "'"},
        {"dqm", dqm, "\""},
        {"nbsp", nbsp, "\xA0"},
        {"tab", tab, "\t"},
        {"lf", lf, "\n"},
        {"crlf", crlf, "\r\n"},
    });
    EXPECT_EQ(take(ord("")), short{0});
    // Only the first byte counts, and it is read as unsigned: 233, not -23.
    EXPECT_EQ(take(ord("\xE9xyz")), short{233});
    EXPECT_EQ(take(ord("A")), short{65});
}

TEST(Extract, RcReturnsItsArgumentItself)
{
    char text[] = "abc";
    // Comparing char pointers compares addresses, which proves that no copy is made. The result is
    // the local array, so it must not go to take.
    EXPECT_EQ(r_c(text), text);
}

}  // namespace
