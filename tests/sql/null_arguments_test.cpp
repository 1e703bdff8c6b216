// Every function that sql/talvo.sql declares, called with SQL NULL in each argument
// position (the others given ordinary values), answers SQL NULL: the list of functions
// is generated from the declarations, so a new declaration is covered without more work.
#include "db.h"
#include "declared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using sqltest::Declared;
using sqltest::kDeclared;

// The positions where SQL NULL is a value and the function answers one are tagged in
// its declaration's comment ("-- null: value"). Functions without arguments must
// answer too; functions with a blob result write their output record whatever the
// arguments, each in its own way.
bool null_is_value(const Declared& f, int position)
{
    return std::find(f.null_values.begin(), f.null_values.end(), position) != f.null_values.end();
}

// The call with NULL at position (from 1), or with no NULL for position 0.
std::string call(const Declared& f, std::size_t position)
{
    std::string text = std::string(f.sql_name) + "(";
    for (std::size_t i = 1; i <= f.ordinary.size(); ++i)
        text += (i > 1 ? ", " : "") + std::string(i == position ? "NULL" : f.ordinary[i - 1]);
    return text + ")";
}

class NullArguments : public testing::TestWithParam<Declared> {};

TEST_P(NullArguments, GiveNull)
{
    const Declared& f = GetParam();
    SCOPED_TRACE(std::string(f.sql_name) + " (entry point " + f.entry_point + ", " + f.family + ")");
    if (f.blob_result) GTEST_SKIP() << "a blob result is written through its output record";
    if (f.ordinary.empty()) {
        EXPECT_NE(sqltest::value(call(f, 0)), "<null>") << call(f, 0) << " must answer";
        return;
    }
    std::string select;
    for (std::size_t p = 1; p <= f.ordinary.size(); ++p) select += (p > 1 ? ", " : "") + call(f, p);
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

INSTANTIATE_TEST_SUITE_P(Declared, NullArguments, testing::ValuesIn(kDeclared),
                         [](const testing::TestParamInfo<Declared>& info) { return std::string(info.param.sql_name); });

}  // namespace
