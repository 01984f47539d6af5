#include "picture_decoder.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace gui::detail {

namespace {

constexpr long long kMaxPictureFileBytes = 256LL * 1024 * 1024;

bool read_whole_file(const std::string &path, std::string &bytes) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxPictureFileBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool starts_with(const std::string &bytes, const char *magic, std::size_t n) {
    return bytes.size() >= n && bytes.compare(0, n, magic, n) == 0;
}

std::uint32_t le32(const std::string &b, std::size_t at) {
    return std::uint32_t((unsigned char)b[at]) | std::uint32_t((unsigned char)b[at + 1]) << 8 |
           std::uint32_t((unsigned char)b[at + 2]) << 16 | std::uint32_t((unsigned char)b[at + 3]) << 24;
}
std::uint16_t le16(const std::string &b, std::size_t at) {
    return std::uint16_t((unsigned char)b[at] | (unsigned char)b[at + 1] << 8);
}

// Qt's readers fill a file that ends early with black; such a file is
// refused here instead. Uncompressed bitmaps must hold all their rows;
// every image of an icon must lie inside the file.
bool holds_all_its_data(const std::string &bytes, const QByteArray &format) {
    if (format == "bmp") {
        if (bytes.size() < 54) return false;
        const long long dataOffset = le32(bytes, 10);
        const long long width = std::llabs((long long)std::int32_t(le32(bytes, 18)));
        const long long height = std::llabs((long long)std::int32_t(le32(bytes, 22)));
        const long long bitsPerPixel = le16(bytes, 28);
        const std::uint32_t compression = le32(bytes, 30);
        if (width > kMaxPictureSide || height > kMaxPictureSide || bitsPerPixel > 64)
            return false;  // absurd: refused before any arithmetic can overflow
        if (compression != 0 && compression != 3)
            return true;  // run-length data: the reader checks it as it goes
        const long long rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        return dataOffset + rowBytes * height <= (long long)bytes.size();
    }
    if (bytes.size() < 6) return false;
    const std::uint16_t count = le16(bytes, 4);
    if (count == 0 || bytes.size() < 6 + 16u * count) return false;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16u * i;
        if ((long long)le32(bytes, entry + 12) + le32(bytes, entry + 8) > (long long)bytes.size())
            return false;
    }
    return true;
}

// The format from the file's first bytes. Named up front, it sends Qt
// straight to its reader; left to Qt, the guess loads every image plugin
// installed to ask each whether it knows the file.
QByteArray bmp_or_icon_format(const std::string &bytes) {
    if (starts_with(bytes, "BM", 2)) return "bmp";
    // Icons (type 1) and cursors (type 2) share one layout and one reader.
    if (starts_with(bytes, "\0\0\1\0", 4) || starts_with(bytes, "\0\0\2\0", 4)) return "ico";
    return {};
}

QImage decode_bmp_or_icon(const std::string &bytes) {
    const QByteArray format = bmp_or_icon_format(bytes);
    if (format.isEmpty()) return {};
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) return {};
    if (!holds_all_its_data(bytes, format)) return {};
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
                           (long long)size.width() * size.height() > kMaxPicturePixels))
        return {};
    return reader.read();
}

}  // namespace

QImage decode_picture_file(const std::string &path) {
    std::string bytes;
    if (!read_whole_file(path, bytes)) return {};
    return decode_picture(bytes);
}

QImage decode_picture(const std::string &bytes) {
    if (bytes.empty()) return {};
    if (starts_with(bytes, "\x89PNG\r\n\x1a\n", 8)) return decode_png(bytes);
    if (starts_with(bytes, "\xFF\xD8\xFF", 3)) return decode_jpeg(bytes);
    return decode_bmp_or_icon(bytes);
}

}  // namespace gui::detail
