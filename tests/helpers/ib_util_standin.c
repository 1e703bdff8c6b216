/* A stand-in for Firebird's ib_util.dll, for the unit tests of the Windows build under
   wine: not Firebird's. ib_util_malloc allocates from the C runtime's heap, as
   Firebird's does outside the server, so the tests release result blocks with free(). */
#include <ib_util.h>
#include <stdlib.h>

void* ib_util_malloc(long size) { return malloc((size_t)size); }
