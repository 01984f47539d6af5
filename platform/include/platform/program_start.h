// Starting programs without a shell and without waiting for them.
//
// One rule for every program the suite starts: a bare name is looked for in
// the running program's own folder, then in the current directory, then in
// each folder of PATH; a name with a folder part is taken as it stands; a
// name ending in ".exe" that is not found is tried without it. Every child
// is reaped as it ends, so none stays a zombie.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The executable file a bare program name stands for, searched in the
// program folder, the current directory and PATH; "" when there is none or
// when the name has a folder part (those are not searched).
std::string find_program(const std::string &name);

// Starts file with the given argument list (its first entry is the name the
// program sees as its own) and returns at once. False when it cannot be
// started.
bool spawn_program(const std::string &file, const std::vector<std::string> &args);

// Starts the program a name stands for by the rule above, with no
// arguments but its own name. False when no such program is found or none
// of the candidates can be started.
bool start_program(const std::string &name);

// Hands a file to the desktop's opener (xdg-open) as given, relative to the
// current directory. False when the file does not exist or no opener can be
// started.
bool open_with_desktop(const std::string &name);

}  // namespace platform
