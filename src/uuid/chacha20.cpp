// The ChaCha20 block function (RFC 8439), four consecutive blocks at once: word i of
// the four blocks lies side by side in one vector, so each step of a round works on
// all four (SSE2 on x86-64; the compiler splits the vectors where there is no such unit).
#include "uuid/generator.h"

#include <cstring>

namespace talvo {

namespace {

using Lanes = std::uint32_t __attribute__((vector_size(sizeof(std::uint32_t) * kChaChaBlocks)));

constexpr std::uint32_t kConstants[4] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};  // "expand 32-byte k"

inline Lanes rotate_left(Lanes v, int bits) { return v << bits | v >> (32 - bits); }

inline void quarter_round(Lanes& a, Lanes& b, Lanes& c, Lanes& d)
{
    a += b;
    d = rotate_left(d ^ a, 16);
    c += d;
    b = rotate_left(b ^ c, 12);
    a += b;
    d = rotate_left(d ^ a, 8);
    c += d;
    b = rotate_left(b ^ c, 7);
}

inline void store_little_endian(std::uint32_t word, unsigned char* out)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(out, &word, sizeof word);
#else
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(word >> (8 * i));
#endif
}

}  // namespace

void chacha20_blocks(const std::uint32_t key[8], std::uint32_t counter, const std::uint32_t nonce[3],
                     unsigned char out[kChaChaBlocks * kChaChaBlockSize])
{
    Lanes input[16];
    for (int i = 0; i < 4; ++i) input[i] = Lanes{} + kConstants[i];
    for (int i = 0; i < 8; ++i) input[4 + i] = Lanes{} + key[i];
    for (unsigned k = 0; k < kChaChaBlocks; ++k) input[12][k] = counter + k;
    for (int i = 0; i < 3; ++i) input[13 + i] = Lanes{} + nonce[i];

    Lanes x[16];
    std::memcpy(x, input, sizeof x);
    for (int round = 0; round < 10; ++round) {
        quarter_round(x[0], x[4], x[8], x[12]);
        quarter_round(x[1], x[5], x[9], x[13]);
        quarter_round(x[2], x[6], x[10], x[14]);
        quarter_round(x[3], x[7], x[11], x[15]);
        quarter_round(x[0], x[5], x[10], x[15]);
        quarter_round(x[1], x[6], x[11], x[12]);
        quarter_round(x[2], x[7], x[8], x[13]);
        quarter_round(x[3], x[4], x[9], x[14]);
    }
    for (int i = 0; i < 16; ++i) {
        x[i] += input[i];
        for (unsigned k = 0; k < kChaChaBlocks; ++k)
            store_little_endian(x[i][k], out + k * kChaChaBlockSize + 4 * static_cast<unsigned>(i));
    }
    wipe(input, sizeof input);
    wipe(x, sizeof x);
}

void wipe(void* bytes, std::size_t n)
{
    std::memset(bytes, 0, n);
    // The bytes count as read afterwards, so the compiler keeps the memset.
    __asm__ __volatile__("" : : "r"(bytes) : "memory");
}

}  // namespace talvo
