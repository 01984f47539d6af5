/*
 * Finds a program by bare file name in a fixed list of folders and starts it with posix_spawn,
 * with the current environment and no shell. FindProgramByBareName builds the folder list and
 * returns the first executable regular file. StartProgramByBareName spawns that file and leaves a
 * detached thread to reap it.
 */
#include "program_launcher.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>
#include <vector>

extern char **environ;

namespace {

bool isExecutableFile(const std::string &path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string ownFolder() {
    char path[4096];
    // readlink writes no NUL, so its count gives the length; one byte of the buffer is held back.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return std::string();
    std::string folder(path, size_t(n));
    // "/a/b/prog" gives "/a/b".
    return folder.substr(0, folder.rfind('/'));
}

std::string currentFolder() {
    char path[4096];
    return getcwd(path, sizeof path) ? std::string(path) : std::string();
}

}  // namespace

std::string FindProgramByBareName(const std::string &name) {
    // Only a bare name is looked up; anything with a folder part is refused.
    if (name.empty() || name.find('/') != std::string::npos) return std::string();
    std::vector<std::string> folders = {ownFolder(), currentFolder()};
    if (const char *path = std::getenv("PATH")) {
        std::string list(path);
        size_t start = 0;
        // The <= lets a trailing colon yield one last empty entry. "/usr/bin::/bin" gives
        // /usr/bin, the current folder, then /bin.
        while (start <= list.size()) {
            const size_t end = list.find(':', start);
            const std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
            folders.push_back(folder.empty() ? currentFolder() : folder);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    for (const std::string &folder : folders) {
        // An empty folder comes from a failed readlink or getcwd.
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + name;
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::string();
}

bool StartProgramByBareName(const std::string &name) {
    const std::string path = FindProgramByBareName(name);
    if (path.empty()) return false;
    std::string arg0 = name;
    char *argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // The program runs on its own; a thread collects its exit status so that
    // no zombie process is left behind.
    std::thread([pid]() {
        int status = 0;
        // Retries only when a signal interrupts the wait.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
