// Times how long a program takes to put up its first window, for scripts/measure-startup.
//
//   windowwatch launch OUT -- PROGRAM ARGS...
//       Becomes PROGRAM (same process id, so the caller's $! is the program) and leaves a
//       watcher behind that writes "pid=P window=W ms=T cpu_ms=C" to the file OUT once a window
//       of that process is mapped; T counts from just before the exec, C is the CPU time the
//       program had used by then. "timeout" or "exited" instead when there was none within 30 s.
//   windowwatch wait PID WIDTHxHEIGHT [TIMEOUT_MS]
//       Waits for a mapped window of PID of that size; prints "window=W ms=T", T counted from
//       the call. Exit status 1 on timeout.
//
// The X connection is made before the clock starts and then polled every millisecond: a fresh
// xdotool or xwininfo for each look costs tens of milliseconds, as much as the start-up itself.
// Only the top-level windows are searched, which is all there is without a window manager.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Display
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netWmPid = 0;
};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

bool connectDisplay(Display &d)
{
    d.connection = xcb_connect(nullptr, nullptr);
    if (!d.connection || xcb_connection_has_error(d.connection))
        return false;
    d.root = xcb_setup_roots_iterator(xcb_get_setup(d.connection)).data->root;
    const char name[] = "_NET_WM_PID";
    auto atom = own(xcb_intern_atom_reply(
        d.connection, xcb_intern_atom(d.connection, 0, sizeof name - 1, name), nullptr));
    if (!atom)
        return false;
    d.netWmPid = atom->atom;
    return true;
}

// A mapped top-level window of process pid (and of that size, when one is given), or 0.
xcb_window_t findWindow(const Display &d, pid_t pid, int width, int height)
{
    auto tree = own(xcb_query_tree_reply(d.connection, xcb_query_tree(d.connection, d.root),
                                         nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // All requests first, then the replies: one round trip per look, not one per window.
    std::vector<xcb_get_property_cookie_t> pids(count);
    std::vector<xcb_get_window_attributes_cookie_t> attrs(count);
    std::vector<xcb_get_geometry_cookie_t> geoms(count);
    for (int i = 0; i < count; ++i) {
        pids[i] = xcb_get_property(d.connection, 0, children[i], d.netWmPid, XCB_ATOM_CARDINAL,
                                   0, 1);
        attrs[i] = xcb_get_window_attributes(d.connection, children[i]);
        geoms[i] = xcb_get_geometry(d.connection, children[i]);
    }
    xcb_window_t found = 0;
    for (int i = 0; i < count; ++i) {
        auto prop = own(xcb_get_property_reply(d.connection, pids[i], nullptr));
        auto attr = own(xcb_get_window_attributes_reply(d.connection, attrs[i], nullptr));
        auto geom = own(xcb_get_geometry_reply(d.connection, geoms[i], nullptr));
        if (found || !prop || !attr || !geom || xcb_get_property_value_length(prop.get()) != 4)
            continue;
        const auto owner = *static_cast<const uint32_t *>(xcb_get_property_value(prop.get()));
        if (pid_t(owner) != pid || attr->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (width > 0 && (geom->width != width || geom->height != height))
            continue;
        found = children[i];
    }
    return found;
}

bool alive(pid_t pid)
{
    if (kill(pid, 0) != 0)
        return false;
    // A zombie has no windows to come.
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return false;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    const char *close = read ? std::strrchr(line, ')') : nullptr;
    return close && close[1] == ' ' && close[2] != 'Z';
}

// CPU time of all the threads of pid so far, from the scheduler's own account, in ms.
double cpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    DIR *dir = opendir(path);
    if (!dir)
        return 0;
    unsigned long long ns = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string file = std::string(path) + '/' + entry->d_name + "/schedstat";
        if (FILE *f = std::fopen(file.c_str(), "r")) {
            unsigned long long run = 0;
            if (std::fscanf(f, "%llu", &run) == 1)
                ns += run;
            std::fclose(f);
        }
    }
    closedir(dir);
    return ns / 1e6;
}

enum class Wait { Found, Timeout, Exited };

Wait waitForWindow(const Display &d, pid_t pid, int width, int height, Clock::time_point start,
                   std::chrono::milliseconds timeout, xcb_window_t &window, double &ms)
{
    for (;;) {
        window = findWindow(d, pid, width, height);
        const auto now = Clock::now();
        if (window) {
            ms = std::chrono::duration<double, std::milli>(now - start).count();
            return Wait::Found;
        }
        if (xcb_connection_has_error(d.connection) || !alive(pid))
            return Wait::Exited;
        if (now - start > timeout)
            return Wait::Timeout;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int usage()
{
    std::fprintf(stderr, "usage: windowwatch launch OUT -- PROGRAM ARGS...\n"
                         "       windowwatch wait PID WIDTHxHEIGHT [TIMEOUT_MS]\n");
    return 64;
}

int launch(int argc, char *argv[])
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0)
        return usage();
    const char *out = argv[2];
    Display d;
    if (!connectDisplay(d)) {
        std::fprintf(stderr, "windowwatch: cannot connect to the X display\n");
        return 69;
    }
    // The program must not inherit the watcher's connection.
    fcntl(xcb_get_file_descriptor(d.connection), F_SETFD, FD_CLOEXEC);

    const pid_t program = getpid();
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 71;
    if (child == 0) {
        // Forked twice, so that the watcher belongs to init and never lingers as a zombie
        // of the program it watches.
        if (fork() != 0)
            _exit(0);
        xcb_window_t window = 0;
        double ms = 0;
        const Wait result = waitForWindow(d, program, 0, 0, start, std::chrono::seconds(30),
                                          window, ms);
        const std::string tmp = std::string(out) + ".tmp";
        if (FILE *f = std::fopen(tmp.c_str(), "w")) {
            if (result == Wait::Found)
                std::fprintf(f, "pid=%d window=%u ms=%.2f cpu_ms=%.2f\n", int(program), window,
                             ms, cpuMs(program));
            else
                std::fprintf(f, "pid=%d %s\n", int(program),
                             result == Wait::Timeout ? "timeout" : "exited");
            std::fclose(f);
            // Whole or not at all: the script polls for this file.
            std::rename(tmp.c_str(), out);
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    execvp(argv[4], argv + 4);
    std::perror("windowwatch: exec");
    return 126;
}

int waitMode(int argc, char *argv[])
{
    if (argc < 4)
        return usage();
    const pid_t pid = std::atoi(argv[2]);
    int width = 0, height = 0;
    if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || pid <= 0)
        return usage();
    const int timeoutMs = argc > 4 ? std::atoi(argv[4]) : 30000;
    Display d;
    if (!connectDisplay(d)) {
        std::fprintf(stderr, "windowwatch: cannot connect to the X display\n");
        return 69;
    }
    xcb_window_t window = 0;
    double ms = 0;
    const auto result = waitForWindow(d, pid, width, height, Clock::now(),
                                      std::chrono::milliseconds(timeoutMs), window, ms);
    if (result != Wait::Found)
        return 1;
    std::printf("window=%u ms=%.2f\n", window, ms);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "launch") == 0)
        return launch(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "wait") == 0)
        return waitMode(argc, argv);
    return usage();
}
