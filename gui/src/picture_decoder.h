// Decoding of picture files: PNG with libpng, JPEG with libjpeg, BMP and
// icon files with Qt's image readers. A missing, corrupt or truncated file,
// or one that declares absurd dimensions, gives a null image.
#pragma once

#include <QImage>
#include <string>

namespace gui::detail {

// Largest side and largest pixel count a picture may declare.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;

QImage decode_png(const std::string &bytes);
QImage decode_jpeg(const std::string &bytes);
// Chooses the decoder by the first bytes.
QImage decode_picture(const std::string &bytes);
QImage decode_picture_file(const std::string &path);

}  // namespace gui::detail
