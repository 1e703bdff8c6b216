// Time-based (version 1) UUIDs: the node caches, the clock and the clock sequence each
// node holds, all under one lock.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "uuid/generator.h"
#include "uuid/mutex.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

using namespace talvo;

namespace {

constexpr std::uint64_t kMaxPerTick = 1024;  // extra UUIDs one clock reading may give
constexpr std::uint64_t kReservation = 100000000;  // ten seconds of UUID time
constexpr std::size_t kLeases = 4;  // nodes in use at once (two in practice)

// Guards everything below: the node caches and the version 1 clock state.
Mutex generator_mutex;

std::uint64_t (*clock_source)() = uuid_time_now;
int system_hardware_address(unsigned char mac[6]) { return hardware_address(mac); }
int (*hardware_source)(unsigned char mac[6]) = system_hardware_address;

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
// module, other servers): its sequence is taken from the machine-wide record, one past
// the last one taken that no live generator holds, and held while the lease lasts;
// where that record cannot be had, at random. A random node is this generator's alone
// and needs no file.
struct Lease {
    bool used = false;  // the slot belongs to `node`
    bool valid = false;  // the sequence may be used (not since the clock went back)
    bool shared = false;
    bool machine_wide = false;  // taken from the machine-wide record
    SequenceHold hold;  // the sequence's lease in the machine-wide directory
    unsigned char node[kNodeSize];
    std::uint16_t seq = 0;
    std::uint64_t reserved_until = 0;  // the records hold at least this time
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

// Takes a clock sequence for the lease's node: the machine's next one for a shared
// node (random where the machine-wide record cannot be had), one up for a node of ours,
// random for a new one.
void take_sequence(Lease& lease, std::uint64_t reserve)
{
    if (lease.shared) {
        std::optional<MachineSequence> taken = take_machine_sequence(lease.node, reserve);
        lease.machine_wide = taken.has_value();
        lease.seq = taken ? taken->seq : fresh_clock_seq();
        lease.hold = taken ? std::move(taken->hold) : SequenceHold();  // the old one released after
        mirror_in_state_file(lease.node, lease.seq, reserve);
    } else {
        lease.seq = lease.used ? static_cast<std::uint16_t>(lease.seq + 1) : fresh_clock_seq();
    }
    lease.used = true;
    lease.reserved_until = reserve;
}

// Before a shared lease passes its reservation: the machine-wide one moves on, or a
// sequence taken without the machine-wide record is taken from it now that it may
// work; a generator that keeps failing keeps its sequence.
void renew(Lease& lease, std::uint64_t reserve)
{
    if (lease.machine_wide) {
        lease.machine_wide = extend_machine_reservation(lease.node, lease.seq, reserve);
    } else if (std::optional<MachineSequence> taken = take_machine_sequence(lease.node, reserve)) {
        lease.seq = taken->seq;
        lease.hold = std::move(taken->hold);
        lease.machine_wide = true;
    }
    mirror_in_state_file(lease.node, lease.seq, reserve);
    lease.reserved_until = reserve;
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
        renew(*lease, time + kReservation);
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

}  // namespace

namespace talvo {

void set_uuid_clock(std::uint64_t (*clock)())
{
    std::lock_guard<Mutex> lock(generator_mutex);
    clock_source = clock ? clock : uuid_time_now;
}

void set_hardware_address_source(int (*source)(unsigned char mac[6]))
{
    std::lock_guard<Mutex> lock(generator_mutex);
    hardware_source = source ? source : system_hardware_address;
}

void make_v1(uuid_record& u, bool random_node)
{
    watch_forks();
    std::lock_guard<Mutex> lock(generator_mutex);
    unsigned char node[kNodeSize];
    const bool shared = node_identifier(node, random_node);
    make_v1_locked(u, node, shared);
}

// The node stands for a hardware address: shared with other generators.
void make_v1_for_node(uuid_record& u, const unsigned char node[6])
{
    watch_forks();
    std::lock_guard<Mutex> lock(generator_mutex);
    make_v1_locked(u, node, true);
}

void lock_v1_for_fork() { generator_mutex.lock(); }

// The child takes a new random node and new sequences (a hardware address's from the
// machine-wide record), as a new process does; its copies of its parent's leases go.
void unlock_v1_after_fork(bool child)
{
    if (child) {
        for (Lease& l : v1.leases) {
            l.valid = false;
            l.hold = SequenceHold();
        }
        nodes.rand_inited = false;
        nodes.real_inited = false;
    }
    generator_mutex.unlock();
}

}  // namespace talvo

TALVO_EXPORT void get_ieee_node_identifier(unsigned char node[6], int random_node)
{
    watch_forks();
    std::lock_guard<Mutex> lock(generator_mutex);
    node_identifier(node, random_node != 0);
}

TALVO_EXPORT int uuid_create_v1(uuid_record* u, int random_node)
{
    make_v1(*u, random_node != 0);
    return 1;
}
