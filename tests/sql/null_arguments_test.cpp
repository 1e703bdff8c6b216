// Every function that sql/talvo.sql declares, called with SQL NULL in each argument
// position (the others given ordinary values), answers SQL NULL: the list of functions
// is generated from the declarations, so a new declaration is covered without more work.
#include "db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Declared {
    const char* sql_name;
    const char* entry_point;
    const char* family;
    bool blob_result;
    std::vector<const char*> argument_types;   // of the SQL call
};

void PrintTo(const Declared& f, std::ostream* out) { *out << f.sql_name; }

const Declared kDeclared[] = {
#include "sql_calls.inc"
};

// The documented exceptions: argument positions (from 1) where SQL NULL is a value and
// the function answers one. Functions without arguments must answer too; functions with
// a blob result write their output record whatever the arguments, each in its own way.
struct NullIsValue {
    const char* entry_point;
    std::vector<int> positions;
};

const NullIsValue kNullIsValue[] = {
    {"repeattrim", {2}},                       // no character to collapse: the string unchanged
    {"indminutesbetweenthrib", {3, 4, 5, 6}},  // a NULL limit counts as 00:00, a NULL flag as off
    // NULL substitution
    {"dnvl", {1, 2}},
    {"invl", {1, 2}},
    {"snvl", {1, 2}},
    {"dnvl2", {1, 2, 3}},
    {"invl2", {1, 2, 3}},
    {"snvl2", {1, 2, 3}},
};

std::string ordinary(const std::string& type)
{
    if (type == "INTEGER" || type == "SMALLINT") return "1";
    if (type == "DOUBLE PRECISION") return "1.5";
    if (type == "TIMESTAMP") return "timestamp '2010-01-05 10:20:30'";
    if (type == "DATE") return "date '2010-01-05'";
    if (type == "TIME") return "time '10:20:30'";
    if (type == "CSTRING") return "'a'";
    if (type == "BLOB") return "cast('a' as blob sub_type text)";
    throw std::invalid_argument("no ordinary value for " + type);
}

bool null_is_value(const Declared& f, int position)
{
    for (const NullIsValue& e : kNullIsValue)
        if (e.entry_point == std::string(f.entry_point))
            return std::find(e.positions.begin(), e.positions.end(), position) != e.positions.end();
    return false;
}

// The call with NULL at position (from 1), or with no NULL for position 0.
std::string call(const Declared& f, std::size_t position)
{
    std::string text = std::string(f.sql_name) + "(";
    for (std::size_t i = 1; i <= f.argument_types.size(); ++i)
        text += (i > 1 ? ", " : "") + (i == position ? std::string("NULL") : ordinary(f.argument_types[i - 1]));
    return text + ")";
}

class NullArguments : public testing::TestWithParam<Declared> {};

TEST_P(NullArguments, GiveNull)
{
    const Declared& f = GetParam();
    SCOPED_TRACE(std::string(f.sql_name) + " (entry point " + f.entry_point + ", " + f.family + ")");
    if (f.blob_result) GTEST_SKIP() << "a blob result is written through its output record";
    if (f.argument_types.empty()) {
        EXPECT_NE(sqltest::value(call(f, 0)), "<null>") << call(f, 0) << " must answer";
        return;
    }
    std::string select;
    for (std::size_t p = 1; p <= f.argument_types.size(); ++p) select += (p > 1 ? ", " : "") + call(f, p);
    std::vector<std::string> values;
    try {
        values = sqltest::row("select " + select + " from rdb$database");
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    for (std::size_t p = 1; p <= values.size(); ++p) {
        if (null_is_value(f, static_cast<int>(p))) {
            EXPECT_NE(values[p - 1], "<null>") << call(f, p) << ": NULL is a value here";
        } else {
            EXPECT_EQ(values[p - 1], "<null>") << call(f, p) << ": NULL in argument " << p;
        }
    }
}

TEST(NullArguments, ExceptionsNameDeclaredPositions)
{
    for (const NullIsValue& e : kNullIsValue) {
        for (const Declared& f : kDeclared) {
            if (e.entry_point != std::string(f.entry_point)) continue;
            for (int p : e.positions) {
                EXPECT_TRUE(p >= 1 && static_cast<std::size_t>(p) <= f.argument_types.size())
                    << f.sql_name << " has no argument " << p;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Declared, NullArguments, testing::ValuesIn(kDeclared),
                         [](const testing::TestParamInfo<Declared>& info) { return std::string(info.param.sql_name); });

}  // namespace
