// Blob traffic through the server's blob access record: the only code that calls its
// get-segment and put-segment functions.
#pragma once

#include "talvo/frame.h"

#include <cctype>
#include <cstddef>

namespace talvo {

// The most one get-segment or put-segment call carries.
inline constexpr std::size_t kMaxSegment = 65535;

// SQL NULL of a blob argument: no record, or a record with a null handle.
inline bool blob_null(const blobcallback* b) { return !b || !b->blob_handle; }

// The record's total length in bytes; 0 for SQL NULL or a negative length.
std::size_t blob_length(const blobcallback* b);

// Reads b from its start into buffer, at most capacity bytes, in chunks of at most
// kMaxSegment. Ends when the capacity is reached, when get-segment reports the end, or
// when it delivers nothing and the record holds no further empty segment. Returns the
// number of bytes read.
std::size_t read_blob(const blobcallback* b, char* buffer, std::size_t capacity);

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
