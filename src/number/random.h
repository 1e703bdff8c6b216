// The process-wide generator of the random functions (glibc's rand and srand, the same
// sequence on every platform), and its once-only seeding, one flag per random function.
#pragma once

#include <atomic>
#include <ctime>
#include <mutex>

namespace talvo {

// The generator's largest draw: every draw is 0 … 2147483647.
inline constexpr int kRandomMax = 2147483647;
// Restarts the sequence as glibc's srand(seed) does.
void seed_random(unsigned seed);
// The next draw, as glibc's rand() gives it; safe for concurrent callers.
int next_random();

struct Seeding {
    std::once_flag once;
    std::atomic<std::time_t> t{0};  // when this function seeded the generator
    std::atomic<int> seedings{0};  // how often it did (once, whatever the threads)
};

// Seeds with the time and the process id on the first call for `s`, and never again.
void seed_once(Seeding& s);

// The seeding records of f_rand, doublerandom, getrandom and intrandom.
enum class Generator { f_rand, doublerandom, getrandom, intrandom };
const Seeding& seeding_of(Generator g);

}  // namespace talvo
