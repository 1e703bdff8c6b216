// Replacement and occurrence counting against the length of the text: the searches
// are linear, so the time per byte should not grow from 100 to 30,000 bytes, however
// many hits there are. Two yardsticks for replace(): the plain loop (compare at every
// byte, copy byte by byte into a working buffer, then into the result), the cost with
// dense hits; memmem over the text and one copy of it, the least a sparse one costs.
#include "talvo/functions.h"
#include "talvo/replace.h"
#include "talvo/search.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// "ab " repeated: a hit every three bytes for "ab", none for "abx".
std::string text_of(std::size_t length)
{
    std::string s;
    while (s.size() < length) s += "ab ";
    s.resize(length);
    return s;
}

void consume(char* r)
{
    benchmark::DoNotOptimize(r);
    std::free(r);
}

void replacestring_hits(benchmark::State& state)
{
    const std::string s = text_of(static_cast<std::size_t>(state.range(0)));
    const int all = 1, ignore_case = static_cast<int>(state.range(1));
    for (auto _ : state) consume(replacestring(s.c_str(), "ab", "X", &all, &ignore_case));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// A pattern that almost matches everywhere: the naive rescan would be quadratic.
void replacestring_near_misses(benchmark::State& state)
{
    const std::string s(static_cast<std::size_t>(state.range(0)), 'a');
    const std::string find = std::string(50, 'a') + "b";
    const int all = 1, ignore_case = static_cast<int>(state.range(1));
    for (auto _ : state) consume(replacestring(s.c_str(), find.c_str(), "X", &all, &ignore_case));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void stringcount_hits(benchmark::State& state)
{
    const std::string s = text_of(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        int* r = stringcount(s.c_str(), "ab");
        benchmark::DoNotOptimize(*r);
        std::free(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// "ab " repeated (a hit for "ab" every three bytes), or x's with "ab" every 1,000.
std::string replace_text(bool dense)
{
    if (dense) return text_of(32000);
    std::string s(32000, 'x');
    for (std::size_t i = 500; i + 2 <= s.size(); i += 1000) s.replace(i, 2, "ab");
    return s;
}

void replace_one_pass(benchmark::State& state)
{
    const std::string s = replace_text(state.range(0) != 0);
    for (auto _ : state) consume(replace(s.c_str(), "ab", "X"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s.size()));
}

void replace_plain_loop(benchmark::State& state)
{
    const std::string s = replace_text(state.range(0) != 0);
    const std::string find_text = "ab", repl_text = "X";
    const char *find = find_text.c_str(), *repl = repl_text.c_str();
    benchmark::DoNotOptimize(find);
    benchmark::DoNotOptimize(repl);
    const std::size_t lf = std::strlen(find), lr = std::strlen(repl);
    static char work[32768];
    for (auto _ : state) {
        const char* p = s.c_str();
        std::size_t n = 0;
        while (*p) {
            if (*p == *find && std::memcmp(p, find, lf) == 0) {
                for (std::size_t i = 0; i < lr; ++i) work[n++] = repl[i];
                p += lf;
            } else {
                work[n++] = *p++;
            }
        }
        work[n] = '\0';
        char* block = static_cast<char*>(std::malloc(32768));
        std::memcpy(block, work, n + 1);
        consume(block);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s.size()));
}

void replace_memmem_floor(benchmark::State& state)
{
    const std::string s = replace_text(state.range(0) != 0);
    for (auto _ : state) {
        char* block = static_cast<char*>(std::malloc(32768));
        std::size_t hits = 0;
        for (const char* p = s.c_str(); (p = static_cast<const char*>(memmem(p, s.size() - (p - s.c_str()), "ab", 2)));
             p += 2)
            ++hits;
        std::memcpy(block, s.c_str(), s.size() + 1);
        benchmark::DoNotOptimize(hits);
        consume(block);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s.size()));
}

// Argument 1: dense hits, 0: sparse.
BENCHMARK(replace_one_pass)->Arg(1)->Arg(0);
BENCHMARK(replace_plain_loop)->Arg(1)->Arg(0);
BENCHMARK(replace_memmem_floor)->Arg(1)->Arg(0);
BENCHMARK(replacestring_hits)->Args({100, 0})->Args({30000, 0})->Args({100, 1})->Args({30000, 1});
BENCHMARK(replacestring_near_misses)->Args({100, 0})->Args({30000, 0})->Args({100, 1})->Args({30000, 1});
BENCHMARK(stringcount_hits)->Arg(100)->Arg(30000);

}  // namespace
