/*
 * Checks the rounding functions and the texts made from numbers, where the point is which way ties
 * go and whether the decimal or the binary value decides. Each SQL expression is compared with its
 * expected text.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlRounding, TiesAndSteps)
{
    // As a double, 1.005 lies just below the tie, yet F_ZAHLRUNDEN gives 1.01 and F_ROUNDTOEVEN
    // the even 1.00, so both treat it as a decimal tie. F_ROUNDFLOAT rounds to a multiple of its
    // step: 1.2345 / 0.05 = 24.69, so 25 steps, 1.25; its tie at -7.5 goes up to -5. Adding 0.5 to
    // 0.49999999999999994 would give 1 in double arithmetic, so F_ROUND must not work that way.
    expect_values({
        {"F_ZAHLRUNDEN(2.675, 2)", "2.68"},
        {"F_ZAHLRUNDEN(1.005, 2)", "1.01"},
        {"F_ZAHLRUNDEN(-2.5, 0)", "-3"},
        {"F_ZAHLRUNDEN(1234.5678, -2)", "1200"},
        {"F_ZAHLRUNDEN(2.5, 14)", "2.5"},
        {"F_ROUNDTOEVEN(2.5, 0)", "2"},
        {"F_ROUNDTOEVEN(3.5, 0)", "4"},
        {"F_ROUNDTOEVEN(2.675, 2)", "2.68"},
        {"F_ROUNDTOEVEN(1.005, 2)", "1"},
        {"F_ROUNDTOEVEN(2.5, 308)", "2.5"},
        {"F_RAPPENRUNDUNG(1.025)", "1.05"},
        {"F_RAPPENRUNDUNG(-1.025)", "-1.05"},
        {"F_RAPPENRUNDUNG(1.02)", "1"},
        {"F_SOFTROUND(-5.678, 2)", "-5.678"},
        {"F_SOFTROUND(5.678, 2)", "5.68"},
        {"F_SOFTROUND(0.004, 2)", "0.004"},
        {"F_ROUNDFLOAT(-7.5, 5)", "-5"},
        {"F_ROUNDFLOAT(1.2345, 0.05)", "1.25"},
        {"F_ROUNDFLOAT(3, 0)", "0"},
        {"F_ROUNDFLOAT(-1e300, 1e-300) / 1e300", "-1"},
        {"F_ROUND(0.49999999999999994)", "0"},
        {"F_ROUND(-2.5)", "-3"},
        {"F_ROUND(1e10)", "-2147483648"},
        {"F_TRUNCATE(-2.9)", "-2"},
        {"F_FLOOR(-3.5)", "-4"},
        {"F_CEILING(-3.5)", "-3"},
        {"F_FRAC(-3.75)", "-0.75"},
        {"F_PROZENTE(110, 100)", "10"},
        {"F_PROZENTE(90, 100)", "-10"},
    });
}

TEST(SqlRounding, MoneyTexts)
{
    // F_FIXEDPOINT formats the binary value, hence 2.67 here against 2.68 from F_ZAHLRUNDEN. A
    // negative digit count gives six decimals there, but rounds to hundreds for -2 in
    // F_FIXEDPOINTLANG. F_INPUTVAL cuts the unit: 5 characters of '1.00 ' plus 28 letters make 33.
    expect_values({
        {"F_FIXEDPOINTLANG(1234567.891, 2, ',', '.')", "1.234.567,89"},
        {"F_FIXEDPOINTLANG(-123456, 0, ',', '.')", "-123.456"},
        {"F_FIXEDPOINTLANG(1234.5678, -2, '.', '''')", "1'200"},
        // separators are copied byte for byte, so any UTF-8 separator survives
        {"F_FIXEDPOINTLANG(1234567.5, 1, '·', '’')", "1’234’567·5"},
        {"F_FIXEDPOINT(2.675, 2)", "2.67"},
        {"F_FIXEDPOINT(2.675, -1)", "2.675000"},
        {"F_EUROVAL(1234.5)", "1234.50 EUR"},
        {"F_DOLLARVAL(-1234.5)", "$-1234.50"},
        {"F_INPUTVAL(12.5, 'kg')", "12.50 kg"},
        {"F_INPUTVAL(21.5, '°C')", "21.50 °C"},
        {"F_INPUTVAL(1, 'äöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöü')", "1.00 äöüäöüäöüäöüäöüäöüäöüäöüäöüä"},
        {"char_length(F_INPUTVAL(1, 'äöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöü'))", "33"},
        {"char_length(F_FIXEDPOINT(1, 30000))", "30002"},
    });
    expect_null({"F_FIXEDPOINT(1, 40000)", "F_FIXEDPOINTLANG(1, 40000, ',', '.')"});
}
