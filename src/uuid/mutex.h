// The lock of the UUID generator's process-wide state: std::mutex, or on Windows a
// slim reader/writer lock, which every MinGW-w64 thread model has.
#pragma once

#ifdef _WIN32
#include <windows.h>

namespace talvo {

class Mutex {
public:
    void lock() { AcquireSRWLockExclusive(&lock_); }
    void unlock() { ReleaseSRWLockExclusive(&lock_); }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
};

}  // namespace talvo
#else
#include <mutex>

namespace talvo {
using Mutex = std::mutex;
}  // namespace talvo
#endif
