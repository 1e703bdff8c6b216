/* Reading a text blob whole (src/blob/access.cpp), for the blob functions and C
   callers. A NULL blob is a record with a null handle. */
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The blob's text without trailing white space: into a result block when to_result
   is non-zero (SQL NULL when the text is longer than a block holds), otherwise into
   a malloc buffer of total length + 1 bytes that the caller frees. A null handle
   gives an empty string; the result is null only when memory runs out. */
char* intern_blobaspchar(BLOBCALLBACK b, int to_result);

#ifdef __cplusplus
}
#endif
