// Replacement and occurrence counting against the length of the text: the searches
// are linear, so the time per byte should not grow from 100 to 30,000 bytes, however
// many hits there are.
#include "talvo/functions.h"
#include "talvo/replace.h"
#include "talvo/search.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

BENCHMARK(replacestring_hits)->Args({100, 0})->Args({30000, 0})->Args({100, 1})->Args({30000, 1});
BENCHMARK(replacestring_near_misses)->Args({100, 0})->Args({30000, 0})->Args({100, 1})->Args({30000, 1});
BENCHMARK(stringcount_hits)->Arg(100)->Arg(30000);

}  // namespace
