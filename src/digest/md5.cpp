// MD5 (RFC 1321): a table-free, fully unrolled block step, the streaming routines
// over a caller-filled work buffer, and the one-call digest.
#include "talvo/functions.h"
#include "talvo/md5.h"

#include "digest/md5.h"
#include "frame/frame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace talvo;

namespace {

using std::uint32_t;

constexpr std::size_t kBlock = 64;
constexpr std::size_t kLengthField = 56;  // where the bit count goes in the last block
constexpr std::size_t kWorkBuffer = 1024;  // the work buffer md5_init provides
constexpr uint32_t kInitialState[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

// s must stay between 1 and 31, because a shift by 32 is undefined; the steps below pass 4 to 23.
constexpr uint32_t rotl(uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

// Builds the word by shifts, so p needs no alignment and the host's byte order does not matter:
// bytes 01 02 03 04 give 0x04030201.
inline uint32_t load_le(const unsigned char* p)
{
    // Each byte is widened before its shift; left as a promoted int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline void store_le(uint32_t v, unsigned char* p)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

// The four round steps; each adds the message word and constant first, which do not
// wait for the previous step.
inline void ff(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t k)
{
    // Takes the bits of c where b is 1 and those of d where b is 0, without needing ~b: b = 0xF0,
    // c = 0xAA, d = 0x55 gives 0xA5.
    a = b + rotl(a + x + k + (d ^ (b & (c ^ d))), s);
}
inline void gg(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t k)
{
    // Here d selects between b and c. The two masked terms have no set bit in common, so adding
    // them equals OR-ing them and lets them join the sum separately.
    a = b + rotl(a + x + k + (c & ~d) + (b & d), s);
}
inline void hh(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t k)
{
    a = b + rotl(a + x + k + (b ^ c ^ d), s);
}
inline void ii(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t k)
{
    a = b + rotl(a + x + k + (c ^ (b | ~d)), s);
}

// The compression function over `blocks` consecutive 64-byte blocks.
void transform(uint32_t state[4], const unsigned char* data, std::size_t blocks)
{
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (; blocks > 0; --blocks, data += kBlock) {
        uint32_t x[16];
        for (int i = 0; i < 16; ++i) x[i] = load_le(data + 4 * i);
        const uint32_t a0 = a, b0 = b, c0 = c, d0 = d;

        // Each step overwrites its first argument, and the next step reads that new value, so the
        // order is fixed. Instead of moving values between variables, the argument list rotates,
        // and after four steps the names are back in place.
        ff(a, b, c, d, x[0], 7, 0xd76aa478u);
        ff(d, a, b, c, x[1], 12, 0xe8c7b756u);
        ff(c, d, a, b, x[2], 17, 0x242070dbu);
        ff(b, c, d, a, x[3], 22, 0xc1bdceeeu);
        ff(a, b, c, d, x[4], 7, 0xf57c0fafu);
        ff(d, a, b, c, x[5], 12, 0x4787c62au);
        ff(c, d, a, b, x[6], 17, 0xa8304613u);
        ff(b, c, d, a, x[7], 22, 0xfd469501u);
        ff(a, b, c, d, x[8], 7, 0x698098d8u);
        ff(d, a, b, c, x[9], 12, 0x8b44f7afu);
        ff(c, d, a, b, x[10], 17, 0xffff5bb1u);
        ff(b, c, d, a, x[11], 22, 0x895cd7beu);
        ff(a, b, c, d, x[12], 7, 0x6b901122u);
        ff(d, a, b, c, x[13], 12, 0xfd987193u);
        ff(c, d, a, b, x[14], 17, 0xa679438eu);
        ff(b, c, d, a, x[15], 22, 0x49b40821u);

        // From here the rounds take the words in other orders: this one steps the index by 5
        // modulo 16, starting at 1 (1, 6, 11, 0).
        gg(a, b, c, d, x[1], 5, 0xf61e2562u);
        gg(d, a, b, c, x[6], 9, 0xc040b340u);
        gg(c, d, a, b, x[11], 14, 0x265e5a51u);
        gg(b, c, d, a, x[0], 20, 0xe9b6c7aau);
        gg(a, b, c, d, x[5], 5, 0xd62f105du);
        gg(d, a, b, c, x[10], 9, 0x02441453u);
        gg(c, d, a, b, x[15], 14, 0xd8a1e681u);
        gg(b, c, d, a, x[4], 20, 0xe7d3fbc8u);
        gg(a, b, c, d, x[9], 5, 0x21e1cde6u);
        gg(d, a, b, c, x[14], 9, 0xc33707d6u);
        gg(c, d, a, b, x[3], 14, 0xf4d50d87u);
        gg(b, c, d, a, x[8], 20, 0x455a14edu);
        gg(a, b, c, d, x[13], 5, 0xa9e3e905u);
        gg(d, a, b, c, x[2], 9, 0xfcefa3f8u);
        gg(c, d, a, b, x[7], 14, 0x676f02d9u);
        gg(b, c, d, a, x[12], 20, 0x8d2a4c8au);

        // The index starts at 5 and steps by 3 modulo 16: 5, 8, 11, 14, 1.
        hh(a, b, c, d, x[5], 4, 0xfffa3942u);
        hh(d, a, b, c, x[8], 11, 0x8771f681u);
        hh(c, d, a, b, x[11], 16, 0x6d9d6122u);
        hh(b, c, d, a, x[14], 23, 0xfde5380cu);
        hh(a, b, c, d, x[1], 4, 0xa4beea44u);
        hh(d, a, b, c, x[4], 11, 0x4bdecfa9u);
        hh(c, d, a, b, x[7], 16, 0xf6bb4b60u);
        hh(b, c, d, a, x[10], 23, 0xbebfbc70u);
        hh(a, b, c, d, x[13], 4, 0x289b7ec6u);
        hh(d, a, b, c, x[0], 11, 0xeaa127fau);
        hh(c, d, a, b, x[3], 16, 0xd4ef3085u);
        hh(b, c, d, a, x[6], 23, 0x04881d05u);
        hh(a, b, c, d, x[9], 4, 0xd9d4d039u);
        hh(d, a, b, c, x[12], 11, 0xe6db99e5u);
        hh(c, d, a, b, x[15], 16, 0x1fa27cf8u);
        hh(b, c, d, a, x[2], 23, 0xc4ac5665u);

        // The index starts at 0 and steps by 7 modulo 16: 0, 7, 14, 5, 12.
        ii(a, b, c, d, x[0], 6, 0xf4292244u);
        ii(d, a, b, c, x[7], 10, 0x432aff97u);
        ii(c, d, a, b, x[14], 15, 0xab9423a7u);
        ii(b, c, d, a, x[5], 21, 0xfc93a039u);
        ii(a, b, c, d, x[12], 6, 0x655b59c3u);
        ii(d, a, b, c, x[3], 10, 0x8f0ccc92u);
        ii(c, d, a, b, x[10], 15, 0xffeff47du);
        ii(b, c, d, a, x[1], 21, 0x85845dd1u);
        ii(a, b, c, d, x[8], 6, 0x6fa87e4fu);
        ii(d, a, b, c, x[15], 10, 0xfe2ce6e0u);
        ii(c, d, a, b, x[6], 15, 0xa3014314u);
        ii(b, c, d, a, x[13], 21, 0x4e0811a1u);
        ii(a, b, c, d, x[4], 6, 0xf7537e82u);
        ii(d, a, b, c, x[11], 10, 0xbd3af235u);
        ii(c, d, a, b, x[2], 15, 0x2ad7d2bbu);
        ii(b, c, d, a, x[9], 21, 0xeb86d391u);

        // The values from before the block are added back modulo 2^32, and the sums are the
        // starting values for the next block.
        a += a0;
        b += b0;
        c += c0;
        d += d0;
    }
    state[0] = a;
    state[1] = b;
    state[2] = c;
    state[3] = d;
}

// Pads the last `held` (< 64) bytes of a message of `total` bytes, takes them into the
// state and writes the digest. The bit count is written in full, 64 bits, as RFC 1321
// has it.
void finish(uint32_t state[4], const unsigned char* held, std::size_t n, std::uint64_t total, unsigned char* digest)
{
    // Room for the two-block case; the zero fill already supplies the padding between the 0x80
    // byte and the length field.
    unsigned char block[2 * kBlock] = {};
    // With n == 0 held may be null, which memcpy does not accept even for zero bytes.
    if (n > 0) std::memcpy(block, held, n);
    block[n] = 0x80;
    // The marker byte and the 8-byte length must follow the data: n = 55 fills one block exactly
    // (55 + 1 + 8 = 64), while n = 56 needs a second, with the length at offset 120.
    const std::size_t blocks = n < kLengthField ? 1 : 2;
    const std::uint64_t bits = total * 8;
    unsigned char* length_field = block + (blocks - 1) * kBlock + kLengthField;
    store_le(static_cast<uint32_t>(bits), length_field);
    store_le(static_cast<uint32_t>(bits >> 32), length_field + 4);
    transform(state, block, blocks);
    for (int i = 0; i < 4; ++i) store_le(state[i], digest + 4 * i);
}

}  // namespace

namespace talvo {

// Whole blocks are hashed in place and just the tail is copied: for length 130, two blocks go
// straight to transform, and finish gets the 2 bytes at offset 128 with the full total of 130.
void md5_of(const void* data, std::size_t length, unsigned char digest[kMd5Size])
{
    uint32_t state[4] = {kInitialState[0], kInitialState[1], kInitialState[2], kInitialState[3]};
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::size_t whole = length / kBlock;
    transform(state, bytes, whole);
    finish(state, bytes + whole * kBlock, length % kBlock, length, digest);
}

}  // namespace talvo

// The digest is 16 raw bytes without a terminator, written to the caller's array, whose pointer is
// returned.
TALVO_EXPORT unsigned char* md5(const char* data, unsigned length, unsigned char* digest)
{
    md5_of(data, length, digest);
    return digest;
}

// Must run before md5_update and md5_final, which rely on the state, buffer and counters set here.
TALVO_EXPORT void md5_init(md5_context* ctx)
{
    std::memcpy(ctx->state, kInitialState, sizeof kInitialState);
    ctx->buffer = static_cast<unsigned char*>(std::calloc(kWorkBuffer, 1));
    ctx->size = 0;
    ctx->count = 0;
}

// The input is not a parameter: the caller has already put ctx->size bytes into ctx->buffer. With
// size 150, 128 bytes are hashed and counted, and 22 stay for later.
TALVO_EXPORT void md5_update(md5_context* ctx)
{
    const std::size_t whole = ctx->size / kBlock;
    if (whole == 0) return;
    transform(ctx->state, ctx->buffer, whole);
    const std::size_t taken = whole * kBlock;
    ctx->count += static_cast<uint32_t>(taken);
    ctx->size -= static_cast<uint32_t>(taken);
    // The size is already reduced, so this moves just the remainder to the front, where the next
    // bytes can be appended at buffer + size.
    std::memmove(ctx->buffer, ctx->buffer + taken, ctx->size);
}

TALVO_EXPORT void md5_final(unsigned char* digest, md5_context* context)
{
    // Whole blocks a caller left in the buffer are taken in first, so the padding
    // always works on fewer than 64 bytes.
    md5_update(context);
    const uint32_t held = context->size;
    // md5_update counted whole blocks only, so adding the rest gives the message length that
    // finish encodes: 128 + 22 = 150.
    context->count += held;
    if (held >= kLengthField) context->size = 0;
    finish(context->state, context->buffer, held, context->count, digest);
}

// Hashes up to the first NUL; an empty string still gets a digest, while a null pointer gives SQL
// NULL.
TALVO_EXPORT char* encryptmd5(const char* s)
{
    if (!s) return nullptr;
    unsigned char digest[kMd5Size];
    md5_of(s, std::strlen(s), digest);
    // The 32 digits are written before build_text returns, so capturing the local digest by
    // reference is fine; build_text adds the NUL.
    return build_text(2 * kMd5Size, [&](char* out) { write_hex(digest, kMd5Size, out); });
}
