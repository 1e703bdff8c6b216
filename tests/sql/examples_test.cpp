// Every example in the comments of sql/talvo.sql is run and must give exactly its stated
// result: `<expression>` is compared with `cast(<expected> as <declared result type>)`,
// both as the harness's text of the value. The table is generated from the declarations,
// so a function without a description or an example fails its own test case.
#include "db.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Example {
    int line;                   // in sql/talvo.sql
    const char* expression;
    const char* expected;       // a SQL literal
};

struct Documented {
    const char* sql_name;
    const char* family;
    const char* result_type;    // the type the expected literal is cast to
    bool described;
    std::vector<Example> examples;
};

void PrintTo(const Documented& f, std::ostream* out) { *out << f.sql_name; }

const Documented kDocumented[] = {
#include "sql_examples.inc"
};

class Examples : public testing::TestWithParam<Documented> {};

TEST_P(Examples, GiveTheirResults)
{
    const Documented& f = GetParam();
    SCOPED_TRACE(std::string(f.sql_name) + " (" + f.family + ")");
    EXPECT_TRUE(f.described) << f.sql_name << " has no description in sql/talvo.sql";
    if (f.examples.empty()) FAIL() << f.sql_name << " has no example in sql/talvo.sql";
    for (const Example& e : f.examples) {
        const std::string where = "sql/talvo.sql:" + std::to_string(e.line) + ": " + f.sql_name + ": ";
        const std::string expected = std::string("cast(") + e.expected + " as " + f.result_type + ")";
        std::vector<std::string> values;
        try {
            values = sqltest::row("select " + std::string(e.expression) + ", " + expected + " from rdb$database");
        } catch (const std::exception& error) {
            ADD_FAILURE() << where << error.what();
            continue;
        }
        EXPECT_EQ(values.at(0), values.at(1))
            << where << e.expression << " gives " << values.at(0) << "; the example says " << e.expected
            << ", which is " << values.at(1) << " as " << f.result_type;
    }
}

INSTANTIATE_TEST_SUITE_P(Declared, Examples, testing::ValuesIn(kDocumented),
                         [](const testing::TestParamInfo<Documented>& info) { return std::string(info.param.sql_name); });

}  // namespace
