// The clock sequences of nodes that every generator on the machine shares: taken from
// the machine-wide record under its lock, one past the last one taken on the machine,
// and mirrored in the state file in TMP.
#include "uuid/generator.h"

#include <algorithm>
#include <cstring>

namespace talvo {

namespace {

constexpr std::uint16_t kSequenceMask = 0x3FFF;  // the bits a UUID carries

// Under the lock of the machine-wide record: replaces the record by what `next` makes
// of the saved one (nothing when it is missing or unreadable). False when the
// directory cannot be used.
template <typename Next>
bool update_machine_record(Next next)
{
    const std::string dir = machine_state_dir();
    if (dir.empty() || !machine_dir_usable(dir)) return false;
    const std::string path = dir + "/uuid.state";
    const StateLock lock(path, Sharing::machine);
    return lock.held() && write_uuid_state(path, next(read_uuid_state(path, Sharing::machine)), Sharing::machine);
}

UuidState record(const unsigned char node[kNodeSize], std::uint16_t seq, std::uint64_t time)
{
    UuidState state{};
    state.timestamp = time;
    std::memcpy(state.node, node, kNodeSize);
    state.clock_seq = seq;
    return state;
}

}  // namespace

std::uint16_t fresh_clock_seq()
{
    std::uint16_t seq;
    fill_random(&seq, sizeof seq);
    return static_cast<std::uint16_t>(seq & kSequenceMask);
}

// One sequence counter for every shared node: no two live generators hold the same
// sequence, whatever their nodes.
std::optional<std::uint16_t> take_machine_sequence(const unsigned char node[kNodeSize], std::uint64_t reserve)
{
    std::uint16_t seq = 0;
    const bool taken = update_machine_record([&](const std::optional<UuidState>& saved) {
        seq = saved ? static_cast<std::uint16_t>((saved->clock_seq + 1) & kSequenceMask) : fresh_clock_seq();
        return record(node, seq, saved ? std::max(saved->timestamp, reserve) : reserve);
    });
    if (!taken) return std::nullopt;
    return seq;
}

bool extend_machine_reservation(const unsigned char node[kNodeSize], std::uint16_t seq, std::uint64_t reserve)
{
    return update_machine_record([&](const std::optional<UuidState>& saved) {
        return saved ? record(saved->node, saved->clock_seq, std::max(saved->timestamp, reserve))
                     : record(node, seq, reserve);
    });
}

// The state file keeps the time reserved for its node, never moved back.
void mirror_in_state_file(const unsigned char node[kNodeSize], std::uint16_t seq, std::uint64_t reserve)
{
    const std::string path = uuid_state_path();
    const StateLock lock(path, Sharing::own_user);
    if (!lock.held()) return;
    const std::optional<UuidState> saved = read_uuid_state(path);
    const bool same = saved && std::memcmp(saved->node, node, kNodeSize) == 0;
    write_uuid_state(path, record(node, seq, same ? std::max(saved->timestamp, reserve) : reserve));
}

}  // namespace talvo
