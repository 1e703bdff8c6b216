// Every example in the comments of sql/talvo.sql is run and must give exactly its stated
// result: the value of `<expression>` is compared, as the harness's text of the value, with
// `cast(<expected> as <declared result type>)`, the expected literal read by the engine as it
// reads it in any query: an example is true when pasted into SQL. (Firebird's conversion of
// a decimal literal with 17 digits can be one unit off in the last place from the nearest
// double: such an example fails here.) The table is generated from the declarations, so a
// function without a description or an example fails its own test case.
#include "db.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Example {
    int line;  // in sql/talvo.sql
    const char* expression;
    const char* expected;  // a SQL literal
};

struct Documented {
    const char* sql_name;
    const char* family;
    const char* result_type;  // the type the expected literal is cast to
    bool described;
    std::vector<Example> examples;
};

void PrintTo(const Documented& f, std::ostream* out) { *out << f.sql_name; }

const Documented kDocumented[] = {
#include "sql_examples.inc"
};

// The expected value as the harness's text of a value of the result type.
std::string expected_text(const Documented& f, const std::string& literal)
{
    // A statement of its own: a wide text and the function's result may not fit one row.
    return sqltest::value("cast(" + literal + " as " + f.result_type + ")");
}

class Examples : public testing::TestWithParam<Documented> {};

TEST_P(Examples, GiveTheirResults)
{
    const Documented& f = GetParam();
    SCOPED_TRACE(std::string(f.sql_name) + " (" + f.family + ")");
    EXPECT_TRUE(f.described) << f.sql_name << " has no description in sql/talvo.sql";
    if (f.examples.empty()) FAIL() << f.sql_name << " has no example in sql/talvo.sql";
    for (const Example& e : f.examples) {
        const std::string where = "sql/talvo.sql:" + std::to_string(e.line) + ": " + f.sql_name + ": ";
        std::string got, expected;
        try {
            got = sqltest::value(e.expression);
            expected = expected_text(f, e.expected);
        } catch (const std::exception& error) {
            ADD_FAILURE() << where << e.expression << " = " << e.expected << ": " << error.what();
            continue;
        }
        EXPECT_EQ(got, expected) << where << e.expression << " gives " << got << "; the example says " << e.expected
                                 << ", which is " << expected << " as " << f.result_type;
    }
}

INSTANTIATE_TEST_SUITE_P(Declared, Examples, testing::ValuesIn(kDocumented),
                         [](const testing::TestParamInfo<Documented>& info) {
                             return std::string(info.param.sql_name);
                         });

}  // namespace
