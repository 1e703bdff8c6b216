/*
 * Checks the spelling of a number digit by digit in several languages, as used for amounts that
 * must not be altered. A small wrapper passes values instead of pointers and turns a null result
 * into an empty optional. The tests cover the wording, the largest accepted value, and inputs that
 * have no words.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using unit::take;

namespace {

std::optional<std::string> words(double value, int places, const char* lang)
{
    return take(numinwords(&value, &places, lang));
}

}  // namespace

TEST(NumInWords, DigitByDigit)
{
    const struct {
        double value;
        int places;
        const char* lang;
        const char* expected;  // ISO 8859-1 bytes
    } cases[] = {
        {12.5, 1, "de", "***eins-zwei-Komma-f\xFCnf***"},
        {3.14, 2, "uk", "***three-dot-one-four***"},
        {12.5, 0, "de", "***eins-zwei***"},  // cut, not rounded
        {7, 3, "fr", "***sept-virgule-z\xE9ro-z\xE9ro-z\xE9ro***"},
        {0, 0, "uk", "***zero***"},
        {-0.0, 0, "uk", "***zero***"},
        {1000.25, 2, "it", "***uno-zero-zero-zero-virgola-due-cinque***"},
        {3.5, 1, "nl", "***drie-,-vijf***"},
        {2.675, 2, "uk", "***two-dot-six-seven***"},
        {0.999, 2, "uk", "***zero-dot-nine-nine***"},
        {0.5, 11, "uk", "***zero-dot-five-zero-zero-zero-zero-zero-zero-zero-zero-zero***"},
        {0.5, -1, "uk", "***zero***"},
        {123456789, 0, "lu", "***eent-zwee-dr\xE4i-v\xE9ier-f\xEBnnef-sechs-siwen-aacht-n\xE9ng***"},
        {10, 0, "lu", "***eent-null***"},
        {6, 0, "b1", "***c\x92hwec\x92h***"},
        {1, 0, "US", "***one***"},
        {1, 0, "xx", "???"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, words(c.value, c.places, c.lang)) << c.value << " " << c.lang;
}

TEST(NumInWords, LargestValueFitsTheWorkingText)
{
    // The neighbour of 1e20 has twenty integer digits, the most that can occur; together with ten
    // decimals it makes the longest digit sequence. The ending 616 shows that the digits are those
    // of the exact stored value.
    const double largest = std::nextafter(1e20, 0.0);  // 99999999999999983616
    const auto text = words(largest, 10, "uk");
    ASSERT_TRUE(text);
    EXPECT_EQ(0u, text->find("***nine-nine-"));
    EXPECT_NE(std::string::npos, text->find("-six-one-six-dot-zero-"));
}

TEST(NumInWords, NoWordsForSignsAndSpecialValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Even -1e-12 is refused although its visible digits would all be zero, while -0.0 above is
    // spelled as zero. 1e20 is the first value too large.
    for (double v : {-1.0, -1e-12, 1e20, 1e300, inf, -inf, std::nan("")})
        EXPECT_EQ(std::nullopt, words(v, 2, "de")) << v;
    const double v = 1;
    const int p = 0;
    EXPECT_EQ(std::nullopt, take(numinwords(nullptr, &p, "de")));
    EXPECT_EQ(std::nullopt, take(numinwords(&v, nullptr, "de")));
    EXPECT_EQ(std::nullopt, take(numinwords(&v, &p, nullptr)));
}
