/*
 * Checks the functions that replace, translate, strip, mask and quote text, by comparing the
 * results of SQL expressions with expected text. Accented letters recur in the cases because they
 * must be handled as single characters.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlReplace, TwoReplacementsWithTheirOwnRules)
{
    // Matches are taken from the left without overlap, so 'aaa' gives 'b' plus the remaining 'a'.
    // In F_REPLACESTRING the fourth argument chooses all matches (1) or the first (0), and the
    // fifth ignores case when 1. An empty search text leaves F_REPLACE's input unchanged but makes
    // F_REPLACESTRING return an empty text.
    expect_values({
        {"F_REPLACE('aaa', 'aa', 'b')", "ba"},
        {"F_REPLACE('abc', '', 'x')", "abc"},
        {"F_REPLACE('Abc', 'a', 'x')", "Abc"},
        {"F_REPLACE('grün grün', 'ü', 'ue')", "gruen gruen"},
        {"F_REPLACESTRING('abcABC', 'b', 'x', 1, 0)", "axcABC"},
        {"F_REPLACESTRING('abcABC', 'b', 'x', 1, 1)", "axcAxC"},
        {"F_REPLACESTRING('abcABC', 'b', 'x', 0, 1)", "axcABC"},
        {"F_REPLACESTRING('abc', '', 'x', 1, 0)", ""},
        {"F_REPLACESTRING('ärger', 'Ä', 'Ae', 1, 1)", "Aerger"},
        {"F_REPLACESTRING('Straße', 'SS', 's', 1, 1)", "Straße"},
        {"char_length(F_REPLACE(F_STRREPEAT('ab', 10000), 'a', 'xy'))", "30000"},
    });
}

TEST(SqlReplace, TranslationFiltersAndTelephoneNumbers)
{
    // For a symbol listed twice the first pair wins, so 'a' becomes x and not y. F_TELEFONNR keeps
    // digits and a leading plus, then masks as many final places as its second argument says;
    // asking for 4 on '12' still gives four stars, and a negative count masks nothing.
    expect_values({
        {"F_CONVERTSYMBOLS('hello', 'lo', 'LO')", "heLLO"},
        {"F_CONVERTSYMBOLS('aba', 'aa', 'xy')", "xbx"},
        {"F_CONVERTSYMBOLS('Müller', 'ü', 'u')", "Muller"},
        {"F_STRIPSTRING('a-b-c', '-')", "abc"},
        {"F_STRIPSTRING('éaèb', 'éè')", "ab"},
        {"F_STRIPSTRINGHOLD('a-b-c', '-')", "--"},
        {"F_DIGITS('Tel. 0711/123')", "0711123"},
        {"F_TELEFONNR('+49 (711) 123-456', 3)", "+49711123***"},
        {"F_TELEFONNR('0+1', 0)", "01"},
        {"F_TELEFONNR('12', 4)", "****"},
        {"F_TELEFONNR('0711 12', -3)", "071112"},
    });
}

TEST(SqlReplace, SpreadsheetFields)
{
    // Quotes are doubled, carriage returns dropped and line feeds kept. An overlong field is cut
    // to 31999 characters rather than turned into NULL.
    expect_values({
        {"F_EXCELSTRING('a\"b')", "\"a\"\"b\""},
        {"replace(F_EXCELSTRING('x' || ascii_char(13) || ascii_char(10) || 'y'), ascii_char(10), '|')", "\"x|y\""},
        {"F_EXCELSTRING('')", "\"\""},
        {"F_EXCELSTRING('Grüße')", "\"Grüße\""},
        {"char_length(F_EXCELSTRING(F_STRREPEAT('a', 32000)))", "31999"},
    });
}

TEST(SqlReplace, NullArgumentsAndResultsTooLong)
{
    // Besides NULL arguments, two rules give NULL here: F_CONVERTSYMBOLS needs both symbol lists
    // equally long, and a result must fit a VARCHAR, which 20000 * 2 = 40000 characters do not.
    expect_null({
        "F_REPLACE(NULL, 'a', 'b')",
        "F_REPLACE('a', NULL, 'b')",
        "F_REPLACE('a', 'a', NULL)",
        "F_REPLACESTRING(NULL, 'a', 'b', 1, 1)",
        "F_REPLACESTRING('a', 'a', 'b', NULL, 1)",
        "F_REPLACESTRING('a', 'a', 'b', 1, NULL)",
        "F_CONVERTSYMBOLS('abc', 'abc', 'x')",
        "F_CONVERTSYMBOLS(NULL, 'a', 'b')",
        "F_STRIPSTRING(NULL, 'a')",
        "F_STRIPSTRINGHOLD('a', NULL)",
        "F_DIGITS(NULL)",
        "F_TELEFONNR(NULL, 1)",
        "F_TELEFONNR('1', NULL)",
        "F_EXCELSTRING(NULL)",
        "F_REPLACE(F_STRREPEAT('a', 20000), 'a', 'bb')",
        "F_REPLACESTRING(F_STRREPEAT('a', 20000), 'A', 'bb', 1, 1)",
        "F_TELEFONNR('1', 40000)",
    });
}
