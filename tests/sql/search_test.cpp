/*
 * Checks text searching, counting, word splitting and line wrapping through SQL. Positions and
 * lengths count characters, which the accented cases would expose if bytes of UTF-8 were counted.
 * The first two tests hold calls that answer with a value, including -1, 0 or an empty text for
 * nothing found; the last holds those that answer NULL.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlSearch, PositionsCountsAndComparison)
{
    // F_SUBSTR and F_STRSUB count from 0 and take their arguments in opposite order; F_STRPOS
    // counts from 1 and keeps 0 for not found. Matches do not overlap, so 'aaaa' holds 'aa' twice.
    // F_R_STRCMP gives the difference of unsigned Latin-1 codes: 'é' is 233 and 'e' is 101, hence
    // 132.
    expect_values({
        {"F_SUBSTR('hello', 'l')", "2"},      {"F_STRSUB('l', 'hello')", "2"},
        {"F_STRPOS('l', 'hello')", "3"},      {"F_STRPOS('x', 'hello')", "0"},
        {"F_SUBSTR('hello', 'x')", "-1"},     {"F_SUBSTR('hello', '')", "0"},
        {"F_STRPOS('', 'hello')", "1"},       {"F_SUBSTR('Grüße', 'ß')", "3"},  // counted in Latin-1 characters
        {"F_SUBSTRNULL('hello', 'l')", "2"},  {"F_STRSUBNULL('h', 'hello')", "0"},
        {"F_STRINGCOUNT('aaaa', 'aa')", "2"}, {"F_R_STRINGCOUNT('aa', 'aaaa')", "2"},
        {"F_STRINGCOUNT('äöä', 'ä')", "2"},   {"F_EQUALSTRING('a', 'A')", "0"},
        {"F_EQUALSTRING('é', 'é')", "1"},     {"sign(F_R_STRCMP('a', 'b'))", "-1"},
        {"sign(F_R_STRCMP('é', 'z'))", "1"},  {"F_R_STRCMP('a', '')", "97"},  // x86-64 glibc's value, on every platform
        {"F_R_STRCMP('é', 'e')", "132"},
    });
}

TEST(SqlSearch, WordsFieldsAndLines)
{
    // The last argument of F_R_WORDCOUNT and F_WORDNUM decides whether empty fields count: 'a,,b'
    // has 3 fields with 1 and 2 with 0. F_LINEWRAP takes a start and a width and breaks after the
    // last space that fits, so the next start is the old one plus the length returned: 0, 4, 8. A
    // word longer than the width is cut.
    expect_values({
        {"F_WORDCOUNT(' a' || ascii_char(9) || 'b' || ascii_char(10))", "2"},
        {"F_WORDCOUNT('')", "0"},
        {"F_R_WORDCOUNT('a,,b', ',', 1)", "3"},
        {"F_R_WORDCOUNT('a,,b', ',', 0)", "2"},
        {"F_R_WORDCOUNT('', ',', 1)", "1"},
        {"F_WORDNUM('a,,b', 3, ',', 1)", "b"},
        {"F_WORDNUM('a,,b', 2, ',', 0)", "b"},
        {"F_WORDNUM('a,,b', 2, ',', 1)", ""},
        {"F_WORDNUM('Öl;Äpfel', 2, ';', 0)", "Äpfel"},
        {"F_WORDNUM('aébéc', 2, 'é', 1)", "b"},
        {"F_FINDNTHWORD('  one two', 1)", "two"},
        {"F_FINDNTHWORD('  one two', 0)", "one"},
        {"F_FINDNTHWORD('one two', -1)", "one"},
        {"F_FINDWORD('one two', 3)", "two"},
        {"F_FINDWORD('one  ', 3)", ""},
        {"F_FINDWORDINDEX('  ab', 0)", "2"},
        {"F_FINDWORDINDEX('---', 0)", "-1"},
        {"F_FINDWORDINDEX('ab', -3)", "0"},
        {"F_FINDWORDINDEXNULL('  ab', 1)", "2"},
        {"F_LINEWRAP('abc def ghi', 0, 6)", "abc "},
        {"F_LINEWRAP('abc def ghi', 4, 6)", "def "},
        {"F_LINEWRAP('abc def ghi', 8, 6)", "ghi"},
        {"F_LINEWRAP('abcdefgh', 0, 3)", "abc"},
        {"F_LINEWRAP('abc', 10, 3)", ""},
        {"F_LINEWRAP('abc', 0, -3)", ""},
        {"F_LINEWRAP('äöü ß', 0, 4)", "äöü "},
        {"F_STRINGLISTITEM('\"a=1\",\"b=2\"', 'b')", "b=2"},
        {"F_STRINGLISTITEM('\"a=1\",\"b=2\"', 'a')", "a=1"},
        {"F_STRINGLISTITEM('\"ä=ö\"', 'ä')", "ä=ö"},
        {"F_DOMAINFROMEMAIL('abc@def  ')", "def"},
        {"F_DOMAINFROMEMAIL('abc')", ""},
        {"F_DOMAINFROMEMAIL('a@b@müller.de')", "b@müller.de"},
    });
}

TEST(SqlSearch, NotFoundAndNullArguments)
{
    // Some near neighbours of the value cases give NULL: F_FINDWORD from position 3 is NULL for
    // 'one', where the text has ended, but empty for 'one  ', where only blanks remain.
    // F_STRINGCOUNT gives NULL, not 0, when either text is empty.
    expect_null({
        "F_SUBSTRNULL('hello', 'x')",
        "F_STRSUBNULL('x', 'hello')",
        "F_STRINGCOUNT('', 'a')",
        "F_STRINGCOUNT('a', '')",
        "F_FINDNTHWORD('  one two', 2)",
        "F_FINDNTHWORD(' one', -1)",
        "F_FINDWORD('one', 3)",
        "F_FINDWORD('one', -1)",
        "F_FINDWORDINDEXNULL('---', 0)",
        "F_STRINGLISTITEM('\"a=1\",\"b=2\"', 'c')",
        "F_SUBSTR(NULL, 'a')",
        "F_SUBSTR('a', NULL)",
        "F_STRSUB(NULL, 'a')",
        "F_STRPOS('a', NULL)",
        "F_STRINGCOUNT(NULL, 'a')",
        "F_R_STRINGCOUNT('a', NULL)",
        "F_EQUALSTRING(NULL, 'a')",
        "F_R_STRCMP('a', NULL)",
        "F_WORDCOUNT(NULL)",
        "F_R_WORDCOUNT('a', ',', NULL)",
        "F_WORDNUM('a', NULL, ',', 0)",
        "F_WORDNUM('a', 1, NULL, 0)",
        "F_FINDNTHWORD(NULL, 0)",
        "F_FINDWORD('a', NULL)",
        "F_FINDWORDINDEX(NULL, 0)",
        "F_FINDWORDINDEXNULL('a', NULL)",
        "F_LINEWRAP('a', NULL, 1)",
        "F_LINEWRAP('a', 0, NULL)",
        "F_STRINGLISTITEM(NULL, 'a')",
        "F_DOMAINFROMEMAIL(NULL)",
    });
}
