// The exported routines over the system's clock, seed material and hardware address,
// and randomness where the system has none to give.
#include "talvo/uuid.h"

#include "digest/md5.h"
#include "uuid/generator.h"

#include <atomic>
#include <cstring>

using namespace talvo;

namespace talvo {

// Fresh seed material and a process-wide count, condensed, so no two draws of the
// process repeat.
void fill_from_seed_material(unsigned char* out, std::size_t n)
{
    static std::atomic<std::uint64_t> draws{0};
    while (n > 0) {
        struct {
            unsigned char seed[kMd5Size];
            std::uint64_t draw;
        } material{};
        random_info(material.seed);
        material.draw = draws.fetch_add(1);
        unsigned char digest[kMd5Size];
        md5_of(&material, sizeof material, digest);
        const std::size_t piece = n < kMd5Size ? n : kMd5Size;
        std::memcpy(out, digest, piece);
        out += piece;
        n -= piece;
    }
}

}  // namespace talvo

TALVO_EXPORT uint64_t* get_system_time(uint64_t* t)
{
    *t = uuid_time_now();
    return t;
}

TALVO_EXPORT void get_random_info(unsigned char seed[16]) { random_info(seed); }

TALVO_EXPORT int get_mac_address(unsigned char mac[6]) { return hardware_address(mac); }
