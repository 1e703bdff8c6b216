// MD5 throughput beside OpenSSL's (when the build found it), and UUIDs made per
// second. Compare talvo_md5/N with openssl_md5/N of the same run.
#include "talvo/functions.h"
#include "talvo/md5.h"
#include "talvo/uuid.h"

#include "frame/frame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef TALVO_BENCH_OPENSSL
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#endif

namespace {

// The message of `state.range(0)` bytes is built once, before the loop, so the timing covers the
// digest alone. `digest` must write no more than the 16 bytes of `out`.
template <class Digest>
void digest_throughput(benchmark::State& state, Digest digest)
{
    const std::string data(static_cast<std::size_t>(state.range(0)), 'x');
    unsigned char out[16];
    for (auto _ : state) {
        digest(data, out);
        benchmark::DoNotOptimize(out);
        // Makes the compiler treat memory as read here, so the digest's writes to `out` cannot be
        // dropped as dead stores.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void talvo_md5(benchmark::State& state)
{
    digest_throughput(state, [](const std::string& d, unsigned char* out) {
        md5(d.data(), static_cast<unsigned>(d.size()), out);
    });
}
BENCHMARK(talvo_md5)->Arg(64)->Arg(1024)->Arg(32768);

#ifdef TALVO_BENCH_OPENSSL
void openssl_md5(benchmark::State& state)
{
    digest_throughput(state, [](const std::string& d, unsigned char* out) {
        MD5(reinterpret_cast<const unsigned char*>(d.data()), d.size(), out);
    });
}
BENCHMARK(openssl_md5)->Arg(64)->Arg(1024)->Arg(32768);
#endif

// The version 1 generator's state file goes to a private directory, removed at exit.
std::string state_dir;

// The benchmark library may enter a benchmark function several times, so once a directory exists
// later calls return at once and share it.
void private_state_dir()
{
    if (!state_dir.empty()) return;
    // A writable array, because mkdtemp replaces the six X's in place; afterwards `name` holds the
    // real path.
    char name[] = "/tmp/talvo-bench-uuid-XXXXXX";
    if (!mkdtemp(name)) return;
    state_dir = name;
    setenv("TMP", name, 1);
    setenv("TEMP", name, 1);
    // The handler is registered after `state_dir` was constructed, so it runs before that string
    // is destroyed. The error_code overload keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(state_dir, ignored);
    });
}

void uuid_v4(benchmark::State& state)
{
    uuid_record u;
    for (auto _ : state) {
        uuid_create_v4(&u);
        benchmark::DoNotOptimize(u);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(uuid_v4)->Threads(1)->Threads(8);

// The SQL functions as the UDR face calls them: the result in the thread's own block.
template <char* (*make)()>
void uuid_text(benchmark::State& state)
{
    for (auto _ : state) {
        const talvo::ThreadBlock block;
        char* const text = make();
        benchmark::DoNotOptimize(text);
        // Only a result outside the thread's block is heap memory to free; passing the block
        // itself to free would be invalid.
        if (!block.is_it(text)) std::free(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(uuid_text<uuid4>)->Name("uuid4");
BENCHMARK(uuid_text<uuid4compr>)->Name("uuid4compr");

void uuid_v1(benchmark::State& state)
{
    // Comes before the first uuid_create_v1, so that TMP and TEMP are already set when the
    // generator runs.
    private_state_dir();
    uuid_record u;
    for (auto _ : state) {
        uuid_create_v1(&u, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(u);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(uuid_v1)->ArgName("random_node")->Arg(0)->Arg(1);
BENCHMARK(uuid_v1)->ArgName("random_node")->Arg(0)->Threads(8);

}  // namespace
