// The UDR face's own rules: a declaration that does not match its entry point is
// refused with a clear error, a result longer than declared raises Firebird's string
// truncation error; and (through either face) eight connections call at once.
#include "db.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using sqltest::execute;
using sqltest::expect_error;
using sqltest::expect_statement_error;
using sqltest::expect_values;

// Builds the CREATE FUNCTION statement; signature holds the argument list, if there is one, and
// the RETURNS clause.
std::string udr(const std::string& name, const std::string& signature, const std::string& entry_point)
{
    return "create function " + name + " " + signature + " external name 'talvo!" + entry_point + "' engine udr";
}

TEST(SqlUdr, DeclarationThatDoesNotMatchItsEntryPointIsRefused)
{
    if (!sqltest::udr_face()) GTEST_SKIP() << "UDR face only";
    struct Case {
        std::string signature;
        std::string entry_point;
        std::string error;
    };
    // Each case breaks one thing: the argument count, an argument's type or scale, or the result
    // type. NUMERIC(9, 2) is stored as a scaled integer, so without the scale check 1.50 would
    // arrive as 150.
    const Case cases[] = {
        {"(a timestamp, b timestamp) returns integer", "year", "declared with 2 arguments, but year takes 1"},
        {"returns integer", "year", "declared with 0 arguments, but year takes 1"},
        {"(a integer) returns integer", "year", "argument 1 is declared INTEGER, but year takes TIMESTAMP"},
        {"(a date) returns integer", "year", "argument 1 is declared DATE, but year takes TIMESTAMP"},
        {"(a timestamp) returns varchar(10)", "year", "the result is declared VARCHAR, but year returns INTEGER"},
        {"(a timestamp) returns smallint", "year", "the result is declared SMALLINT, but year returns INTEGER"},
        {"(a numeric(9, 2)) returns integer", "f_bin_not",
         "argument 1 is declared NUMERIC/DECIMAL of scale 2, but f_bin_not takes INTEGER"},
        {"(a char(10) character set iso8859_1) returns varchar(10) character set iso8859_1", "upper",
         "argument 1 is declared CHAR, but upper takes VARCHAR"},
        {"(a varchar(10), b integer, c varchar(10), d varchar(10)) returns varchar(10)", "strstuff",
         "argument 3 is declared VARCHAR, but strstuff takes INTEGER"},
        {"(a double precision) returns double precision", "f_rand", "declared with 1 argument, but f_rand takes 0"},
    };
    for (const Case& c : cases) {
        expect_statement_error(udr("T_MISMATCH", c.signature, c.entry_point),
                               {"T_MISMATCH (EXTERNAL NAME 'talvo!" + c.entry_point + "'): " + c.error});
        // A refused declaration must leave no function behind, which also lets the next case use
        // the same name.
        expect_error("T_MISMATCH(1)", {"Function unknown"});
    }
    expect_statement_error(udr("T_MISMATCH", "(a integer) returns integer", "no_such_entry_point"),
                           {"Entry point not found"});
}

TEST(SqlUdr, ResultLongerThanDeclaredRaisesTruncation)
{
    if (!sqltest::udr_face()) GTEST_SKIP() << "UDR face only";
    // The entry point is declared with a result of five characters, shorter than the argument, so
    // that a valid call can produce too much text.
    execute(udr("T_UPPER5", "(a varchar(100) character set iso8859_1) returns varchar(5) character set iso8859_1",
                "upper"));
    // Exactly five characters still fit, accented ones included, since each takes one byte in
    // ISO8859_1.
    expect_values({{"T_UPPER5('abc')", "ABC"}, {"T_UPPER5('äbcdé')", "ÄBCDÉ"}, {"T_UPPER5(NULL)", "<null>"}});
    expect_error("T_UPPER5('abcdef')", {"string right truncation", "expected length 5, actual 6"});
    // Without the drop, the plain CREATE FUNCTION above would fail on the next run against the
    // same database.
    execute("drop function T_UPPER5");
}

// Each connection has its own function instances and buffers: eight of them calling
// text, timestamp and integer functions at once all get the single-connection result.
TEST(SqlConnections, EightCallAtOnce)
{
    // Condenses many calls into one text of a row count and three sums, so a single wrong value is
    // likely to show. The cross join multiplies the calls, and the modulus keeps the sum of hashes
    // small.
    const std::string select =
        "select count(*) || '|' || sum(mod(hash(F_UPPER(t.rdb$type_name) || F_R_C(t.rdb$field_name)), 1000003))"
        " || '|' || sum(F_STRINGLENGTH(F_PADLEFT(trim(t.rdb$type_name), '*', 40)))"
        " || '|' || sum(F_AGEINDAYS(timestamp '2000-01-01 00:00:00', dateadd(n.k day to timestamp '2000-01-01 00:00:00')))"
        " from rdb$types t cross join (select rdb$type as k from rdb$types where rdb$field_name = 'RDB$OBJECT_TYPE') n";
    // The reference comes from one connection before the threads start.
    const std::string expected = sqltest::row(select).at(0);
    // Concatenation with NULL gives NULL, so this makes sure there is a real result to compare and
    // not a NULL that would match itself.
    ASSERT_NE(expected.find("|"), std::string::npos);
    constexpr int kConnections = 8;
    constexpr int kRounds = 5;
    // Sized before the threads start, and each thread touches only its own element, so no lock is
    // needed.
    std::vector<std::vector<std::string>> results(kConnections);
    std::vector<std::thread> threads;
    for (int c = 0; c < kConnections; ++c) {
        // The index is captured by value because the loop goes on changing it; the other captures
        // are references that stay valid until the joins below.
        threads.emplace_back([&, c] {
            try {
                sqltest::Connection connection;
                for (int r = 0; r < kRounds; ++r) results[c].push_back(connection.row(select).at(0));
            } catch (const std::exception& e) {
                // An exception leaving a thread would end the whole process. Its text is stored as
                // a result instead: after two good rounds there are 3 entries and the size check
                // fails, and after four there are 5 but the last differs from the expected text.
                results[c].push_back(e.what());
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int c = 0; c < kConnections; ++c) {
        ASSERT_EQ(results[c].size(), static_cast<std::size_t>(kRounds))
            << "connection " << c << ": " << results[c].back();
        for (const std::string& r : results[c]) EXPECT_EQ(r, expected) << "connection " << c;
    }
}

}  // namespace
