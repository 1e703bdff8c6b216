// The clock sequences of nodes that every generator on the machine shares: taken from
// the machine-wide record under its lock, one past the last one taken on the machine,
// and mirrored in the state file in TMP.
#include "uuid/generator.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace talvo {

namespace {

constexpr std::uint16_t kSequenceMask = kSequences - 1;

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
    return lock.held() && write_uuid_state(path, next(path, read_uuid_state(path, Sharing::machine)), Sharing::machine);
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
// sequence, whatever their nodes; one still held by a live generator (the counter came
// round, or the record was lost or restored) is passed over.
std::optional<MachineSequence> take_machine_sequence(const unsigned char node[kNodeSize], std::uint64_t reserve)
{
    MachineSequence taken{};
    const bool recorded = update_machine_record([&](const std::string& path, const std::optional<UuidState>& saved) {
        const auto first =
            saved ? static_cast<std::uint16_t>((saved->clock_seq + 1) & kSequenceMask) : fresh_clock_seq();
        taken.hold = SequenceHold::first_free(path + ".leases", first);
        taken.seq = taken.hold.held() ? taken.hold.seq() : first;
        return record(node, taken.seq, saved ? std::max(saved->timestamp, reserve) : reserve);
    });
    if (!recorded) return std::nullopt;
    return taken;
}

bool extend_machine_reservation(const unsigned char node[kNodeSize], std::uint16_t seq, std::uint64_t reserve)
{
    return update_machine_record([&](const std::string&, const std::optional<UuidState>& saved) {
        return saved ? record(saved->node, saved->clock_seq, std::max(saved->timestamp, reserve))
                     : record(node, seq, reserve);
    });
}

SequenceHold& SequenceHold::operator=(SequenceHold&& other) noexcept
{
    if (this != &other) {
        SequenceHold gone(std::move(*this));
        handle_ = other.handle_;
        seq_ = other.seq_;
        other.handle_ = -1;
    }
    return *this;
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
