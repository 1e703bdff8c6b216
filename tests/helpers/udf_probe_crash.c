/* The probe's function on an engine that dies in the call: the same name and entry point
   as udf_probe.c, built into a directory of its own (tests/udf_probe_test.sh). */
#include <stdlib.h>

int plusone(const int* n);
int plusone(const int* n)
{
    if (*n != 0) abort();
    return 1;
}
