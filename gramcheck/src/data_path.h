// Finds a data file named by the caller: as given, and for a bare or
// relative name that is not there, in the folder of the engine library
// itself, where the suite installs its data files.
#pragma once

#include <string>

namespace gramcheck {

std::string resolveDataPath(const std::string &name);

}  // namespace gramcheck
