// Sixteen threads released at once on the functions that keep process-wide state or
// reach the C library's shared state: the process language, the four random functions,
// date formatting, the UTC/local conversions and the UDR face's per-thread result
// blocks. Run under ThreadSanitizer in CI.
#include "talvo/codes.h"
#include "talvo/functions.h"

#include "number/random.h"
#include "support.h"
#include "udr/udr_fakes.h"
#include "../zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using unit::take;
using unit::ts;

namespace {

constexpr int kThreads = 16;
constexpr int kRounds = 100;

// The first thing that went wrong in one thread, empty while all is well.
class Fault {
public:
    template <class Got, class Expected>
    void check(const char* what, const Got& got, const Expected& expected)
    {
        if (text_.empty() && !(got == expected))
            text_ = std::string(what) + ": got " + testing::PrintToString(got) + ", expected " +
                    testing::PrintToString(expected);
    }
    void require(const char* what, bool ok)
    {
        if (text_.empty() && !ok) text_ = what;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Runs body(fault) on kThreads threads that wait at one gate until all of them are
// up, then start together; each thread's first fault is reported.
template <class Body>
void run_together(Body body)
{
    std::vector<Fault> faults(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (Fault& fault : faults)
        threads.emplace_back([&body, &waiting, &fault] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            body(fault);
        });
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) EXPECT_EQ(faults[i].text(), "") << "thread " << i;
}

// The cached process language: one pointer, one code, and the names in it.
void process_language(Fault& fault, std::set<const char*>& seen, std::atomic_flag& lock)
{
    const char* code = intern_getlang();
    while (lock.test_and_set()) std::this_thread::yield();
    seen.insert(code);
    lock.clear();
    fault.require("a known language code", decode_language(code) >= 0);
    const ISC_TIMESTAMP june = ts(2010, 6, 6);
    for (int round = 0; round < kRounds; ++round) {
        fault.check("intern_getlang", intern_getlang(), code);
        fault.check("oslanguage", take(oslanguage()), std::string(code));
        fault.check("cdowlong", take(cdowlong(&june)), take(cdowlonglang(&june, code)));
        fault.check("cdowshort", take(cdowshort(&june)), take(cdowshortlang(&june, code)));
        fault.check("cmonthlong", take(cmonthlong(&june)), take(cmonthlonglang(&june, code)));
        fault.check("cmonthshort", take(cmonthshort(&june)), take(cmonthshortlang(&june, code)));
    }
}

// Every draw within its range; the draws of all threads are not all one value.
void random_draws(Fault& fault, std::set<double>& seen, std::atomic_flag& lock)
{
    const int low = 1, high = 6, n = 10, minus = -3;
    std::set<double> mine;
    for (int round = 0; round < kRounds; ++round) {
        const double r = *take(f_rand());
        const double d = *take(doublerandom(&low, &high));
        const int g = *take(getrandom(&n));
        const int down = *take(getrandom(&minus));
        const int v = *take(intrandom(&low, &high));
        fault.require("f_rand in [0, 1]", r >= 0 && r <= 1);
        fault.require("doublerandom(1, 6) in [1, 7)", d >= 1 && d < 7);
        fault.require("getrandom(10) in [0, 10]", g >= 0 && g <= 10);
        fault.require("getrandom(-3) in [-2, 0]", down >= -2 && down <= 0);
        fault.require("intrandom(1, 6) in [1, 6]", v >= 1 && v <= 6);
        mine.insert(r);
    }
    while (lock.test_and_set()) std::this_thread::yield();
    seen.insert(mine.begin(), mine.end());
    lock.clear();
}

void expect_seeded_once()
{
    using talvo::Generator;
    for (Generator g : {Generator::f_rand, Generator::doublerandom, Generator::getrandom, Generator::intrandom}) {
        EXPECT_EQ(talvo::seeding_of(g).seedings, 1) << static_cast<int>(g);
        EXPECT_GT(talvo::seeding_of(g).t, 0) << static_cast<int>(g);
    }
}

void date_formatting(Fault& fault)
{
    const ISC_TIMESTAMP t = ts(2010, 1, 5, 14, 3, 9);
    for (int round = 0; round < kRounds; ++round) {
        fault.check("datetostr", take(datetostr(&t, "%A, %d. %B %Y %H:%M:%S")),
                    std::string("Tuesday, 05. January 2010 14:03:09"));
        fault.check("datetostrlang de", take(datetostrlang(&t, "%A, %d. %B %Y", "de")),
                    std::string("Dienstag, 05. Januar 2010"));
        fault.check("datetostrlang fr", take(datetostrlang(&t, "%a %d %b", "fr")), std::string("Mar 05 Jan"));
        fault.check("gformatd", take(gformatd("dddd, d. mmmm yyyy hh:nn:ss", &t)),
                    std::string("Dienstag, 5. Januar 2010 14:03:09"));
        fault.check("cmonthlonglang", take(cmonthlonglang(&t, "it")), std::string("Gennaio"));
    }
}

// Berlin's offsets, winter and summer, both ways; the zone is set before the threads start.
void utc_and_local(Fault& fault)
{
    const ISC_TIMESTAMP winter = ts(2010, 1, 15, 12), summer = ts(2010, 7, 1, 12);
    const ISC_TIMESTAMP winter_local = ts(2010, 1, 15, 13), summer_local = ts(2010, 7, 1, 14);
    for (int round = 0; round < kRounds; ++round) {
        fault.check("utc2local winter", take(utc2local(&winter)), unit::text(winter_local));
        fault.check("utc2local summer", take(utc2local(&summer)), unit::text(summer_local));
        fault.check("local2utc winter", take(local2utc(&winter_local)), unit::text(winter));
        fault.check("local2utc summer", take(local2utc(&summer_local)), unit::text(summer));
        fault.check("tzvalue_to_utc", take(tzvalue_to_utc()), -1.0);
    }
}

// Calls through the UDR face, each thread with instances of its own as the engine makes
// them per attachment: every result comes back whole while the other threads' calls
// write theirs.
void udr_calls(Fault& fault)
{
    using namespace talvo::udr;
    auto routine = [](const char* name) -> const Routine& {
        return *std::find_if(routines_begin(), routines_end(),
                             [name](const Routine& r) { return std::strcmp(r.name, name) == 0; });
    };
    Firebird::IStatus* raw = Firebird::fb_get_master_interface()->getStatus();
    Firebird::ThrowStatusWrapper status(raw);
    udrfakes::FakeBlobs blobs;
    udrfakes::Message text_in, text_out, ts_in, year_out;
    text_in.add(Kind::Text, 64);
    text_out.add(Kind::Text, 64);
    ts_in.add(Kind::Timestamp);
    year_out.add(Kind::Integer);
    Binding upper(routine("upper"), "F_UPPER", text_in.fields(), text_out.fields());
    Binding year(routine("year"), "F_YEAR", ts_in.fields(), year_out.fields());
    for (int round = 0; round < kRounds; ++round) {
        const std::string word = "word " + std::to_string(round);
        text_in.set_text(0, word);
        upper.execute(&status, &blobs, text_in.data(), text_out.data());
        fault.check("F_UPPER", text_out.text(0), "WORD " + std::to_string(round));
        ts_in.set(0, ts(1900 + round, 6, 1));
        year.execute(&status, &blobs, ts_in.data(), year_out.data());
        fault.check("F_YEAR", year_out.get<int>(0), 1900 + round);
    }
    raw->dispose();
}

TEST(Concurrency, ProcessLanguage)
{
    std::set<const char*> seen;
    std::atomic_flag lock = ATOMIC_FLAG_INIT;
    run_together([&](Fault& fault) { process_language(fault, seen, lock); });
    EXPECT_EQ(seen.size(), 1u);
}

TEST(Concurrency, RandomFunctions)
{
    std::set<double> seen;
    std::atomic_flag lock = ATOMIC_FLAG_INIT;
    run_together([&](Fault& fault) { random_draws(fault, seen, lock); });
    expect_seeded_once();
    EXPECT_GT(seen.size(), 1u);
}

TEST(Concurrency, DateFormatting) { run_together(date_formatting); }

TEST(Concurrency, UdrCalls) { run_together(udr_calls); }

TEST(Concurrency, UtcAndLocalTime)
{
    testzone::Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // Berlin's rules, on every platform
    run_together(utc_and_local);
}

// All of it at once, each thread in its own order, so first calls of one kind meet
// calls of every other kind.
TEST(Concurrency, Everything)
{
    testzone::Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // Berlin's rules, on every platform
    std::set<const char*> languages;
    std::set<double> draws;
    std::atomic_flag lock = ATOMIC_FLAG_INIT;
    std::atomic<int> next{0};
    run_together([&](Fault& fault) {
        const int first = next.fetch_add(1);
        for (int k = 0; k < 5; ++k) {
            switch ((first + k) % 5) {
            case 0: process_language(fault, languages, lock); break;
            case 1: random_draws(fault, draws, lock); break;
            case 2: date_formatting(fault); break;
            case 3: udr_calls(fault); break;
            default: utc_and_local(fault); break;
            }
        }
    });
    EXPECT_EQ(languages.size(), 1u);
    expect_seeded_once();
    EXPECT_GT(draws.size(), 1u);
}

}  // namespace
