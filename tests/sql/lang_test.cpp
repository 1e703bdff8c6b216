/*
 * Checks that both language functions agree on one two-byte code, read at run time because it
 * depends on the process.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_values;
using sqltest::value;

TEST(SqlLanguages, ProcessLanguage)
{
    const std::string code = value("F_OSLANGUAGE()");
    EXPECT_EQ(2u, code.size()) << code;
    expect_values({
        {"F_INTERN_GETLANG()", code},
        {"F_INTERN_GETLANG() || '|' || F_INTERN_GETLANG()", code + "|" + code},  // library-owned, not freed
    });
}
