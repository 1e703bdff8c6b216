/*
 * Checks random numbers at two levels: through the entry points f_rand, doublerandom, getrandom
 * and intrandom, whose pointer results go through take, and through the generator calls in talvo
 * beneath. The seeding records read by seeding_of and the state set by seed_random outlive a
 * single test. The threaded test must therefore be the first to call the entry points, or its
 * threads have no first seeding to race for. The later tests set their own seed or check bounds
 * only.
 */
#include "talvo/functions.h"

#include "number/random.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <thread>
#include <vector>

using unit::take;

namespace {

using talvo::Generator;

TEST(Random, ConcurrentFirstCallsSeedOncePerFunction)
{
    constexpr int kThreads = 8;
    // Each thread reports in ready and spins until go, so the first calls of all eight fall close
    // together and contend for the seeding.
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            ++ready;
            while (!go) std::this_thread::yield();
            const int low = 1, high = 6, n = 10;
            for (int k = 0; k < 200; ++k) {
                const double r = *take(f_rand());
                const double d = *take(doublerandom(&low, &high));
                const int g = *take(getrandom(&n));
                const int v = *take(intrandom(&low, &high));
                // The upper bounds differ: doublerandom(1, 6) may give anything below 7, its span
                // being 6 - 1 + 1, while intrandom stops at 6.
                if (r < 0 || r > 1 || d < 1 || d >= 7 || g < 0 || g > 10 || v < 1 || v > 6) ++failures;
            }
        });
    while (ready < kThreads) std::this_thread::yield();
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures, 0);
    // Read only after the joins. Each function was called 8 * 200 = 1600 times and must still show
    // a single seeding.
    for (Generator g : {Generator::f_rand, Generator::doublerandom, Generator::getrandom, Generator::intrandom}) {
        EXPECT_EQ(talvo::seeding_of(g).seedings, 1) << static_cast<int>(g);
        EXPECT_GT(talvo::seeding_of(g).t, 0) << static_cast<int>(g);
    }
}

TEST(Random, OnceOnlySeedingOfAFreshFlag)
{
    talvo::Seeding fresh;
    EXPECT_EQ(fresh.t, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([&] { talvo::seed_once(fresh); });
    for (auto& t : threads) t.join();
    // A ninth call, after the threads are done, must leave the count at 1.
    talvo::seed_once(fresh);
    EXPECT_EQ(fresh.seedings, 1);
    EXPECT_GT(fresh.t, 0);
}

// The generator is glibc's rand, draw for draw, whatever the platform's C library: the
// first three draws and the 1000th after each seed, as glibc gives them.
TEST(Random, TheSequencesOfGlibcsRand)
{
    const struct {
        unsigned seed;
        int first[3];
        int thousandth;
    } cases[] = {
        {1, {1804289383, 846930886, 1681692777}, 1143565421},
        {0, {1804289383, 846930886, 1681692777}, 1143565421},  // 0 seeds as 1
        {42, {71876166, 708592740, 1483128881}, 896784309},
        {2147483648u, {1336741213, 1210407648, 1447044896}, 193932953},  // a negative word
        {4294967295u, {254925627, 1205188300, 366127624}, 1892540048},
    };
    for (const auto& c : cases) {
        talvo::seed_random(c.seed);
        for (int expected : c.first) EXPECT_EQ(talvo::next_random(), expected) << c.seed;
        // Three draws are checked and 996 discarded, so the next one is the 1000th.
        for (int i = 3; i < 999; ++i) talvo::next_random();
        EXPECT_EQ(talvo::next_random(), c.thousandth) << c.seed;
    }
    // draws reach the top of the range, not a C library's RAND_MAX of 32767
    talvo::seed_random(7);
    int highest = 0;
    for (int i = 0; i < 1000; ++i) highest = std::max(highest, talvo::next_random());
    // The bound is one hundredth below the top. The seed is fixed, so the draws repeat on each run
    // and the check cannot fail by chance.
    EXPECT_GT(highest, 2147483647 - 2147483647 / 100);
}

TEST(Random, Ranges)
{
    const int zero = 0, five = 5, one = 1, six = 6, max = INT_MAX, min = INT_MIN, minus = -3;
    for (int k = 0; k < 500; ++k) {
        EXPECT_EQ(take(getrandom(&zero)), 0);
        EXPECT_EQ(take(intrandom(&five, &five)), 5);
        const double d = *take(doublerandom(&one, &six));
        EXPECT_TRUE(d >= 1 && d < 7) << d;
        // spans beyond 32 bits are computed in 64 bits and stay inside the bounds
        const int all = *take(getrandom(&max));
        EXPECT_GE(all, 0);
        const double wide = *take(doublerandom(&min, &max));
        EXPECT_TRUE(wide >= INT_MIN && wide < 2147483648.0) << wide;
        const int g = *take(getrandom(&minus));  // a negative span counts down: -2 .. 0
        EXPECT_TRUE(g >= -2 && g <= 0) << g;
        const int backwards = *take(intrandom(&six, &one));  // span -4: values 3 .. 6
        EXPECT_TRUE(backwards > 2 && backwards <= 6) << backwards;
    }
    // the full 32-bit range is not collapsed onto one value
    int lowest = INT_MAX, highest = INT_MIN;
    for (int k = 0; k < 2000; ++k) {
        const int v = *take(intrandom(&min, &max));
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // If the draws spread evenly, about 500 of the 2000 fall in each outer quarter of the int
    // range.
    EXPECT_LT(lowest, -(1 << 30));
    EXPECT_GT(highest, 1 << 30);
    // A null pointer for an argument gives a null result.
    EXPECT_EQ(doublerandom(&one, nullptr), nullptr);
    EXPECT_EQ(getrandom(nullptr), nullptr);
    EXPECT_EQ(intrandom(nullptr, &one), nullptr);
}

}  // namespace
