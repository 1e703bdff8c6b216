// The Windows forms of the generator's system parts: the state files (written over an
// existing one, read back, a wrong size absent, no reparse point followed), their lock
// between two handles of one process, the temporary and machine-wide directories, the
// hardware address and the random source. The POSIX forms are tested in state_test.cpp
// and uniqueness_test.cpp.
#ifdef _WIN32
#include "talvo/uuid.h"

#include "uuid/generator.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

using talvo::Sharing;
using talvo::UuidState;

// A fresh directory in the system's temporary directory, removed with its files.
class Scratch {
public:
    Scratch()
    {
        unsigned char id[4];
        talvo::fill_random(id, sizeof id);
        char name[32];
        std::snprintf(name, sizeof name, "\\talvo-uuid-%02x%02x%02x%02x", id[0], id[1], id[2], id[3]);
        dir_ = talvo::system_temp_dir() + name;
        CreateDirectoryA(dir_.c_str(), nullptr);
    }
    ~Scratch()
    {
        for (const char* name : {"\\uuid.state", "\\uuid.state.lock", "\\link"}) DeleteFileA((dir_ + name).c_str());
        RemoveDirectoryA(dir_.c_str());
    }
    const std::string& dir() const { return dir_; }
    std::string state_file() const { return dir_ + "\\uuid.state"; }

private:
    std::string dir_;
};

UuidState sample()
{
    UuidState s{};
    s.timestamp = 0x0102030405060708ull;
    std::memcpy(s.node, "\x02\x00\x5e\x10\x20\x30", 6);
    s.clock_seq = 0xA1B2;
    return s;
}

TEST(UuidWindows, StateFileWrittenOverAndReadBack)
{
    Scratch scratch;
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(talvo::write_uuid_state(scratch.state_file(), sample()));
    const auto back = talvo::read_uuid_state(scratch.state_file());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->timestamp, sample().timestamp);
    EXPECT_EQ(back->clock_seq, sample().clock_seq);
    FILE* longer = std::fopen(scratch.state_file().c_str(), "ab");
    ASSERT_NE(longer, nullptr);
    std::fputc('x', longer);
    std::fclose(longer);
    EXPECT_FALSE(talvo::read_uuid_state(scratch.state_file()));
    EXPECT_FALSE(talvo::write_uuid_state(scratch.dir() + "\\missing\\uuid.state", sample()));
}

TEST(UuidWindows, ReparsePointIsNotFollowed)
{
    Scratch scratch;
    const std::string target = scratch.state_file();
    ASSERT_TRUE(talvo::write_uuid_state(target, sample()));
    const std::string link = scratch.dir() + "\\link";
    if (!CreateSymbolicLinkA(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        GTEST_SKIP() << "no right to make a symbolic link";
    EXPECT_FALSE(talvo::read_uuid_state(link));
}

// The second lock waits for the first, also within one process.
TEST(UuidWindows, LockExcludesAnotherHandle)
{
    Scratch scratch;
    std::atomic<bool> second_held{false};
    std::thread second;
    {
        const talvo::StateLock first(scratch.state_file(), Sharing::own_user);
        ASSERT_TRUE(first.held());
        second = std::thread([&] {
            const talvo::StateLock lock(scratch.state_file(), Sharing::own_user);
            second_held = lock.held();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(second_held);
    }
    second.join();
    EXPECT_TRUE(second_held);
}

// A sequence another handle holds is passed over, and free again once it is closed.
TEST(UuidWindows, SequenceHeldByAnotherHandleIsPassedOver)
{
    Scratch scratch;
    const std::string leases = scratch.dir() + "\\uuid.state.leases";
    {
        const talvo::SequenceHold first = talvo::SequenceHold::first_free(leases, 0x3FFF);
        ASSERT_TRUE(first.held());
        EXPECT_EQ(first.seq(), 0x3FFF);
        const talvo::SequenceHold second = talvo::SequenceHold::first_free(leases, 0x3FFF);
        ASSERT_TRUE(second.held());
        EXPECT_EQ(second.seq(), 0);  // round to the first
    }
    EXPECT_EQ(talvo::SequenceHold::first_free(leases, 0x3FFF).seq(), 0x3FFF);
    DeleteFileA(leases.c_str());
}

// A directory of the process's user that no one else may write in is usable, and its
// sequences machine-wide.
TEST(UuidWindows, MachineWideDirectory)
{
    Scratch scratch;
    const std::string dir = scratch.dir() + "\\machine";
    ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
    if (!talvo::machine_dir_usable(dir)) GTEST_SKIP() << "the temporary directory's access list lets others write";
    SetEnvironmentVariableA("TALVO_UUID_DIR", dir.c_str());
    const auto first = talvo::take_machine_sequence(sample().node, 1);
    const auto second = talvo::take_machine_sequence(sample().node, 1);
    SetEnvironmentVariableA("TALVO_UUID_DIR", nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->seq, (first->seq + 1) % talvo::kSequences);
    for (const char* name : {"\\uuid.state", "\\uuid.state.lock", "\\uuid.state.leases"})
        DeleteFileA((dir + name).c_str());
    RemoveDirectoryA(dir.c_str());
}

// Who else an access list lets write in the machine-wide directory.
TEST(UuidWindows, AccessListsThatLetOthersWrite)
{
    alignas(void*) unsigned char users[SECURITY_MAX_SID_SIZE], admins[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof users;
    ASSERT_TRUE(CreateWellKnownSid(WinBuiltinUsersSid, nullptr, users, &size));
    size = sizeof admins;
    ASSERT_TRUE(CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, admins, &size));
    const struct {
        PSID sid;
        DWORD mask;
        BYTE flags;
        bool lets_write;
    } cases[] = {
        {admins, FILE_ALL_ACCESS, 0, false},
        {users, FILE_GENERIC_READ | FILE_TRAVERSE, 0, false},
        {users, FILE_ADD_FILE, 0, true},
        {users, GENERIC_ALL, 0, true},
        {users, FILE_ADD_FILE, INHERIT_ONLY_ACE | OBJECT_INHERIT_ACE, false},  // for the files only
    };
    for (const auto& c : cases) {
        alignas(DWORD) unsigned char acl[256];
        ASSERT_TRUE(InitializeAcl(reinterpret_cast<PACL>(acl), sizeof acl, ACL_REVISION));
        ASSERT_TRUE(AddAccessAllowedAceEx(reinterpret_cast<PACL>(acl), ACL_REVISION, c.flags, c.mask, c.sid));
        EXPECT_EQ(talvo::anyone_may_write(acl), c.lets_write) << std::hex << c.mask << " " << int{c.flags};
    }
    EXPECT_TRUE(talvo::anyone_may_write(nullptr));
}

TEST(UuidWindows, Directories)
{
    SetEnvironmentVariableA("TMP", "C:\\a\\tmp");
    EXPECT_EQ(talvo::uuid_state_path(), "C:\\a\\tmp/uuid.state");
    SetEnvironmentVariableA("TMP", nullptr);
    const std::string temp = talvo::system_temp_dir();
    EXPECT_FALSE(temp.empty());
    EXPECT_NE(temp.back(), '\\');
    SetEnvironmentVariableA("TALVO_UUID_DIR", nullptr);
    EXPECT_EQ(talvo::machine_state_dir().substr(talvo::machine_state_dir().size() - 11), "\\talvo\\uuid");
    Scratch scratch;
    EXPECT_FALSE(talvo::machine_dir_usable(scratch.dir() + "\\missing"));
    SetEnvironmentVariableA("TALVO_UUID_DIR", (scratch.dir() + "\\missing").c_str());
    EXPECT_FALSE(talvo::take_machine_sequence(sample().node, 1));  // the random sequence stands in
    SetEnvironmentVariableA("TALVO_UUID_DIR", nullptr);
}

TEST(UuidWindows, SystemSources)
{
    unsigned char a[32] = {}, b[32] = {};
    talvo::fill_random(a, sizeof a);
    talvo::fill_random(b, sizeof b);
    EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
    const std::uint64_t now = talvo::uuid_time_now();
    EXPECT_EQ(now % 10, 0u);  // whole microseconds
    EXPECT_GT((now - talvo::kUnixEpochUuidTime) / talvo::kUuidTicksPerSecond, 1700000000u);
    unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    const int answer = talvo::hardware_address(mac);
    EXPECT_TRUE(answer == 0 || (answer == -1 && std::memcmp(mac, "\1\2\3\4\5\6", 6) == 0));
}

}  // namespace
#endif
