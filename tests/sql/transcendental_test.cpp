#include "db.h"

#include <gtest/gtest.h>

#include <string>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlTranscendental, ValuesAndDomains)
{
    // F_LOG takes the value before the base, and F_ARCTAN2_RAD takes y before x: (0, -1) points
    // along the negative x axis, so the angle is pi.
    expect_values({
        {"F_ARCCOS_DEG(-1)", "180"}, {"F_ARCSIN_RAD(1)", "1.5707963267948966"},
        {"F_ARCTAN_DEG(1)", "45"},   {"F_ARCCOT_RAD(1)", "1.2732395447351628"},
        {"F_LOG(8, 2)", "3"},        {"F_POWER(2, 10)", "1024"},
        {"F_EXP(0)", "1"},           {"F_LN(1)", "0"},
        {"F_LOG10(1000)", "3"},      {"F_SQRT(2.25)", "1.5"},
        {"F_COSHYP(0)", "1"},        {"F_SINHYP(0)", "0"},
        {"F_TANHYP(0)", "0"},        {"F_ARSINH(0)", "0"},
        {"F_ARCOSH(1)", "0"},        {"F_ARTANH(0)", "0"},
        {"F_SIN_DEG(90)", "1"},      {"F_COS_RAD(0)", "1"},
        {"F_SIN_RAD(0)", "0"},       {"F_TAN_RAD(0)", "0"},
        {"F_ARCTAN_RAD(0)", "0"},    {"F_ARCCOS_RAD(1)", "0"},
        {"F_ARCSIN_DEG(1)", "90"},   {"F_ARCTAN2_RAD(0, -1)", "3.141592653589793"},
    });
    expect_null({"F_ARCCOS_DEG(1.5)", "F_ARCSIN_RAD(-2)", "F_ARCCOS_RAD(2)", "F_ARCSIN_DEG(1.5)", "F_ARTANH(1)",
                 "F_ARCOTH(1)", "F_ARCOSH(0.5)", "F_COTHYP(0)"});
}

// The difference is judged inside SQL because the last bits of these results may vary. 720 / (pi *
// pi) is 4 / pi converted to degrees, the same quantity F_ARCCOT_RAD(1) gives.
TEST(SqlTranscendental, RoundedResults)
{
    // within rounding of the exact values
    for (const std::string e :
         {"F_COS_DEG(60) - 0.5", "F_TAN_DEG(45) - 1", "F_COT_DEG(45) - 1", "F_COT_RAD(1) - 1 / tan(1)",
          "F_ARCOTH(2) - ln(3) / 2", "F_ARCCOT_DEG(1) - 720 / (pi() * pi())", "F_COTHYP(1) - cosh(1) / sinh(1)"})
        EXPECT_EQ(sqltest::value("case when abs(" + e + ") < 1e-14 then 1 else 0 end"), "1") << e;
}

// The cotangent is the double reciprocal of talvo's tangent, as Firebird's COT is of the
// C library's: the same at π/4, and within a unit or two in the last place of COT over ten
// thousand angles (where the C library's tangent is not the exactly rounded one).
TEST(SqlTranscendental, CotangentIsTheReciprocalOfTheTangent)
{
    expect_values({
        {"F_COT_RAD(pi() / 4)", "1.0000000000000002"},
        {"case when F_COT_RAD(pi() / 4) = cot(pi() / 4) then 1 else 0 end", "1"},
        {"F_COT_DEG(45)", "1.0000000000000002"},
    });
    // recursion stops at 1024 levels: 100 × 100 angles from a hundred
    const std::string angles =
        "(with recursive n (i) as (select 1 from rdb$database union all select i + 1 from n "
        "where i < 100), x (v) as (select (a.i * 100 + b.i) / 1013.0e0 from n a cross join n "
        "b) select count(*) from x where ";
    EXPECT_EQ(sqltest::value(angles + "F_COT_RAD(v) <> 1e0 / F_TAN_RAD(v))"), "0");
    EXPECT_EQ(sqltest::value(angles + "abs(F_COT_RAD(v) - cot(v)) > 5e-16 * abs(cot(v)))"), "0");
}

TEST(SqlTranscendental, RandomNumbers)
{
    // Draws cannot be compared with fixed values, so ranges are tested, except where equal bounds
    // leave one possible answer.
    expect_values({
        {"F_INTRANDOM(5, 5)", "5"},
        {"F_GETRANDOM(0)", "0"},
        {"case when F_RAND() between 0 and 1 then 1 else 0 end", "1"},
        {"case when floor(F_DOUBLERANDOM(1, 6)) between 1 and 6 then 1 else 0 end", "1"},  // one draw in [1, 7)
        {"case when F_GETRANDOM(2147483647) >= 0 then 1 else 0 end", "1"},
        {"case when F_INTRANDOM(1, 6) between 1 and 6 then 1 else 0 end", "1"},
    });
}

// Firebird refuses a NaN or an infinite result of a UDF, naming the function; the UDR
// face refuses the same values with the same errors, so neither stores them.
TEST(SqlTranscendental, NotFiniteResultsAreRefused)
{
    const char* kNaN = "Invalid floating point value returned by UDF";
    const char* kInfinite = "Floating point overflow in result from UDF";
    // F_LN(0) and F_LOG10(0) are negative infinity, F_PROZENTE(1, 0) divides by zero, and 10 to
    // the power 400 exceeds the largest double, about 1.8e308.
    const std::pair<std::string, const char*> cases[] = {
        {"F_SQRT(-1)", kNaN},      {"F_LN(-1)", kNaN},
        {"F_LN(0)", kInfinite},    {"F_PROZENTE(1, 0)", kInfinite},
        {"F_LOG10(0)", kInfinite}, {"F_POWER(10, 400)", kInfinite},
    };
    for (const auto& [expression, error] : cases) {
        // The text before the parenthesis, such as F_SQRT, must appear in the error too.
        const std::string name = expression.substr(0, expression.find('('));
        sqltest::expect_error(expression, {error, name});
    }
    // Recreating the table empties it after an earlier run, so the count of 0 below proves that
    // the refused insert stored nothing.
    sqltest::execute("recreate table not_finite (d double precision)");
    sqltest::expect_statement_error("insert into not_finite values (F_SQRT(-1))", {kNaN, "F_SQRT"});
    EXPECT_EQ(sqltest::value("(select count(*) from not_finite)"), "0");
    // finite results near the edges pass
    expect_values({{"F_POWER(10, 308)", "1e+308"}, {"F_SQRT(0)", "0"}});
}
