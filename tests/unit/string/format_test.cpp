/*
 * Checks how inttostr and floattostr turn a number into text by a printf-like format, and which
 * formats they refuse. Two small wrappers pass the value by address and turn the returned block
 * into an optional string, where nullopt stands for SQL NULL. The tables go from accepted formats
 * through refused ones to the longest text a result may hold, 32767 bytes.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using unit::take;

namespace {

using Text = std::optional<std::string>;

// The address of the by-value parameter is good for the length of the call; take copies the text
// and frees the block, so callers have nothing to release.
Text of_int(int v, const std::string& format) { return take(inttostr(&v, format.c_str())); }
Text of_double(double v, const std::string& format) { return take(floattostr(&v, format.c_str())); }

TEST(NumberText, IntegersWithTheirFormat)
{
    // A format without a conversion is legal and comes back as its literal text. With "%+-0 5d|"
    // the plus wins over the blank and the minus over the zero, so 3 gives "+3   |". Precision 0
    // prints the value 0 as no digits at all.
    struct {
        int value;
        const char* format;
        const char* text;
    } const cases[] = {
        {42, "%05d", "00042"},
        {255, "%X", "FF"},
        {7, "No. %d", "No. 7"},
        {1, "abc", "abc"},
        {1, "", ""},
        {-1, "%u", "4294967295"},
        {-1, "%x", "ffffffff"},
        {8, "%#o", "010"},
        {255, "%#x", "0xff"},
        {5, "%-3d|", "5  |"},
        {5, "%+d", "+5"},
        {5, "% d", " 5"},
        {5, "%.3d", "005"},
        {5, "%.d", "5"},
        {0, "%.0d", ""},
        {INT_MIN, "%d", "-2147483648"},
        {3, "100%% of %i", "100% of 3"},
        {3, "%d%%", "3%"},
        {3, "%%", "%"},
        {3, "%+-0 5d|", "+3   |"},
        {3, "%i", "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(of_int(c.value, c.format), Text(c.text)) << c.format;
}

TEST(NumberText, DoublesAndIntegerLettersRoundTiesToEven)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // With an integer letter the double is first rounded to an int: 2.5 gives 2 and 3.5 gives 4.
    // Values beyond int stop at its limits, but NaN and the infinities give 0. 0.49999999999999994
    // is the largest double below 1/2; adding 0.5 and cutting off would wrongly make it 1.
    struct {
        double value;
        const char* format;
        const char* text;
    } const cases[] = {
        {2.5, "%d", "2"},
        {3.5, "%d", "4"},
        {-2.5, "%d", "-2"},
        {-1.6, "%i", "-2"},
        {3.0e9, "%d", "2147483647"},
        {-3.0e9, "%d", "-2147483648"},
        {nan, "%d", "0"},
        {inf, "%d", "0"},
        {-inf, "%x", "0"},
        {0.49999999999999994, "%d", "0"},
        {-0.4, "%d", "0"},
        {255.2, "%X", "FF"},
        {-1.0, "%u", "4294967295"},
        {1.5, "%.2f", "1.50"},
        {1.5, "%+08.3f", "+001.500"},
        {1.5, "x", "x"},
        {1.5, "100%% of %g", "100% of 1.5"},
        {1.5, "%% %d", "% 2"},
        {1.0, "%e", "1.000000e+00"},
        {1.0, "%a", "0x1p+0"},
        {1.0, "%#.0f", "1."},
        {nan, "%f", "nan"},
        {-inf, "%F", "-INF"},
        {1e300, "%.0e", "1e+300"},
        {2.0, "%G", "2"},
        {0.1, "%.20f", "0.10000000000000000555"},
    };
    for (const auto& c : cases) EXPECT_EQ(of_double(c.value, c.format), Text(c.text)) << c.value << ' ' << c.format;
}

// A format that is not one checked conversion never reaches the formatter: SQL NULL.
TEST(NumberText, HostileFormatsAreNull)
{
    // Both functions must refuse each of these. "%%" is fine, but not with a flag or width inside,
    // and '#' is refused with d, i and u though accepted with o and x. The numbers of 40000 digits
    // would overflow an int if they were read without a bound.
    const std::string hostile[] = {
        "%n",
        "%s",
        "%p",
        "%c",
        "%*d",
        "%.*d",
        "%ld",
        "%lld",
        "%hd",
        "%hhn",
        "%jd",
        "%zd",
        "%td",
        "%Lf",
        "%lf",
        "%qd",
        "%d %d",
        "%d%n",
        "%f%f",
        "%d%s",
        "%",
        "abc%",
        "%5",
        "%-",
        "%.",
        "%1$d",
        "%'d",
        "%Id",
        "%m",
        "%C",
        "%S",
        "%b",
        "%..2f",
        "%5%",
        "%-%",
        "%#d",
        "%#i",
        "%#u",
        "%" + std::string(40000, '9') + "d",
        "%1" + std::string(39999, '0') + "d",
        "%.40000d",
        "%32768d",
        "%.32768f",
        "%\xE9",
        "%D",
        "%U",
        "%O",
    };
    for (const auto& f : hostile) {
        // Only the first 20 bytes go into the message, as some formats are 40000 bytes long.
        EXPECT_EQ(of_int(1, f), std::nullopt) << "inttostr " << f.substr(0, 20);
        EXPECT_EQ(of_double(1.5, f), std::nullopt) << "floattostr " << f.substr(0, 20);
    }
    // Each function formats only its own type.
    for (const char* f : {"%f", "%e", "%g", "%a", "%E", "%G", "%A", "%F"}) EXPECT_EQ(of_int(1, f), std::nullopt) << f;
}

TEST(NumberText, ResultsMustFitABlock)
{
    // The limit applies to the whole text: a width of 32767 just fits, and one letter before it is
    // too much. For the double, "1." and 32765 decimals make 32767 bytes.
    EXPECT_EQ(of_int(1, "%32767d")->size(), 32767u);
    EXPECT_EQ(of_int(1, "x%32767d"), std::nullopt);
    EXPECT_EQ(of_double(1.0, "%.32765f")->size(), 32767u);
    // 1e300 has 301 digits before the point, so the text would need 301 + 1 + 32767 bytes.
    EXPECT_EQ(of_double(1e300, "%.32767f"), std::nullopt);
    EXPECT_EQ(of_int(1, std::string(32767, 'a')), Text(std::string(32767, 'a')));
    EXPECT_EQ(of_int(1, std::string(32768, 'a')), std::nullopt);
    // The literal part alone is already too long here.
    EXPECT_EQ(of_int(1, std::string(40000, 'a') + "%d"), std::nullopt);
}

TEST(NumberText, NullArgumentsGiveNull)
{
    // One argument is null at a time and the other valid, so each pointer's own check is
    // exercised.
    const int i = 1;
    const double d = 1;
    EXPECT_EQ(inttostr(nullptr, "%d"), nullptr);
    EXPECT_EQ(inttostr(&i, nullptr), nullptr);
    EXPECT_EQ(floattostr(nullptr, "%f"), nullptr);
    EXPECT_EQ(floattostr(&d, nullptr), nullptr);
}

}  // namespace
