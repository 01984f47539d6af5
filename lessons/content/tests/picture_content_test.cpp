// What the lesson pictures show, read back from the installed files: the
// parts a lesson text refers to are drawn with ink, where the lesson's
// window shows them.
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "art.h"

namespace {

QImage installed(const char *name) {
    return QImage(QString::fromUtf8(LESSON_SUITE_DIR) + QLatin1Char('/') + QLatin1String(name));
}

// Dark pixels in a rectangle, leaving out the rows listed in `skip_rows`.
int dark_pixels(const QImage &image, const QRect &area, const std::vector<int> &skip_rows = {}) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (std::find(skip_rows.begin(), skip_rows.end(), y) != skip_rows.end()) continue;
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++count;
    }
    return count;
}

// The lesson text sends the student to the "4 over 4" after the clef of the
// first staff (staff lines at y = 140, 150, ..., 180; clef left of x = 80).
TEST(SheetMusicPicture, TimeSignatureIsInkedAfterTheFirstClef) {
    const QImage sheet = installed("childsheet.png");
    ASSERT_FALSE(sheet.isNull());
    std::vector<int> staff_rows;
    for (int line = 140; line <= 180; line += 10)
        for (int y = line - 2; y <= line + 2; ++y) staff_rows.push_back(y);
    // Between the staff lines nothing but the two digits is drawn here.
    const QRect time_signature(84, 136, 30, 48);
    EXPECT_GT(dark_pixels(sheet, time_signature, staff_rows), 60);
    // Both digits: the upper half and the lower half each carry ink.
    EXPECT_GT(dark_pixels(sheet, QRect(84, 136, 30, 23), staff_rows), 25);
    EXPECT_GT(dark_pixels(sheet, QRect(84, 161, 30, 23), staff_rows), 25);
}

}  // namespace

namespace {

// No name on the Greek map covers another name, a place's marker or the
// legend, and everything stands inside the picture.
TEST(GreeceMap, NamesMarkersAndLegendDoNotOverlap) {
    std::vector<lesson_art::MapLabel> labels;
    const QImage map = lesson_art::ancient_greece(&labels);
    ASSERT_GT(labels.size(), 20u);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(QRectF(map.rect()).contains(labels[i].box)) << labels[i].text.toStdString();
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
                << labels[i].text.toStdString() << " overlaps " << labels[j].text.toStdString();
    }
}

}  // namespace

namespace {

std::vector<QStringList> people_rows() {
    std::vector<QStringList> rows;
    QFile file(QStringLiteral(LESSON_PEOPLE_LIST));
    if (!file.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            rows.push_back(QString::fromUtf8(line).split(QLatin1Char('\t')));
    return rows;
}

// Mean difference per colour channel of two pictures over a rectangle.
double mean_difference(const QImage &a, const QImage &b, const QRect &area) {
    double total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * area.width() * area.height());
}

// Each of the gallery's people has a picture of their own work: the drawings
// above the name plates differ clearly from one another, two by two.
TEST(GalleryPortraits, EachPersonHasADrawingOfTheirOwn) {
    const std::vector<QStringList> rows = people_rows();
    ASSERT_EQ(rows.size(), 45u);
    std::vector<QImage> pictures;
    for (const QStringList &row : rows) {
        pictures.push_back(installed(row[0].toUtf8().constData()).convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(pictures.back().isNull()) << row[0].toStdString();
    }
    const QRect drawing(12, 12, 204, 140);  // the drawing above its words and the name plate
    double closest = 1e9;
    std::string closest_pair;
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            const double difference = mean_difference(pictures[i], pictures[j], drawing);
            if (difference < closest) {
                closest = difference;
                closest_pair = rows[i][1].toStdString() + " and " + rows[j][1].toStdString();
            }
        }
    EXPECT_GT(closest, 8.0) << "the closest drawings are those of " << closest_pair;
    std::printf("closest drawings: %s, mean difference %.1f\n", closest_pair.c_str(), closest);
}

TEST(GalleryPortraits, AnUnknownEmblemDrawsNoPortrait) {
    EXPECT_TRUE(lesson_art::is_emblem(QStringLiteral("comet")));
    EXPECT_FALSE(lesson_art::is_emblem(QStringLiteral("silhouette")));
    const lesson_art::Person person{"x.jpg", "Someone", "1900-2000", "Geology", "silhouette", "Nothing"};
    EXPECT_TRUE(lesson_art::person_portrait(person).isNull());
}

}  // namespace
