/*
 * Checks MD5 digests by three routes: the one-call md5, the streaming trio md5_init, md5_update
 * and md5_final, and encryptmd5, which returns hex text. When streaming, the caller copies bytes
 * into ctx.buffer behind the ctx.size bytes still waiting there, raises ctx.size and calls
 * md5_update, which must leave less than one 64-byte block for the next round. The caller still
 * holds ctx.buffer after md5_final and frees it. A table of known digests feeds the three routes,
 * and longer random text is checked against its own one-call digest.
 */
#include "talvo/functions.h"
#include "talvo/md5.h"

#include "digest/md5.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using unit::take;

namespace {

std::string hex(const unsigned char* digest)
{
    char text[32];
    talvo::write_hex(digest, 16, text);
    // The 32 characters carry no terminator, so the length has to be passed along.
    return std::string(text, sizeof text);
}

std::string digest_of(const std::string& bytes)
{
    unsigned char digest[16];
    // md5 has to return the very buffer it was given, not a copy.
    EXPECT_EQ(md5(bytes.data(), static_cast<unsigned>(bytes.size()), digest), digest);
    return hex(digest);
}

// Feeds bytes through the streaming routines, each round taking a piece of a length
// that next_piece chooses (at most what the work buffer can hold).
template <class Next>
std::string streamed(const std::string& bytes, Next next_piece)
{
    md5_context ctx;
    md5_init(&ctx);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t room = 1024 - ctx.size;
        // A drawn piece may be zero bytes long; that round only calls md5_update and the loop
        // tries again. With at most 63 bytes left waiting, there is room for at least 961 more, so
        // the loop cannot get stuck on a full buffer.
        const std::size_t piece = std::min({next_piece(), room, bytes.size() - done});
        std::memcpy(ctx.buffer + ctx.size, bytes.data() + done, piece);
        ctx.size += static_cast<std::uint32_t>(piece);
        done += piece;
        md5_update(&ctx);
        EXPECT_LT(ctx.size, 64u);
    }
    unsigned char digest[16];
    md5_final(digest, &ctx);
    // The count covers message bytes only, without the padding of the final block.
    EXPECT_EQ(ctx.count, bytes.size());
    std::free(ctx.buffer);
    return hex(digest);
}

struct Case {
    std::string message;
    const char* digest;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        // RFC 1321's test suite
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // one final block at 55 bytes, two from 56; whole blocks; the work buffer filled
        // exactly once and several times over
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(1024, 'a'), "c9a34cfc85d982698c6ac89f76071abd"},
        {std::string(3000, 'a'), "6ca003d00c9bb4569a4a27d751db7a89"},
        // bytes above 127 as they are; a NUL byte is part of the data
        {"caf\xe9 cr\xe8me", "9f4cc7a3336aaba931b9f9fd142e4460"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    return all;
}

TEST(Md5, KnownDigestsInOneCallAndStreamed)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.message.size());
        EXPECT_EQ(digest_of(c.message), c.digest);
        // A request for 1024 is cut to what fits and what is left: 3000 bytes go in as 1024, 1024
        // and 952, and the last piece leaves 56 bytes for md5_final.
        EXPECT_EQ(streamed(c.message, [] { return std::size_t{1024}; }), c.digest);
    }
}

TEST(Md5, RandomPiecesGiveTheSameDigest)
{
    // The fixed seed makes every run use the same text and the same pieces.
    std::mt19937 gen(1321);
    std::string text(50000, '\0');
    for (char& c : text) c = static_cast<char>(gen());
    const std::string whole = digest_of(text);
    for (int round = 0; round < 20; ++round) {
        // Odd rounds draw at most 70 bytes, so pieces mostly end inside a 64-byte block; even
        // rounds draw up to a full buffer.
        std::uniform_int_distribution<std::size_t> piece(0, round % 2 ? 70 : 1024);
        EXPECT_EQ(streamed(text, [&] { return piece(gen); }), whole);
    }
}

TEST(Md5, FinalTakesWholeBlocksLeftInTheBuffer)
{
    const std::string text(200, 'a');
    md5_context ctx;
    md5_init(&ctx);
    // md5_update is skipped on purpose, so md5_final meets three whole blocks (192 bytes) and a
    // tail of 8.
    std::memcpy(ctx.buffer, text.data(), text.size());
    ctx.size = static_cast<std::uint32_t>(text.size());
    unsigned char digest[16];
    md5_final(digest, &ctx);
    std::free(ctx.buffer);
    EXPECT_EQ(hex(digest), digest_of(text));
}

// The bit count is written in 64 bits, so a message of 2^29 bytes or more still gets
// its RFC 1321 digest (2^29 zero bytes).
TEST(Md5, BitCountBeyondThirtyTwoBits)
{
    md5_context ctx;
    md5_init(&ctx);
    // 524288 rounds of 1024 bytes make 2^29 bytes, or 2^32 bits, the first total that no longer
    // fits in 32 bits. Nothing is copied into the buffer, so the expected digest needs it to start
    // zeroed and stay so.
    for (std::uint32_t round = 0; round < (1u << 29) / 1024; ++round) {
        ctx.size = 1024;
        md5_update(&ctx);
    }
    unsigned char digest[16];
    md5_final(digest, &ctx);
    std::free(ctx.buffer);
    EXPECT_EQ(hex(digest), "aa559b4e3523a6c931f08f4df52d58f2");
}

TEST(Md5, EncryptMd5IsLowercaseHex)
{
    EXPECT_EQ(take(encryptmd5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(take(encryptmd5("a\0b")), "0cc175b9c0f1b6a831c399e269772661");  // ends at the NUL
    for (const Case& c : cases()) {
        // A C string ends at its first NUL, so a message holding one would be hashed only in part.
        if (c.message.find('\0') == std::string::npos) {
            EXPECT_EQ(take(encryptmd5(c.message.c_str())), c.digest);
        }
    }
    EXPECT_EQ(encryptmd5(nullptr), nullptr);
}

}  // namespace
