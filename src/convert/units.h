// The unit conversion table: one row per conversion entry point, with what it does to
// its argument and the factors it uses.
#pragma once

#include "frame/frame.h"

#include <string_view>

namespace talvo::units {

// What a row does with the argument v and its factors a and b.
enum class Op {
    // The factor is the size of the target unit in the source unit for a row such as m2yd, so the
    // row back (yd2m) multiplies by the same 0.9144. Both rows of a pair must change together, or
    // a round trip no longer returns its start.
    divide,  // v ÷ a
    multiply,  // v × a
    // The operation is its own inverse, since a ÷ (a ÷ v) is v again. With 235.2145968, 30 miles
    // per gallon become about 7.84 litres per 100 km.
    reciprocal,  // a ÷ v
    // Here a is the offset and b the scale: 212 in f2c gives (212 − 32) ÷ 1.8 = 100.
    subtract_divide,  // (v − a) ÷ b
    // The roles are swapped against subtract_divide: a is the scale and b the offset. 100 in c2f
    // gives 1.8 × 100 + 32 = 212, so the two rows hold the same two numbers in opposite order.
    multiply_add,  // a × v + b
    // 1 in m2in gives 1 ÷ 2.54 × 100, about 39.37.
    divide_multiply,  // (v ÷ a) × b
    // Undoes divide_multiply when both rows have the same a and b: 10 in in2m gives 2.54 × 10 ÷
    // 100 = 0.254.
    multiply_divide,  // (a × v) ÷ b
};

// The rows of the table fill these fields by position, so a new field belongs at the end and needs
// a default, or the rows have to be rewritten.
struct Conversion {
    // A view of a string literal in the table, so the characters live as long as the program and
    // nothing has to free them.
    std::string_view name;
    Op op;
    // What a means depends on op: a divisor, a multiplier, a numerator or, in subtract_divide, an
    // offset.
    double a;
    // Rows with a single factor leave b out, and their operations don't read it. The four
    // two-factor operations do: without a b, divide_multiply would yield 0 for a finite v, and
    // subtract_divide and multiply_divide would divide by zero.
    double b = 0.0;
};

// The factors are talvo's own and are used exactly as written, also where published
// definitions differ (t2g and g2t use 10000, the hundredweight 5359.237 g).
inline constexpr Conversion kConversions[] = {
    // fuel consumption
    {"lp100km2mpl", Op::divide, 62.13711922},
    {"mpl2lp100km", Op::multiply, 62.13711922},
    {"lp100km2kmpl", Op::divide, 100.0},
    {"kmpl2lp100km", Op::multiply, 100.0},
    {"mpgbgal2lp100km", Op::reciprocal, 282.4809363},
    {"mpusgal2lp100km", Op::reciprocal, 235.2145968},
    // length
    {"mm2p", Op::divide, 0.376065},
    {"p2mm", Op::multiply, 0.376065},
    {"m2nm", Op::divide, 1853.184},
    {"nm2m", Op::multiply, 1853.184},
    {"m2nl", Op::divide, 5559.552},
    {"nl2m", Op::multiply, 5559.552},
    {"m2cbl", Op::divide, 185.3184},
    {"cbl2m", Op::multiply, 185.3184},
    {"m2shot", Op::divide, 27.432},
    {"shot2m", Op::multiply, 27.432},
    {"km2sm", Op::divide, 1.852},
    {"sm2km", Op::multiply, 1.852},
    {"km2lea", Op::divide, 4.828032},
    {"lea2km", Op::multiply, 4.828032},
    {"m2li", Op::divide, 0.201168},
    {"li2m", Op::multiply, 0.201168},
    {"m2rd", Op::divide, 5.0292},
    {"rd2m", Op::multiply, 5.0292},
    {"m2ch", Op::divide, 20.1168},
    {"ch2m", Op::multiply, 20.1168},
    {"m2fur", Op::divide, 201.168},
    {"fur2m", Op::multiply, 201.168},
    {"m2fm", Op::divide, 1.829},
    {"fm2m", Op::multiply, 1.829},
    {"km2mile", Op::divide, 1.609344},
    {"mile2km", Op::multiply, 1.609344},
    {"m2yd", Op::divide, 0.9144},
    {"yd2m", Op::multiply, 0.9144},
    {"m2ft", Op::divide, 0.3048},
    {"ft2m", Op::multiply, 0.3048},
    {"m2in", Op::divide_multiply, 2.54, 100.0},
    {"in2m", Op::multiply_divide, 2.54, 100.0},
    // area
    {"sqm2sqyd", Op::divide, 0.8361},
    {"sqyd2sqm", Op::multiply, 0.8361},
    {"sqm2ac", Op::divide, 4046.856},
    {"ac2sqm", Op::multiply, 4046.856},
    {"sqm2sqft", Op::divide, 0.09290306},
    {"sqft2sqm", Op::multiply, 0.09290306},
    {"sqm2morgen", Op::divide, 2500.0},
    {"morgen2sqm", Op::multiply, 2500.0},
    {"sqm2ha", Op::divide, 10000.0},
    {"ha2sqm", Op::multiply, 10000.0},
    {"sqm2ar", Op::divide, 100.0},
    {"ar2sqm", Op::multiply, 100.0},
    // volume
    {"l2usbu", Op::divide, 35.239},
    {"usbu2l", Op::multiply, 35.239},
    {"l2gbbu", Op::divide, 36.349},
    {"gbbu2l", Op::multiply, 36.349},
    {"cbm2rt", Op::divide, 2.83168},
    {"rt2cbm", Op::multiply, 2.83168},
    {"ml2cup", Op::divide, 236.56},
    {"cup2ml", Op::multiply, 236.56},
    {"cum2cuyd", Op::divide, 0.764554857984},
    {"cuyd2cum", Op::multiply, 0.764554857984},
    {"cum2cuft", Op::divide, 0.028316846592},
    {"cuft2cum", Op::multiply, 0.028316846592},
    {"cum2cuin", Op::divide, 0.000016387064},
    {"cuin2cum", Op::multiply, 0.000016387064},
    {"l2usgal", Op::divide, 3.785411},
    {"usgal2l", Op::multiply, 3.785411},
    {"l2gbgal", Op::divide, 4.546091},
    {"gbgal2l", Op::multiply, 4.546091},
    {"l2usqt", Op::divide, 0.9463531},
    {"usqt2l", Op::multiply, 0.9463531},
    {"l2gbqt", Op::divide, 1.136521},
    {"gbqt2l", Op::multiply, 1.136521},
    {"l2uspt", Op::divide, 0.473176},
    {"uspt2l", Op::multiply, 0.473176},
    {"l2gbpt", Op::divide, 0.568262},
    {"gbpt2l", Op::multiply, 0.568262},
    {"ml2usfloz", Op::divide, 29.5735},
    {"usfloz2ml", Op::multiply, 29.5735},
    {"ml2gbfloz", Op::divide, 28.4131},
    {"gbfloz2ml", Op::multiply, 28.4131},
    {"l2bbl", Op::divide, 158.988},
    {"bbl2l", Op::multiply, 158.988},
    // mass
    {"g2dra", Op::divide, 4.4},
    {"dra2g", Op::multiply, 4.4},
    {"g2obu", Op::divide, 0.72},
    {"obu2g", Op::multiply, 0.72},
    {"t2g", Op::multiply, 10000.0},
    {"g2t", Op::divide, 10000.0},
    {"g2cwt", Op::divide, 5359.237},
    {"cwt2g", Op::multiply, 5359.237},
    {"g2st", Op::divide, 6350.29318},
    {"st2g", Op::multiply, 6350.29318},
    {"kg2lb", Op::divide, 0.45359237},
    {"lb2kg", Op::multiply, 0.45359237},
    {"g2oztr", Op::divide, 31.1},
    {"oztr2g", Op::multiply, 31.1},
    {"g2oz", Op::divide, 28.3495},
    {"oz2g", Op::multiply, 28.3495},
    {"g2ct", Op::divide, 0.2},
    {"ct2g", Op::multiply, 0.2},
    // speed
    {"kmph2smph", Op::divide, 1.852},
    {"smph2kmph", Op::multiply, 1.852},
    {"mps2fps", Op::divide, 0.3048},
    {"fps2mps", Op::multiply, 0.3048},
    {"kmph2mph", Op::divide, 1.609344},
    {"mph2kmph", Op::multiply, 1.609344},
    // power, torque and energy
    {"kw2bhp", Op::divide, 0.745699},
    {"bhp2kw", Op::multiply, 0.745699},
    {"kw2ps", Op::divide, 0.73549875},
    {"ps2kw", Op::multiply, 0.73549875},
    {"nm2lbft", Op::divide, 1.3562811},
    {"lbft2nm", Op::multiply, 1.3562811},
    {"j2cal", Op::divide, 4.1868},
    {"cal2j", Op::multiply, 4.1868},
    // pressure
    {"pa2torr", Op::divide, 133.322},
    {"torr2pa", Op::multiply, 133.322},
    {"pa2psi", Op::divide, 6894.757},
    {"psi2pa", Op::multiply, 6894.757},
    {"pa2bar", Op::divide, 100000.0},
    {"bar2pa", Op::multiply, 100000.0},
    {"torr2bar", Op::divide, 750.0638},
    {"bar2torr", Op::multiply, 750.0638},
    // temperature
    {"f2c", Op::subtract_divide, 32.0, 1.8},
    {"c2f", Op::multiply_add, 1.8, 32.0},
    // angle
    {"radtodeg", Op::divide_multiply, kPi, 180.0},
    {"degtorad", Op::divide_multiply, 180.0, kPi},
};

// The row's operations in order, each in extended precision; the caller rounds once.
inline extended apply(const Conversion& row, extended v)
{
    // The factors are widened before any arithmetic, so the intermediate steps run in extended
    // precision. Widening keeps the value of the double as it is; it doesn't bring back decimals
    // that the literal lost when it was stored.
    const extended a = row.a;
    const extended b = row.b;
    // Every Op has its case and there is no default, so a compiler that checks enum switches can
    // point out an operation added without one.
    switch (row.op) {
    case Op::divide: return v / a;
    case Op::multiply: return v * a;
    // This is the only case that divides by the argument. The other divisors come from the table,
    // where none of them is zero.
    case Op::reciprocal: return a / v;
    case Op::subtract_divide: return (v - a) / b;
    case Op::multiply_add: return a * v + b;
    // Evaluated from left to right, so the division comes first. Regrouping it as v × b ÷ a could
    // change the last bits of the result.
    case Op::divide_multiply: return v / a * b;
    case Op::multiply_divide: return a * v / b;
    }
    // Reached only with an Op value outside the enumerators; the argument then comes back
    // unchanged.
    return v;
}

}  // namespace talvo::units
