// Substring search, comparison, words, fields, wrapped lines, list items and e-mail
// domains.
#include "talvo/functions.h"
#include "talvo/search.h"

#include "frame/call.h"
#include "frame/frame.h"
#include "string/bytes.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

using namespace talvo;

namespace {

// Counts and positions beyond INT_MAX saturate there instead of wrapping to a negative number.
int as_int(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

// The first occurrence of pattern in s, counted from origin (0 or 1); origin - 1 when
// there is none.
int position(const char* s, const char* pattern, int origin)
{
    // strstr finds an empty pattern at the start of s, so the answer is then origin itself.
    const char* hit = std::strstr(s, pattern);
    return hit ? as_int(static_cast<std::size_t>(hit - s) + static_cast<std::size_t>(origin)) : origin - 1;
}

// Fixes the origin at 0, which gives the exported functions below a two-argument function to hand
// to call().
int from_0(const char* s, const char* pattern) { return position(s, pattern, 0); }

int* position_or_null(const char* s, const char* pattern)
{
    if (any_null(s, pattern)) return nullptr;
    return result_or_null(from_0(s, pattern));
}

// Non-overlapping occurrences; SQL NULL when either text is empty.
int* occurrences(const char* s, const char* pattern)
{
    // The empty pattern has to be refused here: with m at 0 the loop below would find the same
    // place for ever.
    if (any_null(s, pattern) || !*s || !*pattern) return nullptr;
    const std::size_t m = std::strlen(pattern);
    std::size_t count = 0;
    // The search resumes m bytes after each hit, so "aa" occurs twice in "aaaa", not three times.
    for (const char* hit = std::strstr(s, pattern); hit; hit = std::strstr(hit + m, pattern)) ++count;
    return result(as_int(count));
}

// The three notions of a word. Each is a test for the bytes that separate words; a
// word is a maximal run of other bytes.
bool white_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
// Only the space counts here; a tab or line break is part of a word for findnthword and findword.
bool blank(char c) { return c == ' '; }
// Words between separators of the caller's set: a ByteSet.

template <class Separator>
const char* past_separators(const char* p, const Separator& separator)
{
    while (*p && separator(*p)) ++p;
    return p;
}

// Returns p unchanged when it already stands on a separator or at the terminator; word_at and
// nth_field rely on that to recognise an empty word or field.
template <class Separator>
const char* past_word(const char* p, const Separator& separator)
{
    while (*p && !separator(*p)) ++p;
    return p;
}

template <class Separator>
std::size_t count_words(const char* s, const Separator& separator)
{
    std::size_t n = 0;
    // p stands on the first byte of a word at each turn, so leading, trailing and repeated
    // separators add nothing: "  a  b " has two words.
    for (const char* p = past_separators(s, separator); *p; p = past_separators(past_word(p, separator), separator))
        ++n;
    return n;
}

// The word that begins at p; SQL NULL when none does.
template <class Separator>
char* word_at(const char* p, const Separator& separator)
{
    const char* end = past_word(p, separator);
    if (end == p) return nullptr;
    return result_text(p, static_cast<std::size_t>(end - p));
}

// A half-open range that points into the searched string. It owns nothing and must not outlive
// that string.
struct Span {
    const char* begin;
    const char* end;
};

// The n-th (from 1) separator word of s; empty when there is none.
Span nth_word(const char* s, int n, const ByteSet& separator)
{
    const char* p = past_separators(s, separator);
    // In ",a,,b" with a comma as separator, n = 2 starts at a and takes one step to b. When the
    // words run out, p rests on the terminator and the span is empty.
    for (int i = 1; i < n && *p; ++i) p = past_separators(past_word(p, separator), separator);
    return {p, past_word(p, separator)};
}

// The n-th (from 1) field of s: every separator ends one, so fields may be empty.
Span nth_field(const char* s, int n, const ByteSet& separator)
{
    const char* p = s;
    // Each turn consumes exactly one separator: in "a,,b" the second field is empty and the third
    // is b.
    for (int i = 1; i < n; ++i) {
        p = past_word(p, separator);
        // With fewer than n fields the walk must stop at the terminator, since the increment below
        // would step past the end of s.
        if (!*p) return {p, p};
        ++p;
    }
    return {p, past_word(p, separator)};
}

// Accepts a letter or digit even in the middle of a word. An apostrophe counts only after a byte
// that is not white space, and never at start itself, so s[i - 1] is not read before the scanned
// part.
bool word_start(const char* s, std::size_t i, std::size_t start)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    return std::isalnum(c) || (c == '\'' && i > start && !white_space(s[i - 1]));
}

int word_index(const char* s, int start)
{
    // A negative start counts as 0; one at or past the end leaves the loop without a turn and
    // gives -1.
    const std::size_t from = start > 0 ? static_cast<std::size_t>(start) : 0;
    const std::size_t length = std::strlen(s);
    for (std::size_t i = from; i < length; ++i)
        if (word_start(s, i, from)) return as_int(i);
    return -1;
}

// The length of the next line of s from a, at most w bytes, broken after white space.
std::size_t line_length(const char* s, std::size_t length, std::size_t a, std::size_t w)
{
    // Needs a <= length, or the subtraction wraps; linewrap clamps a beforehand.
    const std::size_t rest = length - a;
    if (rest <= w) return rest;
    // Without this, a + w - 1 would lie before a, and would wrap when a is 0.
    if (w == 0) return 0;
    // Walks back from the last byte that fits to a white-space byte, which stays on the line:
    // "hello world" at width 8 goes from index 7 to 5 and gives 6 bytes, "hello ". If none is
    // found after a, the line is cut at w bytes.
    std::size_t i = a + w - 1;
    while (i > a && !white_space(s[i])) --i;
    return i == a ? w : i - a + 1;
}

}  // namespace

TALVO_EXPORT int* substr(const char* s, const char* pattern) { return call(from_0, s, pattern); }
TALVO_EXPORT int* substrnull(const char* s, const char* pattern) { return position_or_null(s, pattern); }
TALVO_EXPORT int* strsub(const char* pattern, const char* s) { return call(from_0, s, pattern); }
TALVO_EXPORT int* strsubnull(const char* pattern, const char* s) { return position_or_null(s, pattern); }

// Counts from 1, with 0 for no match: "b" in "abc" is at 2.
TALVO_EXPORT int* strpos(const char* pattern, const char* s)
{
    return call([](const char* text, const char* p) { return position(text, p, 1); }, s, pattern);
}

TALVO_EXPORT int* stringcount(const char* s, const char* pattern) { return occurrences(s, pattern); }
TALVO_EXPORT int* r_stringcount(const char* pattern, const char* s) { return occurrences(s, pattern); }

TALVO_EXPORT int* equalstring(const char* a, const char* b)
{
    return call([](const char* x, const char* y) { return std::strcmp(x, y) == 0 ? 1 : 0; }, a, b);
}

TALVO_EXPORT int* r_strcmp(const char* a, const char* b) { return call(compare_bytes, a, b); }

// Answers -1 for found and 0 otherwise. The test for NUL is needed because strchr would find the
// terminator of s.
TALVO_EXPORT int findchar(char c, const char* s) { return c != '\0' && s && std::strchr(s, c) ? -1 : 0; }

TALVO_EXPORT int* wordcount(const char* s)
{
    if (!s) return nullptr;
    return result(as_int(count_words(s, white_space)));
}

TALVO_EXPORT int* r_wordcount(const char* s, const char* separators, const int* fields)
{
    if (any_null(s, separators, fields)) return nullptr;
    const ByteSet separator(separators);
    if (*fields == 0) return result(as_int(count_words(s, separator)));
    // Fields are one more than the separators, so an empty s has one field, and "a,,b" has three
    // fields but two words.
    std::size_t n = 1;
    for (const char* p = s; *p; ++p) n += separator(*p);
    return result(as_int(n));
}

TALVO_EXPORT char* wordnum(const char* s, const int* n, const char* separators, const int* fields)
{
    if (any_null(s, n, separators, fields)) return nullptr;
    // Words and fields are numbered from 1; a lower number gives an empty text, not SQL NULL.
    if (*n <= 0) return result_text("");
    const ByteSet separator(separators);
    const Span word = *fields ? nth_field(s, *n, separator) : nth_word(s, *n, separator);
    return result_text(word.begin, static_cast<std::size_t>(word.end - word.begin));
}

TALVO_EXPORT char* findnthword(const char* s, const int* n)
{
    if (any_null(s, n)) return nullptr;
    // A negative n takes the word at the very first byte without skipping blanks, so a leading
    // blank gives SQL NULL.
    if (*n < 0) return word_at(s, blank);
    const char* p = past_separators(s, blank);
    // Here n counts from 0, unlike in wordnum: in "a b c", n = 1 gives b.
    for (int i = 0; i < *n && *p; ++i) p = past_separators(past_word(p, blank), blank);
    return word_at(p, blank);
}

TALVO_EXPORT char* findword(const char* s, const int* start)
{
    // The bound is checked before s + *start is formed; an empty s therefore gives SQL NULL for
    // every start.
    if (any_null(s, start) || *start < 0 || static_cast<std::size_t>(*start) >= std::strlen(s)) return nullptr;
    const char* p = past_separators(s + *start, blank);
    // When only blanks follow start, the result is an empty text, where findnthword would give SQL
    // NULL.
    return result_text(p, static_cast<std::size_t>(past_word(p, blank) - p));
}

TALVO_EXPORT int* findwordindex(const char* s, const int* start) { return call(word_index, s, start); }

TALVO_EXPORT int* findwordindexnull(const char* s, const int* start)
{
    if (any_null(s, start)) return nullptr;
    return result_or_null(word_index(s, *start));
}

TALVO_EXPORT char* linewrap(const char* s, const int* start, const int* width)
{
    if (any_null(s, start, width)) return nullptr;
    const std::size_t length = std::strlen(s);
    // Clamped to 0..length, as line_length requires; a start past the end gives an empty line.
    const std::size_t a = std::min(length, static_cast<std::size_t>(std::max(*start, 0)));
    const std::size_t w = static_cast<std::size_t>(std::max(*width, 0));
    return result_text(s + a, line_length(s, length, a, w));
}

TALVO_EXPORT char* stringlistitem(const char* list, const char* key)
{
    if (any_null(list, key)) return nullptr;
    // The item begins with a double quote, the key and an equals sign.
    const std::size_t k = std::strlen(key);
    // Three bytes beyond the key: the quote, the equals sign and the terminator.
    char* opening = static_cast<char*>(std::malloc(k + 3));
    if (!opening) return nullptr;
    opening[0] = '"';
    std::memcpy(opening + 1, key, k);
    opening[k + 1] = '=';
    opening[k + 2] = '\0';
    const char* hit = std::strstr(list, opening);
    std::free(opening);
    if (!hit) return nullptr;
    // Skips only the quote, so the key stays in the result: key b in a list holding "b=2" in
    // quotes gives b=2. Without a closing quote the item runs to the end of the list.
    const char* item = hit + 1;
    const char* closing = std::strchr(item, '"');
    return result_text(item, closing ? static_cast<std::size_t>(closing - item) : std::strlen(item));
}

TALVO_EXPORT char* domainfromemail(const char* address)
{
    if (!address) return nullptr;
    // The first @ decides, so "a@b@c" gives "b@c".
    const char* at = std::strchr(address, '@');
    if (!at) return result_text("");
    const char* begin = at + 1;
    const char* end = begin + std::strlen(begin);
    while (end > begin && white_space(end[-1])) --end;
    return result_text(begin, static_cast<std::size_t>(end - begin));
}
