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

namespace {

// The least a read asks for: a prefix of a few bytes still takes one segment's worth.
constexpr std::size_t kLeastAsk = 256;

bool white(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

BlobText::BlobText(const blobcallback* b)
    : b_(b), total_(blob_length(b)), empty_left_(blob_null(b) ? 0 : std::max<long>(b->blob_number_segments, 0))
{
    if (!fit(1)) return;
    buffer_[0] = '\0';
    if (total_ == 0 || !b->blob_get_segment) finish();
}

BlobText::~BlobText() { std::free(buffer_); }

bool BlobText::fit(std::size_t size)
{
    if (size <= capacity_) return true;
    // Doubling, but never beyond what the whole blob needs.
    const std::size_t wanted = std::max(size, std::min(total_ + 1, capacity_ * 2));
    char* grown = static_cast<char*>(std::realloc(buffer_, wanted));
    if (!grown) return false;
    buffer_ = grown;
    capacity_ = wanted;
    return true;
}

void BlobText::finish()
{
    ended_ = true;
    buffer_[trimmed_length(buffer_, held_)] = '\0';
    final_ = held_;
}

bool BlobText::read_more(std::size_t want)
{
    const std::size_t ask = std::min({std::max(want, kLeastAsk), kMaxSegment, total_ - held_});
    if (!fit(held_ + ask + 1)) return false;
    ISC_USHORT got = 0;
    const short status = b_->blob_get_segment(b_->blob_handle, reinterpret_cast<ISC_UCHAR*>(buffer_ + held_),
                                              static_cast<ISC_USHORT>(ask), &got);
    const std::size_t length = std::min<std::size_t>(got, ask);
    held_ += length;
    buffer_[held_] = '\0';
    // Empty segments are skipped, at most as many as the record counts, so the read
    // ends whatever the callback does.
    if ((length == 0 && empty_left_-- <= 0) || status == 0 || held_ >= total_) finish();
    return true;
}

bool BlobText::reach(std::size_t n)
{
    if (!buffer_) return false;
    n = std::min(n, total_);
    if (ended_ || n <= final_) return true;
    if (!fit(n + 1)) return false;
    while (held_ < n && !ended_)
        if (!read_more(n - held_)) return false;
    // The text ends before n only if every byte from n - 1 on is white space: read on
    // until one is not, or the blob ends (then finish() has placed the end).
    for (std::size_t at = n - 1; !ended_;) {
        while (at < held_ && white(buffer_[at])) ++at;
        if (at < held_) {
            final_ = n;
            break;
        }
        if (!read_more(held_)) return false;
    }
    return true;
}

std::size_t BlobText::known_length() const { return buffer_ ? strnlen(buffer_, final_) : 0; }

char* BlobText::release()
{
    if (!buffer_ || !fit(total_ + 1)) return nullptr;
    std::memset(buffer_ + held_, 0, total_ + 1 - held_);
    char* text = buffer_;
    buffer_ = nullptr;
    return text;
}

void copy_blob(const blobcallback* b, const blobcallback* out)
{
    const std::size_t total = blob_length(b);
    if (total == 0) return;
    // Pieces as long as the record's longest segment, so segments are copied whole.
    const long longest = b->blob_max_segment;
    const std::size_t chunk = std::min(total, longest > 0 && static_cast<std::size_t>(longest) < kMaxSegment
                                                  ? static_cast<std::size_t>(longest)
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
