/*
 * Runs the blob functions in the engine, on short literals and on stored blobs larger than a text
 * result can hold. The fixture builds the stored blobs once in blob_cases, and the tests only read
 * them, so they do not depend on each other's order. Short inputs go through blob(), stored ones
 * through over(), which turns a row into a scalar expression for expect_values. Where a result is
 * too long to write out, its length or its hash is compared inside SQL.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

namespace {

// SQL source, not the two bytes: it is spliced into statements, because an SQL string literal has
// no escapes for them.
const std::string kCrLf = "ascii_char(13) || ascii_char(10)";

// A text blob literal.
std::string blob(const std::string& sql_text) { return "cast(" + sql_text + " as blob sub_type text)"; }

// blob_cases holds blobs the engine builds: 'big' is 224,000 bytes in many segments,
// x's with 'FOUND' after every 32,000 of them, 'few' a few bytes, 'empty' none;
// 'spaced' is 'ab', 64,000 blanks and 'c', 'trailing' 'ab' and 64,000 blanks, 'crs'
// 40,000 carriage returns and 40,000 q's, 'fits' the longest text a result holds and
// 300 blanks and a line feed, 'over' that text, the blanks and 'y'.
class SqlBlob : public ::testing::Test {
protected:
    // Googletest calls this once, before the first test of the suite. The order of the statements
    // matters: 'spaced' is copied from 'trailing', and 'over' from 'fits' before 'fits' gets its
    // line feed.
    static void SetUpTestSuite()
    {
        sqltest::execute("create table blob_cases (name varchar(10) primary key, b blob sub_type text)");
        sqltest::execute("insert into blob_cases values ('empty', " + blob("''") + ")");
        sqltest::execute("insert into blob_cases values ('few', " + blob("'few'") + ")");
        sqltest::execute("insert into blob_cases values ('big', " + blob("lpad('', 8000, 'x')") + ")");
        // Growth by steps: 8,000 becomes 32,000 here, then 64,005 with FOUND in the middle, then
        // 256,020, cut to 224,000. FOUND therefore starts at bytes 32001, 96006 and 160011,
        // counted from 1; the fourth copy falls beyond the cut. Tests below rely on these
        // positions and on there being three.
        sqltest::execute("update blob_cases set b = b || b || b || b where name = 'big'");
        sqltest::execute("update blob_cases set b = b || 'FOUND' || b where name = 'big'");
        sqltest::execute("update blob_cases set b = b || b || b || b where name = 'big'");
        sqltest::execute("update blob_cases set b = substring(b from 1 for 224000) where name = 'big'");
        const std::string blanks = blob("lpad('', 16000, ' ')");
        sqltest::execute("insert into blob_cases values ('trailing', " + blanks + ")");
        sqltest::execute("update blob_cases set b = 'ab' || b || b || b || b where name = 'trailing'");
        sqltest::execute("insert into blob_cases select 'spaced', b || 'c' from blob_cases where name = 'trailing'");
        sqltest::execute("insert into blob_cases values ('crs', " + blob("lpad('', 8000, ascii_char(13))") + ")");
        sqltest::execute("update blob_cases set b = b || b || b || b || b where name = 'crs'");
        sqltest::execute(
            "update blob_cases set b = b || lpad('', 8000, 'q') || lpad('', 8000, 'q') || "
            "lpad('', 8000, 'q') || lpad('', 8000, 'q') || lpad('', 8000, 'q') where name = 'crs'");
        // The limit depends on the face under test, so 'fits' is sized from it: 32,000 x's plus
        // 767 for a limit of 32767, or 765 for 32765. The white space after them must not count
        // towards the limit.
        const int longest = std::stoi(sqltest::longest_text());
        sqltest::execute("insert into blob_cases values ('fits', " + blob("lpad('', 16000, 'x')") + ")");
        sqltest::execute("update blob_cases set b = b || b || lpad('', " + std::to_string(longest - 32000) +
                         ", 'x') || lpad('', 300, ' ') where name = 'fits'");
        // The 'y' makes the 300 blanks part of the text, which pushes it past the limit.
        sqltest::execute("insert into blob_cases select 'over', b || 'y' from blob_cases where name = 'fits'");
        sqltest::execute("update blob_cases set b = b || ascii_char(10) where name = 'fits'");
    }

    // An expression over the named blob, as column b.
    static std::string over(const std::string& name, const std::string& expression)
    {
        // The name is the primary key, so the subselect yields at most one row, as a scalar
        // expression requires.
        return "(select " + expression + " from blob_cases where name = '" + name + "')";
    }
};

}  // namespace

TEST_F(SqlBlob, ReadWhole)
{
    // F_BLOBASPCHAR trims white space at the end, line breaks included, while F_BLOBSIZE counts
    // it. Positions differ by function: F_BLOBMID and F_BLOBSUBSTR count from 0, F_R_BLOBMID and
    // F_B_STRPOS from 1. So FOUND is at 32000 for the first and 32001 for the last, and 'xF', one
    // byte earlier, is at 31999 for F_BLOBSUBSTR. A length of 32768 exceeds the limit of both
    // faces and gives NULL.
    expect_values({
        {"F_BLOBASPCHAR(" + blob("'abc  ' || " + kCrLf) + ")", "abc"},
        {"F_BLOBASPCHAR(" + blob("'   '") + ")", ""},
        {"F_BLOBASPCHAR(" + blob("''") + ")", ""},
        {"F_BLOBASPCHAR(" + blob("'Straße é'") + ")", "Straße é"},
        {"F_BLOBSIZE(" + blob("'abc  '") + ")", "5"},
        {"F_BLOBSIZE(" + blob("''") + ")", "0"},
        {"F_BLOBSEGMENTCOUNT(" + blob("'abc'") + ")", "1"},
        {"F_BLOBMAXSEGMENTLENGTH(" + blob("'abc'") + ")", "3"},
        {over("few", "F_BLOBASPCHAR(b)"), "few"},
        {over("empty", "F_BLOBASPCHAR(b)"), ""},
        {over("big", "F_BLOBSIZE(b)"), "224000"},
        {over("big", "F_BLOBSEGMENTCOUNT(b) > 1"), "true"},
        // The whole text of the big blob does not fit a result block; pieces of it do.
        {over("big", "F_BLOBASPCHAR(b)"), "<null>"},
        {over("big", "F_BLOBMID(b, 32000, 7)"), "FOUNDxx"},
        {over("big", "F_R_BLOBMID(b, 96006, 5)"), "FOUND"},
        {over("big", "F_BLOBRIGHT(b, 3)"), "xxx"},
        {over("big", "char_length(F_BLOBLEFT(b, " + sqltest::longest_text() + "))"), sqltest::longest_text()},
        {over("big", "F_BLOBLEFT(b, 32768)"), "<null>"},
        {over("big", "F_B_STRPOS('FOUND', b)"), "32001"},
        {over("big", "F_BLOBSUBSTR(b, 'xF')"), "31999"},
        {over("big", "F_BLOBWORDCOUNT(b)"), "1"},
    });
}

TEST_F(SqlBlob, ConcatenateAndWrite)
{
    // A line break always goes between the two parts, even when both are NULL, and NULL counts as
    // empty. Blob arguments keep their trailing blanks, but string arguments lose them: 'a  '
    // stays whole, 'b  ' becomes 'b'. F_STRBLOB turns NULL into an empty blob, not into NULL.
    expect_values({
        {"F_BLOBCAT(" + blob("'a'") + ", NULL)", "a\r\n"},
        {"F_BLOBCAT(NULL, NULL)", "\r\n"},
        {"F_BLOBCAT(" + blob("'a  '") + ", " + blob("'b'") + ")", "a  \r\nb"},
        {"F_BLOBCATSTR(" + blob("'a'") + ", 'b  ')", "a\r\nb"},
        {"F_BLOBCATSTR(NULL, NULL)", "\r\n"},
        {"F_STRBLOB('x  ')", "x"},
        {"F_STRBLOB(NULL) is null", "false"},
        {"F_BLOBSIZE(F_STRBLOB(NULL))", "0"},
        {"F_BLOBASPCHAR(F_STRBLOB('é'))", "é"},
        {"F_BLOBSIZE(F_BLOBCATSTR(F_STRBLOB(''), ''))", "2"},
    });
    // Several segments and 224,000 bytes copied without loss, both inputs.
    expect_values({
        {over("big", "char_length(F_BLOBCAT(b, b))"), "448002"},
        {over("big", "hash(F_BLOBCAT(b, b)) = hash(b || " + kCrLf + " || b)"), "true"},
        {over("big", "hash(F_BLOBCATSTR(b, 'end')) = hash(b || " + kCrLf + " || 'end')"), "true"},
        {over("few", "F_BLOBCAT(b, b)"), "few\r\nfew"},
        {over("empty", "F_BLOBCAT(b, b)"), "\r\n"},
    });
}

TEST_F(SqlBlob, TextFunctions)
{
    const std::string hello = blob("'Hello World'");
    const std::string two_lines = blob("'one' || " + kCrLf + " || 'two'");
    const std::string abcde = blob("'abcde'");
    const std::string padded = blob("'abc  '");
    // F_B_STRCMP has the sign of its second argument against its first: 'abc' against '' gives
    // -97, not 97. A miss is 0 from F_B_STRPOS but -1 from F_BLOBSUBSTR. In F_BLOBREPLACESTRING
    // the fourth argument chooses all matches or just the first, and the fifth ignores case; a
    // NULL there does not make the result NULL. Replacing the three FOUNDs by a word one byte
    // longer gives 224003.
    expect_values({
        {"F_B_TEXTPOS('WORLD', " + hello + ")", "7"},
        {"F_B_STRPOS('WORLD', " + hello + ")", "0"},
        {"F_B_STRPOS('World', " + hello + ")", "7"},
        {"F_BLOBSUBSTR(" + hello + ", 'World')", "6"},
        {"F_BLOBSUBSTR(" + hello + ", 'x')", "-1"},
        {"F_B_STRPOS('é', " + blob("'Straße é'") + ")", "9"},  // bytes of the database's UTF-8
        {"F_BLOBWORDCOUNT(" + blob("'a b' || " + kCrLf + " || 'c'") + ")", "3"},
        {"F_BLOBLINECOUNT(" + blob("'a' || ascii_char(10) || ascii_char(10) || 'b'") + ")", "3"},
        {"F_B_STRCMP(" + blob("'a'") + ", " + blob("'b'") + ")", "1"},  // x86-64 glibc's value everywhere
        {"F_B_STRCMP(" + blob("'abc'") + ", " + blob("''") + ")", "-97"},
        {"F_BLOBCOMPARE(" + blob("'x'") + ", " + blob("'x '") + ")", "1"},
        {"F_BLOBLINE(" + two_lines + ", 2)", "two"},
        {"F_BLOBLINE(" + two_lines + ", 1)", "one"},
        {"F_BLOBLINE(" + two_lines + ", 3)", ""},
        {"F_BLOBMID(" + abcde + ", 1, 3)", "bcd"},
        {"F_BLOBMID(" + abcde + ", -2, 2)", "ab"},
        {"F_R_BLOBMID(" + abcde + ", 4, 10)", "de"},
        {"F_BLOBLEFT(" + abcde + ", 2)", "ab"},
        {"F_BLOBRIGHT(" + abcde + ", 9)", "abcde"},
        {"F_BLOBRIGHT(" + padded + ", 2)", ""},
        {"F_BLOBRIGHT(" + padded + ", 3)", "c"},
        {"F_BLOBMID(" + padded + ", 4, 1)", " "},
        {"F_EXCELBLOB(" + blob("'a\"b'") + ")", "\"a\"\"b\""},
        {"F_BLOBREPLACESTRING(" + blob("'aXa'") + ", 'a', 'b', 1, 0)", "bXb"},
        {"F_BLOBREPLACESTRING(" + blob("'aXa'") + ", 'a', 'b', 0, 0)", "bXa"},
        {"F_BLOBREPLACESTRING(" + blob("'AXa'") + ", 'a', 'b', 1, 1)", "bXb"},
        {"F_BLOBREPLACESTRING(NULL, 'a', 'b', 1, 0)", ""},
        {"F_BLOBREPLACESTRING(" + blob("'aXa'") + ", NULL, 'b', 1, 0) is null", "false"},
        {"F_BLOBSIZE(F_BLOBREPLACESTRING(" + blob("'aXa'") + ", 'a', NULL, 1, 0))", "0"},
        {over("big", "char_length(F_EXCELBLOB(b))"), "31999"},
        {over("big", "char_length(F_BLOBREPLACESTRING(b, 'FOUND', 'found!', 1, 0))"), "224003"},
        {over("big", "hash(F_BLOBREPLACESTRING(b, 'FOUND', 'F', 1, 0)) = hash(replace(b, 'FOUND', 'F'))"), "true"},
    });
}

// The functions whose answer lies in a prefix stop reading there, and read on only
// through white space that could still end the text.
TEST_F(SqlBlob, PrefixesAnswerAsTheWholeText)
{
    // over() reaches one row only, so comparing two stored blobs takes a join of its own.
    const std::string pair =
        "(select F_B_STRCMP(x.b, y.b) from blob_cases x, blob_cases y "
        "where x.name = 'spaced' and y.name = 'trailing')";
    // 'spaced' and 'trailing' agree for 64,002 bytes, and only the last 'c' decides whether the
    // blanks are text. F_BLOBLEFT(b, 5) must therefore give 'ab   ' for one and 'ab' for the
    // other, and 'b ' is found only in the first. F_BLOBMID on 'trailing' is empty from 2, where
    // the trimmed text ends, yet gives blanks from 3. F_EXCELBLOB stops at 31999 characters, its
    // two quotes included; for 'crs' the other 31,997 are all q's, so the 40,000 carriage returns
    // are dropped without using up that length.
    expect_values({
        {over("big", "F_BLOBLEFT(b, 10)"), "xxxxxxxxxx"},
        {over("big", "F_BLOBLINE(b, 1)"), "<null>"},
        {over("spaced", "F_BLOBLEFT(b, 5)"), "ab   "},
        {over("trailing", "F_BLOBLEFT(b, 5)"), "ab"},
        {over("trailing", "F_BLOBMID(b, 3, 2)"), "  "},
        {over("trailing", "F_BLOBMID(b, 2, 2)"), ""},
        {over("trailing", "F_R_BLOBMID(b, 2, 3)"), "b"},
        {over("spaced", "F_B_STRPOS('b ', b)"), "2"},
        {over("trailing", "F_B_STRPOS('b ', b)"), "0"},
        {over("spaced", "F_B_TEXTPOS('B ', b)"), "2"},
        {over("trailing", "F_B_TEXTPOS('B ', b)"), "0"},
        {over("spaced", "F_BLOBSUBSTR(b, ' c')"), "64001"},
        {over("trailing", "F_BLOBLINE(b, 1)"), "ab"},
        {over("spaced", "F_BLOBLINE(b, 1)"), "<null>"},
        {over("trailing", "F_BLOBASPCHAR(b)"), "ab"},
        {over("fits", "char_length(F_BLOBASPCHAR(b))"), sqltest::longest_text()},
        {over("over", "F_BLOBASPCHAR(b)"), "<null>"},
        {over("crs", "char_length(F_EXCELBLOB(b))"), "31999"},
        {over("crs", "replace(F_EXCELBLOB(b), 'q', '')"), "\"\""},
        {pair + " < 0", "true"},
        {over("trailing", "F_BLOBCOMPARE(b, " + blob("'ab'") + ")"), "1"},
        {over("spaced", "F_BLOBCOMPARE(b, " + blob("'ab'") + ")"), "0"},
    });
}

// One NULL argument is enough here, whether it is the blob, the search text or a number.
// F_BLOBCAT, F_BLOBCATSTR, F_STRBLOB and F_BLOBREPLACESTRING are absent because they give a blob
// for NULL, as the tests above expect.
TEST_F(SqlBlob, NullBlobsAreNull)
{
    // A NULL blob reaches the module as a record with a null handle.
    expect_null({"F_BLOBASPCHAR(NULL)", "F_BLOBSIZE(NULL)", "F_BLOBSEGMENTCOUNT(NULL)", "F_BLOBMAXSEGMENTLENGTH(NULL)",
                 "F_B_TEXTPOS('a', NULL)", "F_B_TEXTPOS(NULL, " + blob("'a'") + ")", "F_B_STRPOS('a', NULL)",
                 "F_BLOBSUBSTR(NULL, 'a')", "F_BLOBWORDCOUNT(NULL)", "F_BLOBLINECOUNT(NULL)",
                 "F_B_STRCMP(NULL, " + blob("'a'") + ")", "F_BLOBCOMPARE(" + blob("'a'") + ", NULL)",
                 "F_BLOBLINE(NULL, 1)", "F_BLOBLINE(" + blob("'a'") + ", NULL)", "F_BLOBMID(NULL, 0, 1)",
                 "F_R_BLOBMID(" + blob("'a'") + ", 1, NULL)", "F_BLOBLEFT(NULL, 1)", "F_BLOBRIGHT(NULL, 1)",
                 "F_BLOBASPCHAR(cast(NULL as blob sub_type text))"});
}
