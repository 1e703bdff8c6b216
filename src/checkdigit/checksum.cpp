// Cross sums of integers and the check digits of article and shipping numbers.
#include "checkdigit/checksum.h"

#include "talvo/functions.h"

#include "frame/call.h"

#include <array>

using namespace talvo;

namespace {

// Cross sums: every one is 0 for n <= 0, so only positive values are split into digits.
template <class Combine>
int combine_digits(int n, Combine combine)
{
    int total = 0;
    for (int place = 1; n > 0; n /= 10, ++place) total = combine(total, n % 10, place);
    return total;
}

int digit_sum(int n)
{
    return combine_digits(n, [](int total, int digit, int) { return total + digit; });
}

int digital_root(int n)
{
    while (n > 9) n = digit_sum(n);
    return n > 0 ? n : 0;
}

int weighted_digit_sum(int n)
{
    return combine_digits(n, [](int total, int digit, int place) { return total + place * digit; });
}

int alternating_digit_sum(int n)
{
    return combine_digits(n, [](int total, int digit, int place) { return place % 2 ? total + digit : total - digit; });
}

constexpr char code39DigitFrom[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr char UPSDigitFrom[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char UPSDigitTo[] = "23456789012345678901234567";
static_assert(sizeof code39DigitFrom == 34 && sizeof UPSDigitFrom == 27 && sizeof UPSDigitTo == 27, "table sizes");

using ValueTable = std::array<signed char, 256>;

// The value of every byte under a rule: -1 for a byte the rule skips.
template <class Letters>
constexpr ValueTable value_table(Letters letter_value)
{
    ValueTable table{};
    for (auto& v : table) v = -1;
    for (int d = 0; d <= 9; ++d) table['0' + d] = static_cast<signed char>(d);
    letter_value(table);
    return table;
}

constexpr ValueTable kDigitValues = value_table([](ValueTable&) {});
constexpr ValueTable kCode39Values = value_table([](ValueTable& table) {
    for (int i = 0; code39DigitFrom[i]; ++i)
        table[static_cast<unsigned char>(code39DigitFrom[i])] = static_cast<signed char>(10 + i);
});
constexpr ValueTable kUpsValues = value_table([](ValueTable& table) {
    for (int i = 0; UPSDigitFrom[i]; ++i)
        table[static_cast<unsigned char>(UPSDigitFrom[i])] = static_cast<signed char>(UPSDigitTo[i] - '0');
});

// Takes the characters of text that have a value, at most `limit` of them, copying them
// to `taken` (when not null) and passing each value and its 0-based order to add.
template <class Add>
std::size_t take(const char* text, std::size_t limit, const ValueTable& values, char* taken, Add add)
{
    std::size_t count = 0;
    for (const char* p = text; *p && count < limit; ++p) {
        const int value = values[static_cast<unsigned char>(*p)];
        if (value < 0) continue;
        if (taken) taken[count] = *p;
        add(value, count++);
    }
    return count;
}

// 0 when the sum is a multiple of 10, otherwise what brings it up to the next one.
int complement10(unsigned sum_mod10) { return sum_mod10 == 0 ? 0 : static_cast<int>(10 - sum_mod10); }

char digit_symbol(int value) { return static_cast<char>('0' + value); }

template <std::size_t Limit>
int modulo10_of(const char* text)
{
    return modulo10_rule(text, Limit, nullptr).value;
}

template <std::size_t Limit>
int modulo11_of(const char* text)
{
    return modulo11_rule(text, Limit, nullptr).value;
}

}  // namespace

namespace talvo {

// Weights are counted from the last digit, which is known only at the end: each new digit
// moves every earlier one a place leftward. The sums are kept modulo the rule's base, so
// a text of any length cannot overflow them.
Check modulo10_rule(const char* text, std::size_t limit, char* taken)
{
    unsigned sum = 0, plain = 0;  // weighted 3, 1, … from the last digit; unweighted
    const std::size_t count = take(text, limit, kDigitValues, taken, [&](int digit, std::size_t) {
        // 3a + b becomes a + 3b = 4(a + b) - (3a + b); the new digit weighs 3.
        sum = (4 * plain + 10 - sum + 3 * static_cast<unsigned>(digit)) % 10;
        plain = (plain + static_cast<unsigned>(digit)) % 10;
    });
    const int value = complement10(sum);
    return {value, digit_symbol(value), count};
}

Check modulo11_rule(const char* text, std::size_t limit, char* taken)
{
    unsigned sum = 0, plain = 0;  // weighted 2, 3, … from the last digit; unweighted
    const std::size_t count = take(text, limit, kDigitValues, taken, [&](int digit, std::size_t) {
        // Every earlier weight grows by one; the new digit weighs 2.
        sum = (sum + plain + 2 * static_cast<unsigned>(digit)) % 11;
        plain = (plain + static_cast<unsigned>(digit)) % 11;
    });
    const int value = static_cast<int>((11 - sum) % 11);
    return {value, value == 10 ? 'X' : digit_symbol(value), count};
}

Check code39_rule(const char* text, char* taken)
{
    unsigned sum = 0;
    const std::size_t count = take(text, kEveryDigit, kCode39Values, taken,
                                   [&](int value, std::size_t) { sum = (sum + static_cast<unsigned>(value)) % 43; });
    const int value = static_cast<int>(sum);
    return {value, value < 10 ? digit_symbol(value) : code39DigitFrom[value - 10], count};
}

Check ups_rule(const char* text, char* taken)
{
    if (text[0] == '1' && text[1] == 'Z') text += 2;
    unsigned sum = 0;
    const std::size_t count = take(text, kUpsCharacters, kUpsValues, taken, [&](int value, std::size_t order) {
        sum = (sum + static_cast<unsigned>(order % 2 ? 2 * value : value)) % 10;
    });
    const int value = complement10(sum);
    return {value, digit_symbol(value), count};
}

}  // namespace talvo

TALVO_EXPORT int* crosssum(const int* n) { return call(digit_sum, n); }
TALVO_EXPORT int* iteratecrosssum(const int* n) { return call(digital_root, n); }
TALVO_EXPORT int* weightcrosssum(const int* n) { return call(weighted_digit_sum, n); }
TALVO_EXPORT int* crossdiff(const int* n) { return call(alternating_digit_sum, n); }

TALVO_EXPORT int* gtin8check(const char* number) { return call(modulo10_of<kGtin8Digits>, number); }
TALVO_EXPORT int* gtin13check(const char* number) { return call(modulo10_of<kGtin13Digits>, number); }
TALVO_EXPORT int* gtin14check(const char* number) { return call(modulo10_of<kGtin14Digits>, number); }
TALVO_EXPORT int* upc12check(const char* number) { return call(modulo10_of<kUpc12Digits>, number); }
TALVO_EXPORT int* nve18check(const char* number) { return call(modulo10_of<kNve18Digits>, number); }
TALVO_EXPORT int* isbn13check(const char* number) { return call(modulo10_of<kIsbn13Digits>, number); }
TALVO_EXPORT int* twooffivecheck(const char* number) { return call(modulo10_of<kEveryDigit>, number); }
TALVO_EXPORT int* isbn10check(const char* number) { return call(modulo11_of<kIsbn10Digits>, number); }
TALVO_EXPORT int* issn8check(const char* number) { return call(modulo11_of<kIssn8Digits>, number); }

TALVO_EXPORT char* code39check(const char* text)
{
    return call_block(
        [](const char* t) {
            const char symbol = code39_rule(t, nullptr).symbol;
            return result_text(&symbol, 1);
        },
        text);
}

TALVO_EXPORT int* upstncheck(const char* number)
{
    return call([](const char* t) { return ups_rule(t, nullptr).value; }, number);
}
