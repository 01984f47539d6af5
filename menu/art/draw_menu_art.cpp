// Draws the main menu's pictures into a folder:
//   draw_menu_art <folder>
// writes splash.jpg, apple.jpg, study.bmp, cancel.bmp, back.bmp and
// mainmenu2-icon.png. Exits with 1 when a file cannot be written.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "art.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_menu_art <folder>\n");
        return 2;
    }
    // Text needs a font database, which needs a platform; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    struct Output {
        const char *name;
        QImage image;
        const char *format;
        int quality;
    };
    const Output outputs[] = {
        {"splash.jpg", art::splash(), "JPG", 92},
        {"apple.jpg", art::apple(), "JPG", 90},
        {"study.bmp", art::study_button(), "BMP", -1},
        {"cancel.bmp", art::exit_button(), "BMP", -1},
        {"back.bmp", art::back_button(), "BMP", -1},
        // PNG is read by Qt itself, without an image plugin to load at start.
        {"mainmenu2-icon.png", art::window_icon(), "PNG", -1},
    };
    for (const Output &out : outputs) {
        const QString path = folder.filePath(QString::fromLatin1(out.name));
        if (!out.image.save(path, out.format, out.quality)) {
            std::fprintf(stderr, "draw_menu_art: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
