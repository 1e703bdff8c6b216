// Once-only seeding of the C library's generator, one flag per random function.
#pragma once

#include <atomic>
#include <ctime>
#include <mutex>

namespace talvo {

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
