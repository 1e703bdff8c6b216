// UUIDs as SQL text: the 36-character form, the 22-character compressed form (the
// 128 bits in base 64), the form tests, the version, and the node and time of a
// version 1 UUID.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "date/zone.h"
#include "digest/md5.h"
#include "frame/frame.h"
#include "uuid/generator.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

using namespace talvo;

namespace {

constexpr char kUrlChars[] = "!*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTextSize = 36;
constexpr std::size_t kCompressedSize = 22;
constexpr std::size_t kMacTextSize = 17;
constexpr std::size_t kVersionAt = 14;  // the version digit of the text form
constexpr std::size_t kNodeAt = 24;  // the first node byte of the text form
constexpr std::uint16_t kVersion1Bit = 0x1000;
constexpr char kNoUuid[] = "no RFC4122 UUID";

constexpr std::array<signed char, 128> kDigitOf = [] {
    std::array<signed char, 128> table{};
    for (auto& d : table) d = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kUrlChars[i])] = static_cast<signed char>(i);
    return table;
}();

int digit_value(int c) { return c >= 0 && c < 128 ? kDigitOf[static_cast<std::size_t>(c)] : -1; }

bool is_hex_or_hyphen(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
}
bool is_compressed_char(char c) { return digit_value(static_cast<unsigned char>(c)) >= 0; }

// Only the run of admitted characters at the start counts: it must be exactly n long.
template <class Admitted>
bool leading_run_is(const char* s, std::size_t n, Admitted admitted)
{
    if (!s) return false;
    std::size_t run = 0;
    while (run <= n && s[run] && admitted(s[run])) ++run;
    return run == n;
}
bool is_text_form(const char* s) { return leading_run_is(s, kTextSize, is_hex_or_hyphen); }
bool is_compressed_form(const char* s) { return leading_run_is(s, kCompressedSize, is_compressed_char); }

// The 16 bytes of a UUID in the order of its text form: time_low, time_mid and
// time_hi_and_version, most significant byte first, then clock_seq_hi_and_reserved,
// clock_seq_low and the node.
using Bytes = std::array<unsigned char, kUuidSize>;

Bytes bytes_of(const uuid_record& u)
{
    return {static_cast<unsigned char>(u.time_low >> 24),
            static_cast<unsigned char>(u.time_low >> 16),
            static_cast<unsigned char>(u.time_low >> 8),
            static_cast<unsigned char>(u.time_low),
            static_cast<unsigned char>(u.time_mid >> 8),
            static_cast<unsigned char>(u.time_mid),
            static_cast<unsigned char>(u.time_hi_and_version >> 8),
            static_cast<unsigned char>(u.time_hi_and_version),
            u.clock_seq_hi_and_reserved,
            u.clock_seq_low,
            u.node[0],
            u.node[1],
            u.node[2],
            u.node[3],
            u.node[4],
            u.node[5]};
}

// The compressed form's 128-bit number: node, clock_seq_low, clock_seq_hi_and_reserved,
// time_hi_and_version, time_mid, time_low, most significant byte first.
struct Number {
    std::uint64_t hi, lo;
};

Number number_of(const Bytes& b)
{
    std::uint64_t hi = 0, lo = 0;
    for (std::size_t i : {10, 11, 12, 13, 14, 15, 9, 8}) hi = hi << 8 | b[i];
    for (std::size_t i : {6, 7, 4, 5, 0, 1, 2, 3}) lo = lo << 8 | b[i];
    return {hi, lo};
}

uuid_record record_of(const Number& n)
{
    uuid_record u{};
    for (int i = 0; i < 6; ++i) u.node[i] = static_cast<std::uint8_t>(n.hi >> (56 - 8 * i));
    u.clock_seq_low = static_cast<std::uint8_t>(n.hi >> 8);
    u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>(n.hi);
    u.time_hi_and_version = static_cast<std::uint16_t>(n.lo >> 48);
    u.time_mid = static_cast<std::uint16_t>(n.lo >> 32);
    u.time_low = static_cast<std::uint32_t>(n.lo);
    return u;
}

// The `count` base-64 digits of `group` that end at `end`, least significant last.
char* write_digits(std::uint64_t group, int count, char* end)
{
    for (int d = 0; d < count; ++d) {
        *--end = kUrlChars[group & 63];
        group >>= 6;
    }
    return end;
}

// 22 base-64 digits, most significant first; the first carries the top two bits. They
// come from three groups of whole digits that each fit 64 bits (10, 10 and 2, from the
// least significant on), which the processor works on side by side.
void write_compressed(const Bytes& bytes, char* out)
{
    const Number n = number_of(bytes);
    char* end = write_digits(n.lo, 10, out + kCompressedSize);
    end = write_digits(n.lo >> 60 | n.hi << 4, 10, end);
    write_digits(n.hi >> 56, 2, end);
}

// The inverse; reads s[0..22) and nothing beyond its terminator. A character outside
// the alphabet counts as the digit with every bit set.
uuid_record read_compressed(const char* s)
{
    Number n{0, 0};
    bool ended = false;
    for (std::size_t k = 0; k < kCompressedSize; ++k) {
        ended = ended || s[k] == '\0';
        const std::uint64_t digit =
            static_cast<unsigned>(digit_value(ended ? 0 : static_cast<unsigned char>(s[k]))) & 63;
        n.hi = n.hi << 6 | n.lo >> 58;
        n.lo = n.lo << 6 | digit;
    }
    return record_of(n);
}

// The 32 lowercase hexadecimal digits of the bytes, computed side by side rather than
// looked up, so that a call touches no table.
void hex_digits(const Bytes& bytes, char digits[2 * kUuidSize])
{
    UuidLanes b;
    std::memcpy(&b, bytes.data(), sizeof b);
    const UuidLanes high = b >> 4, low = b & 15;
    const auto characters = [](UuidLanes nibbles) {
        return nibbles + '0' + (reinterpret_cast<UuidLanes>(nibbles > 9) & ('a' - '0' - 10));
    };
    const UuidLanes first =
        characters(__builtin_shufflevector(high, low, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
    const UuidLanes second =
        characters(__builtin_shufflevector(high, low, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
    std::memcpy(digits, &first, sizeof first);
    std::memcpy(digits + sizeof first, &second, sizeof second);
}

// Hyphens after bytes 4, 6, 8 and 10.
void write_text(const Bytes& bytes, char* out)
{
    char digits[2 * kUuidSize];
    hex_digits(bytes, digits);
    std::memcpy(out, digits, 8);
    out[8] = '-';
    std::memcpy(out + 9, digits + 8, 4);
    out[13] = '-';
    std::memcpy(out + 14, digits + 12, 4);
    out[18] = '-';
    std::memcpy(out + 19, digits + 16, 4);
    out[23] = '-';
    std::memcpy(out + 24, digits + 20, 12);
}

// The hexadecimal number that strtoll reads in s[offset..offset+width), stopping at the
// terminator of s.
long long field_at(const char* s, std::size_t offset, std::size_t width)
{
    char piece[9] = {};
    for (std::size_t i = 0; i < width && s[offset + i]; ++i) piece[i] = s[offset + i];
    return std::strtoll(piece, nullptr, 16);
}

// Reads the fields from their fixed offsets, each cut to its width; the separators
// are not looked at, and nothing past the terminator is read.
uuid_record read_text(const char* s)
{
    const std::size_t length = strnlen(s, kTextSize);
    const auto at = [&](std::size_t offset, std::size_t width) {
        return offset < length ? field_at(s, offset, width) : 0;
    };
    uuid_record u{};
    u.time_low = static_cast<std::uint32_t>(at(0, 8));
    u.time_mid = static_cast<std::uint16_t>(at(9, 4));
    u.time_hi_and_version = static_cast<std::uint16_t>(at(14, 4));
    u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>(at(19, 2));
    u.clock_seq_low = static_cast<std::uint8_t>(at(21, 2));
    for (std::size_t i = 0; i < 6; ++i) u.node[i] = static_cast<std::uint8_t>(at(kNodeAt + 2 * i, 2));
    return u;
}

// The first node byte of a text form: bit 0x80 marks a random node.
bool has_random_node(const char* text) { return field_at(text, kNodeAt, 2) & 0x80; }

// The time of a version 1 UUID in local time, from the whole 64-bit time (before
// 1970 and after 2038 too); the fraction of the second is dropped.
bool local_time_of(const uuid_record& u, std::tm& out)
{
    const std::uint64_t time =
        (std::uint64_t{static_cast<std::uint16_t>(u.time_hi_and_version ^ kVersion1Bit)} << 16 | u.time_mid) << 32 |
        u.time_low;
    const std::int64_t seconds =
        time >= kUnixEpochUuidTime
            ? static_cast<std::int64_t>((time - kUnixEpochUuidTime) / kUuidTicksPerSecond)
            : -static_cast<std::int64_t>((kUnixEpochUuidTime - time + kUuidTicksPerSecond - 1) / kUuidTicksPerSecond);
    const std::optional<std::tm> local = zone::local_time(seconds);
    if (local) out = *local;
    return local.has_value();
}

// The time as a timestamp; SQL NULL without the version 1 mark, or outside the
// years 1 to 9999 that a timestamp can hold.
ISC_TIMESTAMP* time_result(const uuid_record& u)
{
    std::tm t{};
    if (!(u.time_hi_and_version & kVersion1Bit) || !local_time_of(u, t)) return nullptr;
    if (t.tm_year < 1 - 1900 || t.tm_year > 9999 - 1900) return nullptr;
    return result(t);
}

char* text_result(const Bytes& bytes)
{
    return build_text(kTextSize, [&](char* out) { write_text(bytes, out); });
}

char* compressed_result(const Bytes& bytes)
{
    return build_text(kCompressedSize, [&](char* out) { write_compressed(bytes, out); });
}

char* mac_result(const uuid_record& u)
{
    return build_text(kMacTextSize, [&](char* out) {
        for (std::size_t i = 0; i < 6; ++i) {
            if (i > 0) *out++ = ':';
            out = write_hex(u.node + i, 1, out);
        }
    });
}

// A text form with the version digit 1.
bool is_version1_text(const char* s) { return is_text_form(s) && s[kVersionAt] == '1'; }

Bytes new_v4()
{
    Bytes bytes;
    random_uuid_bytes(bytes.data());
    return bytes;
}

Bytes new_v1(bool random_node)
{
    uuid_record u;
    make_v1(u, random_node);
    return bytes_of(u);
}

}  // namespace

TALVO_EXPORT char* _uuid_to_uuid(const uuid_record* u, char* out)
{
    write_compressed(bytes_of(*u), out);
    out[kCompressedSize] = '\0';
    return out;
}

TALVO_EXPORT uuid_record* uuid_to__uuid(const char* s, uuid_record* u)
{
    *u = read_compressed(s);
    return u;
}

TALVO_EXPORT int sq_to_int(int c) { return digit_value(c); }

TALVO_EXPORT char* _uuid_to_guid(const uuid_record* u, char* out)
{
    write_text(bytes_of(*u), out);
    out[kTextSize] = '\0';
    return out;
}

TALVO_EXPORT uuid_record* guid_to__uuid(const char* s, uuid_record* u)
{
    *u = read_text(s);
    return u;
}

TALVO_EXPORT int check_uuid(const char* s) { return is_text_form(s); }
TALVO_EXPORT int check_uuidcompr(const char* s) { return is_compressed_form(s); }

TALVO_EXPORT struct tm* get__uuid_timestamp(const uuid_record* u)
{
    auto* t = static_cast<std::tm*>(std::malloc(sizeof(std::tm)));
    if (t && !local_time_of(*u, *t)) {
        std::free(t);
        return nullptr;
    }
    return t;
}

// The block first: its line is fetched while the UUID is made.
TALVO_EXPORT char* uuid4(void)
{
    return build_text(kTextSize, [](char* out) { write_text(new_v4(), out); });
}
TALVO_EXPORT char* uuid4compr(void)
{
    return build_text(kCompressedSize, [](char* out) { write_compressed(new_v4(), out); });
}
TALVO_EXPORT char* uuid1mac(void) { return text_result(new_v1(false)); }
TALVO_EXPORT char* uuid1maccompr(void) { return compressed_result(new_v1(false)); }
TALVO_EXPORT char* uuid1rand(void) { return text_result(new_v1(true)); }
TALVO_EXPORT char* uuid1randcompr(void) { return compressed_result(new_v1(true)); }

TALVO_EXPORT char* compressuuid(const char* s)
{
    if (!s) return nullptr;
    if (!is_text_form(s)) return result_text("Input not RFC4122 UUID");
    return compressed_result(bytes_of(read_text(s)));
}

TALVO_EXPORT char* expanduuidcompr(const char* s)
{
    if (!s) return nullptr;
    if (!is_compressed_form(s)) return result_text("Input not compressed UUID");
    return text_result(bytes_of(read_compressed(s)));
}

TALVO_EXPORT char* uuidversion(const char* s)
{
    if (!s) return nullptr;
    if (strnlen(s, kTextSize + 1) != kTextSize) return result_text(kNoUuid);
    const char version = s[kVersionAt];
    if (version == '1') return result_text(has_random_node(s) ? "V1b" : "V1a");
    // Compared as a signed byte: every byte from 0x80 up counts as below '5'.
    if (static_cast<signed char>(version) > '5') return result_text(kNoUuid);
    const char text[] = {'V', version};
    return result_text(text, sizeof text);
}

TALVO_EXPORT char* uuid1macmac(const char* s)
{
    if (!is_version1_text(s) || has_random_node(s)) return nullptr;
    return mac_result(read_text(s));
}

TALVO_EXPORT char* uuid1maccomprmac(const char* s)
{
    if (!is_compressed_form(s)) return nullptr;
    const uuid_record u = read_compressed(s);
    if (!(u.time_hi_and_version & kVersion1Bit) || (u.node[0] & 0x80)) return nullptr;
    return mac_result(u);
}

TALVO_EXPORT ISC_TIMESTAMP* uuid1timestamp(const char* s)
{
    return is_version1_text(s) ? time_result(read_text(s)) : nullptr;
}

TALVO_EXPORT ISC_TIMESTAMP* uuid1comprtimestamp(const char* s)
{
    return is_compressed_form(s) ? time_result(read_compressed(s)) : nullptr;
}
