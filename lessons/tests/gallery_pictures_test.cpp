// The gallery pictures of the install folder as the lessons show them: the
// picture areas scroll only by dragging their scroll bars (the arrows have no
// step, the wheel does nothing), so everything a picture shows must stand in
// the part of its area that is visible at the start.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>

#include "gallery_lesson.h"
#include "lesson_fixture.h"
#include "gui/testing.h"
#include "gui/user_script.h"

using namespace lessons_test;

namespace {

struct Gallery {
    const char *name;
    const lessons::GalleryItemTable *table;
};

void PrintTo(const Gallery &gallery, std::ostream *out) { *out << gallery.name; }

struct Shown {
    std::string picture;
    QSize visible;                        // of the picture box's area, at its start position
    QRect box;                            // the picture box in the inner area
    int hiddenPixels = 0, hiddenInk = 0;  // outside the visible part; of them not plain
};

// Whether a pixel differs from the picture's background (its top-left
// corner) by more than JPEG noise.
bool is_ink(QRgb pixel, QRgb background) {
    return std::abs(qRed(pixel) - qRed(background)) > 28 ||
           std::abs(qGreen(pixel) - qGreen(background)) > 28 ||
           std::abs(qBlue(pixel) - qBlue(background)) > 28;
}

Shown look_at_item(const lessons::GalleryItem &item, int k) {
    Shown shown;
    shown.picture = item.pictureFile;
    auto *area = qobject_cast<QScrollArea *>(gui::testing::control_widget(4 * k + 2));
    auto *box = qobject_cast<QLabel *>(gui::testing::control_widget(4 * k + 4));
    if (!area || !box || !area->widget()) return shown;
    const QRect visible = QRect(QPoint(0, 0), area->viewport()->size()) & area->widget()->rect();
    shown.visible = visible.size();
    shown.box = box->geometry();
    const QImage image = box->pixmap().toImage();
    if (image.isNull()) return shown;
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (visible.contains(shown.box.topLeft() + QPoint(x, y))) continue;
            ++shown.hiddenPixels;
            if (is_ink(image.pixel(x, y), background)) ++shown.hiddenInk;
        }
    return shown;
}

class GalleryPictureTest : public LessonTest, public ::testing::WithParamInterface<Gallery> {};

TEST_P(GalleryPictureTest, EveryPictureShowsWholeInTheVisiblePartOfItsArea) {
    const Gallery &gallery = GetParam();
    const lessons::GalleryItemTable &table = *gallery.table;
    const QDir suite(LESSONS_SUITE_DIR);
    if (!QFile::exists(suite.filePath(table.items[0].pictureFile)))
        GTEST_SKIP() << "the lesson data is not in " << LESSONS_SUITE_DIR << " yet";
    for (const QFileInfo &file : suite.entryInfoList(QDir::Files))
        QFile::link(file.absoluteFilePath(), QDir(program_folder()).filePath(file.fileName()));
    ASSERT_TRUE(QDir::setCurrent(suite.path()));

    // Each tab in turn, as the user chooses it, is looked at once it is laid out.
    std::vector<Shown> seen;
    const std::string name = gallery.name;
    gui::testing::UserScript user;
    user.pause(300);
    for (int k = 0; k < int(table.itemCount); ++k)
        user.then("choose tab " + std::to_string(k + 1),
                  [k, &table, name] {
                      auto *tabs = qobject_cast<QTabWidget *>(gui::testing::control_widget(0));
                      ASSERT_NE(tabs, nullptr);
                      tabs->setCurrentIndex(k);
                      if (k == 0 || k == int(table.itemCount) - 1)
                          save_grab(QString::fromStdString(name + "-tab" + std::to_string(k + 1)));
                  })
            .pause(30)
            .then("look at tab " + std::to_string(k + 1),
                  [k, &table, &seen] { seen.push_back(look_at_item(table.items[k], k)); });
    user.then("close", [] { gui::testing::request_close(0); });
    EXPECT_EQ(gui::testing::run_main([&table] { lessons::run_gallery_lesson(table); }, user), 0);
    EXPECT_EQ(user.failure(), "");

    ASSERT_EQ(seen.size(), table.itemCount);
    for (const Shown &item : seen) {
        EXPECT_FALSE(item.box.isEmpty()) << item.picture << " is not shown";
        EXPECT_EQ(item.hiddenInk, 0) << item.picture << ": " << item.hiddenInk << " of the "
                                     << item.hiddenPixels << " pixels outside the visible "
                                     << item.visible.width() << " x " << item.visible.height()
                                     << " are drawn (picture box at " << item.box.x() << "," << item.box.y()
                                     << ", " << item.box.width() << " x " << item.box.height() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, GalleryPictureTest,
                         ::testing::Values(Gallery{"igneousrocks", &lessons::kIgneousRocks},
                                           Gallery{"metamorphicrocks", &lessons::kMetamorphicRocks},
                                           Gallery{"planets", &lessons::kPlanets},
                                           Gallery{"stargazers", &lessons::kStargazers},
                                           Gallery{"labpioneers", &lessons::kLabPioneers},
                                           Gallery{"lifescientists", &lessons::kLifeScientists},
                                           Gallery{"earthscientists", &lessons::kEarthScientists}),
                         [](const ::testing::TestParamInfo<Gallery> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
