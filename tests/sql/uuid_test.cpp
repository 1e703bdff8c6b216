/*
 * Checks UUID creation, compression, expansion and decoding through SQL. The fixture first points
 * the generator's files at a temporary directory, and the tests then use fixed samples for
 * conversions and fresh UUIDs for versions, layout and time. The last test fills one table from
 * two connections at once, through both faces, and counts distinct values.
 */
#include "db.h"
#include "../zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using sqltest::expect_null;
using sqltest::expect_values;
using sqltest::value;

namespace {

// The version 1 generator's state file and machine-wide record go to a private
// directory, never to the machine's /tmp/uuid.state and machine-wide directory.
class SqlUuid : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp replaces the six X characters in place, so this must be a writable array, and it
        // holds the real path only after the call.
        char name[] = "/tmp/talvo-sql-uuid-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        setenv("TMP", name, 1);
        setenv("TEMP", name, 1);
        const std::string machine = dir + "/machine";
        ASSERT_TRUE(std::filesystem::create_directory(machine));
        // Set before the suite's first test, so that no UUID is made while the variables still
        // name the shared places.
        setenv("TALVO_UUID_DIR", machine.c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::filesystem::remove_all(dir, ignored);
    }
    static inline std::string dir;
};

// The SQL quotes are part of both constants, so they can be pasted into a call as they stand.
constexpr char kSample[] = "'6ba7b810-9dad-11d1-80b4-00c04fd430c8'";
constexpr char kCompressed[] = "'!!k2zIAAWoU*5FbOpfdvUE'";

std::string with(const char* f, const char* arg) { return std::string(f) + "(" + arg + ")"; }

TEST_F(SqlUuid, ConversionsAndParts)
{
    // The decoded timestamps are compared as text, so the zone is fixed before the first query.
    testzone::Zone utc("UTC");
    // A compressed UUID has 22 characters of six bits. The last 21 hold 126 of the 128 bits,
    // leaving two for the first, so a UUID of all ones starts with '1' and not 'z'. Malformed
    // input gives a message text, not NULL.
    expect_values({
        {with("F_COMPRESSUUID", kSample), "!!k2zIAAWoU*5FbOpfdvUE"},
        {with("F_COMPRESSUUID", "'6BA7B810-9DAD-11D1-80B4-00C04FD430C8'"), "!!k2zIAAWoU*5FbOpfdvUE"},
        {"F_COMPRESSUUID('00000000-0000-0000-0000-000000000000')", "!!!!!!!!!!!!!!!!!!!!!!"},
        {"F_COMPRESSUUID('ffffffff-ffff-ffff-ffff-ffffffffffff')", "1zzzzzzzzzzzzzzzzzzzzz"},
        {"F_COMPRESSUUID('no uuid')", "Input not RFC4122 UUID"},
        {with("F_EXPANDUUIDCOMPR", kCompressed), "6ba7b810-9dad-11d1-80b4-00c04fd430c8"},
        {"F_EXPANDUUIDCOMPR('!!k2zIAAWoU-5FbOpfdvUE')", "Input not compressed UUID"},
        {with("F_UUIDVERSION", kSample), "V1a"},
        {"F_UUIDVERSION('6ba7b810-9dad-11d1-80b4-00c04fd430c')", "no RFC4122 UUID"},
        {with("F_UUID1MACMAC", kSample), "00:c0:4f:d4:30:c8"},
        {with("F_UUID1MACCOMPRMAC", kCompressed), "00:c0:4f:d4:30:c8"},
        {with("F_UUID1TIMESTAMP", kSample), "1998-02-04 22:13:53"},
        {with("F_UUID1COMPRTIMESTAMP", kCompressed), "1998-02-04 22:13:53"},
        // a version 1 time after 2038
        {"F_UUID1TIMESTAMP('00000000-0000-1300-8000-000000000000')", "2267-10-23 23:30:11"},
    });
    // A node address or a time exists only in some UUIDs: the samples with version digit 4 have
    // neither, and a version 1 UUID from F_UUID1RAND gives no address.
    expect_null({
        "F_COMPRESSUUID(NULL)",
        "F_EXPANDUUIDCOMPR(NULL)",
        "F_UUIDVERSION(NULL)",
        "F_UUID1MACMAC(NULL)",
        "F_UUID1MACCOMPRMAC(NULL)",
        "F_UUID1TIMESTAMP(NULL)",
        "F_UUID1COMPRTIMESTAMP(NULL)",
        "F_UUID1MACMAC('6ba7b810-9dad-41d1-80b4-00c04fd430c8')",
        "F_UUID1TIMESTAMP('6ba7b810-9dad-41d1-80b4-00c04fd430c8')",
        "F_UUID1MACMAC(F_UUID1RAND())",
        "F_UUID1MACCOMPRMAC(F_UUID1RANDCOMPR())",
    });
}

TEST_F(SqlUuid, NewUuids)
{
    // Character 15 is the version digit, after 8 + 1 + 4 + 1 characters, and character 20 is the
    // variant digit, which must be 8, 9, a or b.
    expect_values({
        {"F_UUIDVERSION(F_UUID4())", "V4"},
        {"F_UUIDVERSION(F_EXPANDUUIDCOMPR(F_UUID4COMPR()))", "V4"},
        {"F_UUIDVERSION(F_UUID1RAND())", "V1b"},
        {"F_UUIDVERSION(F_EXPANDUUIDCOMPR(F_UUID1RANDCOMPR()))", "V1b"},
        {"SUBSTRING(F_UUID1MAC() FROM 15 FOR 1)", "1"},
        {"CHAR_LENGTH(F_UUID1MACCOMPR())", "22"},
        {"CHAR_LENGTH(F_UUID4())", "36"},
        {"SIGN(POSITION(SUBSTRING(F_UUID4() FROM 20 FOR 1) IN '89ab'))", "1"},
        {"CASE WHEN F_UUID4() = F_UUID4() THEN 1 ELSE 0 END", "0"},
        {"CASE WHEN F_UUID1MAC() = F_UUID1MAC() THEN 1 ELSE 0 END", "0"},
    });
    // the time of a new version 1 UUID is now
    testzone::Zone utc("UTC");
    // ABS accepts a difference in either direction, and the margin of five seconds allows for the
    // time the query takes.
    EXPECT_EQ(value(
                  "CASE WHEN ABS(DATEDIFF(SECOND FROM F_UUID1TIMESTAMP(F_UUID1MAC()) TO CAST('NOW' AS TIMESTAMP))) < 5 "
                  "THEN 1 ELSE 0 END"),
              "1");
}

// Both faces in one server are two copies of the module, each with its own generator:
// two connections at once, one through each face, making UUIDs for the hardware node,
// never make the same one.
TEST_F(SqlUuid, BothFacesInOneServerNeverRepeat)
{
    // Run where the UDF face is (an engine that crashes on legacy calls skips that run).
    if (sqltest::udr_face()) GTEST_SKIP() << "the UDF face's run declares the UDR face beside it";
    // A second SQL name bound to the UDR entry point lets one database call both faces.
    sqltest::execute(
        "create function T_UUID1MAC () returns varchar(36) character set none "
        "external name 'talvo!uuid1mac' engine udr");
    sqltest::execute("recreate table both_faces (u varchar(36) character set none)");
    // The loop runs inside the engine as one statement, so the two fills overlap for long; SUSPEND
    // returns the final count as the single row.
    auto fill = [](const char* function) {
        return std::string(
                   "execute block returns (n integer) as begin n = 0; while (n < 50000) do begin "
                   "insert into both_faces values (") +
               function + "()); n = n + 1; end suspend; end";
    };
    // Each thread has its own connection and writes its own element of the array, so no lock is
    // needed; the join must come before the results are read.
    sqltest::Connection first, second;
    std::vector<std::string> made[2];
    std::thread other([&] { made[1] = second.row(fill("T_UUID1MAC")); });
    made[0] = first.row(fill("F_UUID1MAC"));
    other.join();
    EXPECT_EQ(made[0], std::vector<std::string>{"50000"});
    EXPECT_EQ(made[1], std::vector<std::string>{"50000"});
    // One UUID made twice, within a face or across both, would lower the distinct count below
    // 100000.
    EXPECT_EQ(sqltest::row("select count(*), count(distinct u) from both_faces"),
              (std::vector<std::string>{"100000", "100000"}));
    // Version 4 UUIDs would also be distinct, so the version digit is checked to show that the
    // version 1 generators were used.
    EXPECT_EQ(value("(select count(*) from both_faces where substring(u from 15 for 1) = '1')"), "100000");
}

}  // namespace
