// String operations on the text of a blob: search, counting, comparison and pieces.
#include "talvo/access.h"
#include "talvo/functions.h"

#include "frame/blob.h"
#include "frame/frame.h"
#include "string/case.h"
#include "string/field.h"
#include "string/bytes.h"
#include "talvo/replace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

using namespace talvo;

namespace {

struct FreeText {
    void operator()(char* p) const { std::free(p); }
};
using Text = std::unique_ptr<char, FreeText>;

// How far the functions whose answer lies in a prefix read first (about one segment as
// the engine stores a long text); twice as far each time the answer is not there yet.
constexpr std::size_t kFirstScan = 256;

std::size_t twice(std::size_t n) { return n > SIZE_MAX / 2 ? SIZE_MAX : 2 * n; }

// Reads b on until answer(text, length, whole) has an answer (std::nullopt asks for
// more): text is final for length bytes, and when whole is set the text ends there.
// SQL NULL when the blob is NULL or memory runs out.
template <class R, class Answer>
R* scan(BLOBCALLBACK b, std::size_t first, Answer answer)
{
    if (blob_null(b)) return nullptr;
    BlobText text(b);
    for (std::size_t n = first;; n = twice(n)) {
        if (!text.reach(n)) return nullptr;
        const std::size_t length = text.known_length();
        if (const std::optional<R*> r = answer(text.data(), length, text.whole())) return *r;
    }
}

// f of the blob's whole text; SQL NULL when the blob is NULL or cannot be read.
template <class F>
auto* with_text(BLOBCALLBACK b, F f)
{
    using R = decltype(f(static_cast<char*>(nullptr)));
    if (blob_null(b)) return R{nullptr};
    BlobText text(b);
    if (!text.reach_all()) return R{nullptr};
    return f(text.data());
}

// The position of pattern in the blob's text, plus base; base − 1 when absent. With a
// table, text and pattern are compared through it. Reads up to the first hit.
int* position(BLOBCALLBACK b, const char* pattern, int base, const CharTable* table = nullptr)
{
    const std::size_t lp = std::strlen(pattern);
    Text mapped;
    if (table) {
        mapped.reset(static_cast<char*>(std::malloc(lp + 1)));
        if (!mapped) return nullptr;
        map_bytes(mapped.get(), pattern, lp, *table);
        pattern = mapped.get();
    }
    std::size_t from = 0, done = 0;
    return scan<int>(b, std::max(lp, kFirstScan),
                     [&](char* text, std::size_t length, bool whole) -> std::optional<int*> {
                         // Final bytes are never read again, so each is mapped once, in place (the table
                         // keeps white space white space, so the text still ends where its bytes say).
                         if (table) map_bytes(text + done, text + done, length - done, *table);
                         done = length;
                         if (lp <= length) {
                             if (const char* hit = find_bytes(text + from, length - from, pattern, lp))
                                 return result(static_cast<int>(hit - text) + base);
                             from = length - lp + 1;
                         }
                         if (whole) return result(base - 1);
                         return std::nullopt;
                     });
}

// Up to count bytes from position start of the blob's bytes (total length T, trailing
// white space included), read as a string: a range beyond the text ends there.
char* range(BLOBCALLBACK b, std::int64_t start, std::int64_t count)
{
    if (blob_null(b)) return nullptr;
    const auto total = static_cast<std::int64_t>(blob_length(b));
    const auto from = static_cast<std::size_t>(std::clamp<std::int64_t>(start, 0, total));
    const auto length =
        static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, total - static_cast<std::int64_t>(from)));
    BlobText text(b);
    if (!text.reach(from + length)) return nullptr;
    // Past the bytes read the buffer is zeros, as the blob ended there.
    const std::size_t at = std::min(from, text.final());
    const char* piece = text.data() + at;
    return result_text(piece, strnlen(piece, std::min(length, text.final() - at)));
}

// Line n (from 1) of the blob's text without its line end; empty past the last line.
// Reads up to the end of that line.
char* line(BLOBCALLBACK b, int n)
{
    int at_line = 1;
    std::size_t start = 0;  // where line at_line begins
    return scan<char>(b, kFirstScan, [&](const char* text, std::size_t length, bool whole) -> std::optional<char*> {
        for (; at_line < n; ++at_line) {
            const void* feed = std::memchr(text + start, '\n', length - start);
            if (!feed) return whole ? std::optional<char*>(result_text("")) : std::nullopt;
            start = static_cast<std::size_t>(static_cast<const char*>(feed) - text) + 1;
        }
        const char* p = text + start;
        const void* feed = std::memchr(p, '\n', length - start);
        // A line already longer than a block holds, with or without its CR, is SQL NULL.
        if (!feed && !whole) return length - start > kMaxText + 1 ? std::optional<char*>(nullptr) : std::nullopt;
        std::size_t size = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - p) : length - start;
        if (feed && size > 0 && p[size - 1] == '\r') --size;
        return result_text(p, size);
    });
}

// The byte comparison of the text of b with the text of a, read up to the first byte
// that decides it; std::nullopt when either is NULL or memory runs out.
std::optional<int> compared(BLOBCALLBACK a, BLOBCALLBACK b)
{
    if (blob_null(a) || blob_null(b)) return std::nullopt;
    BlobText x(a), y(b);
    std::size_t checked = 0;
    for (std::size_t n = kFirstScan;; n = twice(n)) {
        if (!x.reach(n) || !y.reach(n)) return std::nullopt;
        const std::size_t lx = x.known_length(), ly = y.known_length(), common = std::min(lx, ly);
        const char* px = x.data();
        const std::size_t at =
            static_cast<std::size_t>(std::mismatch(px + checked, px + common, y.data() + checked).first - px);
        checked = at;
        // Decided where the bytes differ, or where one text ends and the other's byte
        // there is final.
        const bool x_ends = at == lx && x.whole(), y_ends = at == ly && y.whole();
        if (at < common || (x_ends && (y_ends || ly > at)) || (y_ends && lx > at)) {
            // Both texts cut after the deciding byte compare as the whole texts do.
            if (lx > at) x.data()[at + 1] = '\0';
            if (ly > at) y.data()[at + 1] = '\0';
            return compare_bytes(y.data(), x.data());
        }
    }
}

bool word_byte(char c) { return c != ' ' && c != '\n' && c != '\t'; }

int word_count(const char* text)
{
    int count = 0;
    for (const char* p = text; *p; ++p)
        if (word_byte(*p) && (p == text || !word_byte(p[-1]))) ++count;
    return count;
}

// The line feeds among n bytes: 16 at a time into 16 byte-wide counters, which are added
// up before they can overflow.
std::size_t line_feeds(const char* p, std::size_t n)
{
    using Bytes = unsigned char __attribute__((vector_size(16)));
    std::size_t feeds = 0;
    while (n >= sizeof(Bytes)) {
        Bytes counters{};
        const std::size_t blocks = std::min<std::size_t>(n / sizeof(Bytes), 255);
        for (std::size_t i = 0; i < blocks; ++i, p += sizeof(Bytes)) {
            Bytes bytes;
            std::memcpy(&bytes, p, sizeof bytes);
            counters += reinterpret_cast<Bytes>(bytes == '\n') & 1;  // a lane that matches is all ones
        }
        for (std::size_t lane = 0; lane < sizeof(Bytes); ++lane) feeds += counters[lane];
        n -= blocks * sizeof(Bytes);
    }
    for (; n > 0; --n) feeds += *p++ == '\n';
    return feeds;
}

// The lines of a blob's text, counted piece by piece as the blob is read, so a long blob
// is never held whole. The text is what BlobText leaves before its first NUL: up to the
// blob's first NUL byte, or, in a blob without one, up to its last byte that is not white
// space. Its lines are its line feeds, plus 1 when it is not empty and does not end with
// one (then it ends at a byte that is not white space, so never with a line feed).
class LineCount {
public:
    void add(const char* piece, std::size_t n)
    {
        if (cut_) return;
        if (const void* nul = std::memchr(piece, '\0', n)) {
            n = static_cast<std::size_t>(static_cast<const char*>(nul) - piece);
            cut_ = true;
        }
        if (n == 0) return;
        const std::size_t text = trimmed_length(piece, n);
        const auto feeds = static_cast<int>(line_feeds(piece, text));
        if (text > 0) {
            feeds_to_text_end_ = feeds_ + feeds;
            text_ = true;
        }
        feeds_ += feeds + static_cast<int>(line_feeds(piece + text, n - text));
        ends_with_feed_ = piece[n - 1] == '\n';
        bytes_ = true;
    }
    int lines() const
    {
        if (cut_) return feeds_ + (bytes_ && !ends_with_feed_ ? 1 : 0);
        return feeds_to_text_end_ + (text_ ? 1 : 0);
    }

private:
    int feeds_ = 0, feeds_to_text_end_ = 0;
    bool cut_ = false, bytes_ = false, text_ = false, ends_with_feed_ = false;
};

}  // namespace

TALVO_EXPORT int* b_textpos(const char* pattern, BLOBCALLBACK b)
{
    if (!pattern) return nullptr;
    return position(b, pattern, 1, &StringUpTab);
}

TALVO_EXPORT int* b_strpos(const char* pattern, BLOBCALLBACK b)
{
    if (!pattern) return nullptr;
    return position(b, pattern, 1);
}

TALVO_EXPORT int* blobsubstr(BLOBCALLBACK b, const char* pattern)
{
    if (!pattern) return nullptr;
    return position(b, pattern, 0);
}

TALVO_EXPORT int* blobwordcount(BLOBCALLBACK b)
{
    return with_text(b, [](const char* text) { return result(word_count(text)); });
}

TALVO_EXPORT int* bloblinecount(BLOBCALLBACK b)
{
    if (blob_null(b)) return nullptr;
    LineCount count;
    const auto add = [&count](const char* piece, std::size_t n) { count.add(piece, n); };
    if (!read_pieces(b, kMaxSegment, add, true)) return nullptr;
    return result(count.lines());
}

TALVO_EXPORT int* b_strcmp(BLOBCALLBACK a, BLOBCALLBACK b)
{
    const std::optional<int> order = compared(a, b);
    return order ? result(*order) : nullptr;
}

TALVO_EXPORT int* blobcompare(BLOBCALLBACK a, BLOBCALLBACK b)
{
    const std::optional<int> order = compared(a, b);
    return order ? result(*order == 0 ? 1 : 0) : nullptr;
}

TALVO_EXPORT char* blobline(BLOBCALLBACK b, const int* n)
{
    if (!n) return nullptr;
    return line(b, *n);
}

TALVO_EXPORT char* blobmid(BLOBCALLBACK b, const int* start, const int* count)
{
    if (any_null(start, count)) return nullptr;
    return range(b, *start, *count);
}

TALVO_EXPORT char* r_blobmid(BLOBCALLBACK b, const int* start, const int* count)
{
    if (any_null(start, count)) return nullptr;
    return range(b, std::max(*start, 1) - 1, *count);
}

TALVO_EXPORT char* blobleft(BLOBCALLBACK b, const int* n)
{
    if (!n) return nullptr;
    return range(b, 0, *n);
}

TALVO_EXPORT char* blobright(BLOBCALLBACK b, const int* n)
{
    if (!n) return nullptr;
    return range(b, static_cast<std::int64_t>(blob_length(b)) - *n, *n);
}

// Reads until the field is full: every byte but a carriage return takes at least one
// place of its content.
TALVO_EXPORT char* excelblob(BLOBCALLBACK b)
{
    return scan<char>(b, kBlockSize, [](char* text, std::size_t length, bool whole) -> std::optional<char*> {
        if (!whole && length - static_cast<std::size_t>(std::count(text, text + length, '\r')) < kFieldContent)
            return std::nullopt;
        text[length] = '\0';  // what follows cannot reach the field
        return intern_excelstring(text, 1);
    });
}

// A NULL blob is empty text; a NULL among the other arguments writes an empty blob,
// since a blob result cannot be SQL NULL.
TALVO_EXPORT BLOBCALLBACK blobreplacestring(BLOBCALLBACK b, const char* find, const char* repl, const int* all,
                                            const int* ignore_case, BLOBCALLBACK out)
{
    const Text text(intern_blobaspchar(b, 0));
    const Text replaced(text ? intern_replacestring(text.get(), find, repl, all, ignore_case, 0) : nullptr);
    write_text(out, replaced ? replaced.get() : "");
    return out;
}
