// The ChaCha20 block function (RFC 8439), several consecutive blocks at once: word i
// of N blocks lies side by side in one vector, so each step of a round works on all N.
// On x86-64 N is 16 with AVX-512, 8 with AVX2 and 4 with SSE2, which every such
// processor has; elsewhere 4, as the compiler makes them.
#include "uuid/generator.h"

#include <cstring>

namespace talvo {

namespace {

template <unsigned N>
struct Lanes {
    typedef std::uint32_t Words __attribute__((vector_size(sizeof(std::uint32_t) * N)));
};

constexpr std::uint32_t kConstants[4] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};  // "expand 32-byte k"

// The vectors go by reference: a wide vector passed by value would take another
// calling convention where the processor lacks the unit.
template <class V>
[[gnu::always_inline]] inline void add_xor_rotate(V& a, const V& b, V& d, int bits)
{
    a += b;
    d ^= a;
    d = d << bits | d >> (32 - bits);
}

template <class V>
[[gnu::always_inline]] inline void quarter_round(V& a, V& b, V& c, V& d)
{
    add_xor_rotate(a, b, d, 16);
    add_xor_rotate(c, d, b, 12);
    add_xor_rotate(a, b, d, 8);
    add_xor_rotate(c, d, b, 7);
}

inline void store_little_endian(std::uint32_t word, unsigned char* out)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(out, &word, sizeof word);
#else
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(word >> (8 * i));
#endif
}

// kChaChaBlocks blocks, N at a time.
template <unsigned N>
[[gnu::always_inline]] inline void blocks_in_lanes(const std::uint32_t key[8], std::uint32_t counter,
                                                   const std::uint32_t nonce[3], unsigned char* out)
{
    using V = typename Lanes<N>::Words;
    for (unsigned first = 0; first < kChaChaBlocks; first += N) {
        V input[16];
        for (int i = 0; i < 4; ++i) input[i] = V{} + kConstants[i];
        for (int i = 0; i < 8; ++i) input[4 + i] = V{} + key[i];
        for (unsigned k = 0; k < N; ++k) input[12][k] = counter + first + k;
        for (int i = 0; i < 3; ++i) input[13 + i] = V{} + nonce[i];

        V x[16];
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
            for (unsigned k = 0; k < N; ++k)
                store_little_endian(x[i][k], out + (first + k) * kChaChaBlockSize + 4 * static_cast<unsigned>(i));
        }
        wipe(input, sizeof input);
        wipe(x, sizeof x);
    }
}

using Blocks = void (*)(const std::uint32_t*, std::uint32_t, const std::uint32_t*, unsigned char*);

void blocks_4(const std::uint32_t* key, std::uint32_t counter, const std::uint32_t* nonce, unsigned char* out)
{
    blocks_in_lanes<4>(key, counter, nonce, out);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void blocks_8(const std::uint32_t* key, std::uint32_t counter, const std::uint32_t* nonce,
                                      unsigned char* out)
{
    blocks_in_lanes<8>(key, counter, nonce, out);
}

[[gnu::target("avx512f")]] void blocks_16(const std::uint32_t* key, std::uint32_t counter, const std::uint32_t* nonce,
                                          unsigned char* out)
{
    blocks_in_lanes<16>(key, counter, nonce, out);
}
#endif

// The form for `lanes` where this processor runs it.
Blocks blocks_for(unsigned lanes)
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (lanes == 16) return __builtin_cpu_supports("avx512f") ? blocks_16 : nullptr;
    if (lanes == 8) return __builtin_cpu_supports("avx2") ? blocks_8 : nullptr;
#endif
    return lanes == 4 ? blocks_4 : nullptr;
}

}  // namespace

bool chacha20_blocks_in_lanes(unsigned lanes, const std::uint32_t key[8], std::uint32_t counter,
                              const std::uint32_t nonce[3], unsigned char out[kChaChaBlocks * kChaChaBlockSize])
{
    const Blocks blocks = blocks_for(lanes);
    if (blocks) blocks(key, counter, nonce, out);
    return blocks != nullptr;
}

void chacha20_blocks(const std::uint32_t key[8], std::uint32_t counter, const std::uint32_t nonce[3],
                     unsigned char out[kChaChaBlocks * kChaChaBlockSize])
{
    static const Blocks widest = [] {
        for (unsigned lanes : {16u, 8u})
            if (const Blocks blocks = blocks_for(lanes)) return blocks;
        return blocks_for(4);
    }();
    widest(key, counter, nonce, out);
}

void wipe(void* bytes, std::size_t n)
{
    std::memset(bytes, 0, n);
    // The bytes count as read afterwards, so the compiler keeps the memset.
    __asm__ __volatile__("" : : "r"(bytes) : "memory");
}

}  // namespace talvo
