// Random (version 4) UUIDs from a ChaCha20 keystream of each thread's own, keyed from
// the system's random source and rekeyed from it after every 64 KiB. Each batch of
// keystream first replaces the key it came from (so no one can recompute what was
// handed out before), and every byte handed out is erased. A child of fork discards
// every stream its parent had, and starts its own from a fresh key.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "uuid/generator.h"

#include <atomic>
#include <cstring>

using namespace talvo;

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBatchSize = kChaChaBlocks * kChaChaBlockSize;
constexpr unsigned kBatchesPerKey = 65536 / kBatchSize;
constexpr std::uint32_t kNonce[3] = {0, 0, 0};  // each key makes one batch

// The forks that made this process, counted in each child: a stream made before the
// latest is its parent's.
std::atomic<unsigned> forks{0};

struct Stream {
    std::size_t left = 0;  // bytes at the end of the batch not yet handed out
    unsigned batches_left = 0;  // batches before the next key from the system
    unsigned forks_seen = 0;
    std::uint32_t key[kKeySize / 4] = {};
    unsigned char batch[kBatchSize] = {};

    void discard()
    {
        wipe(key, sizeof key);
        wipe(batch, sizeof batch);
        left = 0;
        batches_left = 0;
    }

    void next_batch()
    {
        if (batches_left == 0) {
            watch_forks();  // before the first batch: every later fork is seen
            fill_random(key, sizeof key);
            batches_left = kBatchesPerKey;
        }
        chacha20_blocks(key, 0, kNonce, batch);
        std::memcpy(key, batch, kKeySize);
        wipe(batch, kKeySize);
        left = kBatchSize - kKeySize;
        --batches_left;
    }

    // The next n bytes, handed out: the caller erases them once read.
    unsigned char* take(std::size_t n)
    {
        const unsigned now = forks.load(std::memory_order_relaxed);
        if (forks_seen != now || left < n) renew(now);
        unsigned char* const from = batch + kBatchSize - left;
        left -= n;
        return from;
    }

    [[gnu::noinline]] void renew(unsigned now)
    {
        if (forks_seen != now) {
            discard();
            forks_seen = now;
        }
        next_batch();
    }
};

// Nothing to erase when a thread ends: the key left makes only bytes never handed out.
thread_local Stream stream;

// This thread's stream, looked up once: the compiler would look it up again for each
// use (a call in a shared module).
Stream& own_stream()
{
    Stream* own = &stream;
    __asm__("" : "+r"(own));
    return *own;
}

}  // namespace

namespace talvo {

void random_uuid_bytes(unsigned char bytes[kUuidSize])
{
    unsigned char* const from = own_stream().take(kUuidSize);
    // The version and variant bits are set in a register: stores of single bytes into
    // the bytes just written would keep their readers waiting.
    constexpr UuidLanes kKept = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0xFF,
                                 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    constexpr UuidLanes kSet = {0, 0, 0, 0, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0, 0};
    UuidLanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    std::memset(from, 0, kUuidSize);
    lanes = (lanes & kKept) | kSet;
    std::memcpy(bytes, &lanes, sizeof lanes);
}

void make_v4(uuid_record& u)
{
    unsigned char r[kUuidSize];
    random_uuid_bytes(r);
    u.time_low = std::uint32_t{r[0]} << 24 | std::uint32_t{r[1]} << 16 | std::uint32_t{r[2]} << 8 | r[3];
    u.time_mid = static_cast<std::uint16_t>(r[4] << 8 | r[5]);
    u.time_hi_and_version = static_cast<std::uint16_t>(r[6] << 8 | r[7]);
    u.clock_seq_hi_and_reserved = r[8];
    u.clock_seq_low = r[9];
    std::memcpy(u.node, r + 10, kNodeSize);
}

// Only the forking thread lives on in the child; the streams of the others are never
// used again.
void discard_random_after_fork() { forks.fetch_add(1, std::memory_order_relaxed); }

}  // namespace talvo

TALVO_EXPORT int uuid_create_v4(uuid_record* u)
{
    make_v4(*u);
    return 1;
}
