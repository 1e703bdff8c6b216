// The check rules shared by the check functions and the number texts. Each rule scans
// a text, takes the characters it counts and hands back its check value; the taken
// characters are copied, in order and without a terminator, to `taken` when it is not
// null (room for as many as the rule can take).
#pragma once

#include <cstddef>
#include <cstdint>

namespace talvo {

struct Check {
    int value;  // the check value of the rule
    char symbol;  // its character in a number text
    std::size_t taken;  // how many characters the rule took
};

// Digits a number takes before its check digit.
inline constexpr std::size_t kGtin8Digits = 7;
inline constexpr std::size_t kUpc12Digits = 11;
inline constexpr std::size_t kGtin13Digits = 12;
inline constexpr std::size_t kGtin14Digits = 13;
inline constexpr std::size_t kNve18Digits = 17;
inline constexpr std::size_t kIsbn13Digits = 12;
inline constexpr std::size_t kIsbn10Digits = 9;
inline constexpr std::size_t kIssn8Digits = 7;
inline constexpr std::size_t kEveryDigit = SIZE_MAX;  // interleaved 2 of 5
// Characters of a UPS tracking number after its "1Z".
inline constexpr std::size_t kUpsCharacters = 15;

// Modulo 10 over the first `limit` digits, weighted 3, 1, 3, … from the last one
// leftward; every other character is skipped. Value and symbol 0 to 9.
Check modulo10_rule(const char* text, std::size_t limit, char* taken);
// Modulo 11 over the first `limit` digits, weighted 2, 3, 4, … from the last one
// leftward. Value 0 to 10, symbol '0' to '9' or 'X'.
Check modulo11_rule(const char* text, std::size_t limit, char* taken);
// Code 39 modulo 43 over every digit, capital letter and "-. $/+%" of the text.
// Value 0 to 42, symbol its Code 39 character.
Check code39_rule(const char* text, char* taken);
// UPS: after an optional "1Z", the first 15 digits and capital letters. Value 0 to 9.
Check ups_rule(const char* text, char* taken);

}  // namespace talvo
