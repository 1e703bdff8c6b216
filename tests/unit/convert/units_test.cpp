/*
 * Checks the unit conversion functions against a second table of operations and factors kept here.
 * Each row ties a function pointer to an operation; expected() works that operation out in
 * extended precision, and the two results must be equal to the last bit. Another test compares the
 * names in both tables, so a conversion added to the module needs a row here. Literal cases then
 * cover what the row test leaves out, such as zero, infinity and NaN, and the constants are
 * compared at the end.
 */
#include "convert/units.h"
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

using talvo::units::Op;
using unit::take;

namespace {

// The functions take and return pointers so that NULL can pass through as nullptr. The name has to
// match the module's table, because the table test looks rows up by it.
struct Row {
    std::string_view name;
    double* (*fn)(const double*);
    Op op;
    double a;
    // Second operand of the two-step operations. A row with one factor leaves it out, but
    // subtract_divide and multiply_divide need it, or expected() divides by 0.
    double b = 0.0;
};

// Each conversion with its operation and factors, written out from the published table
// (independently of the module's own table).
const Row kRows[] = {
    // fuel consumption
    {"lp100km2mpl", lp100km2mpl, Op::divide, 62.13711922},
    {"mpl2lp100km", mpl2lp100km, Op::multiply, 62.13711922},
    {"lp100km2kmpl", lp100km2kmpl, Op::divide, 100.0},
    {"kmpl2lp100km", kmpl2lp100km, Op::multiply, 100.0},
    {"mpgbgal2lp100km", mpgbgal2lp100km, Op::reciprocal, 282.4809363},
    {"mpusgal2lp100km", mpusgal2lp100km, Op::reciprocal, 235.2145968},
    // length
    {"mm2p", mm2p, Op::divide, 0.376065},
    {"p2mm", p2mm, Op::multiply, 0.376065},
    {"m2nm", m2nm, Op::divide, 1853.184},
    {"nm2m", nm2m, Op::multiply, 1853.184},
    {"m2nl", m2nl, Op::divide, 5559.552},
    {"nl2m", nl2m, Op::multiply, 5559.552},
    {"m2cbl", m2cbl, Op::divide, 185.3184},
    {"cbl2m", cbl2m, Op::multiply, 185.3184},
    {"m2shot", m2shot, Op::divide, 27.432},
    {"shot2m", shot2m, Op::multiply, 27.432},
    {"km2sm", km2sm, Op::divide, 1.852},
    {"sm2km", sm2km, Op::multiply, 1.852},
    {"km2lea", km2lea, Op::divide, 4.828032},
    {"lea2km", lea2km, Op::multiply, 4.828032},
    {"m2li", m2li, Op::divide, 0.201168},
    {"li2m", li2m, Op::multiply, 0.201168},
    {"m2rd", m2rd, Op::divide, 5.0292},
    {"rd2m", rd2m, Op::multiply, 5.0292},
    {"m2ch", m2ch, Op::divide, 20.1168},
    {"ch2m", ch2m, Op::multiply, 20.1168},
    {"m2fur", m2fur, Op::divide, 201.168},
    {"fur2m", fur2m, Op::multiply, 201.168},
    {"m2fm", m2fm, Op::divide, 1.829},
    {"fm2m", fm2m, Op::multiply, 1.829},
    {"km2mile", km2mile, Op::divide, 1.609344},
    {"mile2km", mile2km, Op::multiply, 1.609344},
    {"m2yd", m2yd, Op::divide, 0.9144},
    {"yd2m", yd2m, Op::multiply, 0.9144},
    {"m2ft", m2ft, Op::divide, 0.3048},
    {"ft2m", ft2m, Op::multiply, 0.3048},
    {"m2in", m2in, Op::divide_multiply, 2.54, 100.0},
    {"in2m", in2m, Op::multiply_divide, 2.54, 100.0},
    // area
    {"sqm2sqyd", sqm2sqyd, Op::divide, 0.8361},
    {"sqyd2sqm", sqyd2sqm, Op::multiply, 0.8361},
    {"sqm2ac", sqm2ac, Op::divide, 4046.856},
    {"ac2sqm", ac2sqm, Op::multiply, 4046.856},
    {"sqm2sqft", sqm2sqft, Op::divide, 0.09290306},
    {"sqft2sqm", sqft2sqm, Op::multiply, 0.09290306},
    {"sqm2morgen", sqm2morgen, Op::divide, 2500.0},
    {"morgen2sqm", morgen2sqm, Op::multiply, 2500.0},
    {"sqm2ha", sqm2ha, Op::divide, 10000.0},
    {"ha2sqm", ha2sqm, Op::multiply, 10000.0},
    {"sqm2ar", sqm2ar, Op::divide, 100.0},
    {"ar2sqm", ar2sqm, Op::multiply, 100.0},
    // volume
    {"l2usbu", l2usbu, Op::divide, 35.239},
    {"usbu2l", usbu2l, Op::multiply, 35.239},
    {"l2gbbu", l2gbbu, Op::divide, 36.349},
    {"gbbu2l", gbbu2l, Op::multiply, 36.349},
    {"cbm2rt", cbm2rt, Op::divide, 2.83168},
    {"rt2cbm", rt2cbm, Op::multiply, 2.83168},
    {"ml2cup", ml2cup, Op::divide, 236.56},
    {"cup2ml", cup2ml, Op::multiply, 236.56},
    {"cum2cuyd", cum2cuyd, Op::divide, 0.764554857984},
    {"cuyd2cum", cuyd2cum, Op::multiply, 0.764554857984},
    {"cum2cuft", cum2cuft, Op::divide, 0.028316846592},
    {"cuft2cum", cuft2cum, Op::multiply, 0.028316846592},
    {"cum2cuin", cum2cuin, Op::divide, 0.000016387064},
    {"cuin2cum", cuin2cum, Op::multiply, 0.000016387064},
    {"l2usgal", l2usgal, Op::divide, 3.785411},
    {"usgal2l", usgal2l, Op::multiply, 3.785411},
    {"l2gbgal", l2gbgal, Op::divide, 4.546091},
    {"gbgal2l", gbgal2l, Op::multiply, 4.546091},
    {"l2usqt", l2usqt, Op::divide, 0.9463531},
    {"usqt2l", usqt2l, Op::multiply, 0.9463531},
    {"l2gbqt", l2gbqt, Op::divide, 1.136521},
    {"gbqt2l", gbqt2l, Op::multiply, 1.136521},
    {"l2uspt", l2uspt, Op::divide, 0.473176},
    {"uspt2l", uspt2l, Op::multiply, 0.473176},
    {"l2gbpt", l2gbpt, Op::divide, 0.568262},
    {"gbpt2l", gbpt2l, Op::multiply, 0.568262},
    {"ml2usfloz", ml2usfloz, Op::divide, 29.5735},
    {"usfloz2ml", usfloz2ml, Op::multiply, 29.5735},
    {"ml2gbfloz", ml2gbfloz, Op::divide, 28.4131},
    {"gbfloz2ml", gbfloz2ml, Op::multiply, 28.4131},
    {"l2bbl", l2bbl, Op::divide, 158.988},
    {"bbl2l", bbl2l, Op::multiply, 158.988},
    // mass
    {"g2dra", g2dra, Op::divide, 4.4},
    {"dra2g", dra2g, Op::multiply, 4.4},
    {"g2obu", g2obu, Op::divide, 0.72},
    {"obu2g", obu2g, Op::multiply, 0.72},
    {"t2g", t2g, Op::multiply, 10000.0},
    {"g2t", g2t, Op::divide, 10000.0},
    {"g2cwt", g2cwt, Op::divide, 5359.237},
    {"cwt2g", cwt2g, Op::multiply, 5359.237},
    {"g2st", g2st, Op::divide, 6350.29318},
    {"st2g", st2g, Op::multiply, 6350.29318},
    {"kg2lb", kg2lb, Op::divide, 0.45359237},
    {"lb2kg", lb2kg, Op::multiply, 0.45359237},
    {"g2oztr", g2oztr, Op::divide, 31.1},
    {"oztr2g", oztr2g, Op::multiply, 31.1},
    {"g2oz", g2oz, Op::divide, 28.3495},
    {"oz2g", oz2g, Op::multiply, 28.3495},
    {"g2ct", g2ct, Op::divide, 0.2},
    {"ct2g", ct2g, Op::multiply, 0.2},
    // speed
    {"kmph2smph", kmph2smph, Op::divide, 1.852},
    {"smph2kmph", smph2kmph, Op::multiply, 1.852},
    {"mps2fps", mps2fps, Op::divide, 0.3048},
    {"fps2mps", fps2mps, Op::multiply, 0.3048},
    {"kmph2mph", kmph2mph, Op::divide, 1.609344},
    {"mph2kmph", mph2kmph, Op::multiply, 1.609344},
    // power, torque and energy
    {"kw2bhp", kw2bhp, Op::divide, 0.745699},
    {"bhp2kw", bhp2kw, Op::multiply, 0.745699},
    {"kw2ps", kw2ps, Op::divide, 0.73549875},
    {"ps2kw", ps2kw, Op::multiply, 0.73549875},
    {"nm2lbft", nm2lbft, Op::divide, 1.3562811},
    {"lbft2nm", lbft2nm, Op::multiply, 1.3562811},
    {"j2cal", j2cal, Op::divide, 4.1868},
    {"cal2j", cal2j, Op::multiply, 4.1868},
    // pressure
    {"pa2torr", pa2torr, Op::divide, 133.322},
    {"torr2pa", torr2pa, Op::multiply, 133.322},
    {"pa2psi", pa2psi, Op::divide, 6894.757},
    {"psi2pa", psi2pa, Op::multiply, 6894.757},
    {"pa2bar", pa2bar, Op::divide, 100000.0},
    {"bar2pa", bar2pa, Op::multiply, 100000.0},
    {"torr2bar", torr2bar, Op::divide, 750.0638},
    {"bar2torr", bar2torr, Op::multiply, 750.0638},
    // temperature
    {"f2c", f2c, Op::subtract_divide, 32.0, 1.8},
    {"c2f", c2f, Op::multiply_add, 1.8, 32.0},
    // angle
    {"radtodeg", radtodeg, Op::divide_multiply, 3.141592653589793, 180.0},
    {"degtorad", degtorad, Op::divide_multiply, 180.0, 3.141592653589793},
};

// The row's operations in order in extended precision, rounded to double once.
double expected(const Row& r, double value)
{
    // The factors are widened from double, not read from their decimal text, so 0.3048 enters as
    // its nearest double. Widening all three operands first keeps the steps below in extended
    // precision; with plain doubles a two-step row could round twice and miss the last bit.
    const talvo::extended v = value, a = r.a, b = r.b;
    // Traced through: f2c of 212 is (212 - 32) / 1.8 = 100, c2f of -40 is 1.8 * -40 + 32 = -40,
    // m2in of 0.0254 is 0.0254 / 2.54 * 100 = 1, and in2m of 1 is 2.54 * 1 / 100 = 0.0254.
    switch (r.op) {
    case Op::divide: return talvo::round_to_double(v / a);
    case Op::multiply: return talvo::round_to_double(v * a);
    case Op::reciprocal: return talvo::round_to_double(a / v);
    case Op::subtract_divide: return talvo::round_to_double((v - a) / b);
    case Op::multiply_add: return talvo::round_to_double(a * v + b);
    case Op::divide_multiply: return talvo::round_to_double(v / a * b);
    case Op::multiply_divide: return talvo::round_to_double(a * v / b);
    }
    // An operation without a case ends here. NaN equals nothing, itself included, so the caller's
    // comparison fails instead of passing by chance.
    return NAN;
}

TEST(UnitConversions, EveryRowMatchesItsPublishedFactors)
{
    // Values such as 0.1, 0.3 and 3.7 have no exact binary form and so exercise the rounding.
    // Zero, where a reciprocal gives infinity, is left to KnownValues.
    const double values[] = {1, 2, 0.1, 3.7, -12.5, 1234.5678, 1e-7, 9.87654321e12, 0.3, 299.9};
    for (const Row& r : kRows) {
        for (double v : values) EXPECT_EQ(take(r.fn(&v)), expected(r, v)) << r.name << "(" << v << ")";
        // The factor itself is exactly one unit.
        if (r.op == Op::divide || r.op == Op::reciprocal) {
            // Both operations come down to a / a here, which is exactly 1. A multiply row would
            // give a * a instead.
            EXPECT_EQ(take(r.fn(&r.a)), 1.0) << r.name;
        }
        EXPECT_EQ(r.fn(nullptr), nullptr) << r.name;
    }
}

TEST(UnitConversions, TheModuleTableHasExactlyTheseRows)
{
    // Different sizes stop the test. With equal sizes, finding each module name in kRows also
    // shows that kRows has no extra row, provided no name occurs twice in the module's table.
    ASSERT_EQ(std::size(talvo::units::kConversions), std::size(kRows));
    for (const auto& row : talvo::units::kConversions) {
        // Names alone are matched here; operations and factors are covered by calling the
        // functions in the row test.
        const auto found =
            std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.name == row.name; });
        EXPECT_NE(found, std::end(kRows)) << row.name;
    }
}

TEST(UnitConversions, KnownValues)
{
    // The same literal as in the two angle rows, so radtodeg(kPi) is kPi / kPi * 180, exactly 180,
    // and degtorad(180) is 180 / 180 * kPi, exactly kPi.
    constexpr double kPi = 3.141592653589793;
    // The two zero inputs pin the sign: 235.2145968 / 0 is positive infinity and 282.4809363 /
    // -0.0 is negative infinity, so division by zero yields a value and not NULL. 23.52145968 is a
    // tenth of its factor and gives 10.
    const struct {
        double* (*fn)(const double*);
        double v, expected;
    } cases[] = {
        {f2c, 212, 100},
        {f2c, 32, 0},
        {c2f, -40, -40},
        {c2f, 100, 212},
        {m2in, 0.0254, 1},
        {in2m, 1, 0.0254},
        {degtorad, 180, kPi},
        {radtodeg, kPi, 180},
        {radtodeg, 1, 57.29577951308232},
        {kg2lb, 1, 2.2046226218487757},
        {m2ft, 1, 3.280839895013123},
        {lp100km2kmpl, 5, 0.05},
        {kmpl2lp100km, 0.05, 5},
        {mpusgal2lp100km, 23.52145968, 10},
        {mpusgal2lp100km, 0, INFINITY},
        {mpgbgal2lp100km, -0.0, -INFINITY},
        {t2g, 1, 10000},
        {cwt2g, 1, 5359.237},
        {km2mile, 1.609344, 1},
        {mile2km, 1, 1.609344},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.fn(&c.v)), c.expected) << c.v;
    // NaN cannot be a table row, because NaN == NaN is false and EXPECT_EQ would fail. The
    // dereference also needs a non-null result: NaN in gives NaN out, not NULL.
    const double nan = NAN;
    EXPECT_TRUE(std::isnan(*take(km2mile(&nan))));
}

TEST(Constants, Values)
{
    EXPECT_EQ(take(k()), -273.15);
    EXPECT_EQ(take(g()), 9.80665);
    EXPECT_EQ(take(c()), 299792458);
    // The value is 100 times the spacing of doubles at 1: 2^-52 is about 2.22e-16, which makes
    // about 2.22e-14. The literal and the computed form on the next line must both match exactly.
    EXPECT_EQ(take(epsilon()), 2.220446049250313e-14);
    EXPECT_EQ(take(epsilon()), 100 * std::ldexp(1.0, -52));
    EXPECT_EQ(take(euler()), std::exp(1.0));
    EXPECT_EQ(take(pi()), std::acos(-1.0));
}

}  // namespace
