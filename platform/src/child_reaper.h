// Reaping the children the suite starts, as they end, from a SIGCHLD
// handler that looks only at children recorded here (other children of
// the process, such as Qt's, are left to their owners).
#pragma once

#include <sys/types.h>

namespace platform::detail {

// Installs the SIGCHLD handler once; call before the first child starts.
void watch_children();

// Records a started child and reaps it at once if it has already ended.
void track_child(pid_t pid);

}  // namespace platform::detail
