// The 16-byte state record and where its files lie.
#include "uuid/generator.h"

#include <cstring>

namespace talvo {

void encode_state(const UuidState& state, unsigned char bytes[kStateSize])
{
    // Shifts rather than a copy fix the low byte first whatever the machine's byte order;
    // decode_state must mirror this layout.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(state.timestamp >> (8 * i));
    std::memcpy(bytes + 8, state.node, kNodeSize);
    // Low byte first as well: 0x1234 is stored as 0x34, 0x12.
    bytes[14] = static_cast<unsigned char>(state.clock_seq);
    bytes[15] = static_cast<unsigned char>(state.clock_seq >> 8);
}

UuidState decode_state(const unsigned char bytes[kStateSize])
{
    UuidState state{};
    // Runs from byte 7 down, because the highest byte was stored last and must be shifted in
    // first.
    for (int i = 7; i >= 0; --i) state.timestamp = state.timestamp << 8 | bytes[i];
    std::memcpy(state.node, bytes + 8, kNodeSize);
    state.clock_seq = static_cast<std::uint16_t>(bytes[14] | bytes[15] << 8);
    return state;
}

std::string uuid_state_path()
{
    std::optional<std::string> dir = environment("TMP");
    if (!dir) dir = environment("TEMP");
    return dir.value_or(system_temp_dir()) + "/uuid.state";
}

// A variable set but empty does not fall back to the default: the empty path makes
// update_machine_record return false, so no machine-wide sequence is taken.
std::string machine_state_dir() { return environment("TALVO_UUID_DIR").value_or(default_machine_dir()); }

}  // namespace talvo
