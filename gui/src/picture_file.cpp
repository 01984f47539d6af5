#include "picture_decoder.h"

#include <QBuffer>
#include <QImageReader>

#include <fstream>
#include <sys/stat.h>

namespace gui::detail {

namespace {

constexpr long long kMaxPictureFileBytes = 256LL * 1024 * 1024;

bool read_whole_file(const std::string &path, std::string &bytes) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > kMaxPictureFileBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool starts_with(const std::string &bytes, const char *magic, std::size_t n) {
    return bytes.size() >= n && bytes.compare(0, n, magic, n) == 0;
}

QImage decode_bmp_or_icon(const std::string &bytes) {
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "ico" && format != "cur")
        return {};
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
                           (long long)size.width() * size.height() > kMaxPicturePixels))
        return {};
    return reader.read();
}

}  // namespace

QImage decode_picture_file(const std::string &path) {
    std::string bytes;
    if (!read_whole_file(path, bytes) || bytes.empty())
        return {};
    if (starts_with(bytes, "\x89PNG\r\n\x1a\n", 8))
        return decode_png(bytes);
    if (starts_with(bytes, "\xFF\xD8\xFF", 3))
        return decode_jpeg(bytes);
    return decode_bmp_or_icon(bytes);
}

}  // namespace gui::detail
