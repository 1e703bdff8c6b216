/*
 * Checks the conversions between integers and their written forms (base 33, any base, Roman,
 * hexadecimal) and between clock times and decimal or industrial hours. Each test runs tables
 * through one direction and then the other, and the rows fix where the two directions differ:
 * writing refuses or blanks what it can't represent, while reading mostly accepts odd input and
 * wraps at 32 bits. Results go through take, which turns a null pointer into an empty optional, so
 * refusals can be table rows too. The time tests share expect_hours and expect_times, which also
 * check null input.
 */
#include "talvo/functions.h"
#include "talvo/numbase.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

using unit::take;
using unit::ts;

namespace {

// Sixteen characters, upper case only; the tests pass it as the alphabet for base 16 and also to
// show that other bases are refused.
constexpr const char* kHex = "0123456789ABCDEF";
using Text = std::optional<std::string>;
using Int = std::optional<int>;

TEST(NumberSystems, Base33)
{
    // The digits run from 1 to 9 and then A to Y without O, so '1' is the zero digit: 0 is written
    // "1" and 33 is "21". 1000 is 30 * 33 + 10, and digits 30 and 10 are W and B. Each row is
    // checked in both directions.
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "1"},  {8, "9"},   {9, "A"},     {22, "N"},           {23, "P"},
                 {32, "Y"}, {33, "21"}, {1000, "WB"}, {INT_MAX, "2MUSVM2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(take(convertto33(&c.value)), Text(c.text)) << c.value;
        EXPECT_EQ(take(convertfrom33(c.text)), Int(c.value)) << c.text;
    }
    // Only non-negative values can be written; a negative one gives a null pointer.
    const int negative = -1;
    EXPECT_EQ(convertto33(&negative), nullptr);
    EXPECT_EQ(convertto33(nullptr), nullptr);
    EXPECT_EQ(convertfrom33(nullptr), nullptr);
    // 'Z' is never written but reads as 33; a character outside the alphabet as 34.
    EXPECT_EQ(take(convertfrom33("Z")), Int(33));
    EXPECT_EQ(take(convertfrom33("0")), Int(34));
    EXPECT_EQ(take(convertfrom33("a")), Int(34));
    EXPECT_EQ(take(convertfrom33("")), Int(0));
    EXPECT_EQ(take(convertfrom33("2MUSVM3")), Int(INT_MIN));  // one past INT_MAX wraps
}

TEST(NumberSystems, AnyBase)
{
    // Exactly 60 characters, the largest base accepted; the row for base 61 appends one more, so
    // that its refusal can't come from a short alphabet.
    const std::string sixty = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
    const struct {
        int value, base;
        std::string alphabet;
        Text expected;
    } cases[] = {
        {255, 16, kHex, "FF"},
        {0, 16, kHex, "0"},
        {5, 2, "01", "101"},
        {INT_MAX, 2, "01", std::string(31, '1')},
        {59, 60, sixty, "x"},
        {3600, 60, sixty, "100"},
        {10, 10, "abcdefghijklmnop", "ba"},  // a longer alphabet is fine
        {255, 1, kHex, std::nullopt},
        {255, 61, sixty + "y", std::nullopt},
        {255, INT_MIN, kHex, std::nullopt},
        {-1, 16, kHex, std::nullopt},
        {255, 16, "0123456789ABCDE", std::nullopt},  // shorter than the base
        {1, 2, "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(take(converttobase(&c.value, &c.base, c.alphabet.c_str())), c.expected) << c.value << " " << c.base;
    const int v = 1, b = 2;
    EXPECT_EQ(converttobase(nullptr, &b, "01"), nullptr);
    EXPECT_EQ(converttobase(&v, nullptr, "01"), nullptr);
    EXPECT_EQ(converttobase(&v, &b, nullptr), nullptr);
}

TEST(NumberSystems, FromAnyBase)
{
    // Reading is laxer than writing: the base is not checked, even a negative one, so "11" in base
    // -3 is 1 * -3 + 1 = -2. Digits are worth their position in the alphabet whatever the base, so
    // "19" in base 2 is 1 * 2 + 9 = 11. Sums keep their low 32 bits, which makes 4294967296 read
    // as 0.
    const struct {
        const char* text;
        int base;
        const char* alphabet;
        int expected;
    } cases[] = {
        {"FF", 16, kHex, 255},
        {"", 16, kHex, 0},
        {"G", 16, kHex, 16},  // not in the alphabet: its length
        {"abc", 10, "", 0},  // empty alphabet: every character is 0
        {"19", 2, "0123456789", 11},  // digits are not compared with the base
        {"2147483647", 10, "0123456789", INT_MAX},
        {"2147483648", 10, "0123456789", INT_MIN},
        {"4294967296", 10, "0123456789", 0},
        {"99999999999999999999", 10, "0123456789", 1661992959},
        {"11", -3, "01", -2},
        {"FF", 16, "0123456789ABCDEFF", 255},  // the first occurrence counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(take(convertfrombase(c.text, &c.base, c.alphabet)), Int(c.expected)) << c.text;
    const int b = 10;
    EXPECT_EQ(convertfrombase(nullptr, &b, "0"), nullptr);
    EXPECT_EQ(convertfrombase("1", nullptr, "0"), nullptr);
    EXPECT_EQ(convertfrombase("1", &b, nullptr), nullptr);
}

TEST(NumberSystems, RomanNumerals)
{
    // Values from 1 to 200000 are written, thousands as repeated M, so 4000 is MMMM. Anything
    // outside that range gives an empty text, not null.
    const struct {
        int value;
        std::string text;
    } written[] = {
        {1994, "MCMXCIV"},
        {3999, "MMMCMXCIX"},
        {4000, "MMMM"},
        {1, "I"},
        {49, "XLIX"},
        {0, ""},
        {-7, ""},
        {200001, ""},
        {INT_MAX, ""},
        {INT_MIN, ""},
        {200000, std::string(200, 'M')},
        {199888, std::string(199, 'M') + "DCCCLXXXVIII"},
    };
    for (const auto& c : written) EXPECT_EQ(take(arabic2roman(&c.value)), Text(c.text)) << c.value;
    EXPECT_EQ(arabic2roman(nullptr), nullptr);

    // A smaller numeral before a larger one is subtracted without a check that the pair is
    // customary: IM is 999 and VX is 5. Case does not matter, and one unknown character, even a
    // space, makes the whole result -1.
    const struct {
        std::string text;
        int expected;
    } read[] = {
        {"MCMXCIV", 1994},
        {"mcmxciv", 1994},
        {"IIII", 4},
        {"IM", 999},
        {"ABC", -1},
        {"", 0},
        {"XLIX", 49},
        {"I I", -1},
        {"MMMMX", 4010},
        {"VX", 5},
        {"\xC9", -1},
        // 3,000,000 thousands wrap at 32 bits
        {std::string(3000000, 'M'), static_cast<int>(3000000000LL - 4294967296LL)},
    };
    // The label is cut to 16 characters because one input is three million characters long.
    for (const auto& c : read) EXPECT_EQ(take(roman2arabic(c.text.c_str())), Int(c.expected)) << c.text.substr(0, 16);
    EXPECT_EQ(roman2arabic(nullptr), nullptr);
}

TEST(NumberSystems, Hexadecimal)
{
    // Letters beyond F keep counting up to 35 for Z, and other characters count as 0 but still
    // take a place: "1 2" is 1 * 256 + 0 * 16 + 2 = 258. In "0x1F" the x is worth 33, so the text
    // reads as 33 * 256 + 31 = 8479. Only the low 32 bits stay, so the leading 1 of "123456789" is
    // lost.
    const struct {
        const char* text;
        int expected;
    } read[] = {
        {"ff", 255},
        {"FF", 255},
        {"ffffffff", -1},
        {"0x1F", 8479},
        {"-1", 1},
        {"123456789", 591751049},
        {"", 0},
        {"G", 16},
        {"z", 35},
        {"Z", 35},
        {"7fffffff", INT_MAX},
        {"80000000", INT_MIN},
        {"100000000", 0},
        {"1 2", 258},
    };
    for (const auto& c : read) EXPECT_EQ(take(hextoint(c.text)), Int(c.expected)) << c.text;
    EXPECT_EQ(hextoint(nullptr), nullptr);

    // The width is a minimum and never cuts digits. A positive width puts zeros in front, a
    // negative one appends them, which changes the value the text stands for: 255 at -4 is "ff00".
    // Widths beyond 32767 either way give null.
    const struct {
        int value, width;
        Text expected;
    } written[] = {
        {255, 4, "00ff"},
        {255, 0, "ff"},
        {4096, 2, "1000"},
        {255, -4, "ff00"},
        {-1, 0, "ffffffff"},
        {INT_MIN, 10, "0080000000"},
        {0, 0, "0"},
        {0, 3, "000"},
        {255, 32767, std::string(32765, '0') + "ff"},
        {255, -32767, "ff" + std::string(32765, '0')},
        {255, 32768, std::nullopt},
        {255, INT_MIN, std::nullopt},
        {255, INT_MAX, std::nullopt},
    };
    for (const auto& c : written)
        EXPECT_EQ(take(inttohex(&c.value, &c.width)), c.expected) << c.value << " " << c.width;
    const int v = 1;
    EXPECT_EQ(inttohex(nullptr, &v), nullptr);
    EXPECT_EQ(inttohex(&v, nullptr), nullptr);
}

// 86400 seconds of 10000 units each, the resolution of ISC_TIME.
TEST(NumberSystems, DayLength) { EXPECT_EQ(msec_in_day, 864000000.0); }

// Turns a returned time into HH:MM:SS, or into an empty optional for a null pointer, so that
// tables can hold plain texts.
std::optional<std::string> take_time(ISC_TIME* block)
{
    const auto time = take(block);
    if (!time) return std::nullopt;
    std::tm t{};
    isc_decode_sql_time(&*time, &t);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    // ISC_TIME counts ten-thousandths of a second. A part below one second would vanish from the
    // text, so it yields a word that matches no expected time.
    return *time % 10000 ? "fraction" : std::string(text);
}

struct HoursCase {
    ISC_TIMESTAMP t;
    double hours;
};
struct TimeCase {
    double hours;
    Text time;
};

// Compares the doubles exactly, without a tolerance, so the expected values are written to full
// precision.
void expect_hours(double* (*fn)(const ISC_TIMESTAMP*), std::initializer_list<HoursCase> cases)
{
    for (const auto& c : cases) EXPECT_EQ(take(fn(&c.t)), c.hours) << unit::text(c.t);
    EXPECT_EQ(fn(nullptr), nullptr);
}

void expect_times(ISC_TIME* (*fn)(const double*), std::initializer_list<TimeCase> cases)
{
    for (const auto& c : cases) EXPECT_EQ(take_time(fn(&c.hours)), c.time) << c.hours;
    EXPECT_EQ(fn(nullptr), nullptr);
}

TEST(TimeNotations, DecimalHours)
{
    // The date plays no part, and the time is simply divided by 36000000 units per hour. It is not
    // reduced to one day: a full day gives 24 and the largest unsigned value about 119.3.
    expect_hours(time2dectime, {
                                   {ts(2010, 1, 1, 6, 30, 0), 6.5},
                                   {ts(2010, 1, 1, 12, 30, 36), 12.51},
                                   {ts(2010, 1, 1, 0, 0, 36), 0.01},
                                   {ts(1900, 5, 5, 12, 30, 36), 12.51},
                                   {ts(2010, 1, 1, 0, 0, 0), 0},
                                   {ts(2010, 1, 1, 12, 0, 0, 5000), 12.000138888888889},
                                   {ts(2010, 1, 1, 23, 59, 59, 9999), 23.999999972222223},
                                   {ISC_TIMESTAMP{INT_MIN, 864000000}, 24},
                                   {ISC_TIMESTAMP{0, 0xFFFFFFFF}, 119.30464708333334},
                               });
    // Hours are rounded to whole seconds before the range is checked: 23.9998 is 86399.28 seconds
    // and becomes 23:59:59, while 23.9999 is 86399.64, rounds to a full day and gives null.
    expect_times(dectime2time, {
                                   {12.51, "12:30:36"},
                                   {12.5, "12:30:00"},
                                   {12.9999, "13:00:00"},
                                   {0, "00:00:00"},
                                   {6.5, "06:30:00"},
                                   {0.01, "00:00:36"},
                                   {23.99, "23:59:24"},
                                   {23.9998, "23:59:59"},
                                   {-0.0, "00:00:00"},
                                   {23.9999, std::nullopt},
                                   {24, std::nullopt},
                                   {-0.1, std::nullopt},
                                   {1e300, std::nullopt},
                                   {NAN, std::nullopt},
                                   {-INFINITY, std::nullopt},
                               });
}

TEST(TimeNotations, IndustrialHours)
{
    // Seconds are first rounded to a minute, then the hour fraction is cut, not rounded, to
    // hundredths: 8:15:30 counts as 16 minutes, 0.2667 hours, and gives 8.26. The rounding may
    // carry into the hour, up to 24.0 at 23:59:30.
    expect_hours(time2indtime, {
                                   {ts(2010, 1, 1, 12, 1, 0), 12.01},
                                   {ts(2010, 1, 1, 12, 2, 0), 12.03},
                                   {ts(2010, 1, 1, 8, 15, 29), 8.25},
                                   {ts(2010, 1, 1, 8, 15, 30), 8.26},
                                   {ts(2010, 1, 1, 12, 59, 30), 13.0},
                                   {ts(2010, 1, 1, 23, 59, 30), 24.0},
                                   {ts(2010, 1, 1, 12, 3, 0), 12.05},
                                   {ts(2010, 1, 1, 0, 0, 0), 0},
                                   {ts(2010, 1, 1, 12, 30, 0), 12.5},
                               });
    // 12.01 is 12 hours and 0.6 minutes and has to come back as 12:01. 23.995 is 59.7 minutes past
    // 23, which reaches 24:00 and gives null.
    expect_times(indtime2time, {
                                   {12.01, "12:01:00"},
                                   {12.03, "12:02:00"},
                                   {12.5, "12:30:00"},
                                   {8.26, "08:16:00"},
                                   {23.98, "23:59:00"},
                                   {23.995, std::nullopt},
                                   {24, std::nullopt},
                                   {-1, std::nullopt},
                                   {NAN, std::nullopt},
                               });
}

// Cutting to hundredths loses at most two thirds of a hundredth of an hour, 0.4 minutes, so the
// nearest minute is still the original one.
TEST(TimeNotations, IndustrialHoursGiveBackEveryWholeMinute)
{
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const ISC_TIMESTAMP t = ts(2010, 1, 1, minute / 60, minute % 60);
        const auto hours = take(time2indtime(&t));
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(hours);
        // substr(11) drops the date in front and leaves the clock part in the form take_time
        // writes.
        EXPECT_EQ(take_time(indtime2time(&*hours)), unit::text(t).substr(11)) << unit::text(t);
    }
}

}  // namespace
