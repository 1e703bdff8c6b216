// The calling frame shared by every entry point: record types, the export marker
// and the one exported frame routine.
#pragma once

#include <ibase.h>
#include <ib_util.h>
#include <time.h>

#ifdef __cplusplus
#define TALVO_EXTERN_C extern "C"
#else
#define TALVO_EXTERN_C
#endif

// Marks an entry point: C linkage and default visibility (on Windows, exported from the
// DLL). Everything else is hidden.
#ifdef _WIN32
#define TALVO_EXPORT TALVO_EXTERN_C __declspec(dllexport)
#else
#define TALVO_EXPORT TALVO_EXTERN_C __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Encodes a broken-down time into a new result block (no test of its argument).
ISC_TIMESTAMP* gen_ib_date(struct tm* t);

#ifdef __cplusplus
}
#endif
