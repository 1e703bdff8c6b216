// The state files on POSIX systems: opened without following links, locked with flock,
// replaced by renaming a new file over them.
#ifndef _WIN32
#include "uuid/generator.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TALVO_MACHINE_UUID_DIR
#define TALVO_MACHINE_UUID_DIR "/var/lib/talvo-uuid"
#endif

namespace talvo {

namespace {

// The record in the machine-wide directory is read by every user of its group; the
// one in TMP by its owner alone.
mode_t file_mode(Sharing sharing) { return sharing == Sharing::machine ? 0640 : 0600; }

// A regular file; in TMP, which other users may share, the process user's own (a file
// another user planted there would fix every later process's sequence).
bool acceptable(int fd, Sharing sharing, struct stat& info)
{
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (sharing == Sharing::machine || info.st_uid == geteuid());
}

bool read_exactly(int fd, unsigned char* bytes, std::size_t n)
{
    std::size_t got = 0;
    for (;;) {
        // Asks for one byte more than wanted: a longer file is the wrong size too.
        const ssize_t r = read(fd, bytes + got, n + 1 - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return r == 0 && got == n;
        got += static_cast<std::size_t>(r);
        if (got > n) return false;
    }
}

bool write_all(int fd, const unsigned char* bytes, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, bytes, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        bytes += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string system_temp_dir() { return "/tmp"; }

std::string default_machine_dir() { return TALVO_MACHINE_UUID_DIR; }

std::optional<UuidState> read_uuid_state(const std::string& path, Sharing sharing)
{
    // No symbolic link is followed, and a FIFO placed there cannot block the open.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info;
    unsigned char bytes[kStateSize + 1];
    const bool whole = acceptable(fd, sharing, info) && info.st_size == static_cast<off_t>(kStateSize) &&
                       read_exactly(fd, bytes, kStateSize);
    close(fd);
    if (!whole) return std::nullopt;
    return decode_state(bytes);
}

bool write_uuid_state(const std::string& path, const UuidState& state, Sharing sharing)
{
    unsigned char bytes[kStateSize];
    encode_state(state, bytes);
    // A new file beside the old one, renamed over it: a reader sees the old state or the
    // new one, and a link at the path is replaced, never followed.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = fchmod(fd, file_mode(sharing)) == 0 && write_all(fd, bytes, kStateSize);
    const bool closed = close(fd) == 0;
    if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

// flock, not fcntl: its lock belongs to the open file, so two copies of the module in
// one process exclude each other too. Opened for reading: other users of the
// machine-wide directory's group lock a file one of them made.
StateLock::StateLock(const std::string& path, Sharing sharing)
{
    const int fd =
        open((path + ".lock").c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, file_mode(sharing));
    if (fd < 0) return;
    struct stat info;
    int r = -1;
    if (acceptable(fd, sharing, info)) {
        // Whatever the creator's umask, the group can open the lock of its directory.
        if (info.st_uid == geteuid() && (info.st_mode & 07777) != file_mode(sharing)) fchmod(fd, file_mode(sharing));
        while ((r = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
    }
    if (r != 0) {
        close(fd);
        return;
    }
    handle_ = fd;
}

StateLock::~StateLock()
{
    if (handle_ != -1) close(static_cast<int>(handle_));  // releases the lock
}

// Open file description locks: they belong to the open file, as flock's do, and lock
// one byte each. The file is the group's to write, which a write lock needs.
SequenceHold SequenceHold::first_free(const std::string& path, std::uint16_t first)
{
    SequenceHold hold;
    constexpr mode_t kMode = 0660;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kMode);
    if (fd < 0) return hold;
    struct stat info;
    if (acceptable(fd, Sharing::machine, info)) {
        if (info.st_uid == geteuid() && (info.st_mode & 07777) != kMode) fchmod(fd, kMode);
        for (unsigned i = 0; i < kSequences; ++i) {
            const auto seq = static_cast<std::uint16_t>((first + i) % kSequences);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = seq;
            lock.l_len = 1;
            if (fcntl(fd, F_OFD_SETLK, &lock) == 0) {
                hold.handle_ = fd;
                hold.seq_ = seq;
                return hold;
            }
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) break;
        }
    }
    close(fd);
    return hold;
}

SequenceHold::~SequenceHold()
{
    if (handle_ != -1) close(static_cast<int>(handle_));  // releases the lock, unless a forked copy has it
}

bool machine_dir_usable(const std::string& dir)
{
    struct stat info;
    return lstat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_uid == 0 || info.st_uid == geteuid()) &&
           (info.st_mode & S_IWOTH) == 0 && faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace talvo
#endif
