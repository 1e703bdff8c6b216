// The functions whose answer lies in a prefix of the blob read only that prefix; their
// results must be those of the whole text. Each case is checked against the layout a
// whole read leaves (the bytes, a NUL after the last one that is not white space,
// zeros after them), built here from the content itself, over many segmentations.
#include "talvo/access.h"
#include "talvo/functions.h"
#include "talvo/case.h"
#include "talvo/replace.h"

#include "fake_blob.h"
#include "string/bytes.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

using unit::FakeBlob;
using unit::take;

namespace {

constexpr int kMaxText = 32767;

// The whole read's buffer for content: total length + 1 bytes.
std::string whole_read(const std::string& content)
{
    std::size_t end = content.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(content[end - 1]))) --end;
    std::string buffer = content + '\0';
    buffer[end] = '\0';
    return buffer;
}

std::optional<std::string> fitting(const char* p, std::size_t n)
{
    if (n > static_cast<std::size_t>(kMaxText)) return std::nullopt;
    return std::string(p, n);
}

// The results as the whole read gives them.
struct Expected {
    std::string buffer;
    std::string text = buffer.c_str();

    std::optional<std::string> range(long long start, long long count) const
    {
        const auto total = static_cast<long long>(buffer.size() - 1);
        const long long from = std::clamp(start, 0LL, total), length = std::clamp(count, 0LL, total - from);
        const char* piece = buffer.data() + from;
        return fitting(piece, strnlen(piece, static_cast<std::size_t>(length)));
    }
    static int position(const std::string& text, const std::string& pattern)
    {
        const char* hit = std::strstr(text.c_str(), pattern.c_str());
        return hit ? static_cast<int>(hit - text.c_str()) : -1;
    }
    static std::string upper(std::string s)
    {
        char* up = intern_upper(s.c_str(), 0);
        s = up;
        std::free(up);
        return s;
    }
    std::optional<std::string> line(int n) const
    {
        const char* p = text.c_str();
        for (int i = 1; i < n; ++i) {
            p = std::strchr(p, '\n');
            if (!p) return "";
            ++p;
        }
        const char* end = std::strchr(p, '\n');
        std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        if (end && length > 0 && p[length - 1] == '\r') --length;
        return fitting(p, length);
    }
    std::optional<std::string> whole() const { return fitting(text.c_str(), text.size()); }
    std::optional<std::string> field() const { return take(intern_excelstring(text.c_str(), 1)); }
};

// A fresh record for every call, as the server hands out a fresh blob to each.
class Reader {
public:
    Reader(std::string content, std::vector<std::string> segments)
        : content_(std::move(content)), segments_(std::move(segments))
    {
    }
    template <class F>
    auto operator()(F f) const
    {
        FakeBlob blob(segments_);
        return take(f(blob.record()));
    }
    const std::string& content() const { return content_; }
    std::vector<std::string> segments() const { return segments_; }

private:
    std::string content_;
    std::vector<std::string> segments_;
};

// content cut by sizes, with an empty segment after every `empty_every`th (0: none).
std::vector<std::string> cut(const std::string& content, const std::vector<std::size_t>& sizes, int empty_every = 0)
{
    std::vector<std::string> segments;
    int i = 0;
    for (const std::string& piece : unit::split(content, sizes)) {
        segments.push_back(piece);
        if (empty_every && ++i % empty_every == 0) segments.emplace_back();
    }
    return segments;
}

std::vector<Reader> layouts(const std::string& content, std::mt19937& random)
{
    std::vector<std::size_t> uneven;
    for (int i = 0; i < 8; ++i) uneven.push_back(1 + random() % 9);
    std::vector<Reader> readers;
    for (const auto& sizes : std::vector<std::vector<std::size_t>>{{1}, {2, 3}, {256}, {65535}, uneven})
        readers.emplace_back(content, cut(content, sizes));
    readers.emplace_back(content, cut(content, uneven, 3));
    return readers;
}

void check_all(const Reader& read, const std::string& other)
{
    const Expected expected{whole_read(read.content())};
    const auto total = static_cast<int>(read.content().size());
    const std::string what = "content '" + read.content().substr(0, 40) + "' of " + std::to_string(total) +
                             " bytes in " + std::to_string(read.segments().size()) + " segments";
    SCOPED_TRACE(what);

    std::vector<int> places = {-1, 0, 1, 2, 5, total / 2, total - 2, total - 1, total, total + 1};
    for (int start : places)
        for (int count : {0, 1, 2, 3, 10, total / 2, total, kMaxText + 1}) {
            EXPECT_EQ(read([&](BLOBCALLBACK b) { return blobmid(b, &start, &count); }), expected.range(start, count))
                << "blobmid " << start << " " << count;
            EXPECT_EQ(read([&](BLOBCALLBACK b) { return r_blobmid(b, &start, &count); }),
                      expected.range(std::max(start, 1) - 1, count))
                << "r_blobmid " << start << " " << count;
        }
    for (int n : places) {
        EXPECT_EQ(read([&](BLOBCALLBACK b) { return blobleft(b, &n); }), expected.range(0, n)) << "left " << n;
        EXPECT_EQ(read([&](BLOBCALLBACK b) { return blobright(b, &n); }), expected.range(total - n, n))
            << "right " << n;
    }
    for (int n : {-1, 0, 1, 2, 3, 4, 7, 1000000})
        EXPECT_EQ(read([&](BLOBCALLBACK b) { return blobline(b, &n); }), expected.line(n)) << "line " << n;
    for (const std::string pattern : {"", "a", "b ", " ", "ab", "\n", "a\n", "A b", "x", "xF", "FOUND", "q "}) {
        const char* p = pattern.c_str();
        const int at = Expected::position(expected.text, pattern);
        EXPECT_EQ(read([&](BLOBCALLBACK b) { return b_strpos(p, b); }), at + 1) << "b_strpos '" << pattern << "'";
        EXPECT_EQ(read([&](BLOBCALLBACK b) { return blobsubstr(b, p); }), at) << "blobsubstr '" << pattern << "'";
        EXPECT_EQ(read([&](BLOBCALLBACK b) { return b_textpos(p, b); }),
                  Expected::position(Expected::upper(expected.text), Expected::upper(pattern)) + 1)
            << "b_textpos '" << pattern << "'";
    }
    EXPECT_EQ(read(blobaspchar), expected.whole());
    EXPECT_EQ(read(excelblob), expected.field());
    {
        FakeBlob whole(read.segments());
        char* buffer = intern_blobaspchar(whole.record(), 0);
        EXPECT_EQ(std::string(buffer, expected.buffer.size()), expected.buffer);
        std::free(buffer);
    }

    // Against a second blob, in both orders and with itself.
    for (const std::string& second : {other, read.content()}) {
        const Expected theirs{whole_read(second)};
        const int order = talvo::compare_bytes(theirs.text.c_str(), expected.text.c_str());
        for (const Reader& against : {Reader(second, cut(second, {3})), Reader(second, cut(second, {65535}))}) {
            FakeBlob a(read.segments()), b(against.segments());
            EXPECT_EQ(take(b_strcmp(a.record(), b.record())), order)
                << "b_strcmp with '" << second.substr(0, 40) << "'";
            FakeBlob c(read.segments()), d(against.segments());
            EXPECT_EQ(take(blobcompare(c.record(), d.record())), order == 0 ? 1 : 0);
            FakeBlob e(read.segments()), f(against.segments());
            EXPECT_EQ(take(b_strcmp(f.record(), e.record())),
                      talvo::compare_bytes(expected.text.c_str(), theirs.text.c_str()));
        }
    }
}

// Short blobs of letters, white space and NULs, with runs of white space everywhere.
std::string random_content(std::mt19937& random)
{
    static const char alphabet[] = {'a', 'b', 'A', ' ', ' ', '\n', '\r', '\t', '\0', ' '};
    std::string s(random() % 40, ' ');
    for (char& c : s) c = alphabet[random() % sizeof alphabet];
    return s;
}

// Long blobs with their edges where the reads stop: the block limit, a segment's end,
// white space before more text.
std::vector<std::string> long_contents()
{
    const std::string x(kMaxText, 'x');
    std::string found(200000, 'x');
    found.replace(150000, 5, "FOUND");
    return {
        found,
        x + std::string(300, ' ') + "\n",  // the whole text just fits
        x + std::string(300, ' ') + "y",  // the whole text does not
        "ab" + std::string(70000, ' ') + "c",  // a long run of blanks inside
        "ab" + std::string(70000, ' '),  // and at the end
        std::string(40000, '\r') + std::string(40000, 'q'),  // the field takes no carriage return
        "a\n" + x + "\r\nb",  // a line of 32,767 bytes after its CR goes
        "a\n" + x + "y\r\nb",  // one byte more
        "a\n" + x + "yy",  // a last line too long
        std::string(70000, 'a') + std::string("\0 b", 3) + std::string(70000, ' '),
        std::string(1000, 'a') + "A b" + std::string(5000, ' ') + "q " + std::string(65535, '\t') + "z",
    };
}

}  // namespace

TEST(BlobPrefix, ShortBlobsGiveTheWholeReadsResults)
{
    std::mt19937 random(20240611);
    std::vector<std::string> contents = {"", " ", "abc  ", "Hello World", std::string("ab\0cd  ", 7), "a\r\n\r\n  "};
    for (int i = 0; i < 150; ++i) contents.push_back(random_content(random));
    for (std::size_t i = 0; i < contents.size(); ++i)
        for (const Reader& read : layouts(contents[i], random)) check_all(read, contents[(i + 1) % contents.size()]);
}

TEST(BlobPrefix, LongBlobsGiveTheWholeReadsResults)
{
    std::mt19937 random(7);
    const std::vector<std::string> contents = long_contents();
    for (std::size_t i = 0; i < contents.size(); ++i)
        for (const auto& sizes : std::vector<std::vector<std::size_t>>{{256}, {1, 65535, 7}, {65535}})
            check_all(Reader(contents[i], cut(contents[i], sizes)), contents[(i + 1) % contents.size()]);
}

// What the functions read: a prefix, then on only through white space.
TEST(BlobPrefix, ReadsStopWhereTheAnswerIs)
{
    const std::string long_text = "0123456789" + std::string(1 << 20, 'x');
    const auto calls = [](const std::string& content, const std::function<void(BLOBCALLBACK)>& f) {
        FakeBlob blob(content, {256});
        f(blob.record());
        return blob.calls();
    };
    const int ten = 10, five = 5, one = 1;
    const auto left_ten = [&](BLOBCALLBACK b) { std::free(blobleft(b, &ten)); };
    EXPECT_EQ(calls(long_text, left_ten), 1);
    EXPECT_EQ(calls(long_text, [&](BLOBCALLBACK b) { std::free(blobmid(b, &five, &five)); }), 1);
    EXPECT_LE(calls(long_text, [&](BLOBCALLBACK b) { std::free(blobline(b, &one)); }), 256);  // a line of 32,768+: NULL
    EXPECT_LE(calls(long_text, [&](BLOBCALLBACK b) { std::free(b_strpos("567", b)); }), 4);
    EXPECT_LE(calls(long_text, [&](BLOBCALLBACK b) { std::free(blobaspchar(b)); }), 129);
    EXPECT_LE(calls(long_text, [&](BLOBCALLBACK b) { std::free(excelblob(b)); }), 256);
    // White space after the range: read until the text goes on.
    const std::string blanks = "012345678 " + std::string(2560, ' ') + "y" + std::string(1 << 20, 'x');
    EXPECT_EQ(calls(blanks, left_ten), 11);  // up to the y
    // Two blobs that differ early are compared early.
    FakeBlob a(long_text, {256}), b("01234" + long_text, {256});
    std::free(b_strcmp(a.record(), b.record()));
    EXPECT_LE(a.calls() + b.calls(), 8);
}
