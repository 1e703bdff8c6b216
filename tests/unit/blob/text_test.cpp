/*
 * Checks the text functions on blobs: searching, counting, comparing, cutting out lines and
 * pieces, quoting for a spreadsheet and replacing. Most cases are table rows that pair content
 * with a callable and an expected value; check builds a blob for the row, calls the function on
 * its record and compares what take returns. Small helpers bind integer arguments so that such
 * functions fit the same one-argument shape. Long blobs, two-blob comparisons and functions that
 * write a blob are tested outside the tables.
 */
#include "talvo/access.h"
#include "talvo/functions.h"

#include "fake_blob.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using unit::FakeBlob;
using unit::take;

namespace {

// Blobs are cut into segments of 1, 2 and 3 bytes, so every case also joins segments.
const std::vector<std::size_t> kSmall = {1, 2, 3};

// A row for functions that return a pointer to an integer. An expected nullopt stands for a null
// result, which differs from 0 or -1 for not found. The content is a std::string, so it can hold
// NUL bytes.
struct IntCase {
    std::string content;
    std::function<int*(BLOBCALLBACK)> f;
    std::optional<int> expected;
};

// The same row for functions that return text; here nullopt is a null result and "" an empty text.
struct TextCase {
    std::string content;
    std::function<char*(BLOBCALLBACK)> f;
    std::optional<std::string> expected;
};

// Runs the rows in order, with a new blob for each because reading uses one up. Callers name the
// row type, since it cannot be deduced from a braced list. A failure shows the index as well, as
// many rows share their content.
template <class Case>
void check(const std::vector<Case>& cases)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        FakeBlob blob(cases[i].content, kSmall);
        EXPECT_EQ(take(cases[i].f(blob.record())), cases[i].expected)
            << "case " << i << ": '" << cases[i].content << "'";
    }
}

// The functions with integer arguments, those bound (a lambda's copies are its pointees).
auto line_of(int n)
{
    // The copy lives in the lambda, so its address stays valid throughout the call.
    return [=](BLOBCALLBACK b) { return blobline(b, &n); };
}
auto mid(int start, int count)
{
    // Here start counts from 0: mid(1, 3) of "abcde" is "bcd". A negative start becomes 0 without
    // shortening the count, so mid(-2, 2) is "ab".
    return [=](BLOBCALLBACK b) { return blobmid(b, &start, &count); };
}
auto r_mid(int start, int count)
{
    // Here start counts from 1, and anything lower is taken as 1: r_mid(2, 3) of "abcde" is "bcd"
    // and r_mid(0, 2) is "ab".
    return [=](BLOBCALLBACK b) { return r_blobmid(b, &start, &count); };
}
auto left(int n)
{
    return [=](BLOBCALLBACK b) { return blobleft(b, &n); };
}
auto right(int n)
{
    return [=](BLOBCALLBACK b) { return blobright(b, &n); };
}

}  // namespace

TEST(BlobText, Search)
{
    // The two conventions differ: b_strpos and b_textpos count from 1 and give 0 for no match,
    // while blobsubstr counts from 0 and gives -1. So "World" is at 7 or at 6. An empty pattern
    // matches at the start. Case is ignored byte by byte in Latin-1, so one sharp s never equals
    // "SS".
    check<IntCase>({
        {"Hello World", [](BLOBCALLBACK b) { return b_textpos("WORLD", b); }, 7},
        {"Hello World", [](BLOBCALLBACK b) { return b_strpos("WORLD", b); }, 0},
        {"Hello World", [](BLOBCALLBACK b) { return b_strpos("World", b); }, 7},
        {"Hello World", [](BLOBCALLBACK b) { return blobsubstr(b, "World"); }, 6},
        {"Hello World", [](BLOBCALLBACK b) { return blobsubstr(b, "x"); }, -1},
        {"Hello World", [](BLOBCALLBACK b) { return b_textpos("", b); }, 1},
        {"Hello World", [](BLOBCALLBACK b) { return b_strpos("", b); }, 1},
        {"Hello World", [](BLOBCALLBACK b) { return blobsubstr(b, ""); }, 0},
        {"Straße ÄRGER", [](BLOBCALLBACK b) { return b_textpos("\xe4rger", b); }, 0},  // UTF-8 Ä against Latin-1 ä
        {"Stra\xdf"
         "e \xc4RGER",
         [](BLOBCALLBACK b) { return b_textpos("\xe4rger", b); }, 8},
        {"Stra\xdf"
         "e",
         [](BLOBCALLBACK b) { return b_textpos("SS", b); }, 0},
        {"abc  ", [](BLOBCALLBACK b) { return b_strpos(" ", b); }, 0},  // trailing blanks are not text
        {"abc", [](BLOBCALLBACK b) { return b_strpos(nullptr, b); }, std::nullopt},
        {"abc", [](BLOBCALLBACK b) { return b_textpos(nullptr, b); }, std::nullopt},
        {"abc", [](BLOBCALLBACK b) { return blobsubstr(b, nullptr); }, std::nullopt},
    });
}

TEST(BlobText, CountsAndComparison)
{
    // Trailing white space goes before lines are counted, so "a\n\n\n" is one line but "a\n\nb" is
    // three. A NUL is not white space and stops that trimming: in "a\n \0" the blank stays and
    // makes a second line. A line feed with nothing after it starts no line, so "a\n\0b" has one.
    check<IntCase>({
        {"a b\r\nc", blobwordcount, 3},
        {"  a\t\tb\n", blobwordcount, 2},
        {"   ", blobwordcount, 0},
        {"a\nb", bloblinecount, 2},
        {"a\n\nb", bloblinecount, 3},
        {"a\n\n\n", bloblinecount, 1},
        {"a\r\n \t\n", bloblinecount, 1},
        {"a\n b \n", bloblinecount, 2},
        {"", bloblinecount, 0},
        // The text ends at a NUL byte, white space before it included.
        {std::string("a\0b\n", 4), bloblinecount, 1},
        {std::string("a\n\0b", 4), bloblinecount, 1},
        {std::string("a\n \0", 4), bloblinecount, 2},
        {std::string("\0a", 2), bloblinecount, 0},
    });
    // A blob is read once, as the server hands out a fresh one to every call.
    const auto compared = [](auto f, const char* first, const char* second) {
        // One-byte segments make the comparison cross a boundary after every byte.
        FakeBlob a(first, {1}), b(second, {1});
        return take(f(a.record(), b.record()));
    };
    // the value of x86-64 glibc's strcmp of b with a, on every platform
    EXPECT_EQ(compared(b_strcmp, "a", "b"), 1);
    EXPECT_EQ(compared(b_strcmp, "b", "a"), -1);
    // The result is the second blob's byte minus the first's where they differ, with the end of
    // text as 0: 97 - 0 here.
    EXPECT_EQ(compared(b_strcmp, "", "a"), 97);
    // Bytes compare as unsigned: 1 - 255 is -254, and below 233 - 99 is 134.
    EXPECT_EQ(compared(b_strcmp, "\xFF", "\x01"), -254);
    EXPECT_EQ(compared(b_strcmp, "abc", "ab\xE9"), 134);
    EXPECT_EQ(compared(b_strcmp, "x", "x \r\n"), 0);
    // Unlike b_strcmp, this answers 1 for equal and 0 for different.
    EXPECT_EQ(compared(blobcompare, "x", "x "), 1);
    EXPECT_EQ(compared(blobcompare, "a", "b"), 0);
    EXPECT_EQ(compared(blobcompare, "x", "X"), 0);
    FakeBlob a("a");
    blobcallback null_handle{};
    EXPECT_EQ(take(b_strcmp(&null_handle, a.record())), std::nullopt);
    EXPECT_EQ(take(blobcompare(a.record(), &null_handle)), std::nullopt);
    EXPECT_EQ(take(blobwordcount(&null_handle)), std::nullopt);
    EXPECT_EQ(take(bloblinecount(nullptr)), std::nullopt);
}

TEST(BlobText, Lines)
{
    const std::string two = "one\r\ntwo";
    // Line numbers below 1 mean the first line, and one past the last gives an empty text, not
    // null. Only a carriage return right before the line feed belongs to the line end, so the one
    // that starts "\rb" stays.
    check<TextCase>({
        {two, line_of(2), "two"},
        {two, line_of(1), "one"},
        {two, line_of(0), "one"},
        {two, line_of(-7), "one"},
        {two, line_of(3), ""},
        {two, line_of(2147483647), ""},
        {"a\n\rb\r\n", line_of(2), "\rb"},
        {"a\n\nc", line_of(2), ""},
        {two, [](BLOBCALLBACK b) { return blobline(b, nullptr); }, std::nullopt},
    });
}

TEST(BlobText, Pieces)
{
    const std::string abcde = "abcde", padded = "abc  ";
    // Positions count over the full length, trailing blanks included, but a piece ends at the
    // terminator. "abc  " has its NUL at index 3: right(3) starts at 2 and gives "c", right(2)
    // starts on the NUL and gives "", while mid(4, 1) starts behind it and finds the blank. The
    // extreme integers check that start plus count cannot overflow.
    check<TextCase>({
        {abcde, mid(1, 3), "bcd"},
        {abcde, mid(-2, 2), "ab"},
        {abcde, mid(4, 10), "e"},
        {abcde, mid(5, 1), ""},
        {abcde, mid(2, -1), ""},
        {abcde, mid(2147483647, 2147483647), ""},
        {abcde, r_mid(2, 3), "bcd"},
        {abcde, r_mid(0, 2), "ab"},
        {abcde, r_mid(-2147483647 - 1, 2), "ab"},
        {abcde, r_mid(5, 1), "e"},
        {abcde, r_mid(4, 10), "de"},
        {abcde, r_mid(6, 1), ""},
        {abcde, left(2), "ab"},
        {abcde, left(-1), ""},
        {abcde, right(2), "de"},
        {abcde, right(9), "abcde"},
        {abcde, right(-2147483647 - 1), ""},
        {padded, right(2), ""},
        {padded, right(3), "c"},
        {padded, mid(4, 1), " "},
        {padded, mid(3, 5), ""},
        {abcde,
         [](BLOBCALLBACK b) {
             const int one = 1;
             return blobmid(b, nullptr, &one);
         },
         std::nullopt},
        {abcde,
         [](BLOBCALLBACK b) {
             const int one = 1;
             return r_blobmid(b, &one, nullptr);
         },
         std::nullopt},
        {abcde, [](BLOBCALLBACK b) { return blobleft(b, nullptr); }, std::nullopt},
        {abcde, [](BLOBCALLBACK b) { return blobright(b, nullptr); }, std::nullopt},
    });
    blobcallback null_handle{};
    EXPECT_EQ(take(mid(0, 1)(&null_handle)), std::nullopt);
    EXPECT_EQ(take(right(1)(&null_handle)), std::nullopt);
}

TEST(BlobText, LongBlobs)
{
    std::string content(200000, 'x');
    content.replace(150000, 5, "FOUND");
    content.replace(199000, 7, "\nlast\r\n");
    // The seven bytes put in at 199000 now end the content, so it closes with "\nlast\r\n".
    content.resize(199007);
    FakeBlob blob(content, {1, 65535, 7});
    EXPECT_EQ(take(mid(150000, 5)(blob.record())), "FOUND");
    FakeBlob again(content, {1, 65535, 7});
    // The last six bytes are "last\r\n"; the terminator stands in place of the CR, so four remain.
    EXPECT_EQ(take(right(6)(again.record())), "last");
    FakeBlob whole(content);
    EXPECT_EQ(take(left(32768)(whole.record())), std::nullopt);  // the range does not fit
    FakeBlob search(content, {65535, 1});
    EXPECT_EQ(take(b_strpos("FOUND", search.record())), 150001);
    FakeBlob lines(content, {65535, 1});
    EXPECT_EQ(take(line_of(2)(lines.record())), "last");
    FakeBlob first(content, {65535, 1});
    EXPECT_EQ(take(line_of(1)(first.record())), std::nullopt);  // 199,000 bytes: too long

    // 3,125 lines of 64 bytes, then white space across the last pieces.
    std::string numbered;
    while (numbered.size() < 200000) numbered += std::string(63, 'l') + "\n";
    // This tail and the line feed before it are all trailing white space, so none of it adds to
    // the 3,125 lines.
    numbered += "  \n \n";
    FakeBlob counted(numbered, {65535, 1});
    EXPECT_EQ(take(bloblinecount(counted.record())), 3125);
    // More line feeds in a row than a byte counts.
    FakeBlob feeds("a" + std::string(10000, '\n') + "b", {65535});
    EXPECT_EQ(take(bloblinecount(feeds.record())), 10001);
}

TEST(BlobText, SpreadsheetField)
{
    // Quotes inside are doubled, carriage returns dropped and trailing white space trimmed before
    // the field is wrapped in quotes.
    check<TextCase>({
        {"a\"b", excelblob, "\"a\"\"b\""},
        {"x\r\ny  \r\n", excelblob, "\"x\ny\""},
        {"", excelblob, "\"\""},
    });
    FakeBlob long_blob(std::string(200000, 'q'), {1, 65535});
    // A long text is cut to 31,997 bytes rather than refused; the two quotes bring the field to
    // 31,999.
    EXPECT_EQ(take(excelblob(long_blob.record())), "\"" + std::string(31997, 'q') + "\"");
    blobcallback null_handle{};
    EXPECT_EQ(take(excelblob(&null_handle)), std::nullopt);
}

TEST(BlobText, ReplacementWritesABlob)
{
    const int one = 1, zero = 0;
    const auto replaced = [](BLOBCALLBACK b, const char* find, const char* repl, const int* all,
                             const int* ignore_case) {
        unit::OutBlob out;
        EXPECT_EQ(blobreplacestring(b, find, repl, all, ignore_case, out.record()), out.record());
        // The lambda returns by value, so the segments outlive the local output blob.
        return out.segments();
    };
    using Segments = std::vector<std::string>;
    {
        FakeBlob b("aXa", {1});
        EXPECT_EQ(replaced(b.record(), "a", "b", &one, &zero), Segments{"bXb"});
    }
    {
        FakeBlob b("aXa", {2});
        // With the all flag at 0 only the first match is replaced.
        EXPECT_EQ(replaced(b.record(), "a", "b", &zero, &zero), Segments{"bXa"});
    }
    {
        FakeBlob b("AxA  ", {2});
        // The result is trimmed, not the replacement: "AxA" becomes "b  xb  ", and only the blanks
        // at its end go.
        EXPECT_EQ(replaced(b.record(), "a", "b  ", &one, &one), Segments{"b  xb"});  // without trailing blanks
    }
    {
        FakeBlob b("abc");
        // An empty search string gives an empty blob, not the unchanged source.
        EXPECT_EQ(replaced(b.record(), "", "x", &one, &zero), Segments{""});
    }
    blobcallback null_handle{};
    EXPECT_EQ(replaced(&null_handle, "a", "b", &one, &zero), Segments{""});
    // Each pass makes one of the four pointers null; whichever it is, the output is one empty
    // segment.
    for (int missing = 0; missing < 4; ++missing) {
        FakeBlob b("abc");
        EXPECT_EQ(replaced(b.record(), missing == 0 ? nullptr : "a", missing == 1 ? nullptr : "b",
                           missing == 2 ? nullptr : &one, missing == 3 ? nullptr : &zero),
                  Segments{""})
            << missing;
    }
    // A long result goes out in segments of at most 65,535 bytes.
    FakeBlob big(std::string(100000, 'x'), {1, 65535, 7});
    const Segments out = replaced(big.record(), "x", "yy", &one, &zero);
    std::vector<std::size_t> sizes;
    for (const std::string& segment : out) sizes.push_back(segment.size());
    // The doubled text has 200,000 bytes: three full segments hold 196,605, which leaves 3,395.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{65535, 65535, 65535, 3395}));
    EXPECT_EQ(out.front().find_first_not_of('y'), std::string::npos);
}
