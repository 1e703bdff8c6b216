// The version 4 generator: the ChaCha20 block function against the test vectors of
// RFC 8439, at every place of a batch in each of its forms, and what the threads'
// streams hand out.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "support.h"
#include "uuid/generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string hex(const unsigned char* bytes, std::size_t n)
{
    std::string s;
    char pair[3];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        s += pair;
    }
    return s;
}

// Words from bytes, least significant byte first.
template <std::size_t N>
std::array<std::uint32_t, N / 4> words(const std::array<unsigned char, N>& bytes)
{
    std::array<std::uint32_t, N / 4> w{};
    for (std::size_t i = 0; i < N; ++i) w[i / 4] |= std::uint32_t{bytes[i]} << (8 * (i % 4));
    return w;
}

TEST(UuidRandom, ChaCha20TestVectors)
{
    std::array<unsigned char, 32> counting{};
    for (std::size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<unsigned char>(i);
    const struct {
        const char* name;
        std::array<unsigned char, 32> key;
        std::array<unsigned char, 12> nonce;
        std::uint32_t counter;
        const char* block;
    } vectors[] = {
        {"2.3.2",
         counting,
         {0, 0, 0, 0x09, 0, 0, 0, 0x4a, 0, 0, 0, 0},
         1,
         "10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
         "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e"},
        {"A.1 #1",
         {},
         {},
         0,
         "76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7"
         "da41597c5157488d7724e03fb8d84a376a43b8f41518a11cc387b669b2ee6586"},
        {"A.1 #2",
         {},
         {},
         1,
         "9f07e7be5551387a98ba977c732d080dcb0f29a048e3656912c6533e32ee7aed"
         "29b721769ce64e43d57133b074d839d531ed1f28510afb45ace10a1f4b794d6f"},
    };
    for (const auto& v : vectors) {
        const auto key = words(v.key);
        const auto nonce = words(v.nonce);
        // The block at each place of a batch, in each form the processor runs.
        for (unsigned lanes : {4u, 8u, 16u})
            for (unsigned place = 0; place < talvo::kChaChaBlocks; ++place) {
                unsigned char out[talvo::kChaChaBlocks * talvo::kChaChaBlockSize];
                const bool runs =
                    talvo::chacha20_blocks_in_lanes(lanes, key.data(), v.counter - place, nonce.data(), out);
                ASSERT_TRUE(runs || lanes > 4);
                if (!runs) break;
                EXPECT_EQ(hex(out + place * talvo::kChaChaBlockSize, talvo::kChaChaBlockSize), v.block)
                    << v.name << ", " << lanes << " lanes, block " << place;
            }
        unsigned char out[talvo::kChaChaBlocks * talvo::kChaChaBlockSize];
        talvo::chacha20_blocks(key.data(), v.counter, nonce.data(), out);
        EXPECT_EQ(hex(out, talvo::kChaChaBlockSize), v.block) << v.name;
    }
}

std::string bytes_of(const uuid_record& u) { return std::string(reinterpret_cast<const char*>(&u), sizeof u); }

// Eight threads, each with a stream of its own: no UUID twice, the version and variant
// in each, and every other bit set in about half of them (none handed out erased).
TEST(UuidRandom, StreamsOfEightThreads)
{
    constexpr int kThreads = 8, kEach = 5000;
    std::vector<std::vector<uuid_record>> made(kThreads, std::vector<uuid_record>(kEach));
    std::vector<std::thread> threads;
    for (auto& list : made)
        threads.emplace_back([&list] {
            for (uuid_record& u : list) uuid_create_v4(&u);
        });
    for (std::thread& t : threads) t.join();

    std::set<std::string> seen;
    std::array<int, 128> ones{};
    for (const auto& list : made)
        for (const uuid_record& u : list) {
            ASSERT_EQ(u.time_hi_and_version >> 12, 4);
            ASSERT_EQ(u.clock_seq_hi_and_reserved >> 6, 2);
            ASSERT_TRUE(seen.insert(bytes_of(u)).second) << "duplicate UUID";
            const std::string b = bytes_of(u);
            for (std::size_t bit = 0; bit < 128; ++bit) ones[bit] += b[bit / 8] >> (bit % 8) & 1;
        }
    // The version and variant bits: time_hi_and_version's top four (its second byte in
    // memory, the machine being little-endian) and clock_seq_hi_and_reserved's top two.
    const std::set<std::size_t> fixed = {60, 61, 62, 63, 70, 71};
    constexpr int kAll = kThreads * kEach;
    for (std::size_t bit = 0; bit < 128; ++bit) {
        if (fixed.count(bit)) continue;
        EXPECT_NEAR(ones[bit], kAll / 2, kAll / 20) << "bit " << bit;
    }
}

// The text form through the SQL function is that of the record it stands for.
TEST(UuidRandom, TextOfTheSqlFunction)
{
    for (int i = 0; i < 1000; ++i) {
        const std::string text = *unit::take(uuid4());
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t at : {8, 13, 18, 23}) ASSERT_EQ(text[at], '-') << text;
        ASSERT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        uuid_record u;
        guid_to__uuid(text.c_str(), &u);
        char again[37];
        ASSERT_EQ(std::string(_uuid_to_guid(&u, again)), text);
        ASSERT_EQ(u.time_hi_and_version >> 12, 4);
        ASSERT_EQ(u.clock_seq_hi_and_reserved >> 6, 2);
    }
}

}  // namespace
