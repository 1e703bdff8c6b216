// Random numbers on one process-wide generator, glibc's rand carried by talvo itself so
// that every platform draws the same sequence over the same range. This file defines the
// SQL function getrandom, so it must never see the system's <sys/random.h>.
#include "talvo/functions.h"

#include "frame/call.h"
#include "number/random.h"

#include <cstdint>
#include <mutex>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#ifdef _SYS_RANDOM_H
#error "<sys/random.h> declares a getrandom of its own"
#endif

using namespace talvo;

namespace {

#ifdef _WIN32
unsigned process_id() { return static_cast<unsigned>(_getpid()); }
#else
unsigned process_id() { return static_cast<unsigned>(getpid()); }
#endif

// glibc's default generator: additive feedback over 31 words, r[i] = r[i−3] + r[i−31]
// (mod 2^32), each draw the new word without its lowest bit. Seeding fills the words
// by multiplication by 16807 modulo 2^31 − 1 and throws the first 310 draws away.
class AdditiveGenerator {
public:
    AdditiveGenerator() { seed(1); }  // as if srand(1), like the C library before any srand

    void seed(unsigned s)
    {
        // The seed is taken as a signed 32-bit word: from 2^31 on it starts negative.
        constexpr std::int64_t kModulus = 2147483647;
        std::int64_t word = static_cast<std::int32_t>(s == 0 ? 1 : s);
        words_[0] = static_cast<std::uint32_t>(word);
        for (int i = 1; i < kWords; ++i) {
            word = 16807 * word % kModulus;
            if (word < 0) word += kModulus;
            words_[i] = static_cast<std::uint32_t>(word);
        }
        front_ = kSeparation;
        rear_ = 0;
        for (int i = 0; i < 10 * kWords; ++i) next();
    }

    int next()
    {
        const std::uint32_t value = words_[front_] += words_[rear_];
        front_ = (front_ + 1) % kWords;
        rear_ = (rear_ + 1) % kWords;
        return static_cast<int>(value >> 1);
    }

private:
    static constexpr int kWords = 31;
    static constexpr int kSeparation = 3;
    std::uint32_t words_[kWords];
    int front_, rear_;
};

std::mutex generator_lock;
AdditiveGenerator generator;

Seeding seedings[4];

Seeding& of(Generator g) { return seedings[static_cast<int>(g)]; }

// One draw after the function's own seeding.
int draw(Generator g)
{
    seed_once(of(g));
    return next_random();
}

constexpr double kScale = 0x1p-31;

// A draw scaled into [0, span) (or (span, 0] for a negative span); the span is 64-bit.
extended scaled(Generator g, std::int64_t span) { return extended(draw(g)) * span * kScale; }
std::int64_t whole(extended v) { return to_int64(v); }  // |v| < 2^32

std::int64_t span(int low, int high) { return std::int64_t{high} - low + 1; }

}  // namespace

namespace talvo {

void seed_random(unsigned seed)
{
    const std::lock_guard<std::mutex> hold(generator_lock);
    generator.seed(seed);
}

int next_random()
{
    const std::lock_guard<std::mutex> hold(generator_lock);
    return generator.next();
}

void seed_once(Seeding& s)
{
    std::call_once(s.once, [&s] {
        const std::time_t now = std::time(nullptr);
        s.t.store(now);
        seed_random(static_cast<unsigned>(now) + process_id());
        s.seedings.fetch_add(1);
    });
}

const Seeding& seeding_of(Generator g) { return of(g); }

}  // namespace talvo

TALVO_EXPORT double* f_rand(void) { return result(draw(Generator::f_rand) / double{kRandomMax}); }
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
