// Random (version 4) and time-based (version 1) UUIDs. The version 1 generator keeps
// its clock state in memory under one lock; the clock sequences of hardware addresses
// are taken from a small state file under an advisory lock, so that every generator on
// the machine (other processes, other copies of the module) holds its own.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "uuid/generator.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvo;

namespace {

constexpr std::uint64_t kMaxPerTick = 1024;  // extra UUIDs one clock reading may give
constexpr std::uint64_t kReservation = 100000000;  // ten seconds of UUID time
constexpr std::size_t kStateSize = 16;
constexpr std::size_t kNodeSize = 6;
constexpr std::size_t kLeases = 4;  // nodes in use at once (two in practice)

// Guards everything below: the node caches and the version 1 clock state.
std::mutex generator_mutex;

std::uint64_t (*clock_source)() = uuid_time_now;
int (*hardware_source)(unsigned char mac[6]) = [](unsigned char mac[6]) { return hardware_address(mac); };

struct NodeCache {
    unsigned char rand_node[kNodeSize];
    bool rand_inited = false;
    unsigned char real_node[kNodeSize];
    bool real_inited = false;
    bool real_is_hardware = false;
};
NodeCache nodes;

// The clock sequence this generator holds for one node. A hardware address is shared
// with every other generator on the machine (other processes, other copies of the
// module): its sequence is taken from the state file under the file's lock, one past
// the last one taken, so no two live generators hold the same. A random node is this
// generator's alone and needs no file.
struct Lease {
    bool used = false;  // the slot belongs to `node`
    bool valid = false;  // the sequence may be used (not since the clock went back)
    bool shared = false;
    bool filed = false;  // taken from the state file under its lock
    unsigned char node[kNodeSize];
    std::uint16_t seq = 0;
    std::uint64_t reserved_until = 0;  // the state file holds at least this time
};

struct ClockState {
    std::uint64_t time_last = 0;  // clock reading of the last UUID
    std::uint64_t time_given = 0;  // UUID time of the last UUID
    std::uint64_t uuids_this_tick = 0;
    Lease leases[kLeases];
    std::size_t next_lease = 0;  // the slot a new node takes when all are in use
};
ClockState v1;

const unsigned char* random_node_identifier()
{
    if (!nodes.rand_inited) {
        fill_random(nodes.rand_node, kNodeSize);
        nodes.rand_node[0] |= 0x80;
        nodes.rand_inited = true;
    }
    return nodes.rand_node;
}

// The hardware address is asked once per process; without one the random node
// stands in for it.
const unsigned char* real_node_identifier()
{
    if (!nodes.real_inited) {
        nodes.real_is_hardware = hardware_source(nodes.real_node) == 0;
        if (!nodes.real_is_hardware) std::memcpy(nodes.real_node, random_node_identifier(), kNodeSize);
        nodes.real_inited = true;
    }
    return nodes.real_node;
}

// The node and whether other generators may use it too.
bool node_identifier(unsigned char node[kNodeSize], bool random_node)
{
    std::memcpy(node, random_node ? random_node_identifier() : real_node_identifier(), kNodeSize);
    return !random_node && nodes.real_is_hardware;
}

// The UUID time of the next UUID: past the last one given, never more than 1024
// ahead of the clock (the generator waits for the clock instead), and back with the
// clock when it was set back; then every node takes a new clock sequence.
std::uint64_t next_uuid_time()
{
    std::uint64_t t = clock_source();
    for (;;) {
        if (t < v1.time_last) {
            v1.uuids_this_tick = 0;
            for (Lease& l : v1.leases) l.valid = false;
            break;
        }
        const std::uint64_t next = std::max(t, v1.time_given + 1);
        if (next - t <= kMaxPerTick) {
            v1.uuids_this_tick = next - t;
            break;
        }
        t = clock_source();
    }
    v1.time_last = t;
    v1.time_given = t + v1.uuids_this_tick;
    return v1.time_given;
}

std::uint16_t fresh_clock_seq()
{
    std::uint16_t seq;
    fill_random(&seq, sizeof seq);
    return seq;
}

// An exclusive advisory lock on the state file's sibling "<path>.lock", held while the
// object lives. flock, not fcntl: its lock belongs to the open file, so two copies of
// the module in one process exclude each other too. A lock file that is a link, not a
// regular file or another user's is not used.
class StateLock {
public:
    explicit StateLock(const std::string& path)
    {
        fd_ = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        struct stat info;
        int r = -1;
        if (fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            while ((r = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
            }
        if (r != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~StateLock()
    {
        if (fd_ >= 0) close(fd_);  // releases the lock
    }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Under the state file's lock: records a reservation of UUID time up to `reserve`
// for the lease's node, so that the saved time is never behind a UUID handed out (a
// generator that starts later, or after the clock was set back, sees it); `advance`
// also takes the sequence after the last one saved for the node. False when the file
// cannot be used.
bool record_in_state_file(Lease& lease, std::uint64_t reserve, bool advance)
{
    const std::string path = uuid_state_path();
    const StateLock lock(path);
    if (!lock.held()) return false;
    const std::optional<UuidState> saved = read_uuid_state(path);
    const bool same = saved && std::memcmp(saved->node, lease.node, kNodeSize) == 0;
    if (same && advance) lease.seq = static_cast<std::uint16_t>(saved->clock_seq + 1);
    UuidState st{};
    st.timestamp = same ? std::max(saved->timestamp, reserve) : reserve;
    std::memcpy(st.node, lease.node, kNodeSize);
    st.clock_seq = same && !advance ? saved->clock_seq : lease.seq;  // the last one taken
    return write_uuid_state(path, st);
}

// Takes a clock sequence for the lease's node: one past the last one taken for a
// shared node, one up for a node of ours, random for a new one.
void take_sequence(Lease& lease, std::uint64_t reserve)
{
    lease.seq = lease.used ? static_cast<std::uint16_t>(lease.seq + 1) : fresh_clock_seq();
    lease.used = true;
    lease.reserved_until = reserve;
    lease.filed = lease.shared && record_in_state_file(lease, reserve, true);
}

// The lease of a node at UUID time `time`: a clock sequence taken when the node is
// first used or the clock went back, the reservation moved on before it is passed.
const Lease& lease_for(const unsigned char node[kNodeSize], bool shared, std::uint64_t time)
{
    Lease* lease = nullptr;
    for (Lease& l : v1.leases)
        if (l.used && std::memcmp(l.node, node, kNodeSize) == 0) lease = &l;
    if (!lease) {
        lease = &v1.leases[v1.next_lease];
        v1.next_lease = (v1.next_lease + 1) % kLeases;
        *lease = Lease{};
        std::memcpy(lease->node, node, kNodeSize);
    }
    lease->shared = shared;
    if (!lease->valid) {
        take_sequence(*lease, time + kReservation);
        lease->valid = true;
    } else if (lease->shared && time >= lease->reserved_until) {
        // A sequence taken without the file is taken again: the file may work now.
        if (lease->filed) {
            record_in_state_file(*lease, time + kReservation, false);  // an unwritable file: again later
            lease->reserved_until = time + kReservation;
        } else {
            take_sequence(*lease, time + kReservation);
        }
    }
    return *lease;
}

// The version 1 UUID for a node; the caller holds generator_mutex.
void make_v1_locked(uuid_record& u, const unsigned char node[kNodeSize], bool shared)
{
    const std::uint64_t time = next_uuid_time();
    const std::uint16_t seq = lease_for(node, shared, time).seq;
    u.time_low = static_cast<std::uint32_t>(time);
    u.time_mid = static_cast<std::uint16_t>(time >> 32);
    u.time_hi_and_version = static_cast<std::uint16_t>(((time >> 48) & 0x0FFF) | 0x1000);
    u.clock_seq_low = static_cast<std::uint8_t>(seq);
    u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>(((seq & 0x3F00) >> 8) | 0x80);
    std::memcpy(u.node, node, kNodeSize);
}

// Kernel randomness for version 4 UUIDs, drawn in batches and handed out once.
struct RandomPool {
    std::mutex mutex;
    unsigned char bytes[4096];
    std::size_t left = 0;
};
RandomPool pool;

// A child of fork is a process of its own: it discards the batch its parent drew, the
// random node and every clock sequence (a hardware address's is taken anew from the
// state file), so that parent and child never make the same UUID. The locks are held
// across the fork, so the child never inherits one that another thread held.
void forked_child()
{
    pool.left = 0;
    std::memset(pool.bytes, 0, sizeof pool.bytes);
    for (Lease& l : v1.leases) l.valid = false;
    nodes.rand_inited = false;
    nodes.real_inited = false;
    pool.mutex.unlock();
    generator_mutex.unlock();
}

std::once_flag fork_handlers;

void watch_forks()
{
    std::call_once(fork_handlers, [] {
        pthread_atfork(
            [] {
                generator_mutex.lock();
                pool.mutex.lock();
            },
            [] {
                pool.mutex.unlock();
                generator_mutex.unlock();
            },
            forked_child);
    });
}

void take_random(unsigned char* out, std::size_t n)
{
    watch_forks();
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (pool.left < n) {
        fill_random(pool.bytes, sizeof pool.bytes);
        pool.left = sizeof pool.bytes;
    }
    unsigned char* const from = pool.bytes + sizeof pool.bytes - pool.left;
    std::memcpy(out, from, n);
    std::memset(from, 0, n);
    pool.left -= n;
}

bool read_exactly(int fd, unsigned char* bytes, std::size_t n)
{
    std::size_t got = 0;
    for (;;) {
        // Asks for one byte more than wanted: a longer file is the wrong size too.
        const ssize_t r = read(fd, bytes + got, n + 1 - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return r == 0 && got == n;
        got += static_cast<std::size_t>(r);
        if (got > n) return false;
    }
}

bool write_all(int fd, const unsigned char* bytes, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, bytes, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        bytes += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

namespace talvo {

std::string uuid_state_path()
{
    const char* dir = std::getenv("TMP");
    if (!dir) dir = std::getenv("TEMP");
    if (!dir) dir = "/tmp";
    return std::string(dir) + "/uuid.state";
}

std::optional<UuidState> read_uuid_state(const std::string& path)
{
    // No symbolic link is followed, and a FIFO placed there cannot block the open.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info;
    unsigned char bytes[kStateSize + 1];
    // Another user's file (planted in a shared /tmp) is not taken.
    const bool whole = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                       info.st_size == static_cast<off_t>(kStateSize) && read_exactly(fd, bytes, kStateSize);
    close(fd);
    if (!whole) return std::nullopt;
    UuidState state{};
    for (int i = 7; i >= 0; --i) state.timestamp = state.timestamp << 8 | bytes[i];
    std::memcpy(state.node, bytes + 8, kNodeSize);
    state.clock_seq = static_cast<std::uint16_t>(bytes[14] | bytes[15] << 8);
    return state;
}

bool write_uuid_state(const std::string& path, const UuidState& state)
{
    unsigned char bytes[kStateSize];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(state.timestamp >> (8 * i));
    std::memcpy(bytes + 8, state.node, kNodeSize);
    bytes[14] = static_cast<unsigned char>(state.clock_seq);
    bytes[15] = static_cast<unsigned char>(state.clock_seq >> 8);

    // A new file of mode 0600 beside the old one, renamed over it: a reader sees the
    // old state or the new one, and a link at the path is replaced, never followed.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = write_all(fd, bytes, kStateSize);
    const bool closed = close(fd) == 0;
    if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

void set_uuid_clock(std::uint64_t (*clock)())
{
    std::lock_guard<std::mutex> lock(generator_mutex);
    clock_source = clock ? clock : uuid_time_now;
}

void set_hardware_address_source(int (*source)(unsigned char mac[6]))
{
    std::lock_guard<std::mutex> lock(generator_mutex);
    hardware_source = source ? source : [](unsigned char mac[6]) { return hardware_address(mac); };
}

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

void make_v1(uuid_record& u, bool random_node)
{
    watch_forks();
    std::lock_guard<std::mutex> lock(generator_mutex);
    unsigned char node[kNodeSize];
    const bool shared = node_identifier(node, random_node);
    make_v1_locked(u, node, shared);
}

// The node stands for a hardware address: shared with other generators.
void make_v1_for_node(uuid_record& u, const unsigned char node[6])
{
    watch_forks();
    std::lock_guard<std::mutex> lock(generator_mutex);
    make_v1_locked(u, node, true);
}

}  // namespace talvo

TALVO_EXPORT void get_ieee_node_identifier(unsigned char node[6], int random_node)
{
    watch_forks();
    std::lock_guard<std::mutex> lock(generator_mutex);
    node_identifier(node, random_node != 0);
}

TALVO_EXPORT int uuid_create_v4(uuid_record* u)
{
    make_v4(*u);
    return 1;
}

TALVO_EXPORT int uuid_create_v1(uuid_record* u, int random_node)
{
    make_v1(*u, random_node != 0);
    return 1;
}
