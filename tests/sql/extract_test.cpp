/*
 * Runs the string functions through SQL and compares the text of each result: cutting and splicing
 * by position, padding and trimming, and turning characters into codes and back. Ordinary cases go
 * through expect_values and oversized requests through expect_null, while the length limit is
 * tested according to what udr_face() reports. Positions and lengths count characters, not bytes,
 * so 'straße' has length 6.
 */
#include "db.h"

#include <gtest/gtest.h>

#include <string>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlExtract, PiecesByPosition)
{
    // F_MID counts from 0 and F_MID1 from 1, so the same 2, 3 gives cde and bcd. F_STRSTUFF counts
    // from 1 and resumes the old text at position plus length: with 4, -2 it keeps abc, inserts XY
    // and resumes at position 2, which repeats bc.
    expect_values({
        {"F_MID('abcdef', 2, 3)", "cde"},
        {"F_MID1('abcdef', 2, 3)", "bcd"},
        {"F_STRCOPY('abcdef', 2, 3)", "cde"},
        {"F_MID('abc', -1, 2)", ""},
        {"F_LEFT('äbc', 1)", "ä"},
        {"F_LEFT('abc', -2)", ""},
        {"F_RIGHT('abç', 2)", "bç"},
        {"F_STRSTUFF('abcdef', 3, 2, 'XY')", "abXYef"},
        {"F_STRSTUFF('abc', 10, 1, 'Ü')", "abcÜ"},
        {"F_STRSTUFF('abcdef', 4, -2, 'XY')", "abcXYbcdef"},
        {"F_STRSTUFF('abc', 2, -5, 'X')", "aXabc"},
        {"F_STRRM('abc', 1)", "ac"},
        {"F_STRRM('abc', 3)", "abc"},
        {"F_REVERSE('aéz')", "zéa"},
        {"F_STRINGLENGTH('straße')", "6"},
        {"F_STRINGLENGTH('')", "0"},
    });
}

TEST(SqlExtract, CountsWidthsAndTrimming)
{
    // Centring x in width 6 leaves five fill characters: three go left and two right, and each
    // side starts the pattern afresh. An empty pad text leaves the input as it is. The appended
    // bar makes trailing spaces visible.
    expect_values({
        {"F_PADCENTER('x', 'ab', 6)", "abaxab"},
        {"F_PADLEFT('7', '0', 3)", "007"},
        {"F_R_PADLEFT('7', 3, '0')", "007"},
        {"F_PADRIGHT('x', 'ab', 4)", "xaba"},
        {"F_R_PADRIGHT('é', 3, 'ü')", "éüü"},
        {"F_PADLEFT('abc', '', 10)", "abc"},
        {"F_STRREPEAT('ab', 3)", "ababab"},
        {"F_STROFCHAR('xyz', 3)", "xxx"},
        {"F_SPACE(3) || '|'", "   |"},
        {"F_LRTRIM('  a b ' || ascii_char(10))", "a b"},
        {"F_LTRIM('  a ') || '|'", "a |"},
        {"F_RTRIM('  a ') || '|'", "  a|"},
        {"F_REPEATTRIM('a,,b,,,c', ',')", "a,b,c"},
        {"F_REPEATTRIM('abc', NULL)", "abc"},
    });
}

// The longest text result: 32,767 bytes through the UDF face (CSTRING(32767)); the UDR
// face declares VARCHAR(32765) and raises Firebird's truncation error beyond it.
TEST(SqlExtract, LongestTextResult)
{
    // 'ab' repeated 16383 times is 32766 bytes, one more than this face can return.
    if (sqltest::udr_face()) {
        expect_values({{"char_length(F_STRREPEAT('a', 32765))", "32765"}});
        sqltest::expect_error("F_STRREPEAT('ab', 16383)",
                              {"string right truncation", "expected length 32765, actual 32766"});
    } else {
        expect_values(
            {{"F_STRINGLENGTH(F_STRREPEAT('ab', 16383))", "32766"}, {"char_length(F_STRREPEAT('a', 32767))", "32767"}});
    }
}

TEST(SqlExtract, ResultsTooLongForABlockAreNull)
{
    // The answer is NULL, not a shortened text; 32768 is the first length past the limit.
    expect_null({"F_STRREPEAT('ab', 100000)", "F_STROFCHAR('x', 32768)", "F_SPACE(2147483647)",
                 "F_PADLEFT('a', 'z', 40000)", "F_PADCENTER('a', 'z', 2147483647)"});
}

TEST(SqlExtract, CharactersAndCodes)
{
    // Codes end at 255: F_CHARACTER(256) and the successor of ÿ (255) are empty. A negative step
    // reverses the direction, so F_PREDECESSOR('a', -1) is b.
    expect_values({
        {"F_CHARACTER(65)", "A"},
        {"F_CHARACTER(233)", "é"},
        {"F_CHARACTER(256)", ""},
        {"F_ORD('é')", "233"},
        {"F_ORD('')", "0"},
        {"F_SUCCESSOR('a', 1)", "b"},
        {"F_PREDECESSOR('a', -1)", "b"},
        {"F_SUCCESSOR('ÿ', 1)", ""},
        {"F_DSQM()", "''"},
        {"F_SQM()", "'"},
        {"F_DQM()", "\""},
        {"F_NBSP()", "\xC2\xA0"},
        {"F_TAB()", "\t"},
        {"F_LF()", "\n"},
        {"F_CRLF()", "\r\n"},
        {"F_R_C('abcé')", "abcé"},
    });
}

// Differs from a position past the end of a non-empty text, which returns that text whole.
TEST(SqlExtract, StrrmOfAnEmptyStringIsNull) { expect_null({"F_STRRM('', 0)"}); }
