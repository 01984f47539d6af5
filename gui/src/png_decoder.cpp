// PNG through libpng's simplified reading interface, which catches libpng's
// errors itself and reports them as a zero result.
#include "picture_decoder.h"

#include <QSysInfo>

#include <png.h>

namespace gui::detail {

QImage decode_png(const std::string &bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    if (image.width == 0 || image.height == 0 || image.width > unsigned(kMaxPictureSide) ||
        image.height > unsigned(kMaxPictureSide) ||
        (long long)image.width * image.height > kMaxPicturePixels) {
        png_image_free(&image);
        return {};
    }
    // Straight into the word layout of Qt's 32-bit formats, so that showing
    // the picture needs no byte reordering; a picture without transparency
    // becomes opaque RGB32 (libpng fills the alpha bytes with 255).
    const bool transparent = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage out(int(image.width), int(image.height),
               transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull()) {
        png_image_free(&image);
        return {};
    }
    if (!png_image_finish_read(&image, nullptr, out.bits(), out.bytesPerLine(), nullptr)) {
        png_image_free(&image);
        return {};
    }
    png_image_free(&image);
    return out;
}

}  // namespace gui::detail
