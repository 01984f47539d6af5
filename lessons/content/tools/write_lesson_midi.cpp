// Writes the MIDI files of the lessons from their note lists:
//   write_lesson_midi <output folder> <note list>...
// Every "piece" of every list becomes one file in the folder. Exits with 1
// on a faulty list or a file that cannot be written.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "midi_writer.h"

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_lesson_midi <output folder> <note list>...\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "write_lesson_midi: cannot read %s\n", argv[i]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        lesson_music::NoteList list;
        std::string error;
        if (!lesson_music::parse_note_list(text.str(), list, error)) {
            std::fprintf(stderr, "%s:%s\n", argv[i], error.c_str());
            return 1;
        }
        for (const lesson_music::Piece &piece : list.pieces) {
            const std::vector<uint8_t> bytes = lesson_music::write_midi(list, piece);
            const std::string path = folder + "/" + piece.file_name;
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
            if (!out.flush()) {
                std::fprintf(stderr, "write_lesson_midi: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
