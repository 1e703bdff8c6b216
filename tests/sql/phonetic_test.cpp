/*
 * Checks two phonetic keys: F_SOUNDEX gives five characters, padded with zeros, and F_GSOUNDEX
 * must give Müller and Mueller the same key.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_values;

TEST(SqlPhonetic, Keys)
{
    expect_values({
        {"F_SOUNDEX('Pfeiffer')", "P1600"},
        {"F_SOUNDEX('Schultz')", "S2432"},
        {"F_SOUNDEX('')", " 0000"},
        {"F_SOUNDEX('école')", "é2400"},
        {"F_GSOUNDEX('Müller')", "MYLR"},
        {"F_GSOUNDEX('Mueller')", "MYLR"},
        {"F_GSOUNDEX('Strauß')", "SDRAU"},
        {"F_GSOUNDEX('Öl')", "ÖL"},
        {"F_GSOUNDEX('')", ""},
    });
}
