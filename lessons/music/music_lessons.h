// The music lessons: sheetmusic (a score, a lesson text and one song) and
// sonataform (nine excerpt buttons above a web page).
#pragma once

namespace lessons {

struct ExcerptRow {
    int button;
    const char *caption;
    int music;
    const char *file;
};

constexpr int kExcerptCount = 9;
extern const ExcerptRow kExcerptTable[kExcerptCount];

[[noreturn]] void run_sheet_music_lesson();
[[noreturn]] void run_sonata_lesson();

}  // namespace lessons
