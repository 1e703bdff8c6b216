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
BENCHMARK_CAPTURE(unary, sin_talvo, elementary::sin, -10.0, 10.0);
BENCHMARK_CAPTURE(
    unary, sin_libm, +[](double x) { return std::sin(x); }, -10.0, 10.0);
BENCHMARK_CAPTURE(unary, sin_huge_talvo, elementary::sin, 1e200, 1e300);
BENCHMARK_CAPTURE(
    unary, sin_huge_libm, +[](double x) { return std::sin(x); }, 1e200, 1e300);
BENCHMARK_CAPTURE(unary, cos_talvo, elementary::cos, -10.0, 10.0);
BENCHMARK_CAPTURE(
    unary, cos_libm, +[](double x) { return std::cos(x); }, -10.0, 10.0);
BENCHMARK_CAPTURE(unary, tan_talvo, elementary::tan, -10.0, 10.0);
BENCHMARK_CAPTURE(
    unary, tan_libm, +[](double x) { return std::tan(x); }, -10.0, 10.0);
BENCHMARK_CAPTURE(unary, asin_talvo, elementary::asin, -1.0, 1.0);
BENCHMARK_CAPTURE(
    unary, asin_libm, +[](double x) { return std::asin(x); }, -1.0, 1.0);
BENCHMARK_CAPTURE(unary, acos_talvo, elementary::acos, -1.0, 1.0);
BENCHMARK_CAPTURE(
    unary, acos_libm, +[](double x) { return std::acos(x); }, -1.0, 1.0);
BENCHMARK_CAPTURE(unary, atan_talvo, elementary::atan, -10.0, 10.0);
BENCHMARK_CAPTURE(
    unary, atan_libm, +[](double x) { return std::atan(x); }, -10.0, 10.0);
BENCHMARK_CAPTURE(unary, exp_talvo, elementary::exp, -700.0, 700.0);
BENCHMARK_CAPTURE(
    unary, exp_libm, +[](double x) { return std::exp(x); }, -700.0, 700.0);
BENCHMARK_CAPTURE(unary, log_talvo, elementary::log, 1e-3, 1e6);
BENCHMARK_CAPTURE(
    unary, log_libm, +[](double x) { return std::log(x); }, 1e-3, 1e6);
BENCHMARK_CAPTURE(unary, log10_talvo, elementary::log10, 1e-3, 1e6);
BENCHMARK_CAPTURE(
    unary, log10_libm, +[](double x) { return std::log10(x); }, 1e-3, 1e6);
BENCHMARK_CAPTURE(unary, sinh_talvo, elementary::sinh, -20.0, 20.0);
BENCHMARK_CAPTURE(
    unary, sinh_libm, +[](double x) { return std::sinh(x); }, -20.0, 20.0);
BENCHMARK_CAPTURE(unary, cosh_talvo, elementary::cosh, -20.0, 20.0);
BENCHMARK_CAPTURE(
    unary, cosh_libm, +[](double x) { return std::cosh(x); }, -20.0, 20.0);
BENCHMARK_CAPTURE(unary, tanh_talvo, elementary::tanh, -5.0, 5.0);
BENCHMARK_CAPTURE(
    unary, tanh_libm, +[](double x) { return std::tanh(x); }, -5.0, 5.0);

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
