// Random (version 4) and time-based (version 1) UUIDs. The version 1 generator keeps
// its clock state in memory under one lock and mirrors it in a small state file, so
// that the next process continues its clock sequence.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "uuid/generator.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvo;

namespace {

constexpr std::uint64_t kMaxPerTick = 1024;          // extra UUIDs one clock reading may give
constexpr std::uint64_t kSaveInterval = 100000000;   // ten seconds of UUID time
constexpr std::size_t kStateSize = 16;
constexpr std::size_t kNodeSize = 6;

// Guards everything below: the node caches and the version 1 clock state.
std::mutex generator_mutex;

struct NodeCache {
    unsigned char rand_node[kNodeSize];
    bool rand_inited = false;
    unsigned char real_node[kNodeSize];
    bool real_inited = false;
};
NodeCache nodes;

struct ClockState {
    std::uint64_t time_last = 0;     // clock reading of the last UUID
    std::uint64_t time_given = 0;    // UUID time of the last UUID
    std::uint64_t uuids_this_tick = 0;
    UuidState st{};
    bool state_read = false;
    bool next_save_set = false;
    std::uint64_t next_save = 0;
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
        if (hardware_address(nodes.real_node) != 0)
            std::memcpy(nodes.real_node, random_node_identifier(), kNodeSize);
        nodes.real_inited = true;
    }
    return nodes.real_node;
}

void node_identifier(unsigned char node[kNodeSize], bool random_node)
{
    std::memcpy(node, random_node ? random_node_identifier() : real_node_identifier(), kNodeSize);
}

// The UUID time of the next UUID: past the last one given, never more than 1024
// ahead of the clock (the generator waits for the clock instead), and back with the
// clock when it was set back.
std::uint64_t next_uuid_time()
{
    std::uint64_t t = uuid_time_now();
    for (;;) {
        if (t < v1.time_last) {
            v1.uuids_this_tick = 0;
            break;
        }
        const std::uint64_t next = std::max(t, v1.time_given + 1);
        if (next - t <= kMaxPerTick) {
            v1.uuids_this_tick = next - t;
            break;
        }
        t = uuid_time_now();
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

// The saved sequence for the same node, one up when the clock went back; a fresh one
// for another node, or while no state could be read.
std::uint16_t clock_sequence(std::uint64_t time, const unsigned char node[kNodeSize])
{
    if (!v1.state_read) {
        const std::optional<UuidState> saved = read_uuid_state(uuid_state_path());
        if (!saved) return fresh_clock_seq();
        v1.st = *saved;
        v1.state_read = true;
    }
    if (std::memcmp(v1.st.node, node, kNodeSize) != 0) return fresh_clock_seq();
    if (time < v1.st.timestamp) return static_cast<std::uint16_t>(v1.st.clock_seq + 1);
    return v1.st.clock_seq;
}

// The version 1 UUID for a node; the caller holds generator_mutex.
void make_v1_locked(uuid_record& u, const unsigned char node[kNodeSize])
{
    const std::uint64_t time = next_uuid_time();
    const std::uint16_t seq = clock_sequence(time, node);
    u.time_low = static_cast<std::uint32_t>(time);
    u.time_mid = static_cast<std::uint16_t>(time >> 32);
    u.time_hi_and_version = static_cast<std::uint16_t>(((time >> 48) & 0x0FFF) | 0x1000);
    u.clock_seq_low = static_cast<std::uint8_t>(seq);
    u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>(((seq & 0x3F00) >> 8) | 0x80);
    std::memcpy(u.node, node, kNodeSize);

    if (!v1.next_save_set) {
        v1.next_save = time;
        v1.next_save_set = true;
    }
    v1.st.timestamp = time;
    std::memcpy(v1.st.node, node, kNodeSize);
    v1.st.clock_seq = seq;
    if (time >= v1.next_save) {
        write_uuid_state(uuid_state_path(), v1.st);  // an unwritable directory is passed over
        v1.next_save = time + kSaveInterval;
    }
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
    const bool whole = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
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

void make_v4(uuid_record& u)
{
    unsigned char r[16];
    fill_random(r, sizeof r);
    u.time_low = std::uint32_t{r[0]} << 24 | std::uint32_t{r[1]} << 16 | std::uint32_t{r[2]} << 8 | r[3];
    u.time_mid = static_cast<std::uint16_t>(r[4] << 8 | r[5]);
    u.time_hi_and_version = static_cast<std::uint16_t>(((r[6] << 8 | r[7]) & 0x0FFF) | 0x4000);
    u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>((r[8] & 0x3F) | 0x80);
    u.clock_seq_low = r[9];
    std::memcpy(u.node, r + 10, kNodeSize);
}

void make_v1(uuid_record& u, bool random_node)
{
    std::lock_guard<std::mutex> lock(generator_mutex);
    unsigned char node[kNodeSize];
    node_identifier(node, random_node);
    make_v1_locked(u, node);
}

void make_v1_for_node(uuid_record& u, const unsigned char node[6])
{
    std::lock_guard<std::mutex> lock(generator_mutex);
    make_v1_locked(u, node);
}

}  // namespace talvo

TALVO_EXPORT void get_ieee_node_identifier(unsigned char node[6], int random_node)
{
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
