// Reading a blob whole, the record's counters, concatenation and writing a string.
#include "talvo/access.h"
#include "talvo/functions.h"

#include "frame/blob.h"
#include "frame/frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace talvo;

namespace {

// Reads a blob into a string, reports the counters kept in its record, and writes blobs and
// strings to an output blob. The counter functions share one helper that is handed the field to
// read; the writers append to the caller's blob in call order and return it.
int* counter(BLOBCALLBACK b, ISC_LONG blobcallback::*member)
{
    if (blob_null(b)) return nullptr;
    return result(static_cast<int>(b->*member));
}

}  // namespace

TALVO_EXPORT char* intern_blobaspchar(BLOBCALLBACK b, int to_result)
{
    BlobText text(b);
    if (!to_result) return text.reach_all() ? text.release() : nullptr;
    // A blob that fits the block is laid out there as in the malloc buffer: the bytes as
    // read (the text, its NUL, the trailing white space), then zeros to the total length.
    const std::size_t total = blob_length(b);
    if (total <= kMaxText) {
        if (!text.reach_all()) return nullptr;
        char* block = static_cast<char*>(new_block());
        if (block) {
            std::memcpy(block, text.data(), text.final());
            std::memset(block + text.final(), 0, total + 1 - text.final());
        }
        return block;
    }
    // A block holds 32,767 bytes of text: the read ends as soon as the text is longer.
    if (!text.reach(kMaxText + 1)) return nullptr;
    return result_text(text.data(), text.known_length());
}

TALVO_EXPORT int* blobsegmentcount(BLOBCALLBACK b) { return counter(b, &blobcallback::blob_number_segments); }
TALVO_EXPORT int* blobmaxsegmentlength(BLOBCALLBACK b) { return counter(b, &blobcallback::blob_max_segment); }
TALVO_EXPORT int* blobsize(BLOBCALLBACK b) { return counter(b, &blobcallback::blob_total_length); }

TALVO_EXPORT char* blobaspchar(BLOBCALLBACK b)
{
    // Tested here because the routine below reads a NULL blob as empty text, which would hide the
    // NULL.
    if (blob_null(b)) return nullptr;
    return intern_blobaspchar(b, 1);
}

TALVO_EXPORT BLOBCALLBACK blobcat(BLOBCALLBACK a, BLOBCALLBACK b, BLOBCALLBACK out)
{
    copy_blob(a, out);
    // Written even when an input is NULL or empty: "ab" and "cd" give "ab", CR, LF, "cd".
    write_blob(out, "\r\n", 2);
    copy_blob(b, out);
    return out;
}

TALVO_EXPORT BLOBCALLBACK blobcatstr(BLOBCALLBACK a, const char* s, BLOBCALLBACK out)
{
    copy_blob(a, out);
    write_blob(out, "\r\n", 2);
    if (s) write_text(out, s);
    return out;
}

TALVO_EXPORT BLOBCALLBACK strblob(const char* s, BLOBCALLBACK out)
{
    // A blob result cannot be SQL NULL, so a null string becomes an empty blob.
    write_text(out, s ? s : "");
    return out;
}
