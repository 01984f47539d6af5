// Starting a program by its bare file name, without a shell.
#pragma once

#include <string>

// Where a bare program name is found: the folder of the running program
// first, then the current directory, then each folder of PATH. Empty when
// no executable file of that name exists in any of them.
std::string FindProgramByBareName(const std::string &name);

// Starts the program found for name with no arguments but its own name and
// does not wait for it (the child is reaped in the background). Returns
// false when no such program exists or it cannot be started.
bool StartProgramByBareName(const std::string &name);
