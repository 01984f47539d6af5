// Draws the lesson pictures into a folder:
//   draw_lesson_art <folder> <people list> <song note list>
// The people list names one gallery portrait per line (picture, name,
// years, field, emblem, the words under the emblem, separated by tabs); the song's note list gives
// the notes of the sheet-music picture. Exits with 1 on a faulty input or
// a picture that cannot be written.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "art.h"

namespace {

bool save(const QDir &folder, const QString &name, const QImage &image) {
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    const QString path = folder.filePath(name);
    if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 90 : -1)) {
        std::fprintf(stderr, "draw_lesson_art: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool read_people(const char *path, std::vector<lesson_art::Person> &people) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 6 || !f[0].endsWith(QLatin1String(".jpg"))) {
            std::fprintf(stderr, "%s:%d: expected picture, name, years, field, emblem, known for\n", path,
                         number);
            return false;
        }
        if (!lesson_art::is_emblem(f[4])) {
            std::fprintf(stderr, "%s:%d: no emblem is called %s\n", path, number, qPrintable(f[4]));
            return false;
        }
        people.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: draw_lesson_art <folder> <people list> <song note list>\n");
        return 2;
    }
    // Text needs a font database, which needs a platform; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    std::vector<lesson_art::Person> people;
    if (!read_people(argv[2], people)) {
        std::fprintf(stderr, "draw_lesson_art: cannot read the people list %s\n", argv[2]);
        return 1;
    }
    std::ifstream song_file(argv[3], std::ios::binary);
    std::ostringstream song_text;
    song_text << song_file.rdbuf();
    lesson_music::NoteList song;
    std::string error;
    if (!song_file || !lesson_music::parse_note_list(song_text.str(), song, error)) {
        std::fprintf(stderr, "%s:%s\n", argv[3], error.empty() ? " cannot read" : error.c_str());
        return 1;
    }

    bool ok = save(folder, QStringLiteral("lifefrog.png"), lesson_art::frog_life_cycle()) &&
              save(folder, QStringLiteral("greece.png"), lesson_art::ancient_greece()) &&
              save(folder, QStringLiteral("flower3.png"), lesson_art::flower_section()) &&
              save(folder, QStringLiteral("overweight.png"), lesson_art::bmi_chart()) &&
              save(folder, QStringLiteral("childsheet.png"), lesson_art::spider_sheet(song)) &&
              save(folder, QStringLiteral("tavrin.jpg"), lesson_art::composer_portrait());
    for (const char *name : {"granite", "scoria", "pumice", "obsidian", "schist", "gneiss"})
        ok = ok &&
             save(folder, QString::fromLatin1(name) + ".jpg", lesson_art::rock(QString::fromLatin1(name)));
    for (const char *name :
         {"sun", "mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"})
        ok = ok &&
             save(folder, QString::fromLatin1(name) + ".jpg", lesson_art::planet(QString::fromLatin1(name)));
    for (const lesson_art::Person &person : people)
        ok = ok && save(folder, person.picture, lesson_art::person_portrait(person));
    return ok ? 0 : 1;
}
