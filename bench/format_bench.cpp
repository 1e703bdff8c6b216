// Date formatting and local time: talvo's own directives beside the C library's
// strftime, and local time through a TZ rule beside the time zone database.
#include "talvo/functions.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <locale.h>

namespace {

const ISC_TIMESTAMP kStamp{55201, 505890000};  // 2010-01-05 14:03:09
const char* const kFormat = "%A, %d. %B %Y %H:%M:%S (%j, week %V) %c";

void datetostr_directives(benchmark::State& state)
{
    for (auto _ : state) {
        char* text = datetostr(&kStamp, kFormat);
        benchmark::DoNotOptimize(text);
        std::free(text);
    }
}
BENCHMARK(datetostr_directives);

// The C library's strftime on the same fields and format, into a block as datetostr.
void c_library_strftime(benchmark::State& state)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::tm t{};
    isc_decode_timestamp(&kStamp, &t);
    for (auto _ : state) {
        char* text = static_cast<char*>(std::malloc(32768));
        text[strftime_l(text, 255, kFormat, &t, c)] = '\0';
        benchmark::DoNotOptimize(text);
        std::free(text);
    }
    freelocale(c);
}
BENCHMARK(c_library_strftime);

// A conversion of local time under TZ `zone`.
void convert_in(benchmark::State& state, ISC_TIMESTAMP* (*convert)(const ISC_TIMESTAMP*), const char* zone)
{
    setenv("TZ", zone, 1);
    tzset();
    for (auto _ : state) {
        ISC_TIMESTAMP* converted = convert(&kStamp);
        benchmark::DoNotOptimize(converted);
        std::free(converted);
    }
    unsetenv("TZ");
    tzset();
}
BENCHMARK_CAPTURE(convert_in, utc2local_tz_rule, utc2local, "CET-1CEST,M3.5.0,M10.5.0/3");
BENCHMARK_CAPTURE(convert_in, utc2local_tz_database, utc2local, "Europe/Berlin");
BENCHMARK_CAPTURE(convert_in, local2utc_tz_rule, local2utc, "CET-1CEST,M3.5.0,M10.5.0/3");
BENCHMARK_CAPTURE(convert_in, local2utc_tz_database, local2utc, "Europe/Berlin");

}  // namespace
