// Pictures: decoding, broken files, resizing, picture boxes and buttons.
#include "fixture.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <random>
#include <unistd.h>

using namespace gui;
using gui::testing::control_widget;

namespace {

// A 40 x 30 picture: red left half, blue right half, a green top row.
QImage sample_image() {
    // Format_RGB32 has no alpha, so every pixel is opaque; the green strip is drawn last and
    // covers the top 8 rows of both halves.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    p.fillRect(20, 0, 20, 30, Qt::blue);
    p.fillRect(0, 0, 40, 8, Qt::green);
    return image;
}

std::string encoded(const QImage &image, const char *format) {
    // Encodes into memory through a QBuffer so the bytes can be altered before they are written; a
    // format that cannot be saved leaves the string empty.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted at
// the end, as a PNG chunk stores it.
std::uint32_t crc32_of(const std::string &bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only for odd values, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, the order PNG uses.
std::string be32(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A PNG whose header declares width x height, with a correct CRC.
std::string png_declaring(std::uint32_t width, std::uint32_t height) {
    std::string png = encoded(sample_image(), "png");
    // IHDR data begins at offset 16 with width and height, followed by the five bytes at offset 24
    // (depth, colour type, compression, filter, interlace), which are kept from the real file.
    const std::string body = "IHDR" + be32(width) + be32(height) + png.substr(24, 5);
    // Replaces the 17 bytes of chunk type and data starting at offset 12, then the four CRC bytes
    // at 29, so the header passes its checksum and only the declared size is wrong.
    png.replace(12, 17, body);
    png.replace(29, 4, be32(crc32_of(body)));
    return png;
}

// A JPEG whose frame header declares width x height.
std::string jpeg_declaring(std::uint16_t width, std::uint16_t height) {
    std::string jpg = encoded(sample_image(), "jpg");
    // Scans for a baseline (C0) or progressive (C2) start-of-frame marker; i + 9 < size keeps
    // every byte written below in range.
    for (std::size_t i = 2; i + 9 < jpg.size(); ++i)
        if ((unsigned char)jpg[i] == 0xFF &&
            ((unsigned char)jpg[i + 1] == 0xC0 || (unsigned char)jpg[i + 1] == 0xC2)) {
            // After the marker come a two-byte length and one precision byte, then height and
            // width, each big-endian.
            jpg[i + 5] = char(height >> 8);
            jpg[i + 6] = char(height);
            jpg[i + 7] = char(width >> 8);
            jpg[i + 8] = char(width);
            // Only the first frame header found is changed.
            break;
        }
    return jpg;
}

// A BMP whose header declares width x height.
std::string bmp_declaring(std::uint32_t width, std::uint32_t height) {
    std::string bmp = encoded(sample_image(), "bmp");
    // The BMP info header holds the width at offset 18 and the height at 22, each four bytes
    // little-endian.
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char(width >> (8 * i));
        bmp[22 + i] = char(height >> (8 * i));
    }
    return bmp;
}

// Keeps the first half, cutting the file off in the middle of its data.
std::string half(const std::string &bytes) { return bytes.substr(0, bytes.size() / 2); }

std::string flipped_in_middle(std::string bytes) {
    // XOR with 0x55 flips four bits of the middle byte, so the length stays the same but the
    // content is wrong.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
    return bytes;
}

}  // namespace

class Pictures : public RuntimeTest {};

TEST_F(Pictures, EachFormatLoadsWithItsOwnSizeAndColours) {
    for (const char *format : {"png", "jpg", "bmp", "ico"}) {
        const std::string path = write_file(std::string("good.") + format, encoded(sample_image(), format));
        const Handle bitmap = load_picture(1, path);
        ASSERT_NE(bitmap, 0) << format;
        EXPECT_EQ(picture_handle(1), bitmap);
        open_test_window();
        // Created with zero size, the box takes the picture's own 40 x 30 size.
        create_picture_box(2, 0, 0, 0, 0, bitmap);
        const QPixmap shown = qobject_cast<QLabel *>(control_widget(2))->pixmap();
        EXPECT_EQ(shown.size(), QSize(40, 30)) << format;
        EXPECT_EQ(control_widget(2)->size(), QSize(40, 30)) << format;
        const QImage image = shown.toImage();
        // The probes at y = 20 lie below the green strip; thresholds of 200 instead of exact
        // values let lossy JPEG pass.
        EXPECT_GT(qRed(image.pixel(5, 20)), 200) << format;
        EXPECT_GT(qBlue(image.pixel(35, 20)), 200) << format;
        EXPECT_GT(qGreen(image.pixel(10, 2)), 200) << format;
    }
}

// PNGs with an alpha channel or a palette with a transparent entry keep
// their transparent pixels; opaque pixels keep their colour.
TEST_F(Pictures, PngTransparencyIsKept) {
    // The left 10 columns become fully transparent, so x = 5 lies in them and x = 35 in the opaque
    // blue half.
    QImage clear = sample_image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < 10; ++x) clear.setPixel(x, y, qRgba(0, 0, 0, 0));
    // The image is stored both as 32-bit with alpha and as an 8-bit palette, where transparency
    // sits in a palette entry.
    for (QImage::Format stored : {QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        const Handle bitmap =
            load_picture(1, write_file("clear.png", encoded(clear.convertToFormat(stored), "png")));
        ASSERT_NE(bitmap, 0) << stored;
        open_test_window();
        create_picture_box(2, 0, 0, 0, 0, bitmap);
        const QImage image = qobject_cast<QLabel *>(control_widget(2))->pixmap().toImage();
        EXPECT_EQ(qAlpha(image.pixel(5, 20)), 0) << stored;
        EXPECT_EQ(qAlpha(image.pixel(35, 20)), 255) << stored;
        EXPECT_GT(qBlue(image.pixel(35, 20)), 200) << stored;
    }
}

TEST_F(Pictures, CursorFileLoadsLikeAnIcon) {
    std::string cursor = encoded(sample_image(), "ico");
    // Changing the ICO directory's type field turns the icon file into a cursor file holding the
    // same image.
    cursor[2] = 2;  // the directory's type: 1 icon, 2 cursor
    const Handle bitmap = load_picture(1, write_file("pointer.cur", cursor));
    ASSERT_NE(bitmap, 0);
    open_test_window();
    create_picture_box(2, 0, 0, 0, 0, bitmap);
    const QImage image = qobject_cast<QLabel *>(control_widget(2))->pixmap().toImage();
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_GT(qRed(image.pixel(5, 20)), 200);
}

TEST_F(Pictures, FormatIsTakenFromTheContentNotTheName) {
    // The extensions are wrong here, yet loading succeeds, so the content decides the format.
    EXPECT_NE(load_picture(1, write_file("really-a-png.jpg", encoded(sample_image(), "png"))), 0);
    EXPECT_NE(load_picture(2, write_file("really-a-jpeg.bmp", encoded(sample_image(), "jpg"))), 0);
    // Formats other than the four are not pictures here.
    EXPECT_EQ(load_picture(3, write_file("a.gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;")), 0);
}

// One broken-file case: a name for the test instance and the bytes to write.
struct BrokenCase {
    const char *name;
    std::string bytes;
};

class BrokenPictures : public RuntimeTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPictures, GiveNoPictureAndFreeTheNumber) {
    // A good picture is loaded under 4 first, so the failed load is seen to free the number and
    // not merely leave it untouched.
    ASSERT_NE(load_picture(4, write_file("ok.png", encoded(sample_image(), "png"))), 0);
    EXPECT_EQ(load_picture(4, write_file("broken", GetParam().bytes)), 0);
    EXPECT_EQ(picture_handle(4), 0);
}

// Truncations and header-only files cut the data short; the huge and zero sizes keep valid
// checksums so only the declared size is bad; 22 ICO bytes are the 6-byte header and one 16-byte
// entry with no image; the lambda turns each name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenPictures,
    ::testing::Values(BrokenCase{"zero_bytes", ""},
                      BrokenCase{"garbage", std::string("\x13\x37 not a picture at all \x01\x02\x03", 27)},
                      BrokenCase{"png_signature_only", "\x89PNG\r\n\x1a\n"},
                      BrokenCase{"png_truncated", half(encoded(sample_image(), "png"))},
                      BrokenCase{"png_corrupt_data", flipped_in_middle(encoded(sample_image(), "png"))},
                      BrokenCase{"png_huge_dimensions", png_declaring(1000000, 1000000)},
                      BrokenCase{"png_zero_width", png_declaring(0, 30)},
                      BrokenCase{"jpeg_soi_only", "\xFF\xD8\xFF"},
                      BrokenCase{"jpeg_truncated", half(encoded(sample_image(), "jpg"))},
                      BrokenCase{"jpeg_huge_dimensions", jpeg_declaring(65000, 65000)},
                      BrokenCase{"jpeg_zero_height", jpeg_declaring(40, 0)},
                      BrokenCase{"bmp_truncated", half(encoded(sample_image(), "bmp"))},
                      BrokenCase{"bmp_huge_dimensions", bmp_declaring(0x7FFFFFFF, 0x80000000)},
                      BrokenCase{"bmp_header_only", encoded(sample_image(), "bmp").substr(0, 20)},
                      BrokenCase{"icon_truncated", half(encoded(sample_image(), "ico"))},
                      BrokenCase{"icon_directory_only", encoded(sample_image(), "ico").substr(0, 22)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Pictures, MissingFileOrFolderIsNoPicture) {
    // A missing file, a folder (the fixture's temporary directory) and an empty path all give 0.
    EXPECT_EQ(load_picture(1, temp_path("nothing.png")), 0);
    EXPECT_EQ(load_picture(1, dir_.path().toStdString()), 0);
    EXPECT_EQ(load_picture(1, ""), 0);
}

TEST_F(Pictures, ResizeStretchesExactlyAndIgnoresEmptySlots) {
    load_picture(5, write_file("p.png", encoded(sample_image(), "png")));
    // 40 x 30 to 350 x 280 is not one ratio: 8.75 times wider but 9.33 times taller.
    resize_picture(5, 350, 280);
    resize_picture(6, 350, 280);  // nothing under 6: nothing happens
    EXPECT_EQ(picture_handle(6), 0);
    open_test_window(0, 500, 400);
    create_picture_box(1, 0, 0, 0, 0, picture_handle(5));
    const QImage image = qobject_cast<QLabel *>(control_widget(1))->pixmap().toImage();
    EXPECT_EQ(image.size(), QSize(350, 280));
    // The halves stay halves: no aspect ratio is kept.
    EXPECT_GT(qRed(image.pixel(100, 140)), 200);
    EXPECT_GT(qBlue(image.pixel(250, 140)), 200);
}

TEST_F(Pictures, PictureBoxShowsThePictureUnscaledFromTheTopLeft) {
    load_picture(5, write_file("p.png", encoded(sample_image(), "png")));
    open_test_window();
    // The box is 200 x 100 but its pixmap stays 40 x 30; green at the top edge and red at y = 20
    // show the picture drawn from the top left, unscaled.
    create_picture_box(1, 10, 10, 200, 100, picture_handle(5));
    create_picture_box(2, 10, 150, 0, 0, 0);  // no picture: an empty box
    auto *box = qobject_cast<QLabel *>(control_widget(1));
    EXPECT_EQ(box->size(), QSize(200, 100));
    EXPECT_EQ(box->pixmap().size(), QSize(40, 30));
    const QImage shown = box->grab().toImage();
    EXPECT_GT(qGreen(shown.pixel(5, 0)), 200);
    EXPECT_GT(qRed(shown.pixel(5, 20)), 200);
    // With no picture and zero size, the box stays 0 x 0.
    EXPECT_EQ(control_widget(2)->size(), QSize(0, 0));
}

TEST_F(Pictures, PictureButtonCentresItsPictureAndWorksWithoutOne) {
    load_picture(2, write_file("p.bmp", encoded(sample_image(), "bmp")));
    open_test_window();
    // The picture is 30 high in a 48-high button, so it starts at y = 9 and y = 28 is below its
    // green rows; its 40 columns span x = 25 to 65 around the centre at 45.
    create_picture_button(4, 10, 10, 90, 48, picture_handle(2));
    create_picture_button(5, 110, 10, 90, 48, 0);
    auto *button = qobject_cast<QPushButton *>(control_widget(4));
    EXPECT_EQ(button->iconSize(), QSize(40, 30));
    const QImage shown = button->grab().toImage();
    EXPECT_GT(qBlue(shown.pixel(45 + 10, 28)), 200);  // right half of the picture
    EXPECT_GT(qRed(shown.pixel(45 - 10, 28)), 200);   // left half
    // A button without a picture still sends a control event carrying its number when clicked.
    gui::testing::click_control(5);
    EXPECT_TRUE(next_event_is(EVENT_CONTROL));
    EXPECT_EQ(event_control(), 5);
    gui::testing::grab_window(0, QString::fromStdString(grab_path("picture-buttons")));
}

TEST_F(Pictures, FreedPictureLeavesShownCopiesAlone) {
    load_picture(0, write_file("p.jpg", encoded(sample_image(), "jpg")));
    open_test_window();
    create_picture_box(0, 0, 0, 0, 0, picture_handle(0));
    // Freeing the number clears its slot while the box keeps the pixmap it already shows.
    free_picture(0);
    EXPECT_EQ(picture_handle(0), 0);
    EXPECT_EQ(qobject_cast<QLabel *>(control_widget(0))->pixmap().size(), QSize(40, 30));
}

TEST_F(Pictures, LessonRuleEntersTheProgramFolderOnlyWhenSet) {
    // The starting folder is saved so it can be restored, as this test changes the process's
    // current directory.
    const std::string start = current_directory();
    ASSERT_TRUE(set_current_directory(dir_.path().toStdString()));
    // The file does not exist; only the effect on the current directory is checked.
    load_picture(1, "absent.png");
    EXPECT_EQ(current_directory(), dir_.path().toStdString());  // main menu: unchanged
    set_load_picture_enters_program_folder(true);
    load_picture(1, "absent.png");
    // ProgramFolder ends in a slash and current_directory does not, so one is added before
    // comparing.
    EXPECT_EQ(current_directory() + "/", ProgramFolder());
    // Turns the rule off and restores the folder so later tests start where they did.
    set_load_picture_enters_program_folder(false);
    set_current_directory(start);
}

// Randomly damaged copies of good files: any outcome but a crash or a hang.
TEST_F(Pictures, DamagedFilesNeverCrash) {
    // A fixed seed damages the files the same way on every run, so a failure repeats.
    std::mt19937 random(20261214);
    for (const char *format : {"png", "jpg", "bmp", "ico"}) {
        const std::string good = encoded(sample_image(), format);
        for (int round = 0; round < 200; ++round) {
            std::string bytes = good;
            // 1 to 8 bytes are overwritten with random values, and every fourth round also cuts
            // the file to a random length from 0 to one byte short.
            const int damage = 1 + int(random() % 8);
            for (int k = 0; k < damage; ++k) bytes[random() % bytes.size()] = char(random());
            if (round % 4 == 0) bytes.resize(random() % bytes.size());
            const Handle bitmap = load_picture(1, write_file("damaged", bytes));
            // Whatever the load returns, the number must hold it: the handle on success, 0 after a
            // failure.
            EXPECT_EQ(picture_handle(1), bitmap);  // a picture, or a free number
        }
    }
}
