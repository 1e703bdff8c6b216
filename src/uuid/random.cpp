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
    std::uint32_t key[kKeySize / 4];
    unsigned char batch[kBatchSize];
    std::size_t left = 0;  // bytes at the end of the batch not yet handed out
    unsigned batches_left = 0;  // batches before the next key from the system
    unsigned forks_seen = 0;

    ~Stream() { discard(); }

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

    void take(unsigned char* out, std::size_t n)
    {
        const unsigned now = forks.load(std::memory_order_relaxed);
        if (forks_seen != now) {
            discard();
            forks_seen = now;
        }
        if (left < n) next_batch();
        unsigned char* const from = batch + kBatchSize - left;
        std::memcpy(out, from, n);
        std::memset(from, 0, n);
        left -= n;
    }
};

thread_local Stream stream;

}  // namespace

namespace talvo {

void random_uuid_bytes(unsigned char bytes[kUuidSize])
{
    stream.take(bytes, kUuidSize);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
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
