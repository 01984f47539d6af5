// Start-up benchmark of the main menu: time from process start to the
// splash shown and to MainWindow shown, and peak resident memory, for
// mainmenu and mainmenu2, beside a bare Qt Widgets program that opens one
// empty window. Every start is a new process on the offscreen platform;
// the figures are medians.
//   bench_menu [runs]        (default 7)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "measure_report.h"
#include "platform/program_folder.h"

extern char **environ;

namespace {

struct Start {
    double splashMs = -1;
    double mainMs = -1;
    long peakKb = 0;
};

// Starts the program, reads its report lines and waits for it.
bool measure_once(const std::string &program, const std::vector<std::string> &args,
                  const std::vector<std::string> &env, Start &out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &e : env) envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    const long long started = menu_bench::monotonic_ns();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    std::string output;
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    char event[64];
    long long at = 0;
    long kb = 0;
    const char *line = output.c_str();
    while (std::sscanf(line, "%63s %lld %ld", event, &at, &kb) == 3) {
        const double ms = double(at - started) / 1e6;
        if (std::string(event) == "splash-shown") out.splashMs = ms;
        if (std::string(event) == "main-window-shown") {
            out.mainMs = ms;
            out.peakKb = kb;
        }
        line = std::strchr(line, '\n');
        if (!line) break;
        ++line;
    }
    return out.mainMs >= 0;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // The programs measured stand beside this one.
    const std::string &folder = platform::program_folder();

    // One 800 x 600 display, the size the fuller build is laid out for (on
    // any other it would stop at its warning box).
    const std::string screens = "/tmp/bench_menu_screens.json";
    std::ofstream(screens) << "{ \"screens\": [ { \"name\": \"a\", \"x\": 0, \"y\": 0, "
                              "\"width\": 800, \"height\": 600, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "ProgramFiles=", 13) != 0)
            env.push_back(*e);
    env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + screens);

    // The menu finds its pictures in the folder it is started in.
    if (chdir(MENU_SUITE_DIR) != 0) {
        std::fprintf(stderr, "bench_menu: cannot enter %s\n", MENU_SUITE_DIR);
        return 1;
    }

    struct Subject {
        const char *name;
        std::string program;
        std::vector<std::string> args;
    };
    const Subject subjects[] = {
        {"bare Qt window", folder + "bench_bare_window", {}},
        {"bare window + GUI runtime", folder + "bench_bare_runtime_window", {}},
        {"mainmenu", folder + "bench_menu_child", {"mainmenu"}},
        {"mainmenu2", folder + "bench_menu_child", {"mainmenu2"}},
    };

    // The subjects take turns, run by run, so a change in the machine's load
    // falls on all of them alike.
    std::map<std::string, std::vector<Start>> starts;
    for (const Subject &s : subjects) {
        Start warm;  // one unmeasured start first: every subject meets a warm cache
        if (!measure_once(s.program, s.args, env, warm)) {
            std::fprintf(stderr, "bench_menu: %s did not report\n", s.name);
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i)
        for (const Subject &s : subjects) {
            Start one;
            if (!measure_once(s.program, s.args, env, one)) {
                std::fprintf(stderr, "bench_menu: %s did not report\n", s.name);
                return 1;
            }
            starts[s.name].push_back(one);
        }

    std::map<std::string, Start> medians;
    std::printf("Main menu start-up, %d runs each, medians (offscreen platform, 800 x 600)\n\n", runs);
    std::printf("%-26s %14s %16s %14s\n", "program", "splash shown", "main window", "peak memory");
    for (const Subject &s : subjects) {
        std::vector<double> splash, main;
        std::vector<long> peak;
        for (const Start &one : starts[s.name]) {
            splash.push_back(one.splashMs);
            main.push_back(one.mainMs);
            peak.push_back(one.peakKb);
        }
        const Start m{median(splash), median(main), median(peak)};
        medians[s.name] = m;
        char splashText[32] = "-";
        if (m.splashMs >= 0) std::snprintf(splashText, sizeof splashText, "%.1f ms", m.splashMs);
        std::printf("%-26s %14s %13.1f ms %11ld kB\n", s.name, splashText, m.mainMs, m.peakKb);
    }

    const Start &bare = medians["bare Qt window"];
    std::printf("\nAgainst the bare window (target: within 2x)\n");
    bool withinTarget = true;
    for (const char *name : {"mainmenu", "mainmenu2"}) {
        const Start &m = medians[name];
        const double time = m.mainMs / bare.mainMs;
        const double memory = double(m.peakKb) / double(bare.peakKb);
        withinTarget = withinTarget && time <= 2.0 && memory <= 2.0;
        std::printf("%-16s time %.2fx   memory %.2fx\n", name, time, memory);
    }
    std::printf("%s\n", withinTarget ? "within target" : "OVER TARGET");

    // What the menu's own work costs over a window with the same libraries.
    const Start &runtime = medians["bare window + GUI runtime"];
    std::printf("\nAgainst the bare window linked with the GUI runtime\n");
    for (const char *name : {"mainmenu", "mainmenu2"}) {
        const Start &m = medians[name];
        std::printf("%-16s time %.2fx (%+.1f ms)   memory %.2fx (%+ld kB)\n", name, m.mainMs / runtime.mainMs,
                    m.mainMs - runtime.mainMs, double(m.peakKb) / double(runtime.peakKb),
                    m.peakKb - runtime.peakKb);
    }
    return 0;
}
