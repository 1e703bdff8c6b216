#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "private_tmp.h"
#include "uuid/generator.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// Joins the 60-bit time from its three parts, leaving out the version in the top four bits:
// 0x11EE, 0x1234 and 0x56789ABC give 0x1EE123456789ABC.
std::uint64_t time_of(const uuid_record& u)
{
    return (std::uint64_t{u.time_hi_and_version & 0x0FFFu} << 48) | (std::uint64_t{u.time_mid} << 32) | u.time_low;
}
// The 14-bit sequence without the two variant bits: bytes 0x92 and 0x34 give 0x1234.
int clock_seq_of(const uuid_record& u) { return (u.clock_seq_hi_and_reserved & 0x3F) << 8 | u.clock_seq_low; }
// Built with an explicit size, since a UUID may hold zero bytes that would end a C string.
std::string bytes_of(const uuid_record& u) { return std::string(reinterpret_cast<const char*>(&u), sizeof u); }
std::string node_of(const uuid_record& u) { return std::string(reinterpret_cast<const char*>(u.node), 6); }

TEST(UuidGenerator, Version4UniqueWithVersionAndVariant)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100000; ++i) {
        uuid_record u;
        ASSERT_EQ(uuid_create_v4(&u), 1);
        ASSERT_EQ(u.time_hi_and_version >> 12, 4);
        ASSERT_EQ(u.clock_seq_hi_and_reserved >> 6, 2);
        ASSERT_TRUE(seen.insert(bytes_of(u)).second) << "duplicate after " << i;
    }
    const std::string text = *unit::take(uuid4());
    ASSERT_EQ(text.size(), 36u);
    // Character 14 opens the third group and holds the version; character 19 opens the fourth,
    // where variant bits 10 leave only 8, 9, a or b.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    EXPECT_EQ(unit::take(uuid4compr())->size(), 22u);
}

// 8 threads, half of them on the hardware node and half on the random one, so the
// node changes between calls and fresh clock sequences are drawn.
TEST(UuidGenerator, Version1FromEightThreads)
{
    unit::PrivateTmp tmp;
    constexpr int kThreads = 8, kEach = 12500;
    // Sized before the threads start, so each thread fills only its own list and no lock is
    // needed; the lists are read after the joins.
    std::vector<std::vector<uuid_record>> made(kThreads, std::vector<uuid_record>(kEach));
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k)
        threads.emplace_back([&made, k] {
            for (uuid_record& u : made[k]) uuid_create_v1(&u, k % 2);
        });
    for (std::thread& t : threads) t.join();

    std::set<std::string> seen;
    // Stricter than unique UUIDs: no two may share a time even when their nodes differ.
    std::set<std::uint64_t> times;
    for (const auto& list : made) {
        // Kept per thread, because only within one list does the order of the records match the
        // order of the calls.
        std::map<std::tuple<std::string, int>, std::uint64_t> last;  // per node and sequence
        for (const uuid_record& u : list) {
            ASSERT_EQ(u.time_hi_and_version >> 12, 1);
            ASSERT_EQ(u.clock_seq_hi_and_reserved >> 6, 2);
            ASSERT_TRUE(seen.insert(bytes_of(u)).second) << "duplicate UUID";
            ASSERT_TRUE(times.insert(time_of(u)).second) << "two UUIDs share a time";
            // try_emplace leaves an existing entry alone, so at->second is still the previous time
            // for this node and sequence when the two are compared.
            auto [at, fresh] = last.try_emplace({node_of(u), clock_seq_of(u)}, time_of(u));
            if (!fresh) {
                ASSERT_GT(time_of(u), at->second);
                at->second = time_of(u);
            }
        }
    }
    EXPECT_EQ(seen.size(), std::size_t{kThreads} * kEach);
}

TEST(UuidGenerator, SuccessiveTimesFollowTheClock)
{
    unit::PrivateTmp tmp;
    std::uint64_t before = 0;
    get_system_time(&before);
    uuid_record a, b;
    uuid_create_v1(&a, 1);
    uuid_create_v1(&b, 1);
    std::uint64_t after = 0;
    get_system_time(&after);
    // The clock reading is cut to 60 bits to match what time_of() can return.
    EXPECT_GE(time_of(a), before & 0x0FFFFFFFFFFFFFFFull);
    EXPECT_GT(time_of(b), time_of(a));
    // The generated time may run up to 1024 counts ahead of the clock reading and still pass.
    EXPECT_LE(time_of(b), (after & 0x0FFFFFFFFFFFFFFFull) + 1024);
    EXPECT_EQ(clock_seq_of(a), clock_seq_of(b));  // same node: the sequence is kept
}

TEST(UuidGenerator, Nodes)
{
    unit::PrivateTmp tmp;
    unsigned char random1[6], random2[6], real[6], mac[6];
    get_ieee_node_identifier(random1, 1);
    // Any non-zero argument asks for the random node, so 1 and 7 must give the same bytes.
    get_ieee_node_identifier(random2, 7);
    get_ieee_node_identifier(real, 0);
    EXPECT_EQ(std::memcmp(random1, random2, 6), 0);  // made once per process
    EXPECT_TRUE(random1[0] & 0x80);
    // The machine running the test may have no hardware address; the generator then falls back to
    // the random node, and either outcome is checked.
    if (get_mac_address(mac) == 0)
        EXPECT_EQ(std::memcmp(real, mac, 6), 0);
    else
        EXPECT_EQ(std::memcmp(real, random1, 6), 0);

    uuid_record r, m;
    uuid_create_v1(&r, 1);
    uuid_create_v1(&m, 0);
    EXPECT_EQ(std::memcmp(r.node, random1, 6), 0);
    EXPECT_EQ(std::memcmp(m.node, real, 6), 0);
    EXPECT_EQ(*unit::take(uuidversion(unit::take(uuid1rand())->c_str())), "V1b");
    EXPECT_EQ(unit::take(uuid1macmac(unit::take(uuid1rand())->c_str())), std::nullopt);
    EXPECT_EQ(unit::take(uuid1randcompr())->size(), 22u);
    EXPECT_EQ((*unit::take(uuid1mac()))[14], '1');
    EXPECT_EQ(unit::take(uuid1maccompr())->size(), 22u);
}

// The C library's generator keeps its own sequence: the UUID code neither seeds it
// nor draws from it.
TEST(UuidGenerator, LeavesTheCLibraryGeneratorAlone)
{
    unit::PrivateTmp tmp;
    std::srand(2024);
    const int expected[3] = {std::rand(), std::rand(), std::rand()};
    std::srand(2024);
    for (int i = 0; i < 50; ++i) {
        uuid_record u;
        uuid_create_v4(&u);
        uuid_create_v1(&u, i % 2);
        unsigned char node[6];
        get_ieee_node_identifier(node, i % 2);
    }
    for (int e : expected) EXPECT_EQ(std::rand(), e);
}

#ifndef _WIN32  // the POSIX forms: an interface by name, a socket, a child by popen
int failing_socket(int, int, int)
{
    errno = EMFILE;
    return -1;
}

int open_descriptors()
{
    // The descriptor that the listing itself opens is counted too, but equally in each call, so
    // before and after stay comparable.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// No interface of that name, or no socket: -1, the address untouched, no socket left open.
TEST(UuidGenerator, HardwareAddressFailures)
{
    const int before = open_descriptors();
    // Recognisable bytes, so that a partial write by a failing call would show.
    unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(talvo::hardware_address(mac, "talvo-none9"), -1);
    EXPECT_EQ(talvo::hardware_address(mac, "eth0", failing_socket), -1);
    EXPECT_EQ(std::memcmp(mac, "\1\2\3\4\5\6", 6), 0);
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_EQ(talvo::hardware_address(mac, "lo"), 0);  // loopback: an all-zero address counts
    EXPECT_EQ(std::memcmp(mac, "\0\0\0\0\0\0", 6), 0);
    EXPECT_EQ(open_descriptors(), before);
}

// Without a hardware address, the UUIDs of F_UUID1MAC carry the random node (its
// first byte's top bit set), read in a fresh process.
TEST(UuidGenerator, NoHardwareAddressGivesTheRandomNode)
{
    unit::PrivateTmp tmp;
    FILE* out = popen("'" UUID_V1_CHILD "' 2 --no-eth0", "r");
    ASSERT_NE(out, nullptr);
    char line[2][64] = {};
    for (auto& l : line) ASSERT_NE(std::fgets(l, sizeof l, out), nullptr);
    EXPECT_EQ(pclose(out), 0);
    for (auto& l : line) {
        l[36] = '\0';
        EXPECT_EQ(*unit::take(uuidversion(l)), "V1b") << l;
        EXPECT_EQ(unit::take(uuid1macmac(l)), std::nullopt) << l;
    }
    EXPECT_EQ(std::string(line[0] + 24), std::string(line[1] + 24));  // one node for the process
    EXPECT_FALSE(std::filesystem::exists(tmp.state_file()));  // a random node needs no file
}

#endif

TEST(UuidGenerator, RandomInfoIsADigestOfFreshMaterial)
{
    unsigned char a[16], b[16];
    get_random_info(a);
    // Keeps the two calls apart in time, so that their input differs at least by the clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    get_random_info(b);
    EXPECT_NE(std::memcmp(a, b, 16), 0);  // the time of day moved
}

}  // namespace
