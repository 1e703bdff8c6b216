#include "frame/blob.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace talvo {
namespace {

// Calls get-segment until limit bytes are read: each call asks for at most chunk bytes
// at buffer_at(bytes so far) and hands what it delivered to take(data, length).
// Empty segments are skipped, at most as many as the record counts, so the loop ends
// whatever the callback does.
template <class BufferAt, class Take>
std::size_t read_segments(const blobcallback* b, std::size_t limit, std::size_t chunk, BufferAt buffer_at, Take take)
{
    if (blob_null(b) || !b->blob_get_segment) return 0;
    std::size_t done = 0;
    long empty_left = std::max<long>(b->blob_number_segments, 0);
    while (done < limit) {
        const auto ask = static_cast<ISC_USHORT>(std::min(chunk, limit - done));
        char* at = buffer_at(done);
        ISC_USHORT got = 0;
        const short status = b->blob_get_segment(b->blob_handle, reinterpret_cast<ISC_UCHAR*>(at), ask, &got);
        const std::size_t length = std::min<std::size_t>(got, ask);
        if (length > 0) {
            take(at, length);
            done += length;
        } else if (empty_left-- <= 0) {
            break;
        }
        if (status == 0) break;
    }
    return done;
}

}  // namespace

std::size_t blob_length(const blobcallback* b)
{
    if (blob_null(b) || b->blob_total_length <= 0) return 0;
    return static_cast<std::size_t>(b->blob_total_length);
}

std::size_t read_blob(const blobcallback* b, char* buffer, std::size_t capacity)
{
    return read_segments(
        b, capacity, kMaxSegment, [&](std::size_t done) { return buffer + done; }, [](const char*, std::size_t) {});
}

void copy_blob(const blobcallback* b, const blobcallback* out)
{
    const std::size_t total = blob_length(b);
    if (total == 0) return;
    // Pieces as long as the record's longest segment, so segments are copied whole.
    const long longest = b->blob_max_segment;
    const std::size_t chunk =
        std::min(total, longest > 0 && static_cast<std::size_t>(longest) < kMaxSegment ? static_cast<std::size_t>(longest)
                                                                                        : kMaxSegment);
    char* scratch = static_cast<char*>(std::malloc(chunk));
    if (!scratch) return;
    read_segments(
        b, total, chunk, [&](std::size_t) { return scratch; },
        [&](const char* data, std::size_t length) { write_blob(out, data, length); });
    std::free(scratch);
}

void write_blob(const blobcallback* out, const char* data, std::size_t length)
{
    if (!out || !out->blob_put_segment) return;
    const auto* bytes = reinterpret_cast<const ISC_UCHAR*>(data);
    do {
        const std::size_t piece = std::min(length, kMaxSegment);
        out->blob_put_segment(out->blob_handle, bytes, static_cast<ISC_USHORT>(piece));
        bytes += piece;
        length -= piece;
    } while (length > 0);
}

void write_text(const blobcallback* out, const char* s) { write_blob(out, s, trimmed_length(s, std::strlen(s))); }

}  // namespace talvo
