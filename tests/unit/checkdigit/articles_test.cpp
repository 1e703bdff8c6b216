/*
 * Checks the functions that complete an article number, that is, append its check character and
 * put the result into a fixed grouping. Each table row pairs a function with an input and the text
 * it must return, and one loop per table makes the calls and compares what take yields. The tables
 * cover complete numbers first, then short and empty ones; the last test covers very long texts.
 * Null input stands outside the tables because it must give a null pointer, not a text.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using unit::take;

namespace {

using TextOfText = char* (*)(const char*);

// The name only labels a failure, so rows may share it; the input is printed beside it to tell
// them apart.
struct Case {
    const char* name;
    TextOfText fn;
    const char* number;
    const char* expected;
};

TEST(ArticleNumbers, CompleteTexts)
{
    // Separators in the input do not survive: isbn13 regroups 978-0-13-110362 into 3, 1, 5 and 3
    // digits plus the check, 978-0-13110-362-7. For code39, CODE39 sums 12+24+13+14+3+9 = 75, and
    // 75 mod 43 = 32 stands for W.
    const Case cases[] = {
        {"gtin13", gtin13, "400638133393", "4006381333931"},
        {"gtin13 ignores its check digit", gtin13, "4006381333931", "4006381333931"},
        {"gtin13", gtin13, "4-006381-33393", "4006381333931"},
        {"gtin13", gtin13, "590123412345", "5901234123457"},
        {"upc12", upc12, "03600029145", "036000291452"},
        {"gtin8", gtin8, "9638507", "96385074"},
        {"gtin14", gtin14, "1001234567890", "10012345678902"},
        {"nve18", nve18, "00106141411234567", "001061414112345672"},
        {"twooffive", twooffive, "1234567", "12345670"},
        {"twooffive", twooffive, "12-34 5678", "123456784"},
        {"isbn13", isbn13, "978030640615", "978-0-30640-615-7"},
        {"isbn13", isbn13, "978-0-13-110362", "978-0-13110-362-7"},
        {"isbn10", isbn10, "030640615", "0-30640-615-2"},
        {"isbn10", isbn10, "0-8044-2957", "0-80442-957-X"},
        {"isbn10", isbn10, "960425059", "9-60425-059-0"},
        {"isbn10", isbn10, "0-201-89683-4", "0-20189-683-4"},
        {"issn8", issn8, "0317847", "0317-8471"},
        {"issn8", issn8, "0003-486", "0003-486X"},
        {"code39", code39, "CODE39", "CODE39W"},
        {"code39", code39, "code 39", " 397"},
        {"upstn", upstn, "1Z999AA1012345678", "1Z 999AA1 01 23456784"},
        {"upstn", upstn, "999AA1012345678", "1Z 999AA1 01 23456784"},
        {"upstn", upstn, "1Z 999 AA1 01 2345 678", "1Z 999AA1 01 23456784"},
    };
    for (const Case& c : cases) EXPECT_EQ(take(c.fn(c.number)), c.expected) << c.name << " '" << c.number << "'";
}

// Missing characters shorten the layout; separators before the first empty slot stay.
TEST(ArticleNumbers, ShortAndEmptyTexts)
{
    // The isbn10 weights count from the last digit present, starting at 2: 1234 sums 4*2 + 3*3 +
    // 2*4 + 1*5 = 30, and 3 more reach a multiple of 11.
    const Case cases[] = {
        {"gtin13", gtin13, "", "0"},
        {"gtin13", gtin13, "abc", "0"},
        {"upc12", upc12, "12", "123"},
        {"isbn10", isbn10, "", "-0"},
        {"isbn10", isbn10, "1", "1--9"},
        {"isbn10", isbn10, "1234", "1-234-3"},
        {"isbn10", isbn10, "123456", "1-23456--0"},
        {"isbn13", isbn13, "", "-0"},
        {"issn8", issn8, "", "0"},
        {"issn8", issn8, "1234", "1234-3"},
        {"code39", code39, "", "0"},
        {"code39", code39, "abc", "0"},
        {"upstn", upstn, "", "1Z 0"},
        {"upstn", upstn, "1Z12", "1Z 125"},
        {"upstn", upstn, "1Z1234567", "1Z 123456 70"},
    };
    for (const Case& c : cases) EXPECT_EQ(take(c.fn(c.number)), c.expected) << c.name << " '" << c.number << "'";
    for (TextOfText fn : {gtin8, gtin13, gtin14, upc12, nve18, twooffive, isbn13, isbn10, issn8, code39, upstn})
        EXPECT_EQ(fn(nullptr), nullptr);
}

// Texts of every length: the result holds all taken characters and the check while it
// fits a block, and is SQL NULL beyond.
TEST(ArticleNumbers, LongTexts)
{
    // 32766 nines leave room for one check digit in a text of 32767. They form 16383 pairs worth
    // 27 + 9, in sum 589788, so the check is 2.
    const std::string nines(32766, '9');
    EXPECT_EQ(take(twooffive(nines.c_str())), nines + "2");
    EXPECT_EQ(twooffive((nines + "9").c_str()), nullptr);
    const std::string letters(32766, 'A');
    EXPECT_EQ(take(code39(letters.c_str())), letters + "0");
    EXPECT_EQ(code39((letters + "A").c_str()), nullptr);
    // Skipped characters do not count towards the limit, although the input here is far longer
    // than 32767.
    const std::string noise(100000, 'x');
    EXPECT_EQ(take(code39((noise + "AB" + noise).c_str())), "ABL");
    EXPECT_EQ(take(gtin13((noise + "400638133393" + noise).c_str())), "4006381333931");
    EXPECT_EQ(take(isbn10((noise + "0-8044-2957" + noise).c_str())), "0-80442-957-X");
    // Of the thousand nines 15 are taken: eight of weight 1 and seven of weight 2 sum 198, hence
    // the check 2.
    EXPECT_EQ(take(upstn((std::string(1000, '9') + noise).c_str())), "1Z 999999 99 99999992");
}

}  // namespace
