// Internal state of the runtime: the numbered objects of every kind, the
// current control list and the queue of events that wait_window_event hands
// out. Only the runtime's own sources include this header.
#pragma once

#include "gui/runtime.h"

#include <QFont>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace gui::detail {

class RuntimeWindow;

struct QueuedEvent {
    int code = 0;
    int control = -1;
    int menu = -1;
    int window = -1;
};

// Adds an event for the program's next wait_window_event.
void post_event(const QueuedEvent &event);
void post_control_event(int control);

enum class ControlKind {
    TextField,
    Button,
    PictureBox,
    ScrollArea,
    Splitter,
    WebView,
    TabPanel,
    Container,
    ListBox,
    PictureButton,
    Frame,
    Hyperlink
};

struct Control {
    ControlKind kind;
    QPointer<QWidget> widget;
    // Where nested controls go (scroll area's inner area, container's inside).
    QPointer<QWidget> host;
};

struct Picture {
    QImage image;
};

struct Font {
    QFont font;
};

struct File {
    std::FILE *stream = nullptr;
    ~File();
};

struct State {
    std::map<int, QPointer<RuntimeWindow>> windows;
    // The window that came to the front last (opened or activated).
    QPointer<RuntimeWindow> frontWindow;
    std::map<int, Control> controls;
    std::map<int, std::unique_ptr<Picture>> pictures;
    std::map<int, std::unique_ptr<Font>> fonts;
    std::map<int, std::unique_ptr<File>> files;

    // The control list stack: the bottom is the window's, nested lists
    // (scroll area, container, tab page) above it.
    std::vector<QPointer<QWidget>> controlLists;
    // The tab panel whose page is the top of the stack, if any.
    QPointer<QWidget> tabPageOwner;

    QPointer<QMenuBar> menuBar;
    QPointer<QMenu> menuTitle;
    int menuNumber = -1;

    Font *currentFont = nullptr;
    std::unique_ptr<QFont> defaultControlFont;

    File *currentFile = nullptr;

    std::deque<QueuedEvent> events;
    QueuedEvent lastEvent;
    bool waitingForEvent = false;  // inside wait_window_event

    bool loadPictureEntersProgramFolder = false;
};

State &state();

// The widget that controls created now become children of (0 when none).
QWidget *current_list_host();
// A live control under the number, or nullptr.
Control *find_control(int control);
// Registers a new control widget under its number, freeing the old one.
Handle add_control(int control, ControlKind kind, QWidget *widget, int x, int y, int w, int h,
                   QWidget *host = nullptr);
void free_control(int control);

// The picture behind a bitmap handle, or nullptr for 0 or an unknown handle.
Picture *find_picture_by_handle(Handle bitmap);
// The font behind a font handle, or nullptr.
Font *find_font_by_handle(Handle font);
// The font that new controls get.
QFont default_control_font();

// The runtime's window behind a window handle, or nullptr.
RuntimeWindow *find_window_by_handle(Handle window);
// The program's front window: the active one of its windows, else the one
// that came to the front last and is still shown; nullptr when none is shown.
RuntimeWindow *front_window();
// The number of the runtime window that holds the widget, or -1.
int window_number_of(const QWidget *widget);

// Text conversion between the programs' single-byte strings and Qt.
QString to_qt(const std::string &bytes);
std::string from_qt(const QString &text);

// Teardown helpers of end_program.
// Set by the music code the first time music is started, so that a program
// that plays none neither links nor loads the synthesizer.
extern void (*music_teardown)();
void close_all_help_viewers();
void free_all_windows();
void reset_control_lists();

// Chromium's sandbox refuses to run as root: adds --no-sandbox to the web
// engine's flags when running as root. Cheap, and free of the web engine.
void allow_web_view_as_root();

// Colour value red + green*256 + blue*65536 as a QColor.
QColor to_qcolor(std::uint32_t colour);

}  // namespace gui::detail
