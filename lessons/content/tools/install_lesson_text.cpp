// Copies lesson texts into the install folder:
//   install_lesson_text <output folder> <file>...
// Every line end becomes CR LF, the form the lesson programs were written
// for. A text that is not clean lesson text (see lesson_text.h) is refused
// with exit code 1, so a damaged source never reaches the install folder.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "lesson_text.h"

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: install_lesson_text <output folder> <file>...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string source = argv[i];
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "install_lesson_text: cannot read %s\n", source.c_str());
            return 1;
        }
        std::ostringstream buffer;
        buffer << in.rdbuf();
        std::string installed, reason;
        if (!lesson_text::to_installed(buffer.str(), installed, reason)) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), reason.c_str());
            return 1;
        }
        const size_t slash = source.find_last_of('/');
        const std::string path =
            std::string(argv[1]) + "/" + (slash == std::string::npos ? source : source.substr(slash + 1));
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << installed;
        if (!file.flush()) {
            std::fprintf(stderr, "install_lesson_text: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
