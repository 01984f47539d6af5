// What the lesson pictures show, read back from the installed files: the
// parts a lesson text refers to are drawn with ink, where the lesson's
// window shows them.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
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
