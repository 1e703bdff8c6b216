// Blob traffic through the server's blob access record: the only code that calls its
// get-segment and put-segment functions.
#pragma once

#include "talvo/frame.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>

namespace talvo {

// The most one get-segment or put-segment call carries.
inline constexpr std::size_t kMaxSegment = 65535;

// SQL NULL of a blob argument: no record, or a record with a null handle.
inline bool blob_null(const blobcallback* b) { return !b || !b->blob_handle; }

// The record's total length in bytes; 0 for SQL NULL or a negative length.
std::size_t blob_length(const blobcallback* b);

// The one loop over a blob's segments, from its start: each next() is one get-segment
// call. The read ends when get-segment reports the end, or when it delivers nothing
// and the record holds no further empty segment, so it ends whatever the callback does.
class SegmentReader {
public:
    explicit SegmentReader(const blobcallback* b);
    // One call for at most ask bytes (1 to kMaxSegment) at `at`: the bytes delivered.
    std::size_t next(char* at, std::size_t ask);
    bool ended() const { return ended_; }

private:
    const blobcallback* b_;
    long empty_left_;
    bool ended_;
};

// Reads b up to its total length, handing each piece to take(data, length): what one
// get-segment call delivered (at most chunk bytes, 1 to kMaxSegment), or with join set
// as many segments as fill chunk bytes, the last piece as many as are left. False when
// memory runs out.
template <class Take>
bool read_pieces(const blobcallback* b, std::size_t chunk, Take take, bool join = false);

// The text of a blob, read from its start only as far as a caller needs it. The
// buffer is laid out as a whole read leaves it: the bytes as read (at most the
// record's total length, in chunks of at most kMaxSegment, until the SegmentReader
// ends), a NUL after the last byte that is not white space, then a NUL after the bytes
// read. The first final() bytes are already exactly as the whole
// read has them: reaching n reads on past n only while what follows could still be
// trailing white space, which would move the text's end before n.
class BlobText {
public:
    explicit BlobText(const blobcallback* b);
    ~BlobText();
    BlobText(const BlobText&) = delete;
    BlobText& operator=(const BlobText&) = delete;

    // Makes the first n bytes final (all of them when the blob is shorter); false when
    // memory runs out.
    bool reach(std::size_t n);
    // Reads the whole blob.
    bool reach_all() { return reach(total_); }

    char* data() { return buffer_; }
    std::size_t final() const { return final_; }
    // The text's length as far as it is final; whole() tells whether the text ends there.
    std::size_t known_length() const;
    bool whole() const { return known_length() < final_ || ended_; }
    // Every byte is read.
    bool ended() const { return ended_; }

    // The buffer for the caller to free, padded with zeros to the total length + 1
    // bytes (intern_blobaspchar's layout); nullptr when memory runs out.
    char* release();

private:
    bool read_more(std::size_t want);
    bool fit(std::size_t size);
    void finish();

    SegmentReader reader_;
    std::size_t total_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0, held_ = 0, final_ = 0;
    bool ended_ = false;
};

template <class Take>
bool read_pieces(const blobcallback* b, std::size_t chunk, Take take, bool join)
{
    const std::size_t total = blob_length(b);
    if (total == 0) return true;
    chunk = std::min(chunk, total);
    char* const piece = static_cast<char*>(std::malloc(chunk));
    if (!piece) return false;
    SegmentReader reader(b);
    std::size_t held = 0;
    for (std::size_t done = 0; done < total && !reader.ended();) {
        const std::size_t length = reader.next(piece + held, std::min(chunk - held, total - done));
        held += length;
        done += length;
        if (held > 0 && (!join || held == chunk || done == total || reader.ended())) {
            take(static_cast<const char*>(piece), held);
            held = 0;
        }
    }
    std::free(piece);
    return true;
}

// Copies b (up to its total length) into out, one put call for each piece read; SQL
// NULL and empty blobs copy nothing.
void copy_blob(const blobcallback* b, const blobcallback* out);

// Appends length bytes to out in segments of at most kMaxSegment; length 0 writes one
// empty segment.
void write_blob(const blobcallback* out, const char* data, std::size_t length);

// s without its trailing white space, as the string writers put it into a blob.
void write_text(const blobcallback* out, const char* s);

// The length of the first n bytes of s without their trailing white space.
inline std::size_t trimmed_length(const char* s, std::size_t n)
{
    while (n > 0 && std::isspace(static_cast<unsigned char>(s[n - 1]))) --n;
    return n;
}

}  // namespace talvo
