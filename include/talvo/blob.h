/* Text blobs: reading them whole, the record's counters, concatenation, writing a
   string, and the string operations on a blob's text. A NULL blob is a record with
   a null handle. */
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

/* Access and concatenation */
int* blobsegmentcount(BLOBCALLBACK b);
int* blobmaxsegmentlength(BLOBCALLBACK b);
int* blobsize(BLOBCALLBACK b);
char* blobaspchar(BLOBCALLBACK b);
BLOBCALLBACK blobcat(BLOBCALLBACK a, BLOBCALLBACK b, BLOBCALLBACK out);
BLOBCALLBACK blobcatstr(BLOBCALLBACK a, const char* s, BLOBCALLBACK out);
BLOBCALLBACK strblob(const char* s, BLOBCALLBACK out);

/* Text functions: b_textpos, b_strpos and r_blobmid count from 1, blobsubstr and
   blobmid from 0. */
int* b_textpos(const char* pattern, BLOBCALLBACK b);
int* b_strpos(const char* pattern, BLOBCALLBACK b);
int* blobsubstr(BLOBCALLBACK b, const char* pattern);
int* blobwordcount(BLOBCALLBACK b);
int* bloblinecount(BLOBCALLBACK b);
int* b_strcmp(BLOBCALLBACK a, BLOBCALLBACK b);
int* blobcompare(BLOBCALLBACK a, BLOBCALLBACK b);
char* blobline(BLOBCALLBACK b, const int* n);
char* blobmid(BLOBCALLBACK b, const int* start, const int* count);
char* r_blobmid(BLOBCALLBACK b, const int* start, const int* count);
char* blobleft(BLOBCALLBACK b, const int* n);
char* blobright(BLOBCALLBACK b, const int* n);
char* excelblob(BLOBCALLBACK b);
/* The text with intern_replacestring applied, written as strblob writes a string. */
BLOBCALLBACK blobreplacestring(BLOBCALLBACK b, const char* find, const char* repl, const int* all,
                               const int* ignore_case, BLOBCALLBACK out);

#ifdef __cplusplus
}
#endif
