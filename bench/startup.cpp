// Start-up benchmark: each program's whole process from launch to its first frame, and its peak
// memory, against two baselines: a minimal Qt Widgets program showing one empty window, and a
// model of the program's main window, a plain window of its size holding as many widgets of each
// of Qt's classes in the default font (the program prints its size and widgets after its first
// frame). Rounds alternate between the program and the baselines, after warm-up rounds that are
// not counted; the medians are compared, with the spread of the rounds (lowest to highest).
//
// Two measurements:
// - offscreen: launch to the first paint event of the main window, as the process reports it
//   (a screen large enough for every window, so that none scrolls);
// - xvfb: launch to the first frame the X server receives, the first Damage event on a window
//   of the process, on a private Xvfb started for the run (when Xvfb and the Damage extension
//   are there). This is what the user sees; the process's own paint event comes earlier.
//
// usage: bench_startup <build folder> [rounds]

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef MW_BENCH_XDAMAGE
#include <xcb/damage.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace {

constexpr int warmUps = 2;

struct Sample
{
    double paint = 0; // seconds from launch to the process's first paint
    double frame = 0; // seconds from launch to the first Damage event, when watched
    long peakKiB = 0;
    std::string window; // what the program printed of its window: "<w>x<h> <widgets>"
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

#ifdef MW_BENCH_XDAMAGE
// A connection to the private X server that sees every top-level window being created and the
// first drawing into each.
class DamageWatch
{
public:
    explicit DamageWatch(const std::string &display)
    {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection)) {
            return;
        }
        const xcb_query_extension_reply_t *damage
            = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            return;
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection,
                                            xcb_damage_query_version(m_connection,
                                                                     XCB_DAMAGE_MAJOR_VERSION,
                                                                     XCB_DAMAGE_MINOR_VERSION),
                                            nullptr));
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~DamageWatch()
    {
        if (m_connection) {
            xcb_disconnect(m_connection);
        }
    }

    bool ok() const { return m_ok; }
    int fd() const { return xcb_get_file_descriptor(m_connection); }

    // Forgets the windows seen so far: only those created from now on count.
    void reset()
    {
        sync();
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            free(event);
        }
        m_windows.clear();
        m_firstDamage = 0;
    }

    // Handles the events that have arrived; the time of the first damage stays.
    void handleEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                m_windows.insert(created->window);
                xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_connection);
            } else if (type == m_damageEvent) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (m_firstDamage == 0 && m_windows.count(damaged->drawable)) {
                    m_firstDamage = now();
                }
            }
            free(event);
        }
    }

    double firstDamage() const { return m_firstDamage; }

private:
    // A round trip: every event sent before it has arrived.
    void sync()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection = nullptr;
    int m_damageEvent = -1;
    bool m_ok = false;
    std::set<xcb_window_t> m_windows;
    double m_firstDamage = 0;
};
#else
class DamageWatch
{
public:
    explicit DamageWatch(const std::string &) { }
    bool ok() const { return false; }
    int fd() const { return -1; }
    void reset() { }
    void handleEvents() { }
    double firstDamage() const { return 0; }
};
#endif

// One launch of exe; with watch, also waits for the first damage on its windows.
bool runOnce(const std::string &exe, const std::vector<std::string> &arguments, DamageWatch *watch,
             Sample &sample)
{
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    if (watch) {
        watch->reset();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv{ const_cast<char *>(exe.c_str()) };
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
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
    bool open = true;
    // After the process closed its output, a damage still on its way gets two seconds.
    double giveUpAt = 0;
    for (;;) {
        const bool waiting = watch && watch->firstDamage() == 0;
        if (!open && (!waiting || now() >= giveUpAt)) {
            break;
        }
        pollfd fds[2] = { { out[0], POLLIN, 0 }, { watch ? watch->fd() : -1, POLLIN, 0 } };
        poll(open ? fds : fds + 1, open ? 2 : 1, 100);
        if (watch) {
            watch->handleEvents();
        }
        if (open && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[256];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, std::size_t(n));
            } else {
                open = false;
                giveUpAt = now() + 2.0;
            }
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto at = text.find("first-paint ");
    if (at == std::string::npos) {
        return false;
    }
    sample.paint = std::strtod(text.c_str() + at + 12, nullptr) - start;
    if (watch) {
        if (watch->firstDamage() == 0) {
            return false;
        }
        sample.frame = watch->firstDamage() - start;
    }
    sample.peakKiB = usage.ru_maxrss;
    const auto window = text.find("window ");
    if (window != std::string::npos) {
        sample.window = text.substr(window + 7, text.find('\n', window) - window - 7);
    }
    return true;
}

template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The rounds' times of a program divided by those of a baseline round by round: their lowest
// and highest, the spread that goes with the ratio of the medians.
std::pair<double, double> spread(const std::vector<double> &a, const std::vector<double> &b)
{
    double low = 1e9;
    double high = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        low = std::min(low, a[i] / b[i]);
        high = std::max(high, a[i] / b[i]);
    }
    return { low, high };
}

void compare(const std::string &folder, const char *platform, DamageWatch *watch, int rounds)
{
    const std::string baseline = folder + "/bench/bench_emptywindow";
    for (const char *program : { "triangulator", "minorlister", "matrixops" }) {
        const std::string exe = folder + "/" + program + "/" + program;
        // The model's size and widgets, from a launch of the program that is not counted.
        Sample first;
        if (!runOnce(exe, {}, watch, first) || first.window.find(' ') == std::string::npos) {
            std::printf("%-10s %-13s could not be measured\n", platform, program);
            return;
        }
        const auto cut = first.window.find(' ');
        const std::vector<std::string> model{ first.window.substr(0, cut),
                                              first.window.substr(cut + 1) };
        std::vector<double> t, te, tm;
        std::vector<long> m, me, mm;
        for (int i = 0; i < warmUps + rounds; ++i) {
            Sample a, e, b;
            if (!runOnce(exe, {}, watch, a) || !runOnce(baseline, {}, watch, e)
                || !runOnce(baseline, model, watch, b)) {
                std::printf("%-10s %-13s could not be measured\n", platform, program);
                return;
            }
            if (i < warmUps) {
                continue;
            }
            t.push_back(watch ? a.frame : a.paint);
            te.push_back(watch ? e.frame : e.paint);
            tm.push_back(watch ? b.frame : b.paint);
            m.push_back(a.peakKiB);
            me.push_back(e.peakKiB);
            mm.push_back(b.peakKiB);
        }
        const auto [emptyLow, emptyHigh] = spread(t, te);
        const auto [modelLow, modelHigh] = spread(t, tm);
        const char *what = watch ? "first frame" : "first paint";
        std::printf("%-10s %-13s %s %6.1f ms vs empty window %6.1f ms  ratio %.2f (goal <= 2.0) "
                    "rounds %.2f-%.2f\n",
                    platform, program, what, median(t) * 1e3, median(te) * 1e3,
                    median(t) / median(te), emptyLow, emptyHigh);
        std::printf("%-10s %-13s %s %6.1f ms vs model window %6.1f ms  ratio %.2f (goal <= 1.15) "
                    "rounds %.2f-%.2f\n",
                    platform, program, what, median(t) * 1e3, median(tm) * 1e3,
                    median(t) / median(tm), modelLow, modelHigh);
        std::printf("%-10s %-13s peak memory %6ld KiB vs empty window %6ld KiB  ratio %.2f "
                    "(goal <= 1.3), model window %6ld KiB\n",
                    platform, program, median(m), median(me),
                    double(median(m)) / double(median(me)), median(mm));
        std::fflush(stdout);
    }
}

// Starts a private Xvfb on a free display; returns its process id, or 0.
pid_t startXvfb(std::string &display)
{
    int ready[2];
    if (pipe(ready) != 0) {
        return 0;
    }
    const std::string fd = std::to_string(ready[1]);
    std::vector<char *> argv{ const_cast<char *>("Xvfb"),
                              const_cast<char *>("-displayfd"),
                              const_cast<char *>(fd.c_str()),
                              const_cast<char *>("-screen"),
                              const_cast<char *>("0"),
                              const_cast<char *>("1920x1080x24"),
                              const_cast<char *>("-nolisten"),
                              const_cast<char *>("tcp"),
                              nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t xvfb = 0;
    const int rc = posix_spawn(&xvfb, "/usr/bin/Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    if (rc != 0) {
        close(ready[0]);
        return 0;
    }
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
        return 0;
    }
    display = ":" + number;
    return xvfb;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <build folder> [rounds]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    setenv("MW_EXIT_AT_FIRST_PAINT", "1", 1);

    const std::string offscreen
        = std::string("offscreen:configfile=") + MW_SCREENS_DIR + "/large.json";
    setenv("QT_QPA_PLATFORM", offscreen.c_str(), 1);
    compare(folder, "offscreen", nullptr, rounds);

    if (access("/usr/bin/Xvfb", X_OK) != 0) {
        std::printf("xvfb       not measured: /usr/bin/Xvfb is not installed\n");
        return 0;
    }
    std::string display;
    const pid_t xvfb = startXvfb(display);
    if (xvfb == 0) {
        std::printf("xvfb       not measured: Xvfb did not start\n");
        return 0;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    {
        DamageWatch watch(display);
        if (watch.ok()) {
            compare(folder, "xvfb", &watch, rounds);
        } else {
            std::printf(
                "xvfb       not measured: built without the Damage extension (xcb-damage)\n");
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return 0;
}
