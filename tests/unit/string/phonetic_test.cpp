#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <string>

using unit::take;

namespace {

struct KeyCase {
    const char* name;
    const char* key;
};

TEST(Soundex, LetterAndFourDigits)
{
    const KeyCase cases[] = {
        {"Schulz", "S2420"},
        {"Schultz", "S2432"},
        {"Ostermann", "O2365"},
        {"Pfeiffer", "P1600"},
        {"a", "A0000"},
        {"", " 0000"},
        {"Gau\xDF", "G0000"},
        {"Robert", "R1630"},
        {"Tymczak", "T5200"},
        // Vowels do not separate equal codes; bytes between Z and a have none.
        {"bab", "B1000"},
        {"bb[^_`p", "B1000"},
        // The first byte is compared like a digit place: a digit there drops its code.
        {"1bfp", "10000"},
        {"\xE9"
         "cole",
         "\xE9"
         "2400"},
        {"Mc-Donald 42", "M2354"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(soundex(c.name)), std::string(c.key)) << c.name;
}

TEST(GSoundex, GermanKeys)
{
    const KeyCase cases[] = {
        {"M\xFCller", "MYLR"},
        {"Mueller", "MYLR"},
        {"Meier", "MAYR"},
        {"Mayer", "MAYR"},
        {"Maier", "MAYR"},
        {"Meyer", "MAYR"},
        {"Schmidt", "CMYD"},
        {"Schmitt", "CMYD"},
        {"Fischer", "VYCR"},
        {"Fisher", "VYSR"},
        {"Theodor", "DODOR"},
        {"Strau\xDF", "SDRAU"},
        {"Tschechow", "COV"},
        {"Hans", "ANS"},
        {"\xC4hre", "R"},
        {"\xD6l", "\xD6L"},
        {"", ""},
        {"123 !?", ""},
        // A pair replaced earlier feeds the next position.
        {"AUE", "AU"},
        {"Pfeiffer-Ph\xE4"
         "dra",
         "VAYVRVDRA"},
        {"Quelle", "CVL"},
        {"ksaver", "XAVR"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(gsoundex(c.name)), std::string(c.key)) << c.name;
}

}  // namespace
