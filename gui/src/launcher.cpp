// Starting programs by file name: the platform's one rule for program
// starts, then the shell's "open" on a file of the current directory.
#include "gui/runtime.h"

#include "platform/program_start.h"

namespace gui {

bool run_program(const std::string &file) {
    // A command line may quote the file name.
    std::string name = file;
    if (name.size() >= 2 && name.front() == '"') {
        const auto close = name.find('"', 1);
        name = name.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    if (name.empty()) return false;
    return platform::start_program(name) || platform::open_with_desktop(name);
}

}  // namespace gui
