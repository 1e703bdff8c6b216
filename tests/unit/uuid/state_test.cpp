// The state files between processes (POSIX: windows_test.cpp tests the Windows forms).
#ifndef _WIN32
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "private_tmp.h"
#include "uuid/generator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using talvo::UuidState;

const unsigned char kChildNode[6] = {0x02, 0x00, 0x5e, 0x10, 0x20, 0x30};  // as uuid_v1_child has it

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string encoded(const UuidState& s)
{
    unit::PrivateTmp scratch;
    EXPECT_TRUE(talvo::write_uuid_state(scratch.state_file(), s));
    return contents(scratch.state_file());
}

UuidState state(std::uint64_t timestamp, const unsigned char* node, std::uint16_t seq)
{
    UuidState s{};
    s.timestamp = timestamp;
    std::memcpy(s.node, node, 6);
    s.clock_seq = seq;
    return s;
}

struct Made {
    std::uint64_t time;
    int clock_seq;
};

// Runs the child process with TMP and TEMP naming dir; the UUIDs it made.
std::vector<Made> run_child(const std::string& dir, int count = 1)
{
    const std::string command = "TMP='" + dir + "' TEMP='" + dir + "' '" UUID_V1_CHILD "' " + std::to_string(count);
    FILE* out = popen(command.c_str(), "r");
    std::vector<Made> made;
    if (!out) return made;
    char line[64];
    while (std::fgets(line, sizeof line, out)) {
        uuid_record u;
        guid_to__uuid(line, &u);
        made.push_back(
            {(std::uint64_t{u.time_hi_and_version & 0x0FFFu} << 48) | (std::uint64_t{u.time_mid} << 32) | u.time_low,
             (u.clock_seq_hi_and_reserved & 0x3F) << 8 | u.clock_seq_low});
    }
    EXPECT_EQ(pclose(out), 0);
    EXPECT_EQ(made.size(), static_cast<std::size_t>(count));
    return made;
}

TEST(UuidState, PathFromTmpThenTempThenSlashTmp)
{
    unit::PrivateTmp restore;  // puts TMP, TEMP and TALVO_UUID_DIR back afterwards
    setenv("TMP", "/a/tmp", 1);
    setenv("TEMP", "/a/temp", 1);
    EXPECT_EQ(talvo::uuid_state_path(), "/a/tmp/uuid.state");
    unsetenv("TMP");
    EXPECT_EQ(talvo::uuid_state_path(), "/a/temp/uuid.state");
    unsetenv("TEMP");
    EXPECT_EQ(talvo::uuid_state_path(), "/tmp/uuid.state");
    setenv("TMP", "/a/dir/", 1);  // used as it stands
    EXPECT_EQ(talvo::uuid_state_path(), "/a/dir//uuid.state");
    // the machine-wide directory: TALVO_UUID_DIR, empty for none, else the installation's
    setenv("TALVO_UUID_DIR", "/a/machine", 1);
    EXPECT_EQ(talvo::machine_state_dir(), "/a/machine");
    setenv("TALVO_UUID_DIR", "", 1);
    EXPECT_EQ(talvo::machine_state_dir(), "");
    unsetenv("TALVO_UUID_DIR");
    EXPECT_EQ(talvo::machine_state_dir(), TALVO_MACHINE_UUID_DIR);  // the build's setting
}

TEST(UuidState, SixteenBytesLeastSignificantFirstMode0600)
{
    unit::PrivateTmp tmp;
    const UuidState s = state(0x0102030405060708ull, kChildNode, 0xA1B2);
    ASSERT_TRUE(talvo::write_uuid_state(tmp.state_file(), s));
    EXPECT_EQ(contents(tmp.state_file()),
              std::string("\x08\x07\x06\x05\x04\x03\x02\x01\x02\x00\x5e\x10\x20\x30\xb2\xa1", 16));
    struct stat info;
    ASSERT_EQ(stat(tmp.state_file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // the machine-wide record: readable by the directory's group
    ASSERT_TRUE(talvo::write_uuid_state(tmp.machine_file(), s, talvo::Sharing::machine));
    ASSERT_EQ(stat(tmp.machine_file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    std::remove(tmp.machine_file().c_str());
    const auto back = talvo::read_uuid_state(tmp.state_file());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->timestamp, s.timestamp);
    EXPECT_EQ(back->clock_seq, s.clock_seq);
    EXPECT_EQ(std::memcmp(back->node, s.node, 6), 0);
    // nothing else is left in the directories
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.dir()), {}), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.machine_dir()), {}), 0);
}

TEST(UuidState, WrongSizeLinkOrFifoIsAbsent)
{
    unit::PrivateTmp tmp;
    const std::string whole = encoded(state(1, kChildNode, 7));
    for (const std::string& bytes : {whole.substr(0, 15), whole + "x", std::string()}) {
        put(tmp.state_file(), bytes);
        EXPECT_FALSE(talvo::read_uuid_state(tmp.state_file())) << bytes.size() << " bytes";
    }
    const std::string target = tmp.dir() + "/target";
    put(target, whole);
    std::remove(tmp.state_file().c_str());
    ASSERT_EQ(symlink(target.c_str(), tmp.state_file().c_str()), 0);
    EXPECT_FALSE(talvo::read_uuid_state(tmp.state_file()));
    std::remove(tmp.state_file().c_str());
    ASSERT_EQ(mkfifo(tmp.state_file().c_str(), 0600), 0);
    EXPECT_FALSE(talvo::read_uuid_state(tmp.state_file()));  // and the open does not block
    EXPECT_FALSE(talvo::read_uuid_state(tmp.dir() + "/missing/uuid.state"));
    EXPECT_FALSE(talvo::write_uuid_state(tmp.dir() + "/missing/uuid.state", state(1, kChildNode, 7)));
}

// Every process takes the sequence after the last one taken on the machine, so no two
// live generators hold the same; the saved times are reserved ten seconds ahead of the
// first UUID, never behind one handed out; the state file in TMP mirrors it.
TEST(UuidState, NextProcessTakesTheNextClockSequence)
{
    unit::PrivateTmp tmp;
    const Made first = run_child(tmp.dir()).at(0);
    const std::vector<Made> second = run_child(tmp.dir(), 3);
    for (const Made& m : second) {
        EXPECT_EQ(m.clock_seq, (first.clock_seq + 1) & 0x3FFF);
        EXPECT_GT(m.time, first.time);
    }
    for (const std::string& file : {tmp.machine_file(), tmp.state_file()}) {
        const auto saved = talvo::read_uuid_state(file, talvo::Sharing::machine);
        ASSERT_TRUE(saved) << file;
        EXPECT_EQ(saved->clock_seq, second.front().clock_seq) << file;
        EXPECT_EQ(saved->timestamp & 0x0FFFFFFFFFFFFFFFull, second.front().time + 100000000) << file;
        EXPECT_EQ(std::memcmp(saved->node, kChildNode, 6), 0) << file;
        EXPECT_TRUE(std::filesystem::exists(file + ".lock")) << file;
    }
}

std::uint64_t fake_now = 0;

// The reservation moves on before a generator passes it, ten seconds of UUID time
// ahead; the generator keeps its sequence, and the machine-wide record keeps the last
// one taken on the machine; a record lost meanwhile is written again with the
// generator's own, so that the next generator does not take it.
TEST(UuidState, ReservationMovesOnAhead)
{
    unit::PrivateTmp tmp;
    const unsigned char node[6] = {0x02, 0, 0, 0, 0x77, 0x01};
    constexpr std::uint64_t kStart = 150000000000000000ull, kTen = 100000000;
    talvo::set_uuid_clock([] { return fake_now; });
    auto make_at = [&node](std::uint64_t t) {
        fake_now = t;
        uuid_record u;
        talvo::make_v1_for_node(u, node);
        return (u.clock_seq_hi_and_reserved & 0x3F) << 8 | u.clock_seq_low;
    };
    auto saved = [](const std::string& file) {
        return talvo::read_uuid_state(file, talvo::Sharing::machine).value_or(UuidState{});
    };
    const int seq = make_at(kStart);
    EXPECT_EQ(saved(tmp.machine_file()).timestamp, kStart + kTen);
    EXPECT_EQ(make_at(kStart + kTen / 2), seq);
    EXPECT_EQ(saved(tmp.machine_file()).timestamp, kStart + kTen);  // within the reservation: not written
    // another generator took the next sequence meanwhile
    const auto next = static_cast<std::uint16_t>(seq + 1);
    put(tmp.machine_file(), encoded(state(kStart + kTen, node, next)));
    EXPECT_EQ(make_at(kStart + kTen + 5), seq);
    for (const std::string& file : {tmp.machine_file(), tmp.state_file()})
        EXPECT_EQ(saved(file).timestamp, kStart + 2 * kTen + 5) << file;
    EXPECT_EQ(saved(tmp.machine_file()).clock_seq, next);
    EXPECT_EQ(saved(tmp.state_file()).clock_seq, seq);
    // the record deleted
    std::remove(tmp.machine_file().c_str());
    EXPECT_EQ(make_at(kStart + 3 * kTen + 5), seq);
    EXPECT_EQ(saved(tmp.machine_file()).clock_seq, seq);
    EXPECT_EQ(saved(tmp.machine_file()).timestamp, kStart + 4 * kTen + 5);
    talvo::set_uuid_clock(nullptr);
}

// The machine-wide record alone decides: the next sequence whatever its node and time,
// whatever the state file in TMP holds (a copy restored from a backup, another
// server's).
TEST(UuidState, MachineWideRecordDecides)
{
    unit::PrivateTmp tmp;
    const unsigned char other[6] = {0x02, 0, 0, 0, 0, 1};
    const struct {
        std::uint64_t time;
        const unsigned char* node;
    } records[] = {{~0ull >> 4, kChildNode}, {1, kChildNode}, {1, other}};
    std::uint16_t seq = 0x1234;
    for (const auto& r : records) {
        put(tmp.machine_file(), encoded(state(r.time, r.node, seq)));
        put(tmp.state_file(), encoded(state(1, kChildNode, 0x0500)));
        EXPECT_EQ(run_child(tmp.dir()).at(0).clock_seq, seq + 1);
        EXPECT_EQ(talvo::read_uuid_state(tmp.machine_file(), talvo::Sharing::machine).value().clock_seq, seq + 1);
        seq = static_cast<std::uint16_t>(seq + 0x1111);
    }
    put(tmp.machine_file(), encoded(state(1, kChildNode, 0x3FFF)));
    EXPECT_EQ(run_child(tmp.dir()).at(0).clock_seq, 0);  // the fourteen bits wrap around
}

// The machine-wide record rolled back (or come round) to just before the sequence a
// live generator holds: the next generator passes over it; and once the holder has
// ended, the sequence is free again.
TEST(UuidState, SequenceALiveGeneratorHoldsIsPassedOver)
{
    unit::PrivateTmp tmp;
    const std::string ready = tmp.dir() + "/ready";
    const std::string later =
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch() + std::chrono::seconds(2))
                           .count());
    put(tmp.machine_file(), encoded(state(1, kChildNode, 0x0700)));
    const std::string command = "'" UUID_V1_CHILD "' 2 --ready '" + ready + "' --start " + later;
    FILE* holder = popen(command.c_str(), "r");  // holds 0x0701 for two seconds
    ASSERT_NE(holder, nullptr);
    while (!std::filesystem::exists(ready)) std::this_thread::yield();
    put(tmp.machine_file(), encoded(state(1, kChildNode, 0x0700)));
    EXPECT_EQ(run_child(tmp.dir()).at(0).clock_seq, 0x0702);
    char line[64];
    while (std::fgets(line, sizeof line, holder)) {
    }
    EXPECT_EQ(pclose(holder), 0);
    put(tmp.machine_file(), encoded(state(1, kChildNode, 0x0700)));
    EXPECT_EQ(run_child(tmp.dir()).at(0).clock_seq, 0x0701);
}

// One process, two generators (the module's two faces): each hold is a lock of its own
// open file; the count wraps round in fourteen bits; a hold moved is still held.
TEST(UuidState, HoldsOfOneProcessExcludeEachOther)
{
    unit::PrivateTmp tmp;
    const std::string leases = tmp.machine_file() + ".leases";
    talvo::SequenceHold first = talvo::SequenceHold::first_free(leases, 0x3FFF);
    ASSERT_TRUE(first.held());
    EXPECT_EQ(first.seq(), 0x3FFF);
    const talvo::SequenceHold moved = std::move(first);
    EXPECT_FALSE(first.held());
    EXPECT_EQ(talvo::SequenceHold::first_free(leases, 0x3FFF).seq(), 0);
    struct stat info;
    ASSERT_EQ(stat(leases.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0660u);  // the group's to lock
}

// A saved sequence the next process must not continue from: fresh ones (random, so
// three runs make a coincidence out of the question).
bool never_continued(const std::string& dir, const std::string& bytes, int seq, const std::string& at)
{
    for (int run = 0; run < 3; ++run) {
        put(at, bytes);
        if (run_child(dir).at(0).clock_seq != seq + 1) return true;
    }
    return false;
}

TEST(UuidState, TruncatedMachineWideRecordIsAbsent)
{
    unit::PrivateTmp tmp;
    const std::string whole = encoded(state(1, kChildNode, 0x0101));
    EXPECT_TRUE(never_continued(tmp.dir(), whole.substr(0, 15), 0x0101, tmp.machine_file()));
    EXPECT_TRUE(never_continued(tmp.dir(), whole + "x", 0x0101, tmp.machine_file()));
    EXPECT_EQ(contents(tmp.machine_file()).size(), 16u);  // replaced by a whole record
    put(tmp.state_file(), whole.substr(0, 3));
    run_child(tmp.dir());
    EXPECT_EQ(contents(tmp.state_file()).size(), 16u);
}

TEST(UuidState, LinkAtTheStatePathIsNotFollowed)
{
    unit::PrivateTmp tmp;
    const std::string target = tmp.dir() + "/target";
    const std::string saved = encoded(state(1, kChildNode, 0x0202));
    for (const std::string& file : {tmp.state_file(), tmp.machine_file()}) {
        std::remove(tmp.state_file().c_str());
        std::remove(tmp.machine_file().c_str());
        put(target, saved);
        ASSERT_EQ(symlink(target.c_str(), file.c_str()), 0);
        EXPECT_TRUE(never_continued(tmp.dir(), saved, 0x0202, target)) << file;
        EXPECT_EQ(contents(target), saved) << file;  // the link's target is untouched
        struct stat info;
        ASSERT_EQ(lstat(file.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << file;  // the link was replaced by the new state
        std::remove(file.c_str());
    }
}

// In a shared /tmp another user can plant the state file or its lock: neither is
// taken (a planted time would stand in the file for good). In the machine-wide
// directory every user who can write there shares the files.
TEST(UuidState, AnotherUsersFiles)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    unit::PrivateTmp tmp;
    const std::string planted = encoded(state(~0ull >> 4, kChildNode, 0x0303));
    put(tmp.state_file(), planted);
    ASSERT_EQ(chown(tmp.state_file().c_str(), 65534, 65534), 0);
    run_child(tmp.dir());
    const auto mirrored = talvo::read_uuid_state(tmp.state_file());
    ASSERT_TRUE(mirrored);  // replaced by our own
    EXPECT_NE(mirrored->timestamp, ~0ull >> 4);  // not merged
    put(tmp.state_file(), planted);
    ASSERT_EQ(chown((tmp.state_file() + ".lock").c_str(), 65534, 65534), 0);
    run_child(tmp.dir());
    EXPECT_EQ(contents(tmp.state_file()), planted);  // not written without its lock
    for (const std::string& file : {tmp.machine_file(), tmp.machine_file() + ".lock"}) {
        put(tmp.machine_file(), encoded(state(1, kChildNode, 0x0404)));
        put(tmp.machine_file() + ".lock", "");
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        EXPECT_EQ(run_child(tmp.dir()).at(0).clock_seq, 0x0405) << file;
    }
}

// Where the machine-wide directory cannot be trusted or used, each generator takes a
// random sequence, and what lies there is neither read nor written.
TEST(UuidState, UnusableMachineWideDirectory)
{
    unit::PrivateTmp tmp;
    const std::string saved = encoded(state(1, kChildNode, 0x0505));
    const std::string real = tmp.dir() + "/real";
    ASSERT_TRUE(std::filesystem::create_directory(real));
    ASSERT_EQ(chmod(tmp.machine_dir().c_str(), 0777), 0);  // anyone may write there
    EXPECT_TRUE(never_continued(tmp.dir(), saved, 0x0505, tmp.machine_file()));
    EXPECT_EQ(contents(tmp.machine_file()), saved);
    std::filesystem::remove_all(tmp.machine_dir());
    ASSERT_EQ(symlink(real.c_str(), tmp.machine_dir().c_str()), 0);  // a link
    EXPECT_TRUE(never_continued(tmp.dir(), saved, 0x0505, real + "/uuid.state"));
    EXPECT_EQ(contents(real + "/uuid.state"), saved);
    std::remove(tmp.machine_dir().c_str());
    EXPECT_GT(run_child(tmp.dir()).at(0).time, 0u);  // missing
    EXPECT_FALSE(std::filesystem::exists(tmp.machine_dir()));
    EXPECT_EQ(contents(tmp.state_file()).size(), 16u);  // the state file is written still
    if (geteuid() == 0) {  // another user's
        ASSERT_TRUE(std::filesystem::create_directory(tmp.machine_dir()));
        ASSERT_EQ(chown(tmp.machine_dir().c_str(), 65534, 65534), 0);
        EXPECT_TRUE(never_continued(tmp.dir(), saved, 0x0505, tmp.machine_file()));
    }
}

TEST(UuidState, MissingDirectoryIsPassedOver)
{
    unit::PrivateTmp tmp;
    const Made m = run_child(tmp.dir() + "/missing").at(0);
    EXPECT_GT(m.time, 0u);
}

}  // namespace
#endif
