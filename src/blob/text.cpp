// String operations on the text of a blob: search, counting, comparison and pieces.
#include "talvo/access.h"
#include "talvo/functions.h"

#include "frame/blob.h"
#include "frame/frame.h"
#include "string/case.h"
#include "talvo/replace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace talvo;

namespace {

struct FreeText {
    void operator()(char* p) const { std::free(p); }
};
using Text = std::unique_ptr<char, FreeText>;

// The text of b in a working buffer (intern_blobaspchar's layout); empty when the blob
// is SQL NULL or memory runs out.
Text read_text(BLOBCALLBACK b) { return Text(blob_null(b) ? nullptr : intern_blobaspchar(b, 0)); }

// f of the blob's text; SQL NULL when the blob is NULL or cannot be read.
template <class F>
auto* with_text(BLOBCALLBACK b, F f)
{
    using R = decltype(f(static_cast<char*>(nullptr)));
    const Text text = read_text(b);
    if (!text) return R{nullptr};
    return f(text.get());
}

// f of the texts of a and b; SQL NULL when either is NULL.
template <class F>
auto* with_texts(BLOBCALLBACK a, BLOBCALLBACK b, F f)
{
    using R = decltype(f(static_cast<char*>(nullptr), static_cast<char*>(nullptr)));
    const Text first = read_text(a);
    const Text second = first ? read_text(b) : Text();
    if (!second) return R{nullptr};
    return f(first.get(), second.get());
}

// 0-based position of pattern in text, −1 when absent.
int position(const char* text, const char* pattern)
{
    const char* found = std::strstr(text, pattern);
    return found ? static_cast<int>(found - text) : -1;
}

void to_upper(char* s) { map_bytes(s, s, std::strlen(s), StringUpTab); }

// Up to count bytes from position start of the blob's bytes (total length T, trailing
// white space included), read as a string: a range beyond the text ends there.
char* range(BLOBCALLBACK b, std::int64_t start, std::int64_t count)
{
    const auto total = static_cast<std::int64_t>(blob_length(b));
    const std::int64_t from = std::clamp<std::int64_t>(start, 0, total);
    const std::int64_t length = std::clamp<std::int64_t>(count, 0, total - from);
    return with_text(b, [&](const char* text) {
        const char* piece = text + from;
        return result_text(piece, strnlen(piece, static_cast<std::size_t>(length)));
    });
}

// Line n (from 1) of text without its line end; empty past the last line.
char* line(const char* text, int n)
{
    const char* p = text;
    for (int i = 1; i < n; ++i) {
        p = std::strchr(p, '\n');
        if (!p) return result_text("");
        ++p;
    }
    const char* end = std::strchr(p, '\n');
    std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
    if (end && length > 0 && p[length - 1] == '\r') --length;
    return result_text(p, length);
}

bool word_byte(char c) { return c != ' ' && c != '\n' && c != '\t'; }

int word_count(const char* text)
{
    int count = 0;
    for (const char* p = text; *p; ++p)
        if (word_byte(*p) && (p == text || !word_byte(p[-1]))) ++count;
    return count;
}

int line_count(const char* text)
{
    const std::size_t length = std::strlen(text);
    const auto feeds = static_cast<int>(std::count(text, text + length, '\n'));
    return feeds + (length > 0 && text[length - 1] != '\n' ? 1 : 0);
}

}  // namespace

TALVO_EXPORT int* b_textpos(const char* pattern, BLOBCALLBACK b)
{
    if (!pattern) return nullptr;
    const Text key(strdup(pattern));
    if (!key) return nullptr;
    to_upper(key.get());
    return with_text(b, [&](char* text) {
        to_upper(text);
        return result(position(text, key.get()) + 1);
    });
}

TALVO_EXPORT int* b_strpos(const char* pattern, BLOBCALLBACK b)
{
    if (!pattern) return nullptr;
    return with_text(b, [&](const char* text) { return result(position(text, pattern) + 1); });
}

TALVO_EXPORT int* blobsubstr(BLOBCALLBACK b, const char* pattern)
{
    if (!pattern) return nullptr;
    return with_text(b, [&](const char* text) { return result(position(text, pattern)); });
}

TALVO_EXPORT int* blobwordcount(BLOBCALLBACK b)
{
    return with_text(b, [](const char* text) { return result(word_count(text)); });
}

TALVO_EXPORT int* bloblinecount(BLOBCALLBACK b)
{
    return with_text(b, [](const char* text) { return result(line_count(text)); });
}

TALVO_EXPORT int* b_strcmp(BLOBCALLBACK a, BLOBCALLBACK b)
{
    return with_texts(a, b, [](const char* first, const char* second) { return result(std::strcmp(second, first)); });
}

TALVO_EXPORT int* blobcompare(BLOBCALLBACK a, BLOBCALLBACK b)
{
    return with_texts(a, b, [](const char* first, const char* second) {
        return result(std::strcmp(first, second) == 0 ? 1 : 0);
    });
}

TALVO_EXPORT char* blobline(BLOBCALLBACK b, const int* n)
{
    if (!n) return nullptr;
    return with_text(b, [&](const char* text) { return line(text, *n); });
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

TALVO_EXPORT char* excelblob(BLOBCALLBACK b)
{
    return with_text(b, [](const char* text) { return intern_excelstring(text, 1); });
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
