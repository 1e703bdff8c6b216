// The drop scripts and the declarations, on a database of their own: a failure here
// leaves the shared database of the other SQL tests declared.
#include "db.h"
#include "declared.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <stdexcept>

namespace {

std::string declared_functions(sqltest::OwnDatabase& db)
{
    // Legacy declarations name the module; UDR ones the external name 'talvo!<entry point>'.
    return db.value(
        "(select count(*) from rdb$functions where rdb$module_name = 'talvo'"
        " or (rdb$engine_name = 'UDR' and rdb$entrypoint starting with 'talvo!'))");
}

}  // namespace

// The drop script removes every declared function, and the declarations apply again.
TEST(SqlScripts, DropAndDeclareAgain)
{
    const char* drop = std::getenv("TALVO_SQL_DROP_SCRIPT");
    const char* declare = std::getenv("TALVO_SQL_SCRIPT");
    ASSERT_TRUE(drop && declare);
    const std::string count = std::to_string(std::size(sqltest::kDeclared));
    sqltest::OwnDatabase db("scripts");
    EXPECT_EQ(declared_functions(db), count);
    db.run_script(drop);
    EXPECT_EQ(declared_functions(db), "0");
    EXPECT_THROW(db.value("F_YEAR(current_timestamp)"), std::runtime_error);
    db.run_script(declare);
    EXPECT_EQ(declared_functions(db), count);
    EXPECT_EQ(db.value("F_YEAR(timestamp '2010-01-01 00:00:00')"), "2010");
}
