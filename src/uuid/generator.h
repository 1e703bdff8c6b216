// The UUID generator's internals: kernel randomness, the saved clock state and its
// file, and generation for callers inside the module.
#pragma once

#include "talvo/uuid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/socket.h>

namespace talvo {

// UUID time of the Unix epoch.
inline constexpr std::uint64_t kUnixEpochUuidTime = 0x01B21DD213814000ull;
inline constexpr std::uint64_t kUuidTicksPerSecond = 10000000;

std::uint64_t uuid_time_now();

// The hardware address of an interface: 0, or -1 when there is none. The socket is
// opened through open_socket, which tests replace.
int hardware_address(unsigned char mac[6], const char* interface = "eth0", int (*open_socket)(int, int, int) = socket);

// n bytes from the kernel's random source.
void fill_random(void* bytes, std::size_t n);

// The state the version 1 generator keeps across processes: 16 bytes, little-endian.
struct UuidState {
    std::uint64_t timestamp;  // UUID time of the last version 1 UUID
    unsigned char node[6];  // its node
    std::uint16_t clock_seq;  // its clock sequence
};

// TMP, else TEMP, else "/tmp", then "/uuid.state".
std::string uuid_state_path();
// The saved state; nothing when the file is missing, not a regular file, a symbolic
// link, not the process's own user's, or not exactly 16 bytes long.
std::optional<UuidState> read_uuid_state(const std::string& path);
// Replaces the file atomically with a new one of mode 0600; false when that fails.
bool write_uuid_state(const std::string& path, const UuidState& state);

// Seams for the tests: the clock of the version 1 generator (the UUID time now) and
// the source of the hardware address; nullptr restores the system's.
void set_uuid_clock(std::uint64_t (*clock)());
void set_hardware_address_source(int (*source)(unsigned char mac[6]));

void make_v4(uuid_record& u);
void make_v1(uuid_record& u, bool random_node);
// A version 1 UUID for a node the caller gives, under the generator's lock.
void make_v1_for_node(uuid_record& u, const unsigned char node[6]);

}  // namespace talvo
