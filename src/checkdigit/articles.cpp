// Article and shipping numbers: the characters a check rule takes from a text, laid out
// as the number is written, followed by their check character.
#include "checkdigit/checksum.h"

#include "talvo/functions.h"

#include "frame/call.h"

using namespace talvo;

namespace {

using Rule = Check (*)(const char* text, char* taken);

template <std::size_t Limit>
Check modulo10_digits(const char* text, char* taken)
{
    return modulo10_rule(text, Limit, taken);
}

template <std::size_t Limit>
Check modulo11_digits(const char* text, char* taken)
{
    return modulo11_rule(text, Limit, taken);
}

// The taken characters immediately followed by the check symbol. The rule runs once to
// measure, so a block is taken only when the text fits; then again into the block.
template <Rule rule>
char* taken_then_symbol(const char* text)
{
    const Check check = rule(text, nullptr);
    return build_text(check.taken + 1, [&](char* block) {
        rule(text, block);
        block[check.taken] = check.symbol;
    });
}

// Layouts: each '#' takes the next taken character, anything else is a separator.
constexpr char kIsbn13Layout[] = "###-#-#####-###";
constexpr char kIsbn10Layout[] = "#-#####-###";
constexpr char kIssn8Layout[] = "####-###";
constexpr char kUpsLayout[] = "###### ## #######";
constexpr std::size_t kLayoutRoom = 24;

template <std::size_t N>
constexpr std::size_t slots(const char (&layout)[N])
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) count += layout[i] == '#';
    return count;
}
static_assert(slots(kIsbn13Layout) == kIsbn13Digits && slots(kIsbn10Layout) == kIsbn10Digits &&
                  slots(kIssn8Layout) == kIssn8Digits && slots(kUpsLayout) == kUpsCharacters,
              "one slot per character a number takes");
static_assert(sizeof kIsbn13Layout <= kLayoutRoom && sizeof kUpsLayout <= kLayoutRoom, "layouts fit their buffer");

// Fills the layout from the left; the text ends at the first slot left without a
// character, keeping the separators before it.
void lay_out(const char* layout, const char* taken, std::size_t count, char* out)
{
    std::size_t next = 0;
    for (; *layout; ++layout) {
        if (*layout != '#')
            *out++ = *layout;
        else if (next < count)
            *out++ = taken[next++];
        else
            break;
    }
    *out = '\0';
}

// prefix, the taken characters in their layout, then separator and the check symbol.
template <Rule rule>
char* laid_out(const char* text, const char* prefix, const char* layout, const char* separator)
{
    char taken[kLayoutRoom];
    const Check check = rule(text, taken);
    char laid[kLayoutRoom];
    lay_out(layout, taken, check.taken, laid);
    return result_format("%s%s%s%c", prefix, laid, separator, check.symbol);
}

}  // namespace

TALVO_EXPORT char* gtin8(const char* number)
{
    return call_block(taken_then_symbol<modulo10_digits<kGtin8Digits>>, number);
}
TALVO_EXPORT char* gtin13(const char* number)
{
    return call_block(taken_then_symbol<modulo10_digits<kGtin13Digits>>, number);
}
TALVO_EXPORT char* gtin14(const char* number)
{
    return call_block(taken_then_symbol<modulo10_digits<kGtin14Digits>>, number);
}
TALVO_EXPORT char* upc12(const char* number)
{
    return call_block(taken_then_symbol<modulo10_digits<kUpc12Digits>>, number);
}
TALVO_EXPORT char* nve18(const char* number)
{
    return call_block(taken_then_symbol<modulo10_digits<kNve18Digits>>, number);
}
TALVO_EXPORT char* twooffive(const char* number)
{
    return call_block(taken_then_symbol<modulo10_digits<kEveryDigit>>, number);
}
TALVO_EXPORT char* code39(const char* text) { return call_block(taken_then_symbol<code39_rule>, text); }

TALVO_EXPORT char* isbn13(const char* number)
{
    if (!number) return nullptr;
    return laid_out<modulo10_digits<kIsbn13Digits>>(number, "", kIsbn13Layout, "-");
}

TALVO_EXPORT char* isbn10(const char* number)
{
    if (!number) return nullptr;
    return laid_out<modulo11_digits<kIsbn10Digits>>(number, "", kIsbn10Layout, "-");
}

TALVO_EXPORT char* issn8(const char* number)
{
    if (!number) return nullptr;
    return laid_out<modulo11_digits<kIssn8Digits>>(number, "", kIssn8Layout, "");
}

TALVO_EXPORT char* upstn(const char* number)
{
    if (!number) return nullptr;
    return laid_out<ups_rule>(number, "1Z ", kUpsLayout, "");
}
