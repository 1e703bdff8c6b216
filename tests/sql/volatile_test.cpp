// Functions whose answer changes between calls (tagged "-- volatile" in sql/talvo.sql)
// give a fresh value on every row; through the UDR face every other function is
// declared DETERMINISTIC, and none of the volatile ones is.
#include "db.h"
#include "declared.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

TEST(Volatile, FreshValueOnEveryRow)
{
    // 64 rows: a repeated value would show as fewer distinct ones.
    const std::string rows = "(select 1 as n from rdb$types rows 64)";
    for (const char* call : {"F_UUID4()", "F_UUID4COMPR()", "F_UUID1RAND()", "F_UUID1MACCOMPR()", "F_RAND()",
                             "F_INTRANDOM(0, 2000000000)", "F_DOUBLERANDOM(0, 2000000000)"}) {
        EXPECT_EQ(sqltest::value("(select count(distinct " + std::string(call) + ") from " + rows + " t)"), "64")
            << call;
    }
}

TEST(Volatile, DeterministicExactlyWhereNotTagged)
{
    if (!sqltest::udr_face()) GTEST_SKIP() << "legacy declarations have no DETERMINISTIC";
    std::set<std::string> expected;
    for (const sqltest::Declared& f : sqltest::kDeclared)
        if (!f.is_volatile) expected.insert(f.sql_name);
    std::istringstream declared(sqltest::value(
        "(select list(trim(rdb$function_name), ' ') from rdb$functions where rdb$deterministic_flag = 1)"));
    std::set<std::string> deterministic;
    for (std::string name; declared >> name;) deterministic.insert(name);
    EXPECT_EQ(deterministic, expected);
    EXPECT_EQ(sqltest::value("(select count(*) from rdb$functions where rdb$function_name = 'F_UUID4'"
                             " and coalesce(rdb$deterministic_flag, 0) = 0)"),
              "1");
}
