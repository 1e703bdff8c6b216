// The numeric functions over tables of random arguments, each folded into one digest:
// the values below are x86-64 Linux's, and every platform (arm64, Windows, the software
// extended type) must reproduce them to the bit. A deliberate change of one of these
// results changes its digest.
#include "talvo/functions.h"
#include "talvo/rounding.h"

#include "number/random.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

using unit::Digest;

// A fraction in [-1/2, 1/2) times 2^e, e drawn from [lowest, lowest + count), drawn in
// that order.
double scaled(std::mt19937_64& engine, int lowest, int count)
{
    const double fraction = unit::fraction_of_bits(engine()) - 0.5;
    return fraction * std::ldexp(1.0, static_cast<int>(engine() % count) + lowest);
}

TEST(SameBits, NumericFunctionsOnEveryPlatform)
{
    Digest d;
    std::mt19937_64 engine(3);
    for (int i = 0; i < 50000; ++i) {
        const double x = scaled(engine, -20, 60);
        const int places = static_cast<int>(engine() % 30) - 8;
        const double step = static_cast<double>(engine() % 1000) / 40;
        const double rounded = intern_zahlrunden(x, places);
        d.fold(&rounded, sizeof rounded);
        d.fold_result(roundtoeven(&x, &places));
        d.fold_result(softround(&x, &places));
        d.fold_result(rappenrundung(&x));
        d.fold_result(roundfloat(&x, &step));
        d.fold_result(f_round(&x));
        d.fold_result(f_truncate(&x));
        d.fold_result(r_dividezero(&x, &step, &x));
        d.fold_result(prozente(&x, &step));
        d.fold_result(km2mile(&x));
        d.fold_result(f2c(&x));
        d.fold_result(radtodeg(&x));
        d.fold_result(degtorad(&x));
    }
    for (int n = 0; n <= 101; ++n) d.fold_result(fact(&n));
    talvo::seed_random(12345);
    for (int i = 0; i < 100000; ++i) {
        const int draw = talvo::next_random();
        d.fold(&draw, sizeof draw);
    }
    const char* texts[] = {"a", "", "\xE9", "e", "abc", "abd"};
    for (const char* a : texts)
        for (const char* b : texts) d.fold_result(r_strcmp(a, b));
    EXPECT_EQ(d.value(), std::uint64_t{0x958f2d3988574727});
}

// The mathematics functions around talvo's elementary ones: the degree conversions and
// the area functions' steps in extended precision, the cotangents' double reciprocals.
TEST(SameBits, MathematicsFunctionsOnEveryPlatform)
{
    Digest d;
    std::mt19937_64 engine(4);
    for (int i = 0; i < 20000; ++i) {
        const double x = scaled(engine, -10, 40);
        const double in_unit_range = unit::fraction_of_bits(engine()) * 2 - 1;
        const double base = static_cast<double>(engine() % 1000) / 7 + 0.5;
        for (auto* f : {sin_deg, cos_deg, tan_deg, cot_deg, cot_rad, arctan_deg, arccot_deg, arsinh, arcosh, cothyp})
            d.fold_result(f(&x));
        for (auto* f : {arcsin_deg, arccos_deg, artanh, arcoth}) d.fold_result(f(&in_unit_range));
        d.fold_result(f_log(&x, &base));
    }
    EXPECT_EQ(d.value(), std::uint64_t{0xc6ace723bf7eb4fb});
}

}  // namespace
