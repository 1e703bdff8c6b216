// Cost of the calendar core against the year: the day count and the week numbers are
// closed form, so the time per call should not grow from 1901 to 9999.
#include "talvo/functions.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

namespace {

ISC_TIMESTAMP on(int year)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = 11;
    t.tm_mday = 31;
    ISC_TIMESTAMP ts{};
    isc_encode_timestamp(&t, &ts);
    return ts;
}

template <int* (*F)(const ISC_TIMESTAMP*)>
void by_year(benchmark::State& state)
{
    const ISC_TIMESTAMP ts = on(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int* r = F(&ts);
        benchmark::DoNotOptimize(*r);
        std::free(r);
    }
}

BENCHMARK_TEMPLATE(by_year, dtime)->Arg(1901)->Arg(2010)->Arg(9999);
BENCHMARK_TEMPLATE(by_year, kalenderwoche)->Arg(1901)->Arg(2010)->Arg(9999);
BENCHMARK_TEMPLATE(by_year, weekofyear)->Arg(1901)->Arg(2010)->Arg(9999);

}  // namespace
