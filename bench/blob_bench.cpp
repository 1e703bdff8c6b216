// Reading blobs whole and copying them, against their size: reading is linear, so the
// time per byte should be the same for 1 kB and 1 MB. Where the C library copies 2 kB
// and more with `rep movsb` and that is slow, every size from 32 kB on pays the same
// price per byte; GLIBC_TUNABLES=glibc.cpu.x86_rep_movsb_threshold=2000000 shows the
// code's own cost.
#include "talvo/access.h"
#include "talvo/functions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A blob record over fixed content in segments of 32,768 bytes, as the server stores
// a long text; rewound before every call.
class Blob {
public:
    explicit Blob(std::size_t size) : content_(size, 'x')
    {
        for (std::size_t i = 0; i < size; i += 71) content_[i] = '\n';
        record_.blob_get_segment = &Blob::get_segment;
        record_.blob_handle = this;
        record_.blob_number_segments = static_cast<ISC_LONG>((size + kSegment - 1) / kSegment);
        record_.blob_max_segment = static_cast<ISC_LONG>(std::min(size, kSegment));
        record_.blob_total_length = static_cast<ISC_LONG>(size);
    }
    BLOBCALLBACK rewound()
    {
        position_ = 0;
        return &record_;
    }

private:
    static constexpr std::size_t kSegment = 32768;

    static short get_segment(void* handle, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length)
    {
        auto* self = static_cast<Blob*>(handle);
        const std::size_t segment_left = kSegment - self->position_ % kSegment;
        const std::size_t n = std::min({segment_left, self->content_.size() - self->position_, std::size_t{size}});
        std::memcpy(buffer, self->content_.data() + self->position_, n);
        self->position_ += n;
        *length = static_cast<ISC_USHORT>(n);
        return n > 0;
    }

    std::string content_;
    std::size_t position_ = 0;
    blobcallback record_{};
};

void discard(void*, const ISC_UCHAR*, ISC_USHORT) {}

// f of a rewound blob of state.range(0) bytes; what f returns is freed.
template <class F>
void per_byte(benchmark::State& state, F f)
{
    Blob blob(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        void* r = f(blob.rewound());
        benchmark::DoNotOptimize(r);
        std::free(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// 1 MB does not fit a result block: read whole, then SQL NULL.
void blobaspchar_whole(benchmark::State& state) { per_byte(state, blobaspchar); }
void intern_blobaspchar_buffer(benchmark::State& state)
{
    per_byte(state, [](BLOBCALLBACK b) { return intern_blobaspchar(b, 0); });
}
// The yardstick of a whole read: one copy of the blob into a buffer.
void memcpy_floor(benchmark::State& state)
{
    const std::string content(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        void* copy = std::malloc(content.size() + 1);
        std::memcpy(copy, content.data(), content.size());
        benchmark::DoNotOptimize(copy);
        std::free(copy);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// A prefix costs the same whatever follows it: blobleft(b, 10), blobmid(b, 100, 10),
// the first hit of b_strpos near the start, line 1, the spreadsheet field.
template <class F>
void prefix(benchmark::State& state, F f)
{
    Blob blob(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        void* r = f(blob.rewound());
        benchmark::DoNotOptimize(r);
        std::free(r);
    }
}
void blobleft_10(benchmark::State& state)
{
    prefix(state, [](BLOBCALLBACK b) {
        const int n = 10;
        return blobleft(b, &n);
    });
}
void blobmid_100_10(benchmark::State& state)
{
    prefix(state, [](BLOBCALLBACK b) {
        const int start = 100, n = 10;
        return blobmid(b, &start, &n);
    });
}
void b_strpos_early(benchmark::State& state)
{
    prefix(state, [](BLOBCALLBACK b) { return b_strpos("\nxx", b); });
}

void bloblinecount_whole(benchmark::State& state) { per_byte(state, bloblinecount); }

void blobcat_copy(benchmark::State& state)
{
    blobcallback out{};
    out.blob_put_segment = discard;
    per_byte(state, [&](BLOBCALLBACK b) -> void* {
        blobcat(b, nullptr, &out);
        return nullptr;
    });
}

}  // namespace

BENCHMARK(memcpy_floor)->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(blobleft_10)->Arg(100)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(blobmid_100_10)->Arg(200)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(b_strpos_early)->Arg(200)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(blobaspchar_whole)->Arg(1 << 10)->Arg(1 << 15)->Arg(1 << 18)->Arg(1 << 20);
BENCHMARK(intern_blobaspchar_buffer)->Arg(1 << 10)->Arg(1 << 15)->Arg(1 << 18)->Arg(1 << 20);
BENCHMARK(bloblinecount_whole)->Arg(1 << 10)->Arg(1 << 15)->Arg(1 << 18)->Arg(1 << 20);
BENCHMARK(blobcat_copy)->Arg(1 << 10)->Arg(1 << 15)->Arg(1 << 18)->Arg(1 << 20);
