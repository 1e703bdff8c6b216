// A fresh process that makes version 1 UUIDs and prints them: the tests of the state
// file run it one after the other, or several at once, to see how clock sequences are
// taken between processes.
//
//   uuid_v1_child [COUNT] [--clock BASE] [--start NS] [--ready FILE] [--binary FILE] [--no-eth0]
//
// COUNT UUIDs (default 1) for a fixed node that stands for a hardware address, printed
// as text forms one a line. --clock BASE: the generator's clock starts at UUID time
// BASE and moves one step at each reading (a clock set back, when a second process is
// given the BASE of the first). --start NS: waits until CLOCK_REALTIME reaches NS, so
// that processes started one after the other make their UUIDs at the same time.
// --ready FILE: makes the first UUID (taking its clock sequence) before that wait,
// then creates FILE.
// --binary FILE: the 16-byte records go to FILE instead. --no-eth0: the machine has no
// hardware address, and the UUIDs are made as F_UUID1MAC makes them.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "uuid/generator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

std::uint64_t fake_time = 0;
std::uint64_t fake_clock() { return fake_time++; }
int no_interface(unsigned char*) { return -1; }

std::int64_t realtime_ns()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv)
{
    static const unsigned char kNode[6] = {0x02, 0x00, 0x5e, 0x10, 0x20, 0x30};
    long count = 1;
    std::int64_t start = 0;
    const char* binary = nullptr;
    const char* ready = nullptr;
    bool hardware = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--clock") == 0 && more) {
            fake_time = std::strtoull(argv[++i], nullptr, 10);
            talvo::set_uuid_clock(fake_clock);
        } else if (std::strcmp(argv[i], "--start") == 0 && more) {
            start = std::strtoll(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--ready") == 0 && more) {
            ready = argv[++i];
        } else if (std::strcmp(argv[i], "--binary") == 0 && more) {
            binary = argv[++i];
        } else if (std::strcmp(argv[i], "--no-eth0") == 0) {
            talvo::set_hardware_address_source(no_interface);
            hardware = true;
        } else {
            count = std::atol(argv[i]);
        }
    }
    std::vector<uuid_record> made(static_cast<std::size_t>(count));
    auto make = [hardware](uuid_record& u) {
        if (hardware)
            uuid_create_v1(&u, 0);
        else
            talvo::make_v1_for_node(u, kNode);
    };
    std::size_t first = 0;
    if (ready && !made.empty()) {
        make(made[first++]);
        FILE* signal = std::fopen(ready, "w");
        if (!signal || std::fclose(signal) != 0) return 1;
    }
    while (realtime_ns() < start) {
    }
    for (std::size_t i = first; i < made.size(); ++i) make(made[i]);
    if (binary) {
        FILE* out = std::fopen(binary, "wb");
        const bool ok = out && std::fwrite(made.data(), sizeof(uuid_record), made.size(), out) == made.size();
        return out && std::fclose(out) == 0 && ok ? 0 : 1;
    }
    for (const uuid_record& u : made) {
        char text[37];
        std::puts(_uuid_to_guid(&u, text));
    }
    return 0;
}
