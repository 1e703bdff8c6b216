// What the UUID generator asks of a POSIX system: the clock, seed material, the
// hardware address of an interface and the kernel's random source.
#ifndef _WIN32
#include "digest/md5.h"
#include "uuid/generator.h"

#include <algorithm>
#include <cstring>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/time.h>
#include <unistd.h>

namespace talvo {

namespace {

// Seed material: system counters, the time of day and the host name.
struct SeedRecord {
    struct sysinfo system;
    struct timeval now;
    char host[257];
};

}  // namespace

void random_info(unsigned char seed[kMd5Size])
{
    SeedRecord r;
    std::memset(&r, 0, sizeof r);
    sysinfo(&r.system);
    gettimeofday(&r.now, nullptr);
    gethostname(r.host, sizeof r.host - 1);
    md5_of(&r, sizeof r, seed);
}

std::uint64_t uuid_time_now()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<std::uint64_t>(now.tv_sec) * kUuidTicksPerSecond + static_cast<std::uint64_t>(now.tv_usec) * 10 +
           kUnixEpochUuidTime;
}

int hardware_address(unsigned char mac[6], const char* interface, int (*open_socket)(int, int, int))
{
    const int sock = open_socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return -1;
    ifreq request;
    std::memset(&request, 0, sizeof request);
    std::strncpy(request.ifr_name, interface, sizeof request.ifr_name - 1);
    const int answer = ioctl(sock, SIOCGIFHWADDR, &request);
    close(sock);
    if (answer < 0) return -1;
    std::memcpy(mac, request.ifr_hwaddr.sa_data, 6);
    return 0;
}

void fill_random(void* bytes, std::size_t n)
{
    auto* out = static_cast<unsigned char*>(bytes);
    // One system call for a whole batch (the raw call: the name getrandom is one of the
    // module's SQL functions); getentropy, 256 bytes a call, where it is refused.
    while (n > 0) {
        const long got = syscall(SYS_getrandom, out, n, 0);
        if (got <= 0) break;
        out += got;
        n -= static_cast<std::size_t>(got);
    }
    constexpr std::size_t kMostPerCall = 256;
    while (n > 0 && getentropy(out, std::min(n, kMostPerCall)) == 0) {
        const std::size_t piece = std::min(n, kMostPerCall);
        out += piece;
        n -= piece;
    }
    // No kernel source (a kernel older than 3.17).
    fill_from_seed_material(out, n);
}

}  // namespace talvo
#endif
