/*
 * Checks letter case, transliteration, key and accent functions through SQL; many inputs hold
 * letters outside ASCII, which exercises the character set conversion too.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_values;

// Latin-1 and Windows-1251 letters arrive as single bytes and come back as the
// right letters in a UTF8 database.
TEST(SqlCase, TableMappings)
{
    // F_UPPER must leave ß, ÿ and ð unchanged.
    expect_values({
        {"F_UPPER('straße é ü ÿ ð')", "STRAßE É Ü ÿ ð"},
        {"F_LOWER('ÀÐ ÉCOLE')", "àÐ école"},
        {"F_RUPPER('ёлка і є ї')", "ЁЛКА І Є Ї"},
        {"F_RLOWER('ЁЛКА Hello')", "ёлка hello"},
        {"F_RLATIN('Щука')", "Suka"},
        {"F_RLATIN('объём')", "ob_em"},
        {"F_UPPER('')", ""},
    });
}

TEST(SqlCase, WordsKeysAndAccents)
{
    // The limit in F_KEYUP counts letters after expansion: 'Æ' becomes 'AE', and a limit of 1
    // leaves 'A'.
    expect_values({
        {"F_PROPERCASE('ÉCOLE')", "École"},
        {"F_PROPERCASE('hELLO wORLD jean-luc 3RD')", "Hello World Jean-Luc 3rd"},
        {"F_KEYUP('Ærø Straße', 20)", "AEROESTRASSE"},
        {"F_KEYUP('Ærø Straße', 5)", "AEROE"},
        {"F_KEYUP('Æ', 1)", "A"},
        {"F_KEYUP('abc', 0)", ""},
        {"F_COLLATEBR('Ação São Paulo ÿ')", "ACAo SAo Paulo Y"},
        {"F_ROT13('Hello, World!')", "Uryyb, Jbeyq!"},
        {"F_ROT13(F_ROT13('Hello, World!'))", "Hello, World!"},
    });
}
