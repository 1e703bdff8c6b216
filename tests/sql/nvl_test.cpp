/*
 * Checks the functions that choose between values, first by whether an argument is NULL and then
 * by a comparison, and finally the library's identification texts.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlNvl, NullArgumentsAreValues)
{
    // When the chosen value is itself NULL the answer is 0 or the empty text: F_INVL2('x', NULL,
    // 2) picks its second argument and gives 0. An empty text is not NULL, so F_DNVL2('', 1.5,
    // 2.5) gives 1.5.
    expect_values({
        {"F_DNVL(NULL, 2.5)", "2.5"},
        {"F_DNVL(1.5, NULL)", "1.5"},
        {"F_DNVL(NULL, NULL)", "0"},
        {"F_INVL(3, NULL)", "3"},
        {"F_INVL(NULL, 4)", "4"},
        {"F_INVL(NULL, NULL)", "0"},
        {"F_SNVL(NULL, 'b')", "b"},
        {"F_SNVL('a', 'b')", "a"},
        {"F_SNVL(NULL, NULL)", ""},
        {"F_SNVL(NULL, 'äöü €')", "äöü €"},  // bytes pass through unchanged
        {"F_INVL2(NULL, 1, 2)", "2"},
        {"F_INVL2('x', 1, 2)", "1"},
        {"F_INVL2('x', NULL, 2)", "0"},
        {"F_INVL2(NULL, 1, NULL)", "0"},
        {"F_INVL2(42, 1, 2)", "1"},  // any type: only its NULL-ness counts
        {"F_INVL2(current_timestamp, 1, 2)", "1"},
        {"F_INVL2('ä', 1, 2)", "1"},
        {"F_DNVL2('', 1.5, 2.5)", "1.5"},
        {"F_DNVL2(NULL, 1.5, 2.5)", "2.5"},
        {"F_DNVL2(NULL, 1.5, NULL)", "0"},
        {"F_SNVL2('x', 'a', 'b')", "a"},
        {"F_SNVL2(NULL, 'a', 'b')", "b"},
        {"F_SNVL2('x', NULL, 'b')", ""},
    });
}

TEST(SqlNvl, ConditionalValue)
{
    // Plain operators compare as text, so '10' is below '9'; the n prefix compares as numbers and
    // reverses that. Numeric equality has a tolerance that covers a difference of 0.00000001, and
    // 'abc' counts as 0. An unknown operator gives the last argument.
    expect_values({
        {"F_AIF('abc', '<', 'abd', 'yes', 'no')", "yes"},
        {"F_AIF('10', '<', '9', 'yes', 'no')", "yes"},
        {"F_AIF('10', 'n<', '9', 'yes', 'no')", "no"},
        {"F_AIF('1.00000001', 'n=', '1', 'yes', 'no')", "yes"},
        {"F_AIF('abc', 'n=', '0', 'yes', 'no')", "yes"},
        {"F_AIF('nan', 'n<>', 'nan', 'yes', 'no')", "yes"},
        {"F_AIF('nan', 'n=', 'nan', 'yes', 'no')", "no"},
        {"F_AIF('a', '==', 'a', 'yes', 'no')", "no"},
        {"F_AIF('a', 'n', 'a', 'yes', 'no')", "no"},
        {"F_AIF('ä', '=', 'ä', 'jä', 'nö')", "jä"},
        {"F_AIF(2, 'n>', 10, 'yes', 'no')", "no"},
    });
    // NULL in any position gives NULL, even in the value not chosen: in the last case the
    // comparison holds and would pick 'yes'.
    expect_null({"F_AIF(NULL, '=', 'a', 'yes', 'no')", "F_AIF('a', NULL, 'a', 'yes', 'no')",
                 "F_AIF('a', '=', NULL, 'yes', 'no')", "F_AIF('a', '=', 'a', NULL, 'no')",
                 "F_AIF('a', '=', 'a', 'yes', NULL)"});
}

TEST(SqlNvl, Identification)
{
    expect_values({{"F_VERSION()", "talvo 20101206"}, {"F_VERSIONNAME()", "Lantern edition"}});
}
