// A fresh process that makes version 1 UUIDs for a fixed node and prints their text
// forms, one a line (as many as its argument says, default 1): the tests of the state
// file run it one after the other to see the clock sequence carried between processes.
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "uuid/generator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    static const unsigned char kNode[6] = {0x02, 0x00, 0x5e, 0x10, 0x20, 0x30};
    const int count = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int i = 0; i < count; ++i) {
        uuid_record u;
        talvo::make_v1_for_node(u, kNode);
        char text[37];
        std::puts(_uuid_to_guid(&u, text));
    }
    return 0;
}
