// The exported routines over the system's clock, seed material and hardware address.
#include "talvo/uuid.h"

#include "uuid/generator.h"

using namespace talvo;

TALVO_EXPORT uint64_t* get_system_time(uint64_t* t)
{
    *t = uuid_time_now();
    return t;
}

TALVO_EXPORT void get_random_info(unsigned char seed[16]) { random_info(seed); }

TALVO_EXPORT int get_mac_address(unsigned char mac[6]) { return hardware_address(mac); }
