/*
 * Checks blob reading and writing at the level of the record a function receives. Content is cut
 * into segments by a FakeBlob, whose record goes to the function under test; read_whole or take
 * then turns the result into a value to compare. Written output lands in an OutBlob, which shows
 * both the joined text and the segment boundaries. Reading uses a blob up, so a test builds a new
 * FakeBlob for a further read. Several tests alter the record's fields or callback so that its
 * claims disagree with what it delivers.
 */
#include "talvo/access.h"
#include "talvo/functions.h"

#include "fake_blob.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using unit::FakeBlob;
using unit::OutBlob;
using unit::take;

namespace {

// Every byte value but NUL, so that misplaced or repeated pieces show.
std::string pattern(std::size_t n)
{
    std::string s(n, '\0');
    // The values run from '!' (33) to 'z' (122), so no byte is white space that a read would trim.
    // As 7 and 90 share no factor, a value comes back only after 90 bytes.
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('!' + i * 7 % 90);
    return s;
}

const std::vector<std::size_t> kUneven = {1, 65535, 7, 1, 40000, 65535, 3};

std::string read_whole(BLOBCALLBACK b)
{
    // The 0 asks for the malloc buffer rather than the result block. The copy into a string stops
    // at the first NUL, so bytes behind the terminator are not compared here.
    char* text = intern_blobaspchar(b, 0);
    std::string s = text;
    std::free(text);
    return s;
}

}  // namespace

TEST(BlobRead, SegmentsOfUnevenSizesJoinWhole)
{
    // The first two cuts are 1 and 65535 bytes, so 65536 ends exactly on a segment boundary and
    // 65535 one byte before it.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{3}, std::size_t{65535}, std::size_t{65536}, std::size_t{200000}}) {
        const std::string content = pattern(size);
        FakeBlob blob(content, kUneven);
        EXPECT_EQ(read_whole(blob.record()), content) << size;
        EXPECT_LE(blob.largest_ask(), 65535u);
        // Each segment is asked for once: nothing is read twice.
        EXPECT_EQ(blob.calls(), static_cast<int>(unit::split(content, kUneven).size())) << size;
    }
}

// In the malloc buffer and in the result block alike: the text, its NUL, the trailing
// white space as read, then zeros up to the total length (here 3 bytes never delivered).
TEST(BlobRead, TrailingWhiteSpaceStaysBehindTheTerminator)
{
    for (int to_result : {0, 1}) {
        // Seven bytes need a buffer of eight. The NUL replaces the blank at index 3, while the
        // blank, CR and LF at 4 to 6 stay.
        FakeBlob blob("abc  \r\n", {2, 1});
        char* text = intern_blobaspchar(blob.record(), to_result);
        EXPECT_EQ(std::string(text, 8), std::string("abc\0 \r\n\0", 8)) << to_result;
        std::free(text);

        // The copied record claims 7 bytes but its handle delivers 4. The NUL goes to index 2, the
        // line feed stays at 3, and 4 to 7 must be zero.
        FakeBlob short_read("ab \n", {4});
        blobcallback record = *short_read.record();
        record.blob_total_length = 7;
        text = intern_blobaspchar(&record, to_result);
        EXPECT_EQ(std::string(text, 8), std::string("ab\0\n\0\0\0\0", 8)) << to_result;
        std::free(text);
    }

    FakeBlob blanks(" \t\n\v\f\r");
    EXPECT_EQ(take(blobaspchar(blanks.record())), "");
    FakeBlob nul(std::string("ab\0cd", 5));
    EXPECT_EQ(take(blobaspchar(nul.record())), "ab");
}

TEST(BlobRead, NullBlob)
{
    // A zeroed record has a null handle. The internal reader turns that into empty text, but the
    // exported functions pass it on as a null result.
    blobcallback null_handle{};
    EXPECT_EQ(take(intern_blobaspchar(&null_handle, 0)), "");
    EXPECT_EQ(take(intern_blobaspchar(&null_handle, 1)), "");
    EXPECT_EQ(take(intern_blobaspchar(nullptr, 1)), "");
    EXPECT_EQ(take(blobaspchar(&null_handle)), std::nullopt);
    EXPECT_EQ(take(blobaspchar(nullptr)), std::nullopt);
    EXPECT_EQ(take(blobsize(&null_handle)), std::nullopt);
    EXPECT_EQ(take(blobsegmentcount(&null_handle)), std::nullopt);
    EXPECT_EQ(take(blobmaxsegmentlength(&null_handle)), std::nullopt);
}

TEST(BlobRead, ResultBlockHoldsTextsUpToItsSize)
{
    // 32767 bytes is the longest text that fits; one more gives null, not a shortened text.
    const std::string longest = pattern(32767);
    FakeBlob fits(longest, kUneven);
    EXPECT_EQ(take(blobaspchar(fits.record())), longest);
    FakeBlob too_long(pattern(32768), kUneven);
    EXPECT_EQ(take(blobaspchar(too_long.record())), std::nullopt);
    // What counts is the text: a long blob of mostly white space fits.
    FakeBlob padded("abc" + std::string(200000, ' '), kUneven);
    EXPECT_EQ(take(blobaspchar(padded.record())), "abc");
}

TEST(BlobRead, ShortOrFailingReadsKeepWhatArrived)
{
    FakeBlob short_blob("hello");
    short_blob.record()->blob_total_length = 100;  // ends early: get-segment reports the end
    EXPECT_EQ(read_whole(short_blob.record()), "hello");

    FakeBlob negative("hello");
    negative.record()->blob_total_length = -5;
    EXPECT_EQ(read_whole(negative.record()), "");

    // Empty segments between others are skipped, as the server delivers them.
    FakeBlob gaps(std::vector<std::string>{"ab", "", "", "xy"});
    EXPECT_EQ(read_whole(gaps.record()), "abxy");
}

TEST(BlobRead, MisbehavingCallbacksCannotOverrunOrLoop)
{
    // Claims more than it was offered, and never reports the end.
    blobcallback liar{};
    // The handle only has to be non-null, because the callback ignores it.
    liar.blob_handle = &liar;
    liar.blob_total_length = 10;
    liar.blob_number_segments = 3;
    // It fills the whole size it is offered, so an offer larger than the space left would overrun
    // the buffer. The claimed 65535 must be cut down to the 10 bytes expected.
    liar.blob_get_segment = [](void*, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length) -> short {
        std::memset(buffer, 'z', size);
        *length = 65535;
        return 1;
    };
    EXPECT_EQ(read_whole(&liar), "zzzzzzzzzz");

    // Delivers nothing, forever.
    blobcallback empty{};
    empty.blob_handle = &empty;
    empty.blob_total_length = 10;
    empty.blob_number_segments = 1000;
    // It keeps returning 1, the value for more to come, with no bytes, so the read must end
    // without progress in the data.
    empty.blob_get_segment = [](void*, ISC_UCHAR*, ISC_USHORT, ISC_USHORT* length) -> short {
        *length = 0;
        return 1;
    };
    EXPECT_EQ(read_whole(&empty), "");
}

TEST(BlobCounters, FromTheRecord)
{
    // The cuts are 1, 65535 and 4464 bytes, which gives three segments, the longest 65535.
    FakeBlob blob(pattern(70000), {1, 65535});
    EXPECT_EQ(take(blobsize(blob.record())), 70000);
    EXPECT_EQ(take(blobsegmentcount(blob.record())), 3);
    EXPECT_EQ(take(blobmaxsegmentlength(blob.record())), 65535);
    // An empty blob counts as zero, unlike a null one, whose counters are null.
    FakeBlob empty("");
    EXPECT_EQ(take(blobsize(empty.record())), 0);
    EXPECT_EQ(take(blobsegmentcount(empty.record())), 0);
    EXPECT_EQ(take(blobmaxsegmentlength(empty.record())), 0);
}

TEST(BlobWrite, ConcatenationCopiesSegmentsAsRead)
{
    blobcallback null_handle{};
    {
        OutBlob out;
        // The separator is written even when neither side has any text, and the result is the
        // output record itself.
        EXPECT_EQ(blobcat(&null_handle, nullptr, out.record()), out.record());
        EXPECT_EQ(out.segments(), std::vector<std::string>{"\r\n"});
    }
    {
        FakeBlob a("a");
        OutBlob out;
        blobcat(a.record(), &null_handle, out.record());
        EXPECT_EQ(out.text(), "a\r\n");
    }
    {
        const std::string first = pattern(200000), second = pattern(70000) + "  ";
        FakeBlob a(first, kUneven), b(second, {65535, 1});
        OutBlob out;
        blobcat(a.record(), b.record(), out.record());
        EXPECT_EQ(out.text(), first + "\r\n" + second);  // trailing blanks kept
        // Segments must pass through one for one, with the separator as a segment of its own;
        // comparing only the joined text would miss a change in the cuts.
        std::vector<std::string> expected = unit::split(first, kUneven);
        expected.push_back("\r\n");
        for (const std::string& s : unit::split(second, {65535, 1})) expected.push_back(s);
        EXPECT_EQ(out.segments(), expected);
    }
}

TEST(BlobWrite, ConcatenationSurvivesOddRecords)
{
    const std::string content = pattern(1000);
    // The real segments are up to 300 bytes long. The claimed maximum is too small in two cases
    // and beyond a 16-bit length in the third, yet the content must arrive whole.
    for (ISC_LONG longest : {0, -1, 70000}) {
        FakeBlob a(content, {300});
        a.record()->blob_max_segment = longest;
        OutBlob out;
        blobcat(a.record(), nullptr, out.record());
        EXPECT_EQ(out.text(), content + "\r\n") << longest;
    }
    FakeBlob negative("abc");
    negative.record()->blob_total_length = -1;
    OutBlob out;
    // A negative total length counts as empty on both sides, so only the separator is left.
    blobcat(negative.record(), negative.record(), out.record());
    EXPECT_EQ(out.text(), "\r\n");
}

TEST(BlobWrite, StringsWithoutTrailingWhiteSpace)
{
    FakeBlob a("a");
    {
        OutBlob out;
        EXPECT_EQ(blobcatstr(a.record(), "b  ", out.record()), out.record());
        EXPECT_EQ(out.text(), "a\r\nb");
    }
    {
        OutBlob out;
        blobcatstr(nullptr, nullptr, out.record());
        // A null string adds no segment after the separator, not even an empty one.
        EXPECT_EQ(out.segments(), std::vector<std::string>{"\r\n"});
    }
    {
        OutBlob out;
        EXPECT_EQ(strblob("x  \r\n", out.record()), out.record());
        EXPECT_EQ(out.segments(), std::vector<std::string>{"x"});
    }
    // Null, empty and blank strings all still write one segment, of length zero.
    for (const char* empty : {static_cast<const char*>(nullptr), "", "   "}) {
        OutBlob out;
        strblob(empty, out.record());
        EXPECT_EQ(out.segments(), std::vector<std::string>{""});
    }
    {
        const std::string long_text = pattern(140000);
        OutBlob out;
        strblob(long_text.c_str(), out.record());
        // The cuts fall at 65535 and 131070, which leaves 8930 bytes for the last segment.
        EXPECT_EQ(out.segments(), (std::vector<std::string>{long_text.substr(0, 65535), long_text.substr(65535, 65535),
                                                            long_text.substr(131070)}));
    }
}
