// Random (version 4) UUIDs: the system's randomness drawn in batches and handed out
// once, under a lock of its own.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "uuid/generator.h"
#include "uuid/mutex.h"

#include <cstring>
#include <mutex>

using namespace talvo;

namespace {

struct RandomPool {
    Mutex mutex;
    unsigned char bytes[4096];
    std::size_t left = 0;
};
RandomPool pool;

void take_random(unsigned char* out, std::size_t n)
{
    watch_forks();
    std::lock_guard<Mutex> lock(pool.mutex);
    if (pool.left < n) {
        fill_random(pool.bytes, sizeof pool.bytes);
        pool.left = sizeof pool.bytes;
    }
    unsigned char* const from = pool.bytes + sizeof pool.bytes - pool.left;
    std::memcpy(out, from, n);
    std::memset(from, 0, n);
    pool.left -= n;
}

}  // namespace

namespace talvo {

void make_v4(uuid_record& u)
{
    unsigned char r[16];
    take_random(r, sizeof r);
    u.time_low = std::uint32_t{r[0]} << 24 | std::uint32_t{r[1]} << 16 | std::uint32_t{r[2]} << 8 | r[3];
    u.time_mid = static_cast<std::uint16_t>(r[4] << 8 | r[5]);
    u.time_hi_and_version = static_cast<std::uint16_t>(((r[6] << 8 | r[7]) & 0x0FFF) | 0x4000);
    u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>((r[8] & 0x3F) | 0x80);
    u.clock_seq_low = r[9];
    std::memcpy(u.node, r + 10, kNodeSize);
}

void lock_random_for_fork() { pool.mutex.lock(); }

// The child discards the batch its parent drew.
void unlock_random_after_fork(bool child)
{
    if (child) {
        pool.left = 0;
        std::memset(pool.bytes, 0, sizeof pool.bytes);
    }
    pool.mutex.unlock();
}

}  // namespace talvo

TALVO_EXPORT int uuid_create_v4(uuid_record* u)
{
    make_v4(*u);
    return 1;
}
