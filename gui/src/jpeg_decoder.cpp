// JPEG through libjpeg. Its fatal errors leave through longjmp to the one
// setjmp below; nothing with a destructor lives between the two. A file
// that ends before its data does is refused rather than padded with grey.
#include "picture_decoder.h"

#include <QSysInfo>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace gui::detail {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    bool truncated;
};

void on_fatal_error(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

void on_message(j_common_ptr info, int level) {
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    if (level < 0 && err->base.msg_code == JWRN_JPEG_EOF) err->truncated = true;
    // Other warnings (stray bytes before a marker) leave a usable picture.
}

void cmyk_to_rgb(const unsigned char *in, unsigned char *out, int width, bool inverted) {
    for (int i = 0; i < width; ++i, in += 4, out += 3) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (inverted) {  // Adobe writes CMYK inverted
            out[0] = (unsigned char)(c * k / 255);
            out[1] = (unsigned char)(m * k / 255);
            out[2] = (unsigned char)(y * k / 255);
        } else {
            out[0] = (unsigned char)((255 - c) * (255 - k) / 255);
            out[1] = (unsigned char)((255 - m) * (255 - k) / 255);
            out[2] = (unsigned char)((255 - y) * (255 - k) / 255);
        }
    }
}

// Decodes into `out`, which the caller owns; false on any failure.
bool decode_into(const std::string &bytes, QImage *out) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = on_fatal_error;
    err.base.emit_message = on_message;
    err.truncated = false;
    unsigned char *volatile cmykRow = nullptr;

    if (setjmp(err.escape)) {
        delete[] cmykRow;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.data()), (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > unsigned(kMaxPictureSide) ||
        info.image_height > unsigned(kMaxPictureSide) ||
        (long long)info.image_width * info.image_height > kMaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // Straight into the layout of the screen's pixmaps where libjpeg can
    // write it (0xffRRGGBB words, alpha byte set to 0xff): a picture in
    // 3-byte RGB would be converted again each time it is shown.
#if defined(JCS_ALPHA_EXTENSIONS)
    const bool wordPixels = !cmyk;
    const J_COLOR_SPACE wordSpace =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
#else
    const bool wordPixels = false;
    const J_COLOR_SPACE wordSpace = JCS_RGB;
#endif
    info.out_color_space = cmyk ? JCS_CMYK : wordPixels ? wordSpace : JCS_RGB;
    jpeg_start_decompress(&info);

    *out = QImage(int(info.output_width), int(info.output_height),
                  wordPixels ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (out->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (cmyk) cmykRow = new unsigned char[info.output_width * 4];
    while (info.output_scanline < info.output_height) {
        unsigned char *line = out->scanLine(int(info.output_scanline));
        JSAMPROW row = cmyk ? cmykRow : line;
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk) cmyk_to_rgb(cmykRow, line, int(info.output_width), info.saw_Adobe_marker);
        if (err.truncated) break;
    }
    delete[] cmykRow;
    cmykRow = nullptr;
    if (!err.truncated) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !err.truncated;
}

}  // namespace

QImage decode_jpeg(const std::string &bytes) {
    QImage image;
    if (!decode_into(bytes, &image)) return {};
    return image;
}

}  // namespace gui::detail
