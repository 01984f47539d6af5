// The one rule for finding the engine's data files (lexicon, morphology,
// pattern files), whichever program names them: a name with a folder part
// is used as given; a bare name is looked for beside libgramcheck.so first,
// where the suite installs its programs and their data, and then in the
// current folder. So every program of the suite loads the same files,
// whatever folder it was started in.
#pragma once

#include <string>

namespace gramcheck {

std::string resolveDataPath(const std::string &name);

}  // namespace gramcheck
