// Numbered text files read line by line. A line ends at CR LF, CR, LF or a
// NUL byte; a read failure counts as the end of the file.
#include "state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {
using namespace detail;

namespace {

// Lines longer than this are cut, and the rest of the line is skipped:
// no program can hold more in one string.
constexpr std::size_t kMaxLineBytes = 63999;

}  // namespace

int open_file_for_reading(int file, const std::string &name) {
    close_file(file);
    // Without waiting: opening a named pipe would block until a writer came.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return 0;
    struct stat info {};
    // Only plain files are texts: not folders, pipes or devices.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return 0;
    }
    std::FILE *stream = fdopen(fd, "rb");
    if (!stream) {
        ::close(fd);
        return 0;
    }
    auto entry = std::make_unique<File>();
    entry->stream = stream;
    state().currentFile = entry.get();
    state().files[file] = std::move(entry);
    return 1;
}

std::string read_line() {
    File *file = state().currentFile;
    std::string line;
    if (!file || !file->stream) return line;
    std::FILE *in = file->stream;
    for (;;) {
        const int c = std::getc(in);
        if (c == EOF || c == '\n' || c == '\0') break;
        if (c == '\r') {
            const int next = std::getc(in);
            if (next != EOF && next != '\n') std::ungetc(next, in);  // the next line starts with it
            break;
        }
        if (line.size() < kMaxLineBytes) line.push_back(char(c));
    }
    return line;
}

bool end_of_file(int file) {
    auto &files = state().files;
    auto it = files.find(file);
    if (it == files.end() || !it->second->stream) return true;
    std::FILE *in = it->second->stream;
    const int c = std::getc(in);
    if (c == EOF) return true;
    std::ungetc(c, in);
    return false;
}

void close_file(int file) {
    auto &files = state().files;
    auto it = files.find(file);
    if (it == files.end()) return;
    if (state().currentFile == it->second.get()) state().currentFile = nullptr;
    files.erase(it);
}

}  // namespace gui
