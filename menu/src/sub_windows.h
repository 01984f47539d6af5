// The sub-windows of links (three SubtestWindows and the TopicLinksWindow),
// their hyperlinks with the programs they start, and their BackButtons.
#pragma once

namespace menu {

struct Link {
    int control;
    const char *label;
    int x, y, w, h;
    const char *programFile;  // a bare file name
};

struct SubWindow {
    int window;
    const char *title;
    int innerWidth, innerHeight;
    int frameControl;  // the "Select" frame around the links, -1 none
    int frameHeight;
    const Link *links;
    int linkCount;
    int linkPoints;  // Arial bold underlined, one font per link from font 2
    int backControl;
    int backX, backY;
};

constexpr int kSubWindowCount = 4;
extern const SubWindow kSubWindows[kSubWindowCount];

// The sub-window with that window number, or nullptr.
const SubWindow *find_sub_window(int window);
// The sub-window whose BackButton is that control, or nullptr.
const SubWindow *sub_window_of_back_button(int control);
// The hyperlink with that control number (the LaunchTable), or nullptr.
const Link *find_link(int control);

// Disables MainWindow, opens the sub-window centred over it and creates its
// frame, links and BackButton.
void open_sub_window(const SubWindow &sub);
// Closes the sub-window and hands control back to MainWindow.
void close_sub_window(int window);

// The hyperlink action: the wait cursor, then the link's program.
void start_link_program(const Link &link);

}  // namespace menu
