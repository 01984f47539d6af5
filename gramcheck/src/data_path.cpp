/*
 * Turns a data file name into a path: a bare name becomes a path beside the loaded library when
 * such a file exists, else it stays as given for opening from the current folder.
 */
#include "data_path.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace gramcheck {
namespace {

bool exists(const std::string &p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

std::string libraryFolder() {
    Dl_info info;
    // dladdr on this very function names the object file it was loaded from.
    if (dladdr(reinterpret_cast<void *>(&libraryFolder), &info) && info.dli_fname) {
        std::string f = info.dli_fname;
        std::size_t slash = f.rfind('/');
        if (slash != std::string::npos) return f.substr(0, slash);
    }
    return std::string();
}

}  // namespace

std::string resolveDataPath(const std::string &name) {
    if (name.empty() || name.find('/') != std::string::npos) return name;
    const std::string folder = libraryFolder();
    if (!folder.empty()) {
        const std::string beside = folder + "/" + name;
        if (exists(beside)) return beside;
    }
    return name;
}

}  // namespace gramcheck
