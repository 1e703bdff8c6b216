// A module with a copy of the UUID generator of its own, as the module's two faces
// are in one server: tests load two copies of it into one process. It makes version 1
// UUIDs for a fixed node that stands for a hardware address.
#include "talvo/uuid.h"

#include "uuid/generator.h"

TALVO_EXPORT void uuid_copy_make(uuid_record* u)
{
    static const unsigned char kNode[6] = {0x02, 0x00, 0x5e, 0x10, 0x20, 0x30};
    talvo::make_v1_for_node(*u, kNode);
}
