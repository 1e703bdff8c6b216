// The case tables as constant data, built at compile time from their letter ranges.
#include "string/case.h"

namespace talvo {

namespace {

constexpr CharTable identity()
{
    CharTable t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    return t;
}

// Maps each byte of first..last (inclusive) to itself plus shift.
constexpr void shift_range(CharTable& t, int first, int last, int shift)
{
    for (int i = first; i <= last; ++i) t[i] = static_cast<unsigned char>(i + shift);
}

// The Latin-1 letter ranges that have a partner in the other case, as capitals.
constexpr int kLatin1Capitals[][2] = {{0x41, 0x5A}, {0xC0, 0xCF}, {0xD1, 0xD6}, {0xD8, 0xDE}};

constexpr CharTable latin1(int shift)
{
    CharTable t = identity();
    const int from = shift < 0 ? 0x20 : 0;  // capitals are read from the small-letter side
    for (const auto& r : kLatin1Capitals) shift_range(t, r[0] + from, r[1] + from, shift);
    return t;
}

// The Ukrainian and Belarusian capital/small pairs outside the main block.
constexpr int kWin1251Pairs[][2] = {{0xB2, 0xB3}, {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}};

constexpr CharTable win1251(bool to_upper)
{
    CharTable t = identity();
    if (to_upper) {
        shift_range(t, 0x61, 0x7A, -0x20);
        shift_range(t, 0xE0, 0xFF, -0x20);
    } else {
        shift_range(t, 0x41, 0x5A, 0x20);
        shift_range(t, 0xC0, 0xDF, 0x20);
    }
    for (const auto& p : kWin1251Pairs) {
        if (to_upper)
            t[p[1]] = static_cast<unsigned char>(p[0]);
        else
            t[p[0]] = static_cast<unsigned char>(p[1]);
    }
    return t;
}

// The Latin letters of the capitals 0xC0 to 0xDF; the signs become underscores.
constexpr char kCyrillicLatin[] = "ABVGDEJZIJKLMNOPRSTUFHCCSS_I_EUJ";
static_assert(sizeof kCyrillicLatin == 33, "one letter per capital");

constexpr CharTable latin()
{
    CharTable t = identity();
    for (int i = 0; i < 32; ++i) {
        const char c = kCyrillicLatin[i];
        t[0xC0 + i] = static_cast<unsigned char>(c);
        t[0xE0 + i] = static_cast<unsigned char>(c == '_' ? c : c + 0x20);
    }
    constexpr int kOther[][2] = {{0xA8, 'E'}, {0xAA, 'E'}, {0xAF, 'I'}, {0xB2, 'I'},
                                 {0xB8, 'e'}, {0xBA, 'e'}, {0xB3, 'i'}, {0xBF, 'i'}};
    for (const auto& o : kOther) t[o[0]] = static_cast<unsigned char>(o[1]);
    return t;
}

}  // namespace

extern const CharTable StringUpTab = latin1(-0x20);
extern const CharTable StringLoTab = latin1(0x20);
extern const CharTable upper_win1251 = win1251(true);
extern const CharTable lower_win1251 = win1251(false);
extern const CharTable latin_win1251 = latin();

}  // namespace talvo
