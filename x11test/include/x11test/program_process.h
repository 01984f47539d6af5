// A program started as a process of its own, the way a user's desktop
// starts it: no shell, a working directory, the test's environment with a
// few additions. The test learns how it ended; one still running when the
// object goes is killed.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace x11test {

class ProgramProcess {
public:
    // `environment`: "NAME=value" entries added to (or replacing) the
    // test's own.
    ProgramProcess(const QString &program, const QString &workingDirectory,
                   const QStringList &environment = {});
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // True once it has ended (reaped); waits up to timeoutMs.
    bool wait_for_end(int timeoutMs);
    // Its exit code; none when it was killed by a signal or still runs.
    std::optional<int> exit_code() const;
    // A description of how it ended, for failure messages.
    QString how_it_ended() const;

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace x11test
