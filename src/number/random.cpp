// Random numbers on the C library's process-wide generator. This file defines the SQL
// function getrandom, so it must never see the system's <sys/random.h>.
#include "talvo/functions.h"

#include "frame/call.h"
#include "number/random.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#ifdef _SYS_RANDOM_H
#error "<sys/random.h> declares a getrandom of its own"
#endif

using namespace talvo;

namespace {

Seeding seedings[4];

Seeding& of(Generator g) { return seedings[static_cast<int>(g)]; }

// One draw after the function's own seeding.
int draw(Generator g)
{
    seed_once(of(g));
    return std::rand();
}

constexpr double kScale = 0x1p-31;

// A draw scaled into [0, span) (or (span, 0] for a negative span); the span is 64-bit.
extended scaled(Generator g, std::int64_t span) { return extended(draw(g)) * span * kScale; }
std::int64_t whole(extended v) { return to_int64(v); }  // |v| < 2^32

std::int64_t span(int low, int high) { return std::int64_t{high} - low + 1; }

}  // namespace

namespace talvo {

void seed_once(Seeding& s)
{
    std::call_once(s.once, [&s] {
        const std::time_t now = std::time(nullptr);
        s.t.store(now);
        std::srand(static_cast<unsigned>(now + getpid()));
        s.seedings.fetch_add(1);
    });
}

const Seeding& seeding_of(Generator g) { return of(g); }

}  // namespace talvo

TALVO_EXPORT double* f_rand(void) { return result(draw(Generator::f_rand) / 2147483647.0); }
TALVO_EXPORT double* doublerandom(const int* low, const int* high)
{
    return call([](int l, int h) { return round_to_double(scaled(Generator::doublerandom, span(l, h)) + l); }, low,
                high);
}
TALVO_EXPORT int* getrandom(const int* n)
{
    return call([](int v) { return int32_or_min(whole(scaled(Generator::getrandom, std::int64_t{v} + 1))); }, n);
}
TALVO_EXPORT int* intrandom(const int* low, const int* high)
{
    return call([](int l, int h) { return int32_or_min(l + whole(scaled(Generator::intrandom, span(l, h)))); }, low,
                high);
}
