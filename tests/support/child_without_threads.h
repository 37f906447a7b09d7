#pragma once

// Runs `body` in a forked child and returns its exit status (-1: it ended by
// a signal). With `noRoomForThreads`, the child's address space leaves no
// room for a thread's stack, so every thread it tries to start fails (the
// stacks the parent's threads leave for reuse are taken first).
#include <cstdlib>
#include <functional>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The bytes the process maps, from /proc/self/statm, read without allocating.
inline long MappedBytes() {
    char text[64] = {};
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return got > 0 ? std::atol(text) * ::sysconf(_SC_PAGESIZE) : -1;
}

inline int StatusOfChild(bool noRoomForThreads, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (noRoomForThreads) {
            const rlim_t room = rlim_t(MappedBytes() + (2 << 20));
            const rlimit tight{room, room};
            if (::setrlimit(RLIMIT_AS, &tight) != 0) ::_exit(2);
            try {
                for (int held = 0; held < 1000; ++held) std::thread([] { ::pause(); }).detach();
                ::_exit(2);
            } catch (const std::system_error&) {
            }
        }
        int status = 3;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    if (child < 0) return -2;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
