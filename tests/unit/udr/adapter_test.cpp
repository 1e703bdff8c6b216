// The UDR adapter over hand-laid messages: values and texts in and out, NULL flags,
// declarations that do not match, text longer than declared, and blobs through fake
// UDR blobs behind the blob access record.
#include "udr/adapter.h"

#include "frame/frame.h"
#include "support.h"
#include "udr_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace talvo::udr;
using namespace udrfakes;
using Firebird::FbException;
using Firebird::IStatus;
using Firebird::ThrowStatusWrapper;

// Test-only blob functions, as the blob family writes them.
// "segments|longest|total|text", read in pieces of at most 4 bytes; "null" for NULL.
char* describe_blob(BLOBCALLBACK b)
{
    if (!b->blob_handle) return talvo::result_text("null");
    std::string text;
    char piece[4];
    ISC_USHORT got = 0;
    while (b->blob_get_segment(b->blob_handle, reinterpret_cast<ISC_UCHAR*>(piece), sizeof piece, &got) != 0 || got)
        text.append(piece, got);
    return talvo::result_text((std::to_string(b->blob_number_segments) + "|" + std::to_string(b->blob_max_segment) +
                               "|" + std::to_string(b->blob_total_length) + "|" + text)
                                  .c_str());
}

// The input blob written to the output one upper-cased, in segments of 5 bytes; a null
// pointer for a NULL input.
BLOBCALLBACK shout_blob(BLOBCALLBACK in, BLOBCALLBACK out)
{
    if (!in->blob_handle) return nullptr;
    ISC_UCHAR piece[5];
    ISC_USHORT got = 0;
    while (in->blob_get_segment(in->blob_handle, piece, sizeof piece, &got) != 0 || got) {
        for (ISC_USHORT i = 0; i < got; ++i) piece[i] = static_cast<ISC_UCHAR>(std::toupper(piece[i]));
        out->blob_put_segment(out->blob_handle, piece, got);
    }
    return out;
}

// Test-only: its argument in a result block, the block's address kept in `seen`; with
// twice set it takes a second block and returns that one.
std::vector<const void*> seen;
bool twice = false;
int* note_block(const int* x)
{
    int* r = talvo::result(*x);
    seen.push_back(r);
    if (!twice) return r;
    r = talvo::result(*x + 1);
    seen.push_back(r);
    return r;
}

constexpr Routine kDescribeBlob = routine<&describe_blob, Kind::Text, Kind::Blob>("describe_blob", true);
constexpr Routine kShoutBlob = routine<&shout_blob, Kind::Blob, Kind::Blob>("shout_blob", false);
constexpr Routine kNoteBlock = routine<&note_block, Kind::Integer, Kind::Integer>("note_block", true);

class UdrAdapter : public testing::Test {
protected:
    UdrAdapter() : raw_(Firebird::fb_get_master_interface()->getStatus()), status_(raw_) {}
    ~UdrAdapter() override { raw_->dispose(); }

    static const Routine& routine(const char* name)
    {
        const Routine* r = std::find_if(routines_begin(), routines_end(),
                                        [name](const Routine& r) { return std::strcmp(r.name, name) == 0; });
        if (r == routines_end()) throw std::invalid_argument(std::string("no routine ") + name);
        return *r;
    }

    // One call of the routine bound to the two messages.
    void call(const Routine& r, Message& in, Message& out)
    {
        Binding binding(r, "F_TEST", in.fields(), out.fields());
        binding.execute(&status_, &blobs_, in.data(), out.data());
    }

    std::string error_of(const Routine& r, Message& in, Message& out)
    {
        try {
            call(r, in, out);
        } catch (const SqlError& e) {
            return e.text().empty() ? truncation(e) : e.text();
        } catch (const FbException& e) {
            char text[256];
            const intptr_t* vector = e.getStatus()->getErrors();
            fb_interpret(text, sizeof text, &vector);
            return text;
        }
        return "no error";
    }

    static std::string truncation(const SqlError& e)
    {
        const std::vector<intptr_t> v = e.status();
        EXPECT_EQ(v.size(), 11u);
        EXPECT_EQ(v[1], isc_arith_except);
        EXPECT_EQ(v[3], isc_string_truncation);
        EXPECT_EQ(v[5], isc_trunc_limits);
        return "truncation " + std::to_string(v[7]) + " " + std::to_string(v[9]);
    }

    IStatus* raw_;
    ThrowStatusWrapper status_;
    FakeBlobs blobs_;
};

TEST_F(UdrAdapter, ValuesInAndOut)
{
    Message in, out;
    in.add(Kind::Timestamp);
    out.add(Kind::Integer);
    in.set(0, unit::ts(2010, 1, 1));
    call(routine("year"), in, out);
    EXPECT_FALSE(out.null(0));
    EXPECT_EQ(out.get<int>(0), 2010);

    Message parts, date;
    for (int i = 0; i < 3; ++i) parts.add(Kind::Integer);
    date.add(Kind::Date);
    parts.set(0, 2010);
    parts.set(1, 1);
    parts.set(2, 5);
    call(routine("encodedate"), parts, date);
    std::tm t{};
    t.tm_year = 110;
    t.tm_mday = 5;
    ISC_DATE expected;
    isc_encode_sql_date(&t, &expected);
    EXPECT_EQ(date.get<ISC_DATE>(0), expected);

    Message text, code;
    text.add(Kind::Text);
    code.add(Kind::Smallint);
    text.set_text(0, "A");
    call(routine("ord"), text, code);
    EXPECT_EQ(code.get<short>(0), 65);
}

TEST_F(UdrAdapter, NullFlagsArriveAsNullPointers)
{
    Message in, out;
    in.add(Kind::Timestamp);
    out.add(Kind::Integer);
    out.set(0, 7);  // a stale value and flag in the output message
    call(routine("year"), in, out);
    EXPECT_TRUE(out.null(0));

    Message texts, trimmed;
    texts.add(Kind::Text);
    texts.add(Kind::Text);
    trimmed.add(Kind::Text);
    texts.set_text(0, "a,,b");
    call(routine("repeattrim"), texts, trimmed);  // NULL is a value here: nothing to collapse
    EXPECT_FALSE(trimmed.null(0));
    EXPECT_EQ(trimmed.text(0), "a,,b");
}

// Each text is copied NUL-terminated into the binding's own buffer: a shorter text
// after a longer one leaves nothing behind, and the bytes after it are never read.
TEST_F(UdrAdapter, TextsAreCopiedNulTerminated)
{
    const Routine& upper = routine("upper");
    Message in, out;
    in.add(Kind::Text, 40);
    out.add(Kind::Text, 40);
    Binding binding(upper, "F_UPPER", in.fields(), out.fields());
    const std::pair<std::string, std::string> cases[] = {{"stra\xdf"
                                                          "e \xe9",
                                                          "STRA\xdf"
                                                          "E \xc9"},
                                                         {"xy", "XY"},
                                                         {"", ""},
                                                         {std::string(40, 'a'), std::string(40, 'A')}};
    for (const auto& [text, expected] : cases) {
        in.set_text(0, text);
        binding.execute(&status_, &blobs_, in.data(), out.data());
        EXPECT_FALSE(out.null(0));
        EXPECT_EQ(out.text(0), expected);
    }
}

// Every call on a thread writes its result into the thread's one block, which is never
// freed; a second block of the same call comes from malloc and is freed (a leak or a
// wrong free would fail under AddressSanitizer). Outside a call, blocks are the server's.
TEST_F(UdrAdapter, ResultsGoThroughTheThreadsOneBlock)
{
    Message in, out;
    in.add(Kind::Integer);
    out.add(Kind::Integer);
    seen.clear();
    for (int x : {7, 8}) {
        in.set(0, x);
        call(kNoteBlock, in, out);
        EXPECT_EQ(out.get<int>(0), x);
    }
    twice = true;
    in.set(0, 9);
    call(kNoteBlock, in, out);
    twice = false;
    EXPECT_EQ(out.get<int>(0), 10);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
    EXPECT_NE(seen[3], seen[0]);

    int* const server_block = talvo::result(1);
    EXPECT_NE(server_block, seen[0]);
    std::free(server_block);
    {
        const talvo::ThreadBlock outer;
        int* const lent = talvo::result(2);
        const talvo::ThreadBlock nested;  // lends nothing: the thread's block is taken
        int* const own = talvo::result(3);
        EXPECT_TRUE(outer.is_it(lent));
        EXPECT_FALSE(nested.is_it(own));
        EXPECT_FALSE(nested.is_it(lent));
        EXPECT_EQ(*lent, 2);
        std::free(own);
    }
}

// r_c hands back its argument and intern_getlang library-owned text: copied, never
// freed (a free would fail under AddressSanitizer).
TEST_F(UdrAdapter, ResultsWithoutFreeItAreNotFreed)
{
    Message in, out;
    in.add(Kind::Text);
    out.add(Kind::Text);
    in.set_text(0, "abc");
    call(routine("r_c"), in, out);
    EXPECT_EQ(out.text(0), "abc");

    Message none, code;
    code.add(Kind::Text, 2);
    call(routine("intern_getlang"), none, code);
    EXPECT_EQ(code.text(0).size(), 2u);
}

TEST_F(UdrAdapter, TextLongerThanDeclaredRaisesTruncation)
{
    struct Case {
        unsigned length;
        unsigned charset;
        std::string text;
        std::string expected;  // the result, or the truncation's expected and actual lengths
    };
    const Case cases[] = {
        {3, 21, "abc", "ABC"},
        {3, 21, "abcd", "truncation 3 4"},
        {8, kUtf8, "ab", "AB"},  // VARCHAR(2) CHARACTER SET UTF8
        {8, kUtf8, "abc", "truncation 2 3"},
    };
    for (const Case& c : cases) {
        Message in, out;
        in.add(Kind::Text);
        out.add(SQL_VARYING, c.length, c.charset);
        in.set_text(0, c.text);
        const std::string error = error_of(routine("upper"), in, out);
        EXPECT_EQ(error == "no error" ? out.text(0) : error, c.expected) << c.text;
    }
}

// NaN and the infinities are refused as Firebird refuses them from a UDF, naming the
// function; the block is freed all the same (a leak would show under LeakSanitizer).
TEST_F(UdrAdapter, NotFiniteDoubleIsRefused)
{
    struct Case {
        const char* entry_point;
        double argument;
        ISC_STATUS error;  // 0: the value passes
    };
    const Case cases[] = {{"f_sqrt", -1, isc_udf_fp_nan},
                          {"f_ln", 0, isc_udf_fp_overflow},
                          {"f_exp", 1000, isc_udf_fp_overflow},
                          {"f_sqrt", 4, 0},
                          {"f_exp", -1000, 0}};
    for (const Case& c : cases) {
        Message in, out;
        in.add(Kind::Double);
        out.add(Kind::Double);
        in.set(0, c.argument);
        Binding binding(routine(c.entry_point), "F_TEST", in.fields(), out.fields());
        try {
            binding.execute(&status_, &blobs_, in.data(), out.data());
            EXPECT_EQ(c.error, 0) << c.entry_point << "(" << c.argument << ") passed";
        } catch (const SqlError& e) {
            const std::vector<intptr_t> v = e.status();
            ASSERT_EQ(v.size(), 5u);
            EXPECT_EQ(v[1], c.error) << c.entry_point << "(" << c.argument << ")";
            EXPECT_STREQ(reinterpret_cast<const char*>(v[3]), "F_TEST");
        }
    }
}

TEST_F(UdrAdapter, DeclarationThatDoesNotMatchIsRefused)
{
    struct Case {
        const char* entry_point;
        std::vector<std::pair<unsigned, int>> in;  // type, scale
        std::pair<unsigned, int> out;
        const char* error;
    };
    const Case cases[] = {
        {"year", {}, {SQL_LONG, 0}, "F_TEST (EXTERNAL NAME 'talvo!year'): declared with 0 arguments, but year takes 1"},
        {"year",
         {{SQL_TIMESTAMP, 0}, {SQL_TIMESTAMP, 0}},
         {SQL_LONG, 0},
         "declared with 2 arguments, but year takes 1"},
        {"year", {{SQL_TYPE_DATE, 0}}, {SQL_LONG, 0}, "argument 1 is declared DATE, but year takes TIMESTAMP"},
        {"year", {{SQL_TIMESTAMP, 0}}, {SQL_INT64, 0}, "the result is declared BIGINT, but year returns INTEGER"},
        {"f_bin_not",
         {{SQL_LONG, -2}},
         {SQL_LONG, 0},
         "argument 1 is declared NUMERIC/DECIMAL of scale 2, but f_bin_not takes INTEGER"},
        {"upper", {{SQL_TEXT, 0}}, {SQL_VARYING, 0}, "argument 1 is declared CHAR, but upper takes VARCHAR"},
        {"encodedate",
         {{SQL_LONG, 0}, {SQL_LONG, 0}, {SQL_LONG, 0}},
         {SQL_TIMESTAMP, 0},
         "the result is declared TIMESTAMP, but encodedate returns DATE"},
    };
    for (const Case& c : cases) {
        std::vector<Field> in;
        for (auto [type, scale] : c.in) in.push_back(Field{type, scale, 8, 0, 0, 0});
        const std::vector<Field> out{Field{c.out.first, c.out.second, 8, 0, 0, 0}};
        try {
            Binding::check(routine(c.entry_point), "F_TEST", in, out);
            ADD_FAILURE() << c.error << ": accepted";
        } catch (const SqlError& e) {
            EXPECT_NE(e.text().find(c.error), std::string::npos) << e.text();
        }
    }
}

TEST_F(UdrAdapter, BlobsAreReadThroughTheRecord)
{
    blobs_.stored(7, {"hello", "", "wonderful!"});
    Message in, out;
    in.add(Kind::Blob);
    out.add(Kind::Text, 100);
    in.set(0, blob_id(7));
    call(kDescribeBlob, in, out);
    EXPECT_EQ(out.text(0), "3|10|15|hellowonderful!");
    EXPECT_TRUE(blobs_.inputs[7]->closed);
    EXPECT_EQ(blobs_.inputs[7]->references, 0);

    in.set_null(0, true);  // a NULL blob: a record with a null handle, nothing opened
    call(kDescribeBlob, in, out);
    EXPECT_EQ(out.text(0), "null");
}

TEST_F(UdrAdapter, BlobResultIsCreatedWrittenAndClosed)
{
    blobs_.stored(7, {"abcdefghij", "klm"});
    Message in, out;
    in.add(Kind::Blob);
    out.add(Kind::Blob);
    in.set(0, blob_id(7));
    call(kShoutBlob, in, out);
    ASSERT_EQ(blobs_.outputs.size(), 1u);
    const FakeBlob& written = *blobs_.outputs[0];
    EXPECT_EQ(written.written, "ABCDEFGHIJKLM");
    EXPECT_TRUE(written.closed);
    EXPECT_FALSE(written.cancelled);
    EXPECT_EQ(written.references, 0);
    EXPECT_FALSE(out.null(0));
    EXPECT_EQ(out.get<ISC_QUAD>(0).gds_quad_low, 1001u);

    // The function answers a null pointer: as through the UDF face, the result is the
    // output blob, empty, not SQL NULL.
    in.set_null(0, true);
    call(kShoutBlob, in, out);
    ASSERT_EQ(blobs_.outputs.size(), 2u);
    EXPECT_TRUE(blobs_.outputs[1]->closed);
    EXPECT_EQ(blobs_.outputs[1]->written, "");
    EXPECT_EQ(blobs_.outputs[1]->references, 0);
    EXPECT_FALSE(out.null(0));
    EXPECT_EQ(out.get<ISC_QUAD>(0).gds_quad_low, 1002u);
}

// An error of the blob is not lost in the function: it reads an end, and the error
// is raised once it returns; every blob is let go.
TEST_F(UdrAdapter, BlobErrorIsRaisedAfterTheCall)
{
    FakeBlob& source = blobs_.stored(7, {"abcdefghij", "klm"});
    source.fail_at_read = 1;
    Message in, out;
    in.add(Kind::Blob);
    out.add(Kind::Blob);
    in.set(0, blob_id(7));
    EXPECT_EQ(error_of(kShoutBlob, in, out), "the blob cannot be read");
    EXPECT_EQ(source.reads, 2u);  // nothing read after the failure
    EXPECT_EQ(source.references, 0);
    ASSERT_EQ(blobs_.outputs.size(), 1u);
    EXPECT_TRUE(blobs_.outputs[0]->cancelled);
    EXPECT_EQ(blobs_.outputs[0]->written, "ABCDE");
}

}  // namespace
