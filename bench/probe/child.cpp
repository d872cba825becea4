/*
 * Starts one program, waits for its end with a time limit and reaps it. A caller goes from spawn
 * to wait, which alternates between hasEnded and a sleep; the destructor kills and reaps what wait
 * did not collect. pid_ and ended_ are the shared state: once ended_ is set the pid is no longer
 * ours and must not be signalled.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

extern char** environ;

namespace probe {

Ns Child::spawn(const std::string& path, int log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, log, 1);
    posix_spawn_file_actions_adddup2(&actions, log, 2);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const Ns at = now();
    const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "zk_probe: cannot start %s: %s; check that it is built and executable\n", path.c_str(),
                     std::strerror(error));
        // Marks that there is no child, so hasEnded, wait and the destructor leave it alone.
        pid_ = -1;
        return 0;
    }
    pidfd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    return at;
}

bool Child::hasEnded() const
{
    if (pid_ < 0 || ended_)
        return true;
    siginfo_t info {};
    // WNOWAIT leaves the zombie for wait4 to collect. While the child runs, WNOHANG also returns 0
    // but leaves si_pid 0, hence the second test.
    return waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
}

std::optional<Ended> Child::wait(Ns deadline)
{
    if (pid_ < 0)
        return std::nullopt;
    while (!hasEnded()) {
        const Ns left = deadline - now();
        if (left <= 0)
            return std::nullopt;
        if (pidfd_ >= 0) {
            pollfd fds {pidfd_, POLLIN, 0};
            const timespec ts = toTimespec(left);
            ppoll(&fds, 1, &ts, nullptr);
        } else {
            // Without a pidfd the end is noticed by looking every 0.1 ms.
            pause(100'000);
        }
    }
    Ended end;
    end.at = now();
    rusage usage {};
    int status = 0;
    if (wait4(pid_, &status, 0, &usage) != pid_)
        return std::nullopt;
    ended_ = true;
    // An exit status of 3 stays 3; death by SIGKILL (9) gives 137.
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    end.maxRssKiB = usage.ru_maxrss;
    return end;
}

Child::~Child()
{
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (pidfd_ >= 0)
        close(pidfd_);
}

} // namespace probe
