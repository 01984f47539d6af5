/*
 * Builds one tabbed gallery from a table: a window with a tab panel, then one tab per item holding
 * a text panel and a scroll area with its picture. It then waits for the window to close and ends
 * the program. build_item numbers each item's controls from its index, so no two pages share a
 * control number.
 */
#include "gallery_lesson.h"

#include "lesson_frame.h"

namespace lessons {
namespace {

constexpr int kTabPanel = 0;
constexpr int kFont = 0;
constexpr int kGalleryPictureWidth = 350;
constexpr int kGalleryPictureHeight = 280;

// Item k (from 0) uses four numbers from 4k: its panel, its picture area,
// its picture and its picture box.
void build_item(const GalleryItem &item, int k) {
    // Item 2 uses 9 to 12; items start at 1 because 0 is the tab panel.
    const int n = 4 * k;
    const int panel = n + 1, area = n + 2, picture = n + 3, pictureBox = n + 4;
    gui::add_control_item(kTabPanel, gui::ITEM_APPEND, item.tabTitle);
    gui::create_text_field(panel, 10, 300, 745, 200, "", TEXT_PANEL_FLAGS);
    load_lesson_text(item.textFile, panel);
    gui::set_control_font(panel, gui::current_font_handle());
    gui::create_scroll_area(area, item.areaX, item.areaY, item.areaWidth, item.areaHeight, item.innerWidth,
                            item.innerHeight, 0);
    gui::load_picture(picture, item.pictureFile);
    if (item.resizePicture) gui::resize_picture(picture, kGalleryPictureWidth, kGalleryPictureHeight);
    gui::create_picture_box(pictureBox, 5, 5, 0, 0, gui::picture_handle(picture));
    gui::close_control_list();
}

}  // namespace

void run_gallery_lesson(const GalleryItemTable &table) {
    start_lesson_frame();
    // Loaded before any panel exists, so each panel takes it through current_font_handle.
    gui::load_font(kFont, "Times New Roman", 14);
    open_lesson_window(table.lessonTitle, kLessonCentred, /*keptOnTop=*/false,
                       /*mustBecomeControlList=*/true);
    gui::create_tab_panel(kTabPanel, 10, 10, 770, 550);
    for (std::size_t k = 0; k < table.itemCount; ++k) build_item(table.items[k], static_cast<int>(k));
    run_lesson_event_loop();
    end_lesson();
}

}  // namespace lessons
