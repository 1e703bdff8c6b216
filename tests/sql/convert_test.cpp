/*
 * Checks constants, unit conversions, number systems and decimal time notations through SQL.
 * Doubles are compared by the shortest text that reads back the same, so an expected value stands
 * for one particular double.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlConvert, ConstantsAndUnits)
{
    // F_EPSILON is expected at 100 times the machine epsilon of a double. Converting 42.195 to
    // miles and back must return the starting value exactly.
    expect_values({
        {"F_K()", "-273.15"},
        {"F_G()", "9.80665"},
        {"F_C()", "299792458"},
        {"F_C() + 1", "299792459"},  // an integer, not a double
        {"F_EPSILON()", "2.220446049250313e-14"},
        {"F_EULER()", "2.718281828459045"},
        {"F_PI()", "3.141592653589793"},
        {"F_RADTODEG(1)", "57.29577951308232"},
        {"F_DEGTORAD(180)", "3.141592653589793"},
        {"F_KG2LB(1)", "2.2046226218487757"},
        {"F_M2FT(1)", "3.280839895013123"},
        {"F_F2C(212)", "100"},
        {"F_C2F(-40)", "-40"},
        {"F_M2IN(0.0254)", "1"},
        {"F_IN2M(1)", "0.0254"},
        {"F_LP100KM2KMPL(5)", "0.05"},
        {"F_MPUSGAL2LP100KM(23.52145968)", "10"},
        {"F_T2G(1)", "10000"},
        {"F_KMPH2SMPH(1.852)", "1"},
        {"F_MILE2KM(F_KM2MILE(42.195))", "42.195"},
        {"F_BAR2PA(1)", "100000"},
        {"F_SQM2HA(25000)", "2.5"},
        {"F_USGAL2L(1)", "3.785411"},
        {"F_KW2PS(0.73549875)", "1"},
    });
    expect_null({"F_KG2LB(NULL)", "F_F2C(NULL)", "F_MPUSGAL2LP100KM(NULL)", "F_RADTODEG(NULL)", "F_M2IN(NULL)"});
}

TEST(SqlConvert, NumberSystems)
{
    // A digit's value is its place in the alphabet passed in: with 'oä', 228 is 11100100 in base
    // 2, written äääooäoo. 4294967297 is 2^32 + 1 and wraps to 1. The x in '0x1F' is not skipped
    // as a prefix: 8479 is 33 * 256 + 31. 199888 takes 199 M's and the 12 letters of 888, 211 in
    // all. A negative width pads on the right.
    expect_values({
        {"F_CONVERTTO33(2147483647)", "2MUSVM2"},
        {"F_CONVERTTO33(0)", "1"},
        {"F_CONVERTFROM33('WB')", "1000"},
        {"F_CONVERTFROM33('Z')", "33"},
        {"F_CONVERTTOBASE(255, 16, '0123456789ABCDEF')", "FF"},
        {"F_CONVERTTOBASE(228, 2, 'oä')", "äääooäoo"},
        {"F_CONVERTFROMBASE('äääooäoo', 2, 'oä')", "228"},
        {"F_CONVERTFROMBASE('4294967297', 10, '0123456789')", "1"},
        {"F_ARABIC2ROMAN(1994)", "MCMXCIV"},
        {"F_ARABIC2ROMAN(0)", ""},
        {"char_length(F_ARABIC2ROMAN(199888))", "211"},
        {"F_ROMAN2ARABIC('IM')", "999"},
        {"F_ROMAN2ARABIC('mcmxciv')", "1994"},
        {"F_ROMAN2ARABIC('ABC')", "-1"},
        {"F_ROMAN2ARABIC('')", "0"},
        {"F_HEXTOINT('0x1F')", "8479"},
        {"F_HEXTOINT('ffffffff')", "-1"},
        {"F_INTTOHEX(255, 4)", "00ff"},
        {"F_INTTOHEX(255, -4)", "ff00"},
        {"F_INTTOHEX(-1, 0)", "ffffffff"},
        {"char_length(F_INTTOHEX(1, " + sqltest::longest_text() + "))", sqltest::longest_text()},
    });
    // Unusable bases give NULL just as NULL arguments do: base 1, and base 61 or 16 with an
    // alphabet of ten characters. A hex width of 32768 exceeds the longest text.
    expect_null({"F_CONVERTTO33(-1)", "F_CONVERTTO33(NULL)", "F_CONVERTTOBASE(255, 1, '01')",
                 "F_CONVERTTOBASE(255, 61, '0123456789')", "F_CONVERTTOBASE(255, 16, '0123456789')",
                 "F_CONVERTTOBASE(NULL, 2, '01')", "F_CONVERTTOBASE(1, NULL, '01')", "F_CONVERTTOBASE(1, 2, NULL)",
                 "F_CONVERTFROMBASE(NULL, 2, '01')", "F_CONVERTFROMBASE('1', NULL, '01')",
                 "F_CONVERTFROMBASE('1', 2, NULL)", "F_CONVERTFROM33(NULL)", "F_ARABIC2ROMAN(NULL)",
                 "F_ROMAN2ARABIC(NULL)", "F_HEXTOINT(NULL)", "F_INTTOHEX(NULL, 2)", "F_INTTOHEX(1, NULL)",
                 "F_INTTOHEX(1, 32768)"});
}

TEST(SqlConvert, TimeNotations)
{
    // 12:30:36 is 12 + 30/60 + 36/3600 = 12.51. 12.9999 comes to 12:59:59.64 and rounds to
    // 13:00:00. F_TIME2INDTIME moves on at 30 seconds, hence 8.25 at 08:15:29 and 8.26 one second
    // later.
    expect_values({
        {"F_TIME2DECTIME(timestamp '2010-01-01 12:30:36')", "12.51"},
        {"F_TIME2DECTIME(timestamp '1900-06-01 06:30:00')", "6.5"},
        {"F_DECTIME2TIME(12.51)", "12:30:36"},
        {"F_DECTIME2TIME(12.9999)", "13:00:00"},
        {"F_TIME2INDTIME(timestamp '2010-01-01 08:15:30')", "8.26"},
        {"F_TIME2INDTIME(timestamp '2010-01-01 08:15:29')", "8.25"},
        {"F_TIME2INDTIME(timestamp '2010-01-01 23:59:30')", "24"},
        {"F_INDTIME2TIME(12.03)", "12:02:00"},
        {"F_INDTIME2TIME(F_TIME2INDTIME(timestamp '2010-01-01 17:47:00'))", "17:47:00"},
    });
    // Rounding up must not reach midnight: 23.9999 and 23.995 would both come to 24:00:00, which
    // is no time of day.
    expect_null({"F_TIME2DECTIME(NULL)", "F_DECTIME2TIME(NULL)", "F_TIME2INDTIME(NULL)", "F_INDTIME2TIME(NULL)",
                 "F_DECTIME2TIME(23.9999)", "F_DECTIME2TIME(24)", "F_DECTIME2TIME(-1)", "F_INDTIME2TIME(23.995)",
                 "F_INDTIME2TIME(25)"});
}
