/*
 * Pins the results of the bit, comparison, division and absolute-value functions, above all at the
 * ends of the 32-bit range and for zero divisors.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlInteger, BitsDivisionAndComparison)
{
    // Shift counts wrap at 32, so shifting 1 by 33 gives 2, but bit numbers do not: setting bit 32
    // leaves 5 unchanged. Division drops the fraction towards zero, so -7 by 2 is -3, and the
    // remainder keeps the dividend's sign.
    expect_values({
        {"F_BIN_AND(12, 10)", "8"},
        {"F_BIN_OR(12, 10)", "14"},
        {"F_BIN_XOR(12, 10)", "6"},
        {"F_BIN_NOT(0)", "-1"},
        {"F_BIN_SHL(1, 33)", "2"},
        {"F_BIN_SHL(1, 31)", "-2147483648"},
        {"F_BIN_SHR(-8, 1)", "-4"},
        {"F_R_SETBIT(0, 31, 1)", "-2147483648"},
        {"F_R_SETBIT(5, 0, 0)", "4"},
        {"F_R_SETBIT(5, 32, 1)", "5"},
        {"F_R_GETBIT(5, 2)", "1"},
        {"F_R_GETBIT(5, -1)", "-1"},
        {"F_SIGN(-0.5)", "-1"},
        {"F_EQUALINTEGER(3, 3)", "1"},
        {"F_EQUALFLOAT(0.1, 0.2)", "0"},
        {"F_FACT(5)", "120"},
        {"F_FACT(0)", "0"},
        {"F_FACT(101)", "0"},
        {"F_EVENODD(-3)", "0"},
        {"F_ISDIVISIBLEBY(-2147483648, -1)", "1"},
        {"F_ISDIVISIBLEBY(9, 0)", "0"},
        {"F_MODULO(-7, 3)", "-1"},
        {"F_MODULO(-2147483648, -1)", "0"},
        {"F_R_DIV(-7, 2)", "-3"},
        {"F_R_DIV(7, 0)", "0"},
        {"F_R_DIVIDEZERO(1, 0, 42)", "42"},
        {"F_R_DIVIDEZERO(1, 4, 42)", "0.25"},
        {"F_R_Z(-2.5)", "-2.5"},
        {"F_MINNUM(1, 2)", "1"},
        {"F_MAXNUM(1, 2)", "2"},
        {"F_INTEGERABS(-2147483648)", "-2147483648"},
        {"F_INTEGERABS(-5)", "5"},
        {"F_DOUBLEABS(-2.5)", "2.5"},
    });
    // The quotient 2147483648 does not fit 32 bits and gives NULL, whereas a zero divisor gives 0.
    expect_null({"F_R_DIV(-2147483648, -1)"});
}
