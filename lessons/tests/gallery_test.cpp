// The galleries: tabs in table order, where each item's files are looked
// up, and what a missing text or picture leaves on screen.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "gallery_lesson.h"
#include "lesson_fixture.h"
#include "gui/testing.h"

using namespace lessons_test;

namespace {

// Control 0 is the tab panel; qobject_cast gives null when that control is missing or is of
// another type, so callers get null before the gallery has made it.
QTabWidget *tab_panel() { return qobject_cast<QTabWidget *>(gui::testing::control_widget(0)); }

// Gives an empty list when there is no tab panel yet, so a look taken before the gallery is built
// records no titles instead of crashing.
QStringList tab_titles() {
    QStringList titles;
    if (QTabWidget *tabs = tab_panel())
        for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    return titles;
}

// Whether the gallery has built its last item (its picture box).
std::function<bool()> built(const lessons::GalleryItemTable &table) {
    // Each item takes four controls, and item n's picture box is control 4n (item 2's is control 8
    // below). The last item's box, made last, is therefore control 4 × itemCount: control 16 for a
    // four-item table. Only whether it exists is checked.
    const int lastPictureBox = 4 * int(table.itemCount);
    return [lastPictureBox] { return gui::testing::control_widget(lastPictureBox) != nullptr; };
}

class GalleryTest : public LessonTest {
protected:
    // Every file of the table where the lesson looks for it: the first text
    // in the start-up directory, the rest in the program folder; `skip`
    // names a file left out.
    void put_gallery(const lessons::GalleryItemTable &table, const QString &skip = {}) {
        // k counts from 0. Item k+1's text reads "About " plus its tab title, and its picture is
        // (200 + 10k) × 150 pixels: for example, 210 × 150 for the second item.
        for (std::size_t k = 0; k < table.itemCount; ++k) {
            const lessons::GalleryItem &item = table.items[k];
            const QByteArray text = QByteArray("About ") + item.tabTitle;
            // A file named by skip is left out whether it is the item's text or its picture.
            if (item.textFile != skip) {
                if (k == 0) put_in_startup(item.textFile, text);
                else put_in_program_folder(item.textFile, text);
            }
            if (item.pictureFile != skip)
                put_in_program_folder(item.pictureFile,
                                      picture_bytes("JPEG", 200 + 10 * int(k), 150, Qt::darkCyan));
        }
    }
};

TEST_F(GalleryTest, TabsStandInTableOrderWithTextsAndPictures) {
    put_gallery(lessons::kIgneousRocks);
    QStringList titles;
    int current = -1;
    QSize pictureSize;
    QString panelFont, title;
    std::string lastText;
    // close_when runs the look only once every item is built and the lesson waits for input. It
    // then closes window 0, so run_main returns.
    close_when(built(lessons::kIgneousRocks), [&] {
        titles = tab_titles();
        current = tab_panel()->currentIndex();
        // The second item's picture was written at 210 × 150 (k = 1), so a box of 350 × 280 means
        // the picture fills the box rather than keeping its own size.
        pictureSize = gui::testing::control_widget(8)->size();  // item 2's picture box
        panelFont = gui::testing::control_widget(13)->font().family();
        // Control 13 is the fourth item's text, and the panel shows a line break before the file's
        // own text.
        lastText = control_text(13);
        title = gui::testing::window_widget(0)->windowTitle();
        save_grab("igneousrocks-fixture");
    });
    EXPECT_EQ(gui::testing::run_main([] { lessons::run_gallery_lesson(lessons::kIgneousRocks); }), 0);
    EXPECT_EQ(title, "Igneous Rocks");
    EXPECT_EQ(titles, QStringList({"Granite", "Scoria", "Pumice", "Obsidian"}));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(pictureSize, QSize(350, 280));  // stretched
    EXPECT_EQ(panelFont, "Times New Roman");
    EXPECT_EQ(lastText, "\r\nAbout Obsidian");
}

// Only the count is checked for the stargazers; the other three galleries must also list their
// tabs sorted.
TEST_F(GalleryTest, PersonGalleriesHaveTheirCountsInAlphabeticalOrder) {
    const struct {
        const lessons::GalleryItemTable *table;
        int count;
        bool alphabetical;
    } galleries[] = {{&lessons::kStargazers, 9, false},
                     {&lessons::kLabPioneers, 17, true},
                     {&lessons::kLifeScientists, 10, true},
                     {&lessons::kEarthScientists, 9, true}};
    for (const auto &g : galleries) {
        put_gallery(*g.table);
        QDir::setCurrent(startup_dir());  // the run before made the program folder current
        QStringList titles;
        close_when(built(*g.table), [&titles] { titles = tab_titles(); });
        EXPECT_EQ(gui::testing::run_main([&g] { lessons::run_gallery_lesson(*g.table); }), 0);
        EXPECT_EQ(titles.size(), g.count) << g.table->lessonTitle;
        if (g.alphabetical) {
            QStringList sorted = titles;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(titles, sorted) << g.table->lessonTitle;
        }
        // Only the program folder is emptied; the start-up directory keeps each earlier gallery's
        // first text.
        empty_program_folder();
    }
}

// pumice.txt is the third item's text. Its failure opens a box, and the look runs while that box
// is still open, so the state at that moment is what gets checked.
TEST_F(GalleryTest, MissingTextOfItemThreeEndsAfterThreeTabs) {
    put_gallery(lessons::kIgneousRocks, "pumice.txt");
    BoxSeen box;
    QStringList titles;
    // Each flag starts at the value that fails, so a box that never opens fails the test.
    bool firstPageComplete = false, thirdHasOnlyItsPanel = false, fourthMade = true;
    answer_next_box(box, [&] {
        titles = tab_titles();
        firstPageComplete = gui::testing::control_widget(4) && gui::picture_handle(3) &&
                            control_text(1) == "\r\nAbout Granite";
        // Control 9, the third item's text panel, is made but left empty, and control 10 after it
        // is never made. Control 13 being absent shows the fourth item was never started.
        thirdHasOnlyItsPanel =
            gui::testing::control_widget(9) && control_text(9).empty() && !gui::testing::control_widget(10);
        fourthMade = gui::testing::control_widget(13) != nullptr;
        save_grab("igneousrocks-missing-text");
    });
    EXPECT_EQ(gui::testing::run_main([] { lessons::run_gallery_lesson(lessons::kIgneousRocks); }), 0);
    EXPECT_EQ(box.text, "File for Reading cannot be opened.");
    EXPECT_EQ(titles, QStringList({"Granite", "Scoria", "Pumice"}));
    EXPECT_TRUE(firstPageComplete);
    EXPECT_TRUE(thirdHasOnlyItsPanel);
    EXPECT_FALSE(fourthMade);
}

TEST_F(GalleryTest, FirstTextComesFromTheStartUpDirectory) {
    // The whole gallery in the program folder, nothing in the start-up
    // directory: the first text is not found.
    put_gallery(lessons::kMetamorphicRocks);
    // put_gallery left the first text in the start-up directory; it is copied to the program
    // folder and then removed, so only the start-up lookup can fail.
    put_in_program_folder("schist.txt", "About Schist");
    QFile::remove(QDir(startup_dir()).filePath("schist.txt"));
    BoxSeen box;
    int tabs = -1;
    // tabs starts at -1, so a box that never opens fails the test. One tab means the first page
    // was made before the read failed.
    answer_next_box(box, [&tabs] { tabs = tab_titles().size(); });
    EXPECT_EQ(gui::testing::run_main([] { lessons::run_gallery_lesson(lessons::kMetamorphicRocks); }), 0);
    EXPECT_EQ(box.text, "File for Reading cannot be opened.");
    EXPECT_EQ(tabs, 1);
}

TEST_F(GalleryTest, AMissingPictureLeavesItsAreaEmpty) {
    // With gneiss.jpg left out, the second item's picture handle (7) stays 0 while its area
    // control 6 is still made. The first item's picture (3) loads, and the second item's text
    // (control 5) is still read.
    put_gallery(lessons::kMetamorphicRocks, "gneiss.jpg");
    bool secondEmpty = false, firstShown = false, areaShown = false;
    std::string secondText;
    close_when(built(lessons::kMetamorphicRocks), [&] {
        secondEmpty = gui::picture_handle(7) == 0;
        areaShown = gui::testing::control_widget(6) != nullptr;
        firstShown = gui::picture_handle(3) != 0;
        secondText = control_text(5);
        // Showing the second tab puts the empty picture area into the grab.
        tab_panel()->setCurrentIndex(1);
        save_grab("metamorphicrocks-missing-picture");
    });
    EXPECT_EQ(gui::testing::run_main([] { lessons::run_gallery_lesson(lessons::kMetamorphicRocks); }), 0);
    EXPECT_TRUE(secondEmpty);
    EXPECT_TRUE(areaShown);
    EXPECT_TRUE(firstShown);
    EXPECT_EQ(secondText, "\r\nAbout Gneiss");
}

}  // namespace
