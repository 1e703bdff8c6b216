/*
 * Runs printf-style number formatting inside SQL. One test holds formats that give text, the other
 * formats and NULL arguments that give SQL NULL, so a refused format is an answer and not an
 * error.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlNumberText, FormatsThatPassTheCheck)
{
    // An integer conversion of a floating value rounds it, ties going to the even number (2.5
    // gives 2, 3.5 gives 4), and 3.0e9 stops at 2147483647.
    expect_values({
        {"F_INTTOSTR(42, '%05d')", "00042"},
        {"F_INTTOSTR(255, '%X')", "FF"},
        {"F_INTTOSTR(7, 'No. %d')", "No. 7"},
        {"F_INTTOSTR(1, 'abc')", "abc"},
        {"F_INTTOSTR(5, '%d €')", "5 €"},
        {"F_FLOATTOSTR(2.5, '%d')", "2"},
        {"F_FLOATTOSTR(3.5, '%d')", "4"},
        {"F_FLOATTOSTR(-1.6, '%i')", "-2"},
        {"F_FLOATTOSTR(3.0e9, '%d')", "2147483647"},
        {"F_FLOATTOSTR(1.5, '%.2f')", "1.50"},
        {"F_FLOATTOSTR(1.5, '%+08.3f')", "+001.500"},
        {"F_FLOATTOSTR(1.5, 'x')", "x"},
        {"F_FLOATTOSTR(1.5, '100%% of %g')", "100% of 1.5"},
        {"char_length(F_INTTOSTR(1, '%" + sqltest::longest_text() + "d'))", sqltest::longest_text()},
    });
}

TEST(SqlNumberText, RejectedFormatsAndNullArguments)
{
    // A single percent conversion is the limit, so '%d %d' is refused, as are length modifiers, a
    // star width and a width of 40000.
    expect_null({
        "F_FLOATTOSTR(1.5, '%n')",
        "F_INTTOSTR(1, '%n')",
        "F_INTTOSTR(1, '%s')",
        "F_INTTOSTR(1, '%p')",
        "F_INTTOSTR(1, '%*d')",
        "F_INTTOSTR(1, '%ld')",
        "F_INTTOSTR(1, '%hhn')",
        "F_INTTOSTR(1, '%d %d')",
        "F_INTTOSTR(1, 'abc %')",
        "F_FLOATTOSTR(1.5, '%s')",
        "F_FLOATTOSTR(1.5, '%f%n')",
        "F_INTTOSTR(1, '%f')",
        "F_INTTOSTR(1, '%' || F_STRREPEAT('9', 30000) || 'd')",
        "F_INTTOSTR(1, '%40000d')",
        "F_INTTOSTR(NULL, '%d')",
        "F_INTTOSTR(1, NULL)",
        "F_FLOATTOSTR(NULL, '%f')",
        "F_FLOATTOSTR(1.5, NULL)",
    });
}
