// A blob access record that delivers its segments as the server does, and an
// output record that collects what is written to it.
#pragma once

#include "talvo/frame.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace unit {

// content cut into pieces of the given sizes in turn (the last size repeated).
inline std::vector<std::string> split(const std::string& content, const std::vector<std::size_t>& sizes)
{
    // "abcdef" with sizes 1 and 2 gives "a", "bc", "de", "f". Empty content gives no pieces.
    std::vector<std::string> pieces;
    for (std::size_t at = 0, i = 0; at < content.size(); ++i) {
        // At least one byte is taken, or a size of 0 would never advance. sizes must not be empty,
        // since size() - 1 would wrap around.
        const std::size_t n = std::max<std::size_t>(1, sizes[std::min(i, sizes.size() - 1)]);
        pieces.push_back(content.substr(at, n));
        at += n;
    }
    return pieces;
}

// The record's handle points back to this object, which must therefore outlive any use of the
// record. Reading moves segment_ and offset_ forward and nothing resets them.
class FakeBlob {
public:
    // The counters are computed once, here; a test may overwrite them through record() without
    // touching what get_segment delivers.
    explicit FakeBlob(std::vector<std::string> segments) : segments_(std::move(segments))
    {
        std::size_t total = 0, longest = 0;
        for (const std::string& s : segments_) {
            total += s.size();
            longest = std::max(longest, s.size());
        }
        record_.blob_get_segment = &FakeBlob::get_segment;
        record_.blob_handle = this;
        record_.blob_number_segments = static_cast<ISC_LONG>(segments_.size());
        record_.blob_max_segment = static_cast<ISC_LONG>(longest);
        record_.blob_total_length = static_cast<ISC_LONG>(total);
    }
    explicit FakeBlob(const std::string& content, const std::vector<std::size_t>& sizes = {65535})
        : FakeBlob(split(content, sizes))
    {
    }
    // A copied record_ would still carry the handle of the original and read from that one.
    FakeBlob(const FakeBlob&) = delete;
    FakeBlob& operator=(const FakeBlob&) = delete;

    BLOBCALLBACK record() { return &record_; }
    int calls() const { return calls_; }
    std::size_t largest_ask() const { return largest_ask_; }

private:
    // The rest of the current segment, as much as fits: -1 when part of it stays
    // behind, 1 for the whole segment, 0 at the end.
    static short get_segment(void* handle, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length)
    {
        auto* self = static_cast<FakeBlob*>(handle);
        ++self->calls_;
        self->largest_ask_ = std::max<std::size_t>(self->largest_ask_, size);
        *length = 0;
        // segment_ stays at the end, so further calls keep returning 0.
        if (self->segment_ == self->segments_.size()) return 0;
        const std::string& segment = self->segments_[self->segment_];
        const std::size_t n = std::min<std::size_t>(segment.size() - self->offset_, size);
        segment.copy(reinterpret_cast<char*>(buffer), n, self->offset_);
        *length = static_cast<ISC_USHORT>(n);
        self->offset_ += n;
        // A five-byte segment read two bytes at a time returns -1, -1, then 1 with the last byte.
        // An empty segment returns 1 at once with length 0.
        if (self->offset_ < segment.size()) return -1;
        ++self->segment_;
        self->offset_ = 0;
        return 1;
    }

    std::vector<std::string> segments_;
    std::size_t segment_ = 0, offset_ = 0;
    int calls_ = 0;
    std::size_t largest_ask_ = 0;
    blobcallback record_{};
};

// Stores one string for each put call, so that tests can tell how the output was cut.
class OutBlob {
public:
    OutBlob()
    {
        record_.blob_handle = this;
        record_.blob_put_segment = &OutBlob::put_segment;
    }
    OutBlob(const OutBlob&) = delete;
    OutBlob& operator=(const OutBlob&) = delete;

    BLOBCALLBACK record() { return &record_; }
    const std::vector<std::string>& segments() const { return segments_; }
    std::string text() const
    {
        std::string all;
        for (const std::string& s : segments_) all += s;
        return all;
    }

private:
    static void put_segment(void* handle, const ISC_UCHAR* buffer, ISC_USHORT length)
    {
        // The bytes are copied by length, so the writer may reuse its buffer, NULs are kept, and a
        // length of 0 still adds an entry.
        static_cast<OutBlob*>(handle)->segments_.emplace_back(reinterpret_cast<const char*>(buffer), length);
    }

    std::vector<std::string> segments_;
    blobcallback record_{};
};

}  // namespace unit
