// No version 1 UUID is made twice on one machine, whoever makes it: two copies of the
// generator in one process (as a server loads both faces), several processes at once,
// a process after another whose clock was set back, servers with TMP directories of
// their own holding copies of one state file, a state file restored to an earlier copy
// while a generator runs; and no version 4 UUID is made twice by two copies of the
// generator, nor in both a parent and its forked child.
#ifndef _WIN32  // POSIX processes, dlopen and fork (windows_test.cpp: the Windows forms)
#include "talvo/uuid.h"

#include "private_tmp.h"
#include "uuid/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A UUID's 16 bytes as two numbers: cheap to sort, also under the sanitizers.
using Key = std::pair<std::uint64_t, std::uint64_t>;

Key key_of(const uuid_record& u)
{
    Key k;
    std::memcpy(&k.first, &u, 8);
    std::memcpy(&k.second, reinterpret_cast<const unsigned char*>(&u) + 8, 8);
    return k;
}

// The number of values that occur more than once.
std::size_t repeats(std::vector<Key> keys)
{
    std::sort(keys.begin(), keys.end());
    std::size_t n = 0;
    for (std::size_t i = 1; i < keys.size(); ++i) n += keys[i] == keys[i - 1] && (i == 1 || keys[i - 1] != keys[i - 2]);
    return n;
}

std::vector<Key> read_records(const std::string& path)
{
    std::vector<uuid_record> records(std::filesystem::file_size(path) / sizeof(uuid_record));
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return {};
    const std::size_t got = std::fread(records.data(), sizeof(uuid_record), records.size(), in);
    std::fclose(in);
    std::vector<Key> keys;
    for (std::size_t i = 0; i < got; ++i) keys.push_back(key_of(records[i]));
    return keys;
}

// Starts the helper with these arguments, and TMP and TEMP naming tmp when it is given;
// its pid.
pid_t spawn_child(std::vector<std::string> args, const std::string& tmp = "")
{
    args.insert(args.begin(), UUID_V1_CHILD);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        if (tmp.empty() || (std::strncmp(*v, "TMP=", 4) != 0 && std::strncmp(*v, "TEMP=", 5) != 0))
            variables.push_back(*v);
    if (!tmp.empty()) variables.insert(variables.end(), {"TMP=" + tmp, "TEMP=" + tmp});
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, UUID_V1_CHILD, nullptr, nullptr, argv.data(), envp.data()), 0);
    return pid;
}

void expect_success(pid_t pid)
{
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

std::int64_t realtime_ns()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

int clock_seq_of(const Key& k)
{
    uuid_record u;
    std::memcpy(&u, &k.first, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&u) + 8, &k.second, 8);
    return (u.clock_seq_hi_and_reserved & 0x3F) << 8 | u.clock_seq_low;
}

// Two copies of the module in this process (two files: two copies), each with its own
// generators, as a server loads the module's two faces.
class ModuleCopies {
public:
    explicit ModuleCopies(const std::string& dir)
    {
        for (int i = 0; i < 2; ++i) {
            const std::string copy = dir + "/copy" + std::to_string(i) + ".so";
            std::filesystem::copy_file(UUID_COPY_MODULE, copy);
            handles_[i] = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
            EXPECT_NE(handles_[i], nullptr) << dlerror();
        }
    }
    ~ModuleCopies()
    {
        for (void* h : handles_)
            if (h) dlclose(h);
    }
    // Each copy's entry point `name`; nullptr where it is not loaded.
    template <class Function>
    std::array<Function, 2> entries(const char* name) const
    {
        std::array<Function, 2> found{};
        for (int i = 0; i < 2; ++i)
            if (handles_[i]) found[i] = reinterpret_cast<Function>(dlsym(handles_[i], name));
        return found;
    }

private:
    void* handles_[2] = {};
};

// Both faces in one server making UUIDs for the same hardware address at the same time.
TEST(UuidUniqueness, TwoCopiesOfTheGeneratorInOneProcess)
{
    unit::PrivateTmp tmp;
    using Make = void (*)(uuid_record*);
    const ModuleCopies copies(tmp.dir());
    const auto make = copies.entries<Make>("uuid_copy_make");
    ASSERT_TRUE(make[0] && make[1]);
    constexpr std::size_t kEach = 500000;
    std::vector<uuid_record> made[2] = {std::vector<uuid_record>(kEach), std::vector<uuid_record>(kEach)};
    make[0](&made[0][0]);  // the first copy has saved its state before the second starts
    std::thread second([&] {
        for (uuid_record& u : made[1]) make[1](&u);
    });
    for (std::size_t i = 1; i < kEach; ++i) make[0](&made[0][i]);
    second.join();
    std::vector<Key> keys;
    for (const auto& list : made)
        for (const uuid_record& u : list) keys.push_back(key_of(u));
    EXPECT_EQ(repeats(keys), 0u);
    EXPECT_NE(clock_seq_of(keys.front()), clock_seq_of(keys.back()));
}

// Each copy's version 4 streams are its own, on the same threads too.
TEST(UuidUniqueness, TwoCopiesMakeVersion4UuidsOfTheirOwn)
{
    unit::PrivateTmp tmp;
    using Make = int (*)(uuid_record*);
    const ModuleCopies copies(tmp.dir());
    const auto make = copies.entries<Make>("uuid_create_v4");
    ASSERT_TRUE(make[0] && make[1]);
    constexpr std::size_t kEach = 200000;
    std::vector<Key> keys[2];
    auto both = [&make](std::vector<Key>& into) {
        uuid_record u;
        for (std::size_t i = 0; i < kEach; ++i) {
            make[i % 2](&u);
            into.push_back(key_of(u));
        }
    };
    std::thread second(both, std::ref(keys[1]));
    both(keys[0]);
    second.join();
    keys[0].insert(keys[0].end(), keys[1].begin(), keys[1].end());
    EXPECT_EQ(repeats(keys[0]), 0u);
}

// Several server processes (Classic mode) making UUIDs for one hardware address at
// the same moment.
TEST(UuidUniqueness, SeveralProcessesAtOnce)
{
    unit::PrivateTmp tmp;
    constexpr int kProcesses = 4;
    const std::string each = "250000";
    const std::string start = std::to_string(realtime_ns() + 300000000);  // all begin together
    std::vector<pid_t> pids;
    for (int i = 0; i < kProcesses; ++i)
        pids.push_back(spawn_child({each, "--start", start, "--binary", tmp.dir() + "/out" + std::to_string(i)}));
    for (pid_t pid : pids) expect_success(pid);
    std::vector<Key> keys;
    std::vector<int> sequences;
    for (int i = 0; i < kProcesses; ++i) {
        const std::vector<Key> part = read_records(tmp.dir() + "/out" + std::to_string(i));
        ASSERT_EQ(part.size(), 250000u);
        sequences.push_back(clock_seq_of(part.front()));
        keys.insert(keys.end(), part.begin(), part.end());
    }
    EXPECT_EQ(repeats(keys), 0u);
    std::sort(sequences.begin(), sequences.end());
    EXPECT_EQ(std::adjacent_find(sequences.begin(), sequences.end()), sequences.end()) << "two share a sequence";
}

// The UUIDs of two generators running at once, each from its own file, half a million
// each; the clock sequences they took.
std::pair<std::vector<Key>, std::vector<int>> both_outputs(const std::string& dir)
{
    std::vector<Key> keys;
    std::vector<int> sequences;
    for (const char* name : {"/out0", "/out1"}) {
        const std::vector<Key> part = read_records(dir + name);
        EXPECT_EQ(part.size(), 500000u) << name;
        if (part.empty()) continue;
        sequences.push_back(clock_seq_of(part.front()));
        keys.insert(keys.end(), part.begin(), part.end());
    }
    return {keys, sequences};
}

// Two servers on one machine, each with a TMP of its own, whose state files are copies
// of one (a cloned image, a restored backup): both start at once.
TEST(UuidUniqueness, TwoTmpDirectoriesWithCopiesOfOneStateFile)
{
    unit::PrivateTmp tmp;
    const std::string dirs[2] = {tmp.dir() + "/a", tmp.dir() + "/b"};
    expect_success(spawn_child({"1", "--binary", tmp.dir() + "/first"}, tmp.dir()));
    for (const std::string& d : dirs) {
        ASSERT_TRUE(std::filesystem::create_directory(d));
        std::filesystem::copy_file(tmp.state_file(), d + "/uuid.state");
    }
    const std::string start = std::to_string(realtime_ns() + 300000000);
    const pid_t a = spawn_child({"500000", "--start", start, "--binary", tmp.dir() + "/out0"}, dirs[0]);
    const pid_t b = spawn_child({"500000", "--start", start, "--binary", tmp.dir() + "/out1"}, dirs[1]);
    expect_success(a);
    expect_success(b);
    const auto [keys, sequences] = both_outputs(tmp.dir());
    EXPECT_EQ(repeats(keys), 0u);
    ASSERT_EQ(sequences.size(), 2u);
    EXPECT_NE(sequences[0], sequences[1]);
}

// A generator runs; the state file in TMP, or the machine-wide record, is written back
// as an earlier copy (a restored backup, a VM snapshot of the disk), and another
// generator starts beside it.
TEST(UuidUniqueness, StateRestoredWhileAGeneratorRuns)
{
    unit::PrivateTmp tmp;
    for (const std::string& restored : {tmp.state_file(), tmp.machine_file()}) {
        expect_success(spawn_child({"1", "--binary", tmp.dir() + "/first"}));
        const std::string backup = tmp.dir() + "/backup";
        std::filesystem::copy_file(restored, backup, std::filesystem::copy_options::overwrite_existing);
        const std::string start = std::to_string(realtime_ns() + 500000000);
        const std::string ready = tmp.dir() + "/ready";
        std::filesystem::remove(ready);
        const pid_t running =
            spawn_child({"500000", "--ready", ready, "--start", start, "--binary", tmp.dir() + "/out0"});
        while (!std::filesystem::exists(ready)) std::this_thread::yield();  // it holds its sequence
        std::filesystem::copy_file(backup, restored, std::filesystem::copy_options::overwrite_existing);
        const pid_t next = spawn_child({"500000", "--start", start, "--binary", tmp.dir() + "/out1"});
        expect_success(running);
        expect_success(next);
        const auto [keys, sequences] = both_outputs(tmp.dir());
        EXPECT_EQ(repeats(keys), 0u) << restored;
        ASSERT_EQ(sequences.size(), 2u);
        EXPECT_NE(sequences[0], sequences[1]) << restored;
    }
}

// A process makes UUIDs; the clock is set back to where it began, and the next
// process makes UUIDs over the same times. In one process too: times after the clock
// went back come with another sequence.
TEST(UuidUniqueness, ClockSetBack)
{
    unit::PrivateTmp tmp;
    const std::string base = "139000000000000000";
    expect_success(spawn_child({"500000", "--clock", base, "--binary", tmp.dir() + "/first"}));
    expect_success(spawn_child({"500000", "--clock", base, "--binary", tmp.dir() + "/second"}));
    std::vector<Key> keys = read_records(tmp.dir() + "/first");
    const std::vector<Key> second = read_records(tmp.dir() + "/second");
    ASSERT_EQ(keys.size(), 500000u);
    ASSERT_EQ(second.size(), 500000u);
    keys.insert(keys.end(), second.begin(), second.end());
    EXPECT_EQ(repeats(keys), 0u);

    static std::uint64_t now;
    now = 139000000000000000ull;
    talvo::set_uuid_clock([] { return now++; });
    std::vector<Key> here;
    const unsigned char node[6] = {0x02, 0x00, 0x5e, 0x10, 0x20, 0x30};
    for (int round = 0; round < 3; ++round) {
        now = 139000000000000000ull;  // back again
        for (int i = 0; i < 1000; ++i) {
            uuid_record u;
            talvo::make_v1_for_node(u, node);
            here.push_back(key_of(u));
        }
    }
    talvo::set_uuid_clock(nullptr);
    EXPECT_EQ(repeats(here), 0u);
}

// What a process drew before a fork is not used in its child: the batch of kernel
// randomness, the random node, the clock sequences. Parent and child never repeat each
// other's version 4 UUIDs, nor their version 1 UUIDs of either node.
TEST(UuidUniqueness, NothingRepeatsAcrossFork)
{
    unit::PrivateTmp tmp;
    const unsigned char node[6] = {0x02, 0x00, 0x5e, 0x10, 0x20, 0x30};
    auto make = [&node](int kind, uuid_record& u) {
        if (kind == 0)
            uuid_create_v4(&u);
        else if (kind == 1)
            uuid_create_v1(&u, 1);
        else
            talvo::make_v1_for_node(u, node);
    };
    // One clock for both, from the same reading on: only the node and the sequence can
    // tell their version 1 UUIDs apart.
    static std::uint64_t now;
    now = 139500000000000000ull;
    talvo::set_uuid_clock([] { return now++; });
    uuid_record u;
    for (int kind = 0; kind < 3; ++kind) make(kind, u);  // the parent holds a batch, a node, sequences
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    constexpr int kEach = 2000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        for (int i = 0; i < 3 * kEach; ++i) {
            make(i % 3, u);
            if (write(fds[1], &u, sizeof u) != static_cast<ssize_t>(sizeof u)) _exit(1);
        }
        _exit(0);
    }
    close(fds[1]);
    std::vector<Key> keys;
    for (int i = 0; i < 3 * kEach; ++i) {
        make(i % 3, u);
        keys.push_back(key_of(u));
    }
    std::size_t from_child = 0;
    while (read(fds[0], &u, sizeof u) == static_cast<ssize_t>(sizeof u)) {
        keys.push_back(key_of(u));
        ++from_child;
    }
    close(fds[0]);
    talvo::set_uuid_clock(nullptr);
    expect_success(child);
    EXPECT_EQ(from_child, std::size_t{3 * kEach});
    EXPECT_EQ(repeats(keys), 0u);
}

}  // namespace
#endif
