/*
 * Checks the functions that return a check value alone, without the completed number, and the
 * digit sums of integers. All of them take a pointer and return a pointer, so each table loop
 * passes the result through take before comparing, and null input is tested separately for a null
 * result. Published numbers come first, then malformed ones, which still yield a value and not a
 * null pointer. The code39 check has its own test because its result is a text and not an integer.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

using unit::take;

namespace {

using IntOfInt = int* (*)(const int*);
using IntOfText = int* (*)(const char*);

TEST(CrossSums, OfPositiveZeroAndNegativeNumbers)
{
    // The integer is stored in the row so that the loop can pass its address, as these functions
    // take their argument by pointer.
    struct Case {
        const char* name;
        IntOfInt fn;
        int n, expected;
    };
    // Worked rows: iteratecrosssum repeats the sum until one digit is left, 9875 to 29 to 11 to 2.
    // weightcrosssum weights the last digit 1, the one before it 2 and so on, so 1234 gives 4 + 6
    // + 6 + 4 = 20. crossdiff alternates signs with the last digit positive: 4 - 3 + 2 - 1 = 2,
    // and 10 gives 0 - 1 = -1.
    const Case cases[] = {
        {"crosssum", crosssum, 1234, 10},
        {"crosssum", crosssum, INT_MAX, 46},
        {"iteratecrosssum", iteratecrosssum, 9875, 2},
        {"iteratecrosssum", iteratecrosssum, 18, 9},
        {"iteratecrosssum", iteratecrosssum, 7, 7},
        {"iteratecrosssum", iteratecrosssum, INT_MAX, 1},
        {"weightcrosssum", weightcrosssum, 1234, 20},
        {"weightcrosssum", weightcrosssum, INT_MAX, 219},
        {"crossdiff", crossdiff, 1234, 2},
        {"crossdiff", crossdiff, 10, -1},
        {"crossdiff", crossdiff, INT_MAX, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(take(c.fn(&c.n)), c.expected) << c.name << "(" << c.n << ")";
    for (IntOfInt fn : {crosssum, iteratecrosssum, weightcrosssum, crossdiff}) {
        // Zero and negative numbers give 0, not null. INT_MIN is included because its absolute
        // value does not fit an int.
        for (int n : {0, -5, -1234, INT_MIN}) EXPECT_EQ(take(fn(&n)), 0) << n;
        EXPECT_EQ(fn(nullptr), nullptr);
    }
}

struct TextCase {
    const char* name;
    IntOfText fn;
    const char* number;
    int expected;
};

// Published numbers, written with their check digit and separators: only the digits
// before the check digit count.
TEST(CheckDigits, OfPublishedNumbers)
{
    // A check of 10 is returned as the number 10 where the printed form has an X. twooffive has no
    // fixed length and so cannot tell a check digit from data: 12345678 is summed whole, 76, which
    // gives 4.
    const TextCase cases[] = {
        {"gtin13 pen", gtin13check, "4006381333931", 1},
        {"gtin13 pen", gtin13check, "4-006381-33393", 1},
        {"gtin13 pen", gtin13check, "400638133393", 1},
        {"gtin13 spread", gtin13check, "3017620422003", 3},
        {"gtin13 drink", gtin13check, "5449000000996", 6},
        {"gtin8", gtin8check, "96385074", 4},
        {"gtin14", gtin14check, "1001234567890", 2},
        {"upc12", upc12check, "036000291452", 2},
        {"nve18", nve18check, "106141411234567897", 7},
        {"nve18", nve18check, "00106141411234567", 2},
        {"isbn13", isbn13check, "978-0-306-40615-7", 7},
        {"isbn13", isbn13check, "978-3-16-148410-0", 0},
        {"isbn13", isbn13check, "ISBN 978-0-13-110362-7", 7},
        {"isbn13", isbn13check, "978-0-201-89683-1", 1},
        {"isbn10", isbn10check, "0-306-40615-2", 2},
        {"isbn10", isbn10check, "0-13-110362-8", 8},
        {"isbn10", isbn10check, "ISBN 0-201-89683-4", 4},
        {"isbn10", isbn10check, "0-8044-2957-X", 10},
        {"isbn10", isbn10check, "960425059", 0},
        {"issn8 Nature", issn8check, "0028-0836", 6},
        {"issn8 Science", issn8check, "0036-8075", 5},
        {"issn8 Lancet", issn8check, "0140-6736", 6},
        {"issn8 Annals", issn8check, "0003-486X", 10},
        {"issn8", issn8check, "0317847", 1},
        {"twooffive", twooffivecheck, "1234567", 0},
        {"twooffive", twooffivecheck, "12345678", 4},
        {"ups", upstncheck, "1Z999AA10123456784", 4},
        {"ups", upstncheck, "1Z 999 AA1 01 2345 678", 4},
        {"ups without 1Z", upstncheck, "999AA1012345678", 4},
        {"ups letters", upstncheck, "1ZABCDEFGHIJKLMNOPQRSTUVWXYZ", 2},
    };
    for (const TextCase& c : cases) EXPECT_EQ(take(c.fn(c.number)), c.expected) << c.name << " '" << c.number << "'";
}

TEST(CheckDigits, OfMalformedNumbers)
{
    // Too few digits are summed as they are: for upc12, 12 gives 2*3 + 1 = 7 and the check 3.
    // Surplus digits are ignored, so the long gtin13 row gives the same 1 as its first twelve
    // digits. With nothing to sum the check is 0.
    const TextCase cases[] = {
        {"letters", gtin13check, "abc", 0},
        {"letters", isbn10check, "abc", 0},
        {"letters", upstncheck, "abc", 0},
        {"lower-case ups letters are skipped", upstncheck, "1Z12ab", 5},
        {"empty", gtin8check, "", 0},
        {"empty", issn8check, "", 0},
        {"empty", upstncheck, "", 0},
        {"only 1Z", upstncheck, "1Z", 0},
        {"separators only", gtin13check, "- -/.", 0},
        {"too short", upc12check, "12", 3},
        {"too short", isbn10check, "1234", 3},
        {"too long", gtin13check, "40063813339319999", 1},
        {"too long", isbn10check, "0306406152999", 2},
    };
    for (const TextCase& c : cases) EXPECT_EQ(take(c.fn(c.number)), c.expected) << c.name << " '" << c.number << "'";
    for (IntOfText fn : {gtin8check, gtin13check, gtin14check, upc12check, nve18check, isbn13check, twooffivecheck,
                         isbn10check, issn8check, upstncheck})
        EXPECT_EQ(fn(nullptr), nullptr);
}

TEST(CheckDigits, TwoOfFiveTakesEveryDigit)
{
    // Leading zeros weigh nothing, so the check is that of the last eight digits.
    const std::string padded = std::string(300, '0') + "12345678";
    EXPECT_EQ(take(twooffivecheck(padded.c_str())), 4);
    // 20000 pairs of nines worth 36 each sum 720000, a multiple of 10. The input is longer than a
    // returned text could be, but an integer result has no such limit.
    EXPECT_EQ(take(twooffivecheck(std::string(40000, '9').c_str())), 0);
}

TEST(Code39Check, Characters)
{
    // Values are summed modulo 43: Z9 gives 35 + 9 = 44 and so 1. A space is a character of its
    // own with value 38, while lower-case letters are skipped, so "code 39" sums 38 + 3 + 9 = 50
    // and gives 7.
    const std::pair<std::string, std::string> cases[] = {
        {"CODE39", "W"}, {"ABC", "X"}, {"Z9", "1"}, {"CODE 39", "R"},
        {"%", "%"},      {"abc", "0"}, {"", "0"},   {"code 39", "7"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(take(code39check(text.c_str())), expected) << text;
    EXPECT_EQ(code39check(nullptr), nullptr);
}

}  // namespace
