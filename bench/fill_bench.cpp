// Strings built from a count: repeating and padding cost about what one fill of the
// result block costs (compare strofchar, a single memset).
#include "talvo/functions.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void consume(char* block)
{
    benchmark::DoNotOptimize(block);
    std::free(block);
}

void strofchar_32000(benchmark::State& state)
{
    const int n = 32000;
    for (auto _ : state) consume(strofchar("0", &n));
}
BENCHMARK(strofchar_32000);

// `range(0)` bytes of a one-byte and of a three-byte text.
void strrepeat_one_byte(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) consume(strrepeat("0", &n));
}
BENCHMARK(strrepeat_one_byte)->Arg(100)->Arg(32000);

void strrepeat_three_bytes(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)) / 3;
    for (auto _ : state) consume(strrepeat("abc", &n));
}
BENCHMARK(strrepeat_three_bytes)->Arg(100)->Arg(32000);

// A short string padded to `range(0)` bytes with a three-byte fill.
void padleft_three_bytes(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) consume(padleft("x", "abc", &width));
}
BENCHMARK(padleft_three_bytes)->Arg(100)->Arg(32000);

void padleft_one_byte(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) consume(padleft("7", "0", &width));
}
BENCHMARK(padleft_one_byte)->Arg(10)->Arg(32000);

void padright_three_bytes(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) consume(padright("x", "abc", &width));
}
BENCHMARK(padright_three_bytes)->Arg(100)->Arg(32000);

}  // namespace
