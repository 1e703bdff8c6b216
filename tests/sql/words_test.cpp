/*
 * Runs number-to-words calls as SQL and compares the text, or the NULL, that comes back.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlWords, NumInWords)
{
    // The second argument sets the decimals: 7 with 3 gains three zeros, while 12.5 with 0 loses
    // its fraction and the separator.
    expect_values({
        {"F_NUMINWORDS(12.5, 1, 'de')", "***eins-zwei-Komma-fünf***"},
        {"F_NUMINWORDS(3.14, 2, 'uk')", "***three-dot-one-four***"},
        {"F_NUMINWORDS(12.5, 0, 'de')", "***eins-zwei***"},
        {"F_NUMINWORDS(7, 3, 'fr')", "***sept-virgule-zéro-zéro-zéro***"},
        {"F_NUMINWORDS(3.5, 1, 'nl')", "***drie-,-vijf***"},
        {"F_NUMINWORDS(20, 0, 'lu')", "***zwee-null***"},
        {"F_NUMINWORDS(1, 0, 'xx')", "???"},
    });
    expect_null({
        "F_NUMINWORDS(-1, 1, 'de')",
        "F_NUMINWORDS(1e20, 1, 'de')",
    });
}
