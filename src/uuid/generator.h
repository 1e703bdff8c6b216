// The UUID generator's internals, shared by its files: what it asks of the system
// (system_posix.cpp, system_windows.cpp), the 16-byte state record and its files
// (state.cpp, state_posix.cpp, state_windows.cpp), the clock sequences taken from them
// (sequence.cpp), the version 1 clock (clock.cpp), version 4 generation (random.cpp)
// over a ChaCha20 keystream (chacha20.cpp) and fork handling (fork_posix.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#ifndef _WIN32
#include <sys/socket.h>
#endif

struct uuid_record;  // talvo/uuid.h

namespace talvo {

// UUID time of the Unix epoch.
inline constexpr std::uint64_t kUnixEpochUuidTime = 0x01B21DD213814000ull;
inline constexpr std::uint64_t kUuidTicksPerSecond = 10000000;
inline constexpr std::size_t kNodeSize = 6;

// The system: the UUID time now, seed material (a digest of system counters, the time
// and the host name), n bytes of the system's random source.
std::uint64_t uuid_time_now();
void random_info(unsigned char seed[16]);
void fill_random(void* bytes, std::size_t n);
// Where the system's random source fails: digests of fresh seed material.
void fill_from_seed_material(unsigned char* out, std::size_t n);

#ifdef _WIN32
// The hardware address of the first Ethernet or wireless adapter that has one: 0, or
// -1 when there is none.
int hardware_address(unsigned char mac[6]);
#else
// The hardware address of an interface: 0, or -1 when there is none. The socket is
// opened through open_socket, which tests replace.
int hardware_address(unsigned char mac[6], const char* interface = "eth0", int (*open_socket)(int, int, int) = socket);
#endif

// The state the version 1 generator keeps across processes: 16 bytes, little-endian.
struct UuidState {
    std::uint64_t timestamp;  // UUID time reserved by the last version 1 UUID
    unsigned char node[kNodeSize];  // its node
    std::uint16_t clock_seq;  // its clock sequence
};
inline constexpr std::size_t kStateSize = 16;
void encode_state(const UuidState& state, unsigned char bytes[kStateSize]);
UuidState decode_state(const unsigned char bytes[kStateSize]);

// TMP, else TEMP, else the system's temporary directory, then "/uuid.state".
std::string uuid_state_path();
// The machine-wide directory every generator on the machine takes its clock sequences
// from: TALVO_UUID_DIR when set (empty: none), else the platform's.
std::string machine_state_dir();
// The platform's parts of both: an environment variable (nothing when unset), the
// system's temporary directory, the machine-wide directory.
std::optional<std::string> environment(const char* name);
std::string system_temp_dir();
std::string default_machine_dir();

// Who may have made the files of a state directory: the process's own user alone (the
// temporary directory, which other users may share), or anyone who can write in the
// machine-wide directory, which machine_dir_usable checked.
enum class Sharing { own_user, machine };

// The saved state; nothing when the file is missing, not a regular file, a link, not
// the process user's own (Sharing::own_user), or not exactly 16 bytes long.
std::optional<UuidState> read_uuid_state(const std::string& path, Sharing sharing = Sharing::own_user);
// Replaces the file atomically with a new one, private to the process's user
// (Sharing::own_user) or readable by the machine-wide directory's group; false when
// that fails.
bool write_uuid_state(const std::string& path, const UuidState& state, Sharing sharing = Sharing::own_user);

// An exclusive lock on the state file's sibling "<path>.lock", held while the object
// lives. It belongs to the open file, so two copies of the module in one process
// exclude each other too. A lock file that is a link or not a regular file (or, with
// Sharing::own_user, another user's) is not used.
class StateLock {
public:
    StateLock(const std::string& path, Sharing sharing);
    ~StateLock();
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    bool held() const { return handle_ != -1; }

private:
    std::intptr_t handle_ = -1;  // a file descriptor or a HANDLE
};

// The directory is a real one (no link), the process can write in it, and no one may
// write in it but its owner (root or the process's user) and its group.
bool machine_dir_usable(const std::string& dir);
#ifdef _WIN32
// Whether an access list (an ACL) lets Everyone, the local Users or Authenticated
// Users add or remove files in the directory it guards (no list lets everyone in).
bool anyone_may_write(const void* dacl);
#endif

inline constexpr unsigned kSequences = 0x4000;  // the clock sequences a UUID can carry

// A lock on one clock sequence, a byte of the machine-wide directory's
// "uuid.state.leases" locked through an open file of its own, held while the object
// lives (and released when the process ends): no other generator on the machine takes
// that sequence meanwhile. A forked child inherits the open file: dropping the child's
// copy leaves the lock its parent's.
class SequenceHold {
public:
    SequenceHold() = default;
    // The first sequence from `first` on (counting up, 14 bits) that no one holds;
    // nothing held when the file cannot be used or all are held.
    static SequenceHold first_free(const std::string& path, std::uint16_t first);
    SequenceHold(SequenceHold&& other) noexcept : handle_(other.handle_), seq_(other.seq_) { other.handle_ = -1; }
    SequenceHold& operator=(SequenceHold&& other) noexcept;
    ~SequenceHold();
    bool held() const { return handle_ != -1; }
    std::uint16_t seq() const { return seq_; }

private:
    std::intptr_t handle_ = -1;  // a file descriptor or a HANDLE
    std::uint16_t seq_ = 0;
};

// A fresh random clock sequence.
std::uint16_t fresh_clock_seq();
// The clock sequence after the last one taken on the machine for a node that other
// generators share, that no live generator holds, recorded in the machine-wide
// directory with a reservation of UUID time up to `reserve`; nothing when that
// directory cannot be used.
struct MachineSequence {
    std::uint16_t seq;
    SequenceHold hold;  // empty where the leases file cannot be used
};
std::optional<MachineSequence> take_machine_sequence(const unsigned char node[kNodeSize], std::uint64_t reserve);
// Moves the machine-wide reservation on to `reserve` (the record lost meanwhile is
// written again with `seq`); false when the directory cannot be used.
bool extend_machine_reservation(const unsigned char node[kNodeSize], std::uint16_t seq, std::uint64_t reserve);
// Writes the node's sequence and reservation to the state file in TMP.
void mirror_in_state_file(const unsigned char node[kNodeSize], std::uint16_t seq, std::uint64_t reserve);

// Seams for the tests: the clock of the version 1 generator (the UUID time now) and
// the source of the hardware address; nullptr restores the system's.
void set_uuid_clock(std::uint64_t (*clock)());
void set_hardware_address_source(int (*source)(unsigned char mac[6]));

// The ChaCha20 block function (RFC 8439): kChaChaBlocks consecutive blocks of the
// keystream of `key` and `nonce`, from block `counter` on, computed as many side by
// side as this processor can.
inline constexpr unsigned kChaChaBlocks = 16;
inline constexpr std::size_t kChaChaBlockSize = 64;
void chacha20_blocks(const std::uint32_t key[8], std::uint32_t counter, const std::uint32_t nonce[3],
                     unsigned char out[kChaChaBlocks * kChaChaBlockSize]);
// The same, `lanes` (4, 8 or 16) blocks side by side; false, and nothing written,
// where this processor cannot.
bool chacha20_blocks_in_lanes(unsigned lanes, const std::uint32_t key[8], std::uint32_t counter,
                              const std::uint32_t nonce[3], unsigned char out[kChaChaBlocks * kChaChaBlockSize]);
// Zeros over bytes[0..n), which the compiler does not leave out.
void wipe(void* bytes, std::size_t n);

// The 16 bytes of a new version 4 UUID in the order of its text form (time_low first,
// most significant byte first), the version and variant bits set.
inline constexpr std::size_t kUuidSize = 16;
// Those bytes side by side, in one vector register where the processor has them.
typedef unsigned char UuidLanes __attribute__((vector_size(kUuidSize)));
void random_uuid_bytes(unsigned char bytes[kUuidSize]);
void make_v4(uuid_record& u);
void make_v1(uuid_record& u, bool random_node);
// A version 1 UUID for a node the caller gives, under the generator's lock.
void make_v1_for_node(uuid_record& u, const unsigned char node[6]);

// A child of fork is a process of its own: it discards the randomness its parent drew,
// the random node and every clock sequence. The version 1 generator's lock is held
// across the fork, so the child never inherits it held by another thread. Windows has
// no fork.
#ifdef _WIN32
inline void watch_forks() {}
#else
void watch_forks();
#endif
void lock_v1_for_fork();
void unlock_v1_after_fork(bool child);
void discard_random_after_fork();

}  // namespace talvo
