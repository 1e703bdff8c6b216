/*
 * Moves blob contents between the server's segment callbacks and memory. SegmentReader::next()
 * wraps one get-segment call; read_pieces() loops over it for copying, and BlobText gathers its
 * output in a growing buffer. There reach() drives read_more(), which makes room with fit() and
 * calls finish() once the input ends, so that final_ then covers the bytes held. On the way out,
 * write_blob() cuts data into segments that an unsigned 16-bit length can carry.
 */
#include "frame/blob.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace talvo {
std::size_t blob_length(const blobcallback* b)
{
    if (blob_null(b) || b->blob_total_length <= 0) return 0;
    return static_cast<std::size_t>(b->blob_total_length);
}

SegmentReader::SegmentReader(const blobcallback* b)
    : b_(b),
      empty_left_(blob_null(b) ? 0 : std::max<long>(b->blob_number_segments, 0)),
      ended_(blob_null(b) || !b->blob_get_segment)
{
}

std::size_t SegmentReader::next(char* at, std::size_t ask)
{
    if (ended_) return 0;
    ISC_USHORT got = 0;
    const short status =
        b_->blob_get_segment(b_->blob_handle, reinterpret_cast<ISC_UCHAR*>(at), static_cast<ISC_USHORT>(ask), &got);
    const std::size_t length = std::min<std::size_t>(got, ask);
    // Only an empty delivery uses up empty_left_: with blob_number_segments 2, two empty ones pass
    // and the third ends the read.
    if ((length == 0 && empty_left_-- <= 0) || status == 0) ended_ = true;
    return length;
}

namespace {

// The least a read asks for: a prefix of a few bytes still takes one segment's worth.
constexpr std::size_t kLeastAsk = 256;

bool white(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

BlobText::BlobText(const blobcallback* b) : reader_(b), total_(blob_length(b))
{
    if (!fit(1)) return;
    buffer_[0] = '\0';
    if (total_ == 0 || reader_.ended()) finish();
}

BlobText::~BlobText() { std::free(buffer_); }

bool BlobText::fit(std::size_t size)
{
    if (size <= capacity_) return true;
    // Doubling, but never beyond what the whole blob needs.
    const std::size_t wanted = std::max(size, std::min(total_ + 1, capacity_ * 2));
    // On failure realloc leaves the old block in buffer_, which the destructor still frees.
    char* grown = static_cast<char*>(std::realloc(buffer_, wanted));
    if (!grown) return false;
    buffer_ = grown;
    capacity_ = wanted;
    return true;
}

void BlobText::finish()
{
    ended_ = true;
    // "ab  " with held_ 4 gets its NUL at index 2, while final_ becomes 4.
    buffer_[trimmed_length(buffer_, held_)] = '\0';
    final_ = held_;
}

bool BlobText::read_more(std::size_t want)
{
    // Callers come here with held_ below total_, so ask is at least 1.
    const std::size_t ask = std::min({std::max(want, kLeastAsk), kMaxSegment, total_ - held_});
    if (!fit(held_ + ask + 1)) return false;
    held_ += reader_.next(buffer_ + held_, ask);
    buffer_[held_] = '\0';
    if (reader_.ended() || held_ >= total_) finish();
    return true;
}

bool BlobText::reach(std::size_t n)
{
    if (!buffer_) return false;
    n = std::min(n, total_);
    // n of 0 returns here, so n - 1 below does not wrap.
    if (ended_ || n <= final_) return true;
    if (!fit(n + 1)) return false;
    while (held_ < n && !ended_)
        if (!read_more(n - held_)) return false;
    // The text ends before n only if every byte from n - 1 on is white space: read on
    // until one is not, or the blob ends (then finish() has placed the end).
    for (std::size_t at = n - 1; !ended_;) {
        while (at < held_ && white(buffer_[at])) ++at;
        // A byte that is not white at or after n - 1 puts the text's end at n or later, so
        // finish() can no longer write its NUL among the first n bytes.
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
    // Ownership passes to the caller; the destructor's free then gets a null pointer.
    buffer_ = nullptr;
    return text;
}

void copy_blob(const blobcallback* b, const blobcallback* out)
{
    if (blob_length(b) == 0) return;
    // Pieces as long as the record's longest segment, so segments are copied whole.
    const long longest = b->blob_max_segment;
    const std::size_t chunk = longest > 0 && static_cast<std::size_t>(longest) < kMaxSegment
                                  ? static_cast<std::size_t>(longest)
                                  : kMaxSegment;
    read_pieces(b, chunk, [out](const char* data, std::size_t length) { write_blob(out, data, length); });
}

void write_blob(const blobcallback* out, const char* data, std::size_t length)
{
    if (!out || !out->blob_put_segment) return;
    const auto* bytes = reinterpret_cast<const ISC_UCHAR*>(data);
    // 70000 bytes go out as 65535 and 4465.
    do {
        const std::size_t piece = std::min(length, kMaxSegment);
        out->blob_put_segment(out->blob_handle, bytes, static_cast<ISC_USHORT>(piece));
        bytes += piece;
        length -= piece;
    } while (length > 0);
}

void write_text(const blobcallback* out, const char* s) { write_blob(out, s, trimmed_length(s, std::strlen(s))); }

}  // namespace talvo
