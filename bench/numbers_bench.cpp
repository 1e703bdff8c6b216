// The extended-precision steps: commercial rounding (by value, no result block), the
// factorial's 99 multiplications and a unit conversion. Build once as usual and once with
// -DTALVO_SOFT_EXTENDED=ON to see what the software form costs against the x87 unit.
// Then talvo's own elementary functions against the C library's on the same arguments.
#include "talvo/functions.h"
#include "talvo/rounding.h"

#include "number/elementary.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// 1024 arguments spread irregularly over [lo, hi].
std::vector<double> spread(double lo, double hi)
{
    std::vector<double> v;
    for (int i = 0; i < 1024; ++i) v.push_back(lo + (hi - lo) * ((i * 617) % 1024 + 0.318) / 1024);
    return v;
}

using Unary = double (*)(double);
void unary(benchmark::State& state, Unary fn, double lo, double hi)
{
    const std::vector<double> v = spread(lo, hi);
    for (auto _ : state)
        for (double x : v) benchmark::DoNotOptimize(fn(x));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * v.size()));
}
namespace elementary = talvo::elementary;
// talvo's function and the C library's of the same name on the same arguments.
#define TALVO_AND_LIBM(label, name, lo, hi)                            \
    BENCHMARK_CAPTURE(unary, label##_talvo, elementary::name, lo, hi); \
    BENCHMARK_CAPTURE(                                                 \
        unary, label##_libm, +[](double x) { return std::name(x); }, lo, hi)
TALVO_AND_LIBM(sin, sin, -10.0, 10.0);
TALVO_AND_LIBM(sin_huge, sin, 1e200, 1e300);
TALVO_AND_LIBM(cos, cos, -10.0, 10.0);
TALVO_AND_LIBM(tan, tan, -10.0, 10.0);
TALVO_AND_LIBM(asin, asin, -1.0, 1.0);
TALVO_AND_LIBM(acos, acos, -1.0, 1.0);
TALVO_AND_LIBM(atan, atan, -10.0, 10.0);
TALVO_AND_LIBM(exp, exp, -700.0, 700.0);
TALVO_AND_LIBM(log, log, 1e-3, 1e6);
TALVO_AND_LIBM(log10, log10, 1e-3, 1e6);
TALVO_AND_LIBM(sinh, sinh, -20.0, 20.0);
TALVO_AND_LIBM(cosh, cosh, -20.0, 20.0);
TALVO_AND_LIBM(tanh, tanh, -5.0, 5.0);

using Binary = double (*)(double, double);
void binary(benchmark::State& state, Binary fn)
{
    const std::vector<double> x = spread(0.01, 100.0);
    const std::vector<double> y = spread(-30.0, 30.0);
    for (auto _ : state)
        for (std::size_t i = 0; i < x.size(); ++i) benchmark::DoNotOptimize(fn(x[i], y[(i * 7) % y.size()]));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * x.size()));
}
BENCHMARK_CAPTURE(
    binary, atan2_talvo, +[](double a, double b) { return elementary::atan2(a - 50, b); });
BENCHMARK_CAPTURE(
    binary, atan2_libm, +[](double a, double b) { return std::atan2(a - 50, b); });
BENCHMARK_CAPTURE(binary, pow_talvo, elementary::pow);
BENCHMARK_CAPTURE(
    binary, pow_libm, +[](double x, double y) { return std::pow(x, y); });

}  // namespace
