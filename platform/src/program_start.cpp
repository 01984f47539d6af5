/*
 * Finds and starts programs by name without a shell, and opens files with xdg-open. find_program
 * searches the program's folder, then the current directory, then PATH. start_program tries the
 * name as given and then without a trailing ".exe", and spawns the first candidate it can resolve.
 * Every spawn goes through spawn_program, which installs the child watcher before posix_spawn and
 * records the pid afterwards, so the child is reaped once it ends.
 */
#include "platform/program_start.h"

#include "child_reaper.h"
#include "platform/program_folder.h"

#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace platform {

namespace {

bool is_executable_file(const std::string &path) {
    struct stat info {};
    // Passes only for a regular file the caller may execute; folders and data files fail.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The folders of PATH, each with its trailing "/"; empty entries are
// skipped (the current directory is searched before PATH anyway).
std::vector<std::string> path_folders() {
    std::vector<std::string> folders;
    const char *path = std::getenv("PATH");
    if (!path) return folders;
    const std::string list = path;
    std::size_t start = 0;
    // The <= lets a trailing ':' reach a last, empty entry, which is then skipped. For example
    // "/usr/bin::/bin" gives "/usr/bin/" and "/bin/".
    while (start <= list.size()) {
        const std::size_t end = list.find(':', start);
        // When no ':' is left, substr(start, npos) takes the rest of the list.
        const std::string dir = list.substr(start, end == std::string::npos ? end : end - start);
        if (!dir.empty()) folders.push_back(dir + "/");
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return folders;
}

// Searches PATH only, not the program's folder or the current directory.
std::string find_on_path(const std::string &name) {
    for (const auto &folder : path_folders())
        if (is_executable_file(folder + name)) return folder + name;
    return {};
}

bool ends_with_exe(const std::string &name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // Compares case-insensitively, so ".EXE" and ".Exe" both match.
    for (char &c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".exe";
}

// Starts file with the given argument list (its first entry is the name the
// program sees as its own) and returns at once; false when it cannot start.
bool spawn_program(const std::string &file, const std::vector<std::string> &args) {
    std::vector<char *> argv;
    // posix_spawn wants a null-terminated char* array. The pointers point into args, which
    // outlives the call.
    for (const auto &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    // The watcher is installed before the spawn so a child that ends at once still meets the
    // handler. track_child then reaps it if it has already ended.
    detail::watch_children();
    pid_t pid = 0;
    if (posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    detail::track_child(pid);
    return true;
}

}  // namespace

std::string find_program(const std::string &name) {
    // An empty name or one with a folder part is never searched.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    std::vector<std::string> folders{program_folder()};
    const std::string here = current_directory();
    // The root directory already ends in "/", so no second slash is added.
    if (!here.empty()) folders.push_back(here == "/" ? here : here + "/");
    for (const auto &folder : path_folders()) folders.push_back(folder);
    for (const auto &folder : folders)
        if (!folder.empty() && is_executable_file(folder + name)) return folder + name;
    return {};
}

bool start_program(const std::string &name) {
    if (name.empty()) return false;
    std::vector<std::string> candidates{name};
    // "tool.EXE" is tried as is, then as "tool".
    if (ends_with_exe(name)) candidates.push_back(name.substr(0, name.size() - 4));
    for (const auto &candidate : candidates) {
        const bool hasFolder = candidate.find('/') != std::string::npos;
        const std::string file =
            hasFolder ? (is_executable_file(candidate) ? candidate : std::string()) : find_program(candidate);
        // The candidate, not the resolved path, is passed as the name the program sees as its own.
        if (!file.empty() && spawn_program(file, {candidate})) return true;
    }
    return false;
}

bool open_with_desktop(const std::string &name) {
    struct stat info {};
    // Only an existing path is handed to xdg-open. The result says whether xdg-open started, not
    // whether the file opened.
    if (name.empty() || stat(name.c_str(), &info) != 0) return false;
    const std::string opener = find_on_path("xdg-open");
    return !opener.empty() && spawn_program(opener, {"xdg-open", name});
}

}  // namespace platform
