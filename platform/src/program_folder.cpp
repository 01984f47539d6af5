/*
 * Finds the running program's file through /proc/self/exe, its folder with a trailing slash, and
 * the current directory. The file and the folder are worked out once on first use and cached for
 * the life of the process.
 */
#include "platform/program_folder.h"

#include <unistd.h>

namespace platform {

const std::string &program_file() {
    // The program file does not change while it runs: read once.
    static const std::string file = [] {
        char path[4096];
        // readlink does not terminate the path, so one byte is kept free and n gives the length.
        // On failure the file is empty, and so is the folder.
        const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
        return n > 0 ? std::string(path, std::size_t(n)) : std::string();
    }();
    return file;
}

const std::string &program_folder() {
    static const std::string folder = [] {
        const std::string &file = program_file();
        const auto slash = file.rfind('/');
        // The folder keeps its trailing slash: "/opt/app/bin/tool" gives "/opt/app/bin/".
        return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    }();
    return folder;
}

std::string current_directory() {
    std::string buffer(4096, '\0');
    // getcwd fails when the path does not fit in 4096 bytes, giving an empty string. The resize
    // cuts the buffer at the terminating NUL.
    if (!getcwd(buffer.data(), buffer.size())) return {};
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

}  // namespace platform
