// What the UUID generator asks of Windows: the clock, seed material, the hardware
// address of the first Ethernet (else wireless) adapter and the system's random source.
// Links with iphlpapi and bcrypt.
#ifdef _WIN32
#include "digest/md5.h"
#include "uuid/generator.h"

#include <winsock2.h>
#include <windows.h>
#include <bcrypt.h>
#include <iphlpapi.h>

#include <cstdlib>
#include <cstring>

namespace talvo {

namespace {

// FILETIME counts 100 ns from 1601-01-01 00:00 UTC.
constexpr std::uint64_t kFileTimeEpochUuidTime = kUnixEpochUuidTime - 116444736000000000ull;

// Seed material: system counters, the time of day and the host name.
struct SeedRecord {
    ULONGLONG ticks;
    LARGE_INTEGER counter;
    FILETIME now;
    DWORD process;
    char host[257];
};

// The adapters with their hardware addresses, in a malloc block the caller frees;
// nullptr when Windows cannot list them.
IP_ADAPTER_ADDRESSES* adapters()
{
    constexpr ULONG kFlags = GAA_FLAG_SKIP_UNICAST | GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST |
                             GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_FRIENDLY_NAME;
    ULONG size = 16384;
    for (int attempt = 0; attempt < 4; ++attempt) {
        auto* list = static_cast<IP_ADAPTER_ADDRESSES*>(std::malloc(size));
        if (!list) return nullptr;
        const ULONG answer = GetAdaptersAddresses(AF_UNSPEC, kFlags, nullptr, list, &size);
        if (answer == NO_ERROR) return list;
        std::free(list);
        if (answer != ERROR_BUFFER_OVERFLOW) return nullptr;
    }
    return nullptr;
}

}  // namespace

void random_info(unsigned char seed[kMd5Size])
{
    SeedRecord r;
    std::memset(&r, 0, sizeof r);
    r.ticks = GetTickCount64();
    QueryPerformanceCounter(&r.counter);
    GetSystemTimePreciseAsFileTime(&r.now);
    r.process = GetCurrentProcessId();
    DWORD size = sizeof r.host - 1;
    GetComputerNameA(r.host, &size);
    md5_of(&r, sizeof r, seed);
}

// In whole microseconds, as on other systems.
std::uint64_t uuid_time_now()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const std::uint64_t ticks = std::uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
    return ticks / 10 * 10 + kFileTimeEpochUuidTime;
}

int hardware_address(unsigned char mac[6])
{
    IP_ADAPTER_ADDRESSES* const list = adapters();
    if (!list) return -1;
    int found = -1;
    for (const IFTYPE wanted : {IFTYPE(IF_TYPE_ETHERNET_CSMACD), IFTYPE(IF_TYPE_IEEE80211)})
        for (const IP_ADAPTER_ADDRESSES* a = list; a && found != 0; a = a->Next)
            if (a->IfType == wanted && a->PhysicalAddressLength == 6) {
                std::memcpy(mac, a->PhysicalAddress, 6);
                found = 0;
            }
    std::free(list);
    return found;
}

void fill_random(void* bytes, std::size_t n)
{
    auto* out = static_cast<unsigned char*>(bytes);
    constexpr std::size_t kMostPerCall = 1u << 30;
    while (n > 0) {
        const std::size_t piece = n < kMostPerCall ? n : kMostPerCall;
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, out, static_cast<ULONG>(piece), BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
            break;
        out += piece;
        n -= piece;
    }
    fill_from_seed_material(out, n);
}

}  // namespace talvo
#endif
