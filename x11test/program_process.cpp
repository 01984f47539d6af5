/*
 * Starts a program with posix_spawn and no shell, in a given working directory, with the test's
 * environment merged with extra entries. It then tracks how the program ended through waitpid.
 * pid_ stays -1 when the spawn fails. wait_for_end stores the exit status that exit_code and
 * how_it_ended read, and the destructor kills and reaps a child not yet reaped.
 */
#include "x11test/program_process.h"
#include "x11test/x11_desktop.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace x11test {

ProgramProcess::ProgramProcess(const QString &program, const QString &workingDirectory,
                               const QStringList &environment) {
    // Keyed by the text before the first '=', so an added entry replaces the inherited one of that
    // name. The map also sorts the child's environment by name.
    std::map<std::string, std::string> vars;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        vars[entry.substr(0, entry.find('='))] = entry;
    }
    for (const QString &entry : environment) {
        const std::string bytes = entry.toStdString();
        vars[bytes.substr(0, bytes.find('='))] = bytes;
    }
    std::vector<std::string> envStrings;
    // envStrings owns the bytes envp points into and must outlive the spawn call.
    for (auto &[name, entry] : vars) envStrings.push_back(entry);
    std::vector<char *> envp;
    for (auto &s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string path = program.toStdString();
    // argv[0] is the file name alone. For a bare name rfind gives npos, and npos + 1 wraps to 0,
    // which takes the whole string.
    std::string name = path.substr(path.rfind('/') + 1);
    char *argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string dir = workingDirectory.toStdString();
    // The directory change is a file action, so it happens in the child and this process keeps its
    // own directory.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = -1;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

ProgramProcess::~ProgramProcess() {
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        // The blocking wait after SIGKILL reaps the child, so no zombie is left behind.
        waitpid(pid_, nullptr, 0);
    }
}

bool ProgramProcess::wait_for_end(int timeoutMs) {
    if (pid_ <= 0) return false;
    bool lost = false;  // not our child any more: nothing to wait for
    Desktop::wait_until(
        [&] {
            if (!ended_) {
                // WNOHANG makes each poll return at once. status_ is filled only when the child is
                // reaped.
                const pid_t got = waitpid(pid_, &status_, WNOHANG);
                ended_ = got == pid_;
                // An error other than EINTR, such as no child left to wait for, ends the poll with
                // ended_ still false.
                lost = got < 0 && errno != EINTR;
            }
            return ended_ || lost;
        },
        timeoutMs);
    return ended_;
}

std::optional<int> ProgramProcess::exit_code() const {
    // No code while running, after a spawn failure, or after death by a signal.
    if (!ended_ || !WIFEXITED(status_)) return std::nullopt;
    return WEXITSTATUS(status_);
}

QString ProgramProcess::how_it_ended() const {
    if (pid_ <= 0) return QStringLiteral("did not start");
    if (!ended_) return QStringLiteral("still running");
    // Names the signal both by number and by strsignal's text, e.g. "killed by signal 9 (Killed)".
    if (WIFSIGNALED(status_))
        return QStringLiteral("killed by signal %1 (%2)")
            .arg(WTERMSIG(status_))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status_))));
    return QStringLiteral("exit code %1").arg(WEXITSTATUS(status_));
}

}  // namespace x11test
