// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted main window: the program against a bare Qt
// window of the same widgets (bench_bare_window), started in turn, ROUNDS
// times each (at least 10). The moment of the first paint is the first frame
// Qt's widget painting reports flushing to the screen (its debug category
// qt.widgets.painting, switched on through QT_LOGGING_RULES), so neither
// program needs a hook of its own. Both run with a fresh, empty
// configuration folder, and are killed once painted.
//
// usage: bench_startup <program> <bare window> [rounds]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Start
{
    double wall = -1; // ms from the start to the first flushed frame; negative: none within 10 s
    double cpu = -1;  // ms of processor time the program had used by then (user and system)
};

Start timeToFirstPaint(const char *program, const std::string &configHome)
{
    int err[2];
    if (pipe(err) != 0)
        return {};
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_LOGGING_RULES=", 0) != 0 && entry.rfind("HOME=", 0) != 0
            && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_LOGGING_RULES=qt.widgets.painting=true");
    env.push_back("HOME=" + configHome);
    env.push_back("XDG_CONFIG_HOME=" + configHome);
    std::vector<char *> envp;
    for (std::string &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    if (spawned != 0) {
        close(err[0]);
        return {};
    }

    double elapsed = -1;
    std::string seen;
    char buffer[4096];
    while (elapsed < 0) {
        const auto left = std::chrono::seconds(10) - (Clock::now() - start);
        if (left <= Clock::duration::zero())
            break;
        pollfd fd{err[0], POLLIN, 0};
        if (poll(&fd, 1, int(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 1) <= 0)
            break;
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, std::size_t(n));
        if (seen.find("Flushing") != std::string::npos)
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    // Stopped at once, the processor time it has used is that of its start.
    kill(pid, SIGKILL);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    close(err[0]);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return {elapsed, elapsed < 0 ? -1 : ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <bare window> [rounds]\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(10, argc > 3 ? std::atoi(argv[3]) : 10);
    char folder[] = "/tmp/tolvane-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 2;

    std::vector<double> program, bare, programCpu, bareCpu;
    // One unmeasured start each fills the file cache.
    timeToFirstPaint(argv[1], folder);
    timeToFirstPaint(argv[2], folder);
    for (int round = 0; round < rounds; ++round) {
        // Alternating which goes first spreads any drift in the machine's
        // load over both.
        const bool programFirst = round % 2 == 0;
        const Start a = timeToFirstPaint(programFirst ? argv[1] : argv[2], folder);
        const Start b = timeToFirstPaint(programFirst ? argv[2] : argv[1], folder);
        const Start p = programFirst ? a : b, w = programFirst ? b : a;
        if (p.wall < 0 || w.wall < 0) {
            std::fprintf(stderr, "round %d: no painted window within 10 s (program %.1f, bare %.1f)\n", round + 1,
                         p.wall, w.wall);
            return 1;
        }
        program.push_back(p.wall);
        bare.push_back(w.wall);
        programCpu.push_back(p.cpu);
        bareCpu.push_back(w.cpu);
    }
    std::string rm = std::string("rm -rf ") + folder;
    if (std::system(rm.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder);

    const double mp = median(program), mb = median(bare);
    const double cp = median(programCpu), cb = median(bareCpu);
    std::printf("start-up to the first painted window, median of %d alternating rounds:\n", rounds);
    std::printf("  program      %7.1f ms (fastest %5.1f), processor %6.1f ms\n", mp,
                *std::min_element(program.begin(), program.end()), cp);
    std::printf("  bare window  %7.1f ms (fastest %5.1f), processor %6.1f ms\n", mb,
                *std::min_element(bare.begin(), bare.end()), cb);
    // The processor time hardly depends on what else the machine does; the
    // time on the clock does, on a busy one.
    std::printf("  ratio        %7.2fx (goal <= 1.10x), processor %.2fx\n", mp / mb, cp / cb);
    return 0;
}
