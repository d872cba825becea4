#pragma once

// The program under test as a child process: started with posix_spawn, watched
// through a pidfd, reaped with wait4 for its status and peak memory.

#include "clock.h"

#include <sys/types.h>

#include <optional>
#include <string>

namespace probe {

struct Ended {
    Ns at = 0;
    int status = -1; // the exit status, or 128 + the signal that ended it
    long maxRssKiB = 0;
};

class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // Kills the program if it is still running.
    ~Child();

    // Spawns path with no arguments, its output going to log. Returns the launch time
    // (taken just before the spawn) or 0 on failure.
    //
    // posix_spawn starts the program from this process's memory; ru_maxrss is a peak,
    // so that shared start only matters if the probe were bigger than the program,
    // which it never is (its own peak is printed with the results).
    Ns spawn(const std::string& path, int log);

    // Readable once the process has ended; -1 where the kernel has no pidfd.
    int fd() const { return pidfd_; }
    bool hasEnded() const;
    // Waits for the end (up to deadline) and collects status and rusage.
    std::optional<Ended> wait(Ns deadline);

private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    bool ended_ = false;
};

} // namespace probe
