// Fork handling: the version 1 generator's lock is taken before a fork and released
// after it in both processes; the child discards what its parent drew.
#ifndef _WIN32
#include "uuid/generator.h"

#include <mutex>
#include <pthread.h>

namespace talvo {

void watch_forks()
{
    static std::once_flag handlers;
    std::call_once(handlers, [] {
        pthread_atfork(
            lock_v1_for_fork, [] { unlock_v1_after_fork(false); },
            [] {
                discard_random_after_fork();
                unlock_v1_after_fork(true);
            });
    });
}

}  // namespace talvo
#endif
