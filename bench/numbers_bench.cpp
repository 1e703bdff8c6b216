// The extended-precision steps: commercial rounding (by value, no result block), the
// factorial's 99 multiplications and a unit conversion. Build once as usual and once with
// -DTALVO_SOFT_EXTENDED=ON to see what the software form costs against the x87 unit.
#include "talvo/functions.h"
#include "talvo/rounding.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<double> values()
{
    std::vector<double> v;
    for (int i = 0; i < 1024; ++i) v.push_back(i * 1.2345678 - 500.0);
    return v;
}

void commercial_rounding(benchmark::State& state)
{
    const std::vector<double> v = values();
    for (auto _ : state)
        for (double x : v) benchmark::DoNotOptimize(intern_zahlrunden(x, 2));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * v.size()));
}
BENCHMARK(commercial_rounding);

template <class Fn>
void with_block(benchmark::State& state, Fn fn)
{
    for (auto _ : state) {
        double* r = fn();
        benchmark::DoNotOptimize(r);
        std::free(r);
    }
}

void factorial_of_100(benchmark::State& state)
{
    const int n = 100;
    with_block(state, [&n] { return fact(&n); });
}
BENCHMARK(factorial_of_100);

void unit_conversion(benchmark::State& state)
{
    const double x = 12.5;
    with_block(state, [&x] { return km2mile(&x); });
}
BENCHMARK(unit_conversion);

}  // namespace
