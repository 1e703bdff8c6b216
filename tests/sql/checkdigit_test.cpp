/*
 * Checks digit sums, check digits and the formatted numbers that carry them, through SQL. The
 * check functions return the check character alone; those in the last test return the number
 * completed with it.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlCheckDigit, CrossSums)
{
    // For 1234 the sum is 10, the sum weighted 1, 2, 3, 4 from the right is 4 + 6 + 6 + 4 = 20,
    // and the alternating sum is 4 - 3 + 2 - 1 = 2. 9875 is summed again until one digit is left:
    // 29, 11, 2. Negative input gives 0.
    expect_values({
        {"F_CROSSSUM(1234)", "10"},
        {"F_ITERATECROSSSUM(9875)", "2"},
        {"F_WEIGHTCROSSSUM(1234)", "20"},
        {"F_CROSSDIFF(1234)", "2"},
        {"F_CROSSDIFF(10)", "-1"},
        {"F_CROSSSUM(-2147483648)", "0"},
        {"F_ITERATECROSSSUM(-5)", "0"},
        {"F_WEIGHTCROSSSUM(2147483647)", "219"},
        {"F_CROSSDIFF(0)", "0"},
    });
    expect_null({"F_CROSSSUM(null)", "F_ITERATECROSSSUM(null)", "F_WEIGHTCROSSSUM(null)", "F_CROSSDIFF(null)"});
}

TEST(SqlCheckDigit, CheckFunctions)
{
    // Separators are skipped, and a check digit already present is not counted: 400638133393 gives
    // 1 with and without its final 1. F_ISBN10CHECK returns 10 where the written number has an X.
    expect_values({
        {"F_GTIN13CHECK('4-006381-33393')", "1"},
        {"F_GTIN8CHECK('9638507')", "4"},
        {"F_GTIN14CHECK('1001234567890')", "2"},
        {"F_UPC12CHECK('03600029145')", "2"},
        {"F_NVE18CHECK('00106141411234567')", "2"},
        {"F_ISBN13CHECK('978-0-306-40615-7')", "7"},
        {"F_TWOOFFIVECHECK('1234567')", "0"},
        {"F_ISBN10CHECK('0-8044-2957-X')", "10"},
        {"F_ISSN8CHECK('0028-0836')", "6"},
        {"F_CODE39CHECK('CODE39')", "W"},
        {"F_CODE39CHECK('abc')", "0"},
        {"F_UPSTNCHECK('1Z 999 AA1 01 2345 678')", "4"},
        {"F_GTIN13CHECK('')", "0"},
        {"F_ISBN10CHECK('abc')", "0"},
        // Text beyond ASCII reaches the functions as bytes that are skipped.
        {"F_GTIN13CHECK('№ 4006381333931 ü')", "1"},
    });
    expect_null({"F_GTIN8CHECK(null)", "F_GTIN13CHECK(null)", "F_GTIN14CHECK(null)", "F_UPC12CHECK(null)",
                 "F_NVE18CHECK(null)", "F_ISBN13CHECK(null)", "F_TWOOFFIVECHECK(null)", "F_ISBN10CHECK(null)",
                 "F_ISSN8CHECK(null)", "F_CODE39CHECK(null)", "F_UPSTNCHECK(null)"});
}

TEST(SqlCheckDigit, NumberTexts)
{
    // F_CODE39 drops lower-case letters, so 'code 39' keeps ' 39' with values 38, 3 and 9; their
    // sum 50 modulo 43 is 7. The cast to character set none makes room for 16,000 characters,
    // which UTF-8 at up to four bytes each would not.
    expect_values({
        {"F_GTIN13('400638133393')", "4006381333931"},
        {"F_GTIN8('9638507')", "96385074"},
        {"F_GTIN14('1001234567890')", "10012345678902"},
        {"F_UPC12('03600029145')", "036000291452"},
        {"F_NVE18('00106141411234567')", "001061414112345672"},
        {"F_TWOOFFIVE('1234567')", "12345670"},
        {"F_TWOOFFIVE(lpad('', 300, '0') || '12345678')", std::string(300, '0') + "123456784"},
        {"F_ISBN13('978030640615')", "978-0-30640-615-7"},
        {"F_ISBN10('0-8044-2957')", "0-80442-957-X"},
        {"F_ISBN10('')", "-0"},
        {"F_ISSN8('0317847')", "0317-8471"},
        {"F_CODE39('code 39')", " 397"},
        {"F_CODE39('CODE39')", "CODE39W"},
        {"F_UPSTN('1Z 999 AA1 01 2345 678')", "1Z 999AA1 01 23456784"},
        {"F_UPSTN('')", "1Z 0"},
        {"char_length(F_TWOOFFIVE(cast(lpad('', 16000, '9') as varchar(16000) character set none)))", "16001"},
        {"char_length(F_CODE39(cast(lpad('', 16000, 'A') as varchar(16000) character set none)))", "16001"},
    });
    expect_null({"F_GTIN8(null)", "F_GTIN13(null)", "F_GTIN14(null)", "F_UPC12(null)", "F_NVE18(null)",
                 "F_TWOOFFIVE(null)", "F_ISBN13(null)", "F_ISBN10(null)", "F_ISSN8(null)", "F_CODE39(null)",
                 "F_UPSTN(null)"});
}
