// Start-up benchmark: each program's whole process from launch to the first paint of its main
// window, and its peak memory, against a minimal Qt Widgets program showing one empty window.
// Runs alternate between the program and the baseline; the median of each is compared. Runs
// offscreen, and under Xvfb when it is installed.
//
// usage: bench_startup <folder with the program executables> [runs]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Sample
{
    double seconds = 0;
    long peakKiB = 0;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool runOnce(const std::string &exe, Sample &sample)
{
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char *> argv{ const_cast<char *>(exe.c_str()), nullptr };
    pid_t pid = 0;
    const double start = now();
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, std::size_t(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto at = text.find("first-paint ");
    if (at == std::string::npos) {
        return false;
    }
    sample.seconds = std::strtod(text.c_str() + at + 12, nullptr) - start;
    sample.peakKiB = usage.ru_maxrss;
    return true;
}

template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void compare(const std::string &folder, const std::string &platform, int runs)
{
    const std::string baseline = folder + "/bench/bench_emptywindow";
    for (const char *program : { "triangulator", "minorlister", "matrixops" }) {
        const std::string exe = folder + "/" + program + "/" + program;
        std::vector<double> t, tb;
        std::vector<long> m, mb;
        for (int i = 0; i < runs; ++i) {
            Sample a, b;
            if (!runOnce(exe, a) || !runOnce(baseline, b)) {
                std::printf("%-10s %-13s could not be measured\n", platform.c_str(), program);
                return;
            }
            t.push_back(a.seconds);
            tb.push_back(b.seconds);
            m.push_back(a.peakKiB);
            mb.push_back(b.peakKiB);
        }
        std::printf("%-10s %-13s first paint %6.1f ms vs %6.1f ms  ratio %.2f (goal <= 2.0)   "
                    "peak memory %6ld KiB vs %6ld KiB  ratio %.2f (goal <= 1.4)\n",
                    platform.c_str(), program, median(t) * 1e3, median(tb) * 1e3,
                    median(t) / median(tb), median(m), median(mb),
                    double(median(m)) / double(median(mb)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <build folder> [runs]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    setenv("MW_EXIT_AT_FIRST_PAINT", "1", 1);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    compare(folder, "offscreen", runs);

    // Under Xvfb, when it is installed: a real X server and the xcb platform.
    if (access("/usr/bin/Xvfb", X_OK) == 0) {
        const char *display = ":97";
        pid_t xvfb = 0;
        std::vector<char *> xargv{
            const_cast<char *>("Xvfb"),         const_cast<char *>(display),
            const_cast<char *>("-screen"),      const_cast<char *>("0"),
            const_cast<char *>("1280x1024x24"), const_cast<char *>("-nolisten"),
            const_cast<char *>("tcp"),          nullptr
        };
        if (posix_spawn(&xvfb, "/usr/bin/Xvfb", nullptr, nullptr, xargv.data(), environ) == 0) {
            usleep(700 * 1000);
            setenv("DISPLAY", display, 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            compare(folder, "xvfb", runs);
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
    }
    return 0;
}
