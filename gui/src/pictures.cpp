// Numbered pictures and fonts.
#include "picture_decoder.h"
#include "state.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <unistd.h>

namespace gui {
using namespace detail;

void set_load_picture_enters_program_folder(bool enters) { state().loadPictureEntersProgramFolder = enters; }

// The old picture under the number is freed first, so a failed load leaves the number empty and
// returns 0. When the flag is set and the program folder is known, the process's current directory
// changes to it before decoding, so a relative file name is found there; the directory stays
// changed afterward. The handle is the Picture's address, which stays stable until the entry is
// freed or replaced.
Handle load_picture(int picture, const std::string &file) {
    free_picture(picture);
    if (state().loadPictureEntersProgramFolder && !ProgramFolder().empty())
        (void)chdir(ProgramFolder().c_str());
    QImage image = decode_picture_file(file);
    if (image.isNull()) return 0;
    auto entry = std::make_unique<Picture>();
    entry->image = std::move(image);
    const Handle handle = reinterpret_cast<Handle>(entry.get());
    state().pictures[picture] = std::move(entry);
    return handle;
}

Handle picture_handle(int picture) {
    auto &pictures = state().pictures;
    auto it = pictures.find(picture);
    return it == pictures.end() ? 0 : reinterpret_cast<Handle>(it->second.get());
}

void free_picture(int picture) { state().pictures.erase(picture); }

void resize_picture(int picture, int w, int h) {
    auto &pictures = state().pictures;
    auto it = pictures.find(picture);
    // Unknown numbers and sizes that are zero, negative or too large are ignored silently; the
    // image is stretched to exactly w by h.
    if (it == pictures.end() || w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) return;
    it->second->image = it->second->image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Example: 12 points at 96 dpi gives 12 * 96 / 72 = 16 pixels. 96 dpi is also the fallback when
// there is no primary screen.
int font_pixel_height(int points) {
    double dpi = 96.0;
    if (QScreen *screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInchY();
    // Rounded like the platform's MulDiv(points, dpi, 72).
    return int(std::lround(points * dpi / 72.0));
}

Handle load_font(int font, const std::string &face, int points, std::uint32_t flags) {
    auto &fonts = state().fonts;
    auto it = fonts.find(font);
    if (it != fonts.end()) {
        // currentFont is cleared before the old entry is freed, so it never points at freed
        // memory.
        if (state().currentFont == it->second.get()) state().currentFont = nullptr;
        fonts.erase(it);
    }
    auto entry = std::make_unique<Font>();
    entry->font = QFont(to_qt(face));
    // Clamped to at least 1, since 0 points would otherwise give a pixel size of 0.
    entry->font.setPixelSize(qMax(1, font_pixel_height(points)));
    entry->font.setBold(flags & FONT_BOLD);
    entry->font.setUnderline(flags & FONT_UNDERLINE);
    state().currentFont = entry.get();
    const Handle handle = reinterpret_cast<Handle>(entry.get());
    fonts[font] = std::move(entry);
    return handle;
}

Handle current_font_handle() { return reinterpret_cast<Handle>(state().currentFont); }

}  // namespace gui
