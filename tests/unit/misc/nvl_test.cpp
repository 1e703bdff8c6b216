/*
 * Checks the functions that replace or choose values when a pointer may be null, the comparison
 * function aif, and two fixed identification texts. Null pointers stand for missing values. The
 * substitution functions answer even a wholly missing input with zero or an empty string, while
 * aif answers a null argument with null.
 */
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using unit::take;

namespace {

using Text = std::optional<std::string>;

TEST(NullSubstitution, NullPointersAreInputs)
{
    const double d1 = 1.5, d2 = 2.5;
    EXPECT_EQ(take(dnvl(&d1, &d2)), 1.5);
    EXPECT_EQ(take(dnvl(&d1, nullptr)), 1.5);
    EXPECT_EQ(take(dnvl(nullptr, &d2)), 2.5);
    // With nothing to choose from, the result is 0.0 and not a null pointer.
    EXPECT_EQ(take(dnvl(nullptr, nullptr)), 0.0);

    const int i1 = 3, i2 = 4;
    EXPECT_EQ(take(invl(&i1, &i2)), 3);
    EXPECT_EQ(take(invl(&i1, nullptr)), 3);
    EXPECT_EQ(take(invl(nullptr, &i2)), 4);
    EXPECT_EQ(take(invl(nullptr, nullptr)), 0);

    EXPECT_EQ(take(snvl("a", "b")), Text("a"));
    EXPECT_EQ(take(snvl("", "b")), Text(""));  // an empty string is a value
    EXPECT_EQ(take(snvl(nullptr, "b")), Text("b"));
    EXPECT_EQ(take(snvl(nullptr, nullptr)), Text(""));
}

TEST(NullSubstitution, ChosenByTheFirstArgument)
{
    const double d1 = 1.5, d2 = 2.5;
    const int i1 = 1, i2 = 2;
    // The first argument only selects: when it is not null, even if empty, the second is taken,
    // otherwise the third. A chosen value that is missing gives 0 or "" and does not fall back to
    // the other one, as in the case "x", NULL, b.
    const struct {
        const char* x;
        bool a_present, b_present;
        double d;
        int i;
        const char* s;
    } cases[] = {
        {"x", true, true, 1.5, 1, "a"},     {nullptr, true, true, 2.5, 2, "b"}, {"x", false, true, 0.0, 0, ""},
        {nullptr, true, false, 0.0, 0, ""}, {"", true, false, 1.5, 1, "a"},     {nullptr, false, false, 0.0, 0, ""},
        {"x", false, false, 0.0, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string label =
            std::string(c.x ? "x" : "NULL") + (c.a_present ? " a" : " NULL") + (c.b_present ? " b" : " NULL");
        EXPECT_EQ(take(dnvl2(c.x, c.a_present ? &d1 : nullptr, c.b_present ? &d2 : nullptr)), c.d) << label;
        EXPECT_EQ(take(invl2(c.x, c.a_present ? &i1 : nullptr, c.b_present ? &i2 : nullptr)), c.i) << label;
        EXPECT_EQ(take(snvl2(c.x, c.a_present ? "a" : nullptr, c.b_present ? "b" : nullptr)), Text(c.s)) << label;
    }
}

TEST(ConditionalValue, Operators)
{
    // Plain operators compare text byte by byte, so "10" is below "9" because '1' is below '9',
    // and 0xE4 ranks above 'a' because bytes count as unsigned. A leading "n" compares as numbers
    // in float precision: neighbouring floats near 1 are about 1e-7 apart, so 1.00000001 equals 1.
    // Text without a number counts as 0, and "1,5" is read up to the comma. An operator that does
    // not match exactly, even by a trailing space, never holds.
    const struct {
        const char *a, *op, *b;
        bool holds;
    } cases[] = {
        {"abc", "<", "abd", true},
        {"abc", ">", "abd", false},
        {"abc", "=", "abc", true},
        {"abc", "<>", "abc", false},
        {"abc", "<=", "abc", true},
        {"abc", ">=", "abd", false},
        {"10", "<", "9", true},
        {"a", "<", "\xE4", true},
        {"Abc", "=", "abc", false},
        {"", "<", "a", true},
        {"10", "n<", "9", false},
        {"10", "n>", "9", true},
        {"1.00000001", "n=", "1", true},
        {"abc", "n=", "0", true},
        {"nan", "n<>", "nan", true},
        {"nan", "n=", "nan", false},
        {"nan", "n<", "1", false},
        {"nan", "n>=", "1", false},
        {"5", "n<=", "5", true},
        {"5", "n>=", "6", false},
        {" 0x10", "n=", "16", true},
        {"-inf", "n<", "-1e308", false},  // both -infinity as floats
        {"1e39", "n=", "1e40", true},
        {"3.4028235e38", "n=", "3.4028234663852886e38", true},  // still the largest float
        {"3.4028235677973366e38", "n=", "inf", true},  // half a unit beyond: infinity
        {"-1e39", "n<", "-3.4e38", true},
        {"1,5", "n=", "1", true},
        {"a", "==", "a", false},
        {"a", "n", "a", false},
        {"a", "", "a", false},
        {"a", "n==", "a", false},
        {"a", "= ", "a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(take(aif(c.a, c.op, c.b, "yes", "no")), Text(c.holds ? "yes" : "no"))
            << c.a << " " << c.op << " " << c.b;
}

TEST(ConditionalValue, AnyNullIsNull)
{
    const char* args[] = {"1", "=", "1", "yes", "no"};
    for (int position = 0; position < 5; ++position) {
        const char* a[5];
        // Each round makes just one of the five arguments null. The condition itself is true, so
        // the fourth round shows that a null chosen text gives null, and the fifth that an unused
        // one does too.
        for (int i = 0; i < 5; ++i) a[i] = i == position ? nullptr : args[i];
        EXPECT_EQ(aif(a[0], a[1], a[2], a[3], a[4]), nullptr) << position;
    }
}

TEST(Identification, Texts)
{
    EXPECT_EQ(take(version()), Text("talvo 20101206"));
    EXPECT_EQ(take(versionname()), Text("Lantern edition"));
}

}  // namespace
