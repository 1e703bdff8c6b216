#include "db.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

std::string declared_functions()
{
    // Legacy declarations name the module; UDR ones the external name 'talvo!<entry point>'.
    return sqltest::value("(select count(*) from rdb$functions where rdb$module_name = 'talvo'"
                          " or (rdb$engine_name = 'UDR' and rdb$entrypoint starting with 'talvo!'))");
}

}  // namespace

// The drop script removes every declared function, and the declarations apply again.
TEST(SqlScripts, DropAndDeclareAgain)
{
    const char* drop = std::getenv("TALVO_SQL_DROP_SCRIPT");
    const char* declare = std::getenv("TALVO_SQL_SCRIPT");
    ASSERT_TRUE(drop && declare);
    const std::string before = declared_functions();
    EXPECT_NE(before, "0");
    sqltest::run_script(drop);
    EXPECT_EQ(declared_functions(), "0");
    EXPECT_THROW(sqltest::value("F_YEAR(current_timestamp)"), std::runtime_error);
    sqltest::run_script(declare);
    EXPECT_EQ(declared_functions(), before);
    EXPECT_EQ(sqltest::value("F_YEAR(timestamp '2010-01-01 00:00:00')"), "2010");
}
