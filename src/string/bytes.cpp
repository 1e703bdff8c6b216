#include "string/bytes.h"

#include <cstring>

namespace talvo {

namespace {

using Index = std::ptrdiff_t;

// The start of the maximal suffix of x[0, m) under the byte order (or its reverse), and
// through period the period of that suffix.
Index maximal_suffix(const unsigned char* x, Index m, bool reverse, Index& period)
{
    Index start = -1, j = 0, k = 1;
    period = 1;
    while (j + k < m) {
        const unsigned char a = x[j + k], b = x[start + k];
        if (reverse ? a > b : a < b) {
            j += k;
            k = 1;
            period = j - start;
        } else if (a == b) {
            if (k != period) {
                ++k;
            } else {
                j += period;
                k = 1;
            }
        } else {
            start = j;
            j = start + 1;
            k = period = 1;
        }
    }
    return start;
}

}  // namespace

// Crochemore and Perrin's two-way search: at most 2n comparisons, no memory.
const char* two_way_search(const char* text, std::size_t length, const char* pattern, std::size_t lp)
{
    if (lp == 0) return text;
    if (lp > length) return nullptr;
    const auto* x = reinterpret_cast<const unsigned char*>(pattern);
    const auto* y = reinterpret_cast<const unsigned char*>(text);
    const Index m = static_cast<Index>(lp), n = static_cast<Index>(length);
    Index p, q;
    const Index i0 = maximal_suffix(x, m, false, p);
    const Index j0 = maximal_suffix(x, m, true, q);
    const Index ell = i0 > j0 ? i0 : j0;
    Index period = i0 > j0 ? p : q;
    // Every comparison at a place starts with x[ell + 1]: memchr skips to the next place
    // where that byte matches (n - m + 1 when there is none).
    const auto next_candidate = [&](Index j) -> Index {
        const void* hit = std::memchr(y + j + ell + 1, x[ell + 1], static_cast<std::size_t>(n - m - j + 1));
        return hit ? static_cast<const unsigned char*>(hit) - y - (ell + 1) : n - m + 1;
    };
    if (std::memcmp(x, x + period, static_cast<std::size_t>(ell + 1)) == 0) {
        // A periodic pattern: what the last shift matched of its period is not read again.
        Index memory = -1;
        for (Index j = 0; j <= n - m;) {
            if (memory < 0 && (j = next_candidate(j)) > n - m) break;
            Index i = (ell > memory ? ell : memory) + 1;
            while (i < m && x[i] == y[i + j]) ++i;
            if (i < m) {
                j += i - ell;
                memory = -1;
                continue;
            }
            i = ell;
            while (i > memory && x[i] == y[i + j]) --i;
            if (i <= memory) return text + j;
            j += period;
            memory = m - period - 1;
        }
        return nullptr;
    }
    period = (ell + 1 > m - ell - 1 ? ell + 1 : m - ell - 1) + 1;
    for (Index j = 0; j <= n - m;) {
        if ((j = next_candidate(j)) > n - m) break;
        Index i = ell + 1;
        while (i < m && x[i] == y[i + j]) ++i;
        if (i < m) {
            j += i - ell;
            continue;
        }
        i = ell;
        while (i >= 0 && x[i] == y[i + j]) --i;
        if (i < 0) return text + j;
        j += period;
    }
    return nullptr;
}

const char* find_bytes(const char* text, std::size_t length, const char* pattern, std::size_t lp)
{
#ifdef __GLIBC__
    return static_cast<const char*>(memmem(text, length, pattern, lp));
#else
    return two_way_search(text, length, pattern, lp);
#endif
}

}  // namespace talvo
