// Costs that must not grow with the distance between two dates or with a shift.
#include "talvo/functions.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// ISC_DATE counts days from 17 November 1858, which makes 55197 the number of 1 January 2010, a
// Friday.
constexpr ISC_DATE kFirstOf2010 = 55197;

// Takes ownership of a result and frees it inside the timed loop, so the cost of the free is part
// of the figures.
template <class T>
void consume(T* block)
{
    benchmark::DoNotOptimize(block);
    std::free(block);
}

// Working days from 1 January 2010 to a day `range(0)` days later.
void working_days_by_span(benchmark::State& state)
{
    const ISC_TIMESTAMP a{kFirstOf2010, 0};
    // The longest span ends on day 55197 + 2900000 = 2955197, still before 31 December 9999, which
    // is day 2973483.
    const ISC_TIMESTAMP b{kFirstOf2010 + static_cast<ISC_DATE>(state.range(0)), 0};
    const int code = 67;
    for (auto _ : state) consume(ageinworkingdays(&a, &b, &code));
}
BENCHMARK(working_days_by_span)->Arg(1)->Arg(365)->Arg(2900000);

void years_by_span(benchmark::State& state)
{
    const ISC_TIMESTAMP a{kFirstOf2010, 0};
    const ISC_TIMESTAMP b{kFirstOf2010 + static_cast<ISC_DATE>(state.range(0)), 0};
    for (auto _ : state) consume(ageinyears(&a, &b));
}
BENCHMARK(years_by_span)->Arg(1)->Arg(365)->Arg(2900000);

void add_days_by_count(benchmark::State& state)
{
    const ISC_TIMESTAMP a{kFirstOf2010, 0};
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) consume(addday(&a, &n));
}
BENCHMARK(add_days_by_count)->Arg(1)->Arg(365)->Arg(2900000);

void add_months_by_count(benchmark::State& state)
{
    const ISC_TIMESTAMP a{kFirstOf2010, 0};
    // 95,000 months are 7,916 years and 8 months, so the largest shift lands in September 9926 and
    // the year keeps four digits.
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) consume(addmonth(&a, &n));
}
BENCHMARK(add_months_by_count)->Arg(1)->Arg(12)->Arg(95000);

}  // namespace
