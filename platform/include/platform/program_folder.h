// The running program's own file and folder, and the current directory.
#pragma once

#include <string>

namespace platform {

// The full path of the running program file (from /proc/self/exe); "" when
// the system does not tell.
const std::string &program_file();

// The folder of the running program file with its trailing "/"; "" when
// the program file is not known.
const std::string &program_folder();

// The current directory without a trailing "/" (but "/" itself); "" when
// it cannot be read.
std::string current_directory();

}  // namespace platform
