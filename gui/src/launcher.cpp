// Starting programs by file name, without a shell and without waiting.
// A bare name is looked for in the running program's own folder, then in
// the current directory, then along PATH; when nothing can be started, a
// file that exists in the current directory is handed to xdg-open.
#include "runtime.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace gui {

namespace {

// Children the runtime started; reaped as they end so no zombies remain.
constexpr int kTrackedChildren = 256;
std::atomic<pid_t> children[kTrackedChildren];
struct sigaction previousChildHandler;

void reap_children() {
    for (auto &slot : children) {
        const pid_t pid = slot.load();
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
            slot.store(0);
    }
}

void on_child_ended(int signal, siginfo_t *info, void *context) {
    const int savedErrno = errno;
    reap_children();
    errno = savedErrno;
    if (previousChildHandler.sa_flags & SA_SIGINFO) {
        if (previousChildHandler.sa_sigaction)
            previousChildHandler.sa_sigaction(signal, info, context);
    } else if (previousChildHandler.sa_handler != SIG_DFL &&
               previousChildHandler.sa_handler != SIG_IGN && previousChildHandler.sa_handler) {
        previousChildHandler.sa_handler(signal);
    }
}

void watch_children() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction action {};
    action.sa_sigaction = on_child_ended;
    action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, &previousChildHandler);
}

void track(pid_t pid) {
    reap_children();  // frees the slots of children that have ended
    for (auto &slot : children) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid)) {
            // A child that ended before this slot named it raised its SIGCHLD
            // while nothing could reap it, and no second signal comes: look
            // again now that it is recorded.
            reap_children();
            return;
        }
    }
    // Every slot taken: the child is not tracked; it is reaped by init
    // once the program ends.
}

bool is_executable_file(const std::string &path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> path_folders() {
    std::vector<std::string> folders;
    if (const char *path = std::getenv("PATH")) {
        std::string rest = path;
        std::size_t start = 0;
        while (start <= rest.size()) {
            const std::size_t end = rest.find(':', start);
            std::string dir = rest.substr(start, end == std::string::npos ? end : end - start);
            if (!dir.empty())
                folders.push_back(dir + "/");
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return folders;
}

std::string find_on_path(const std::string &name) {
    for (const auto &folder : path_folders())
        if (is_executable_file(folder + name))
            return folder + name;
    return {};
}

// The file to start for a name, or "" when none is found.
std::string find_program(const std::string &name) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return is_executable_file(name) ? name : std::string();
    std::vector<std::string> folders;
    folders.push_back(ProgramFolder());
    const std::string here = current_directory();
    if (!here.empty())
        folders.push_back(here == "/" ? here : here + "/");
    for (const auto &folder : path_folders())
        folders.push_back(folder);
    for (const auto &folder : folders)
        if (!folder.empty() && is_executable_file(folder + name))
            return folder + name;
    return {};
}

bool spawn(const std::string &file, const std::vector<std::string> &args) {
    std::vector<char *> argv;
    for (const auto &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    watch_children();
    pid_t pid = 0;
    if (posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    track(pid);
    return true;
}

bool ends_with_exe(const std::string &name) {
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char &c : tail)
        c = char(std::tolower((unsigned char)c));
    return tail == ".exe";
}

}  // namespace

bool run_program(const std::string &file) {
    std::string name = file;
    if (name.size() >= 2 && name.front() == '"') {
        const auto close = name.find('"', 1);
        name = name.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    if (name.empty())
        return false;
    std::vector<std::string> candidates{name};
    if (ends_with_exe(name))
        candidates.push_back(name.substr(0, name.size() - 4));
    for (const auto &candidate : candidates) {
        const std::string path = find_program(candidate);
        if (!path.empty() && spawn(path, {candidate}))
            return true;
    }
    // The shell's "open" on a file of the current directory.
    struct stat info {};
    if (stat(name.c_str(), &info) != 0)
        return false;
    const std::string opener = find_on_path("xdg-open");
    return !opener.empty() && spawn(opener, {"xdg-open", name});
}

}  // namespace gui
