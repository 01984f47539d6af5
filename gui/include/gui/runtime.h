// The GUI runtime of the main menu and the lesson programs: numbered windows,
// controls, pictures, fonts, files, music and menus over Qt Widgets.
//
// Every object bears a small number chosen by the program, one number space
// per kind. Creating an object under a number in use frees the old one first.
// Texts are single-byte Windows-1252 strings (std::string holds the bytes).
// A result of 0 is a failure; no operation shows a message of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gui {

using Handle = std::intptr_t;  // 0 = no object / failure

// Window flags.
constexpr std::uint32_t WINDOW_SCREEN_CENTERED = 0x1;
constexpr std::uint32_t WINDOW_MAXIMIZE_BOX = 0x10000;
constexpr std::uint32_t WINDOW_MINIMIZE_BOX = 0x20000;
constexpr std::uint32_t WINDOW_SIZE_BORDER = 0x40000;
constexpr std::uint32_t WINDOW_SYSTEM_MENU = 0x80000;
constexpr std::uint32_t WINDOW_TITLE_BAR = 0xC00000;
constexpr std::uint32_t WINDOW_MAXIMIZED = 0x1000000;

// Text field flags.
constexpr std::uint32_t TEXT_FIELD_CENTER = 1;
constexpr std::uint32_t TEXT_FIELD_RIGHT = 2;
constexpr std::uint32_t TEXT_FIELD_MULTILINE = 4;
constexpr std::uint32_t TEXT_FIELD_AUTO_VSCROLL = 0x40;
constexpr std::uint32_t TEXT_FIELD_READ_ONLY = 0x800;
constexpr std::uint32_t TEXT_FIELD_VSCROLL_BAR = 0x200000;
constexpr std::uint32_t TEXT_PANEL_FLAGS = 0x200847;

constexpr std::uint32_t BUTTON_LEFT_ALIGNED = 0x100;
constexpr std::uint32_t CONTAINER_RAISED_BORDER = 2;
constexpr std::uint32_t SPLITTER_SIDE_BY_SIDE = 1;
constexpr std::uint32_t SPLITTER_SEPARATOR = 2;
constexpr std::uint32_t FONT_UNDERLINE = 4;
constexpr std::uint32_t FONT_BOLD = 0x100;
constexpr int COLOR_BACK = 2;
constexpr int MESSAGE_BOX_OK = 0;
constexpr int ITEM_APPEND = -1;
constexpr int DEFAULT_FONT = -1;

// Event codes of wait_window_event.
constexpr int EVENT_CLOSE_WINDOW = 16;
constexpr int EVENT_LEFT_BUTTON_UP = 514;
constexpr int EVENT_RIGHT_BUTTON_UP = 517;
constexpr int EVENT_CONTROL = 13100;
constexpr int EVENT_MENU = 13101;
// Window events, which the programs drop (raw message numbers).
constexpr int EVENT_WINDOW_MOVED = 3;
constexpr int EVENT_WINDOW_SIZED = 5;
constexpr int EVENT_WINDOW_ACTIVATED = 6;

// Colour = red + green*256 + blue*65536.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// ---- Life cycle -----------------------------------------------------------

// Sets up the runtime (creates the QApplication when none exists yet).
// Called once at the start of a program's main routine.
void runtime_init(int argc, char **argv);

// Frees every object (music, pictures, windows highest number first, fonts,
// files), closes the help viewers and ends the program with exitCode.
// Never returns: the installed exit handler ends the process (std::exit by
// default; tests install one that throws ProgramExit).
[[noreturn]] void end_program(int exitCode);

struct ProgramExit {
    int code;
};
void set_exit_handler(std::function<void(int)> handler);  // must not return

// The folder of the running program file (/proc/self/exe), with its
// trailing "/"; empty when it cannot be found. It never changes.
const std::string &ProgramFolder();

// The lessons' rule: when set, every load_picture first makes ProgramFolder
// the current directory. Off by default (the main menu leaves the current
// directory alone); end_program turns it off again.
void set_load_picture_enters_program_folder(bool enters);

// ---- Windows ----------------------------------------------------------------

Handle open_window(int window, int x, int y, int innerWidth, int innerHeight, const std::string &title,
                   std::uint32_t flags, Handle owner = 0);
Handle window_handle(int window);
void close_window(int window);
void activate_window(int window);
int window_inner_width(int window);
int window_inner_height(int window);  // counts a menu bar into the height
// The platform's EnableWindow: a disabled window takes no input.
void enable_window(Handle window, bool enable);
// The platform's SetCursor with the standard wait cursor: the pointer keeps
// the wait shape until the mouse next moves.
void set_wait_cursor();
bool wait_cursor_shown();  // until the mouse next moves
// Keeps the window in front of every window that is not kept on top.
void set_window_topmost(int window);
// The icon every window of the program shows (an .ico, .png or .bmp file).
bool set_program_icon(const std::string &file);

// ---- Events -------------------------------------------------------------------

int wait_window_event();
int event_control();
int event_menu();
int event_window();
// Drops every event not yet handed out.
void discard_pending_events();
bool has_pending_event();  // whether wait_window_event would return at once
bool waiting_for_event();  // whether the program is blocked in wait_window_event

// ---- Controls -----------------------------------------------------------------

int create_control_list(Handle window);  // window, scroll area, container or tab page
void close_control_list();

Handle create_text_field(int control, int x, int y, int w, int h, const std::string &text,
                         std::uint32_t flags);
Handle create_button(int control, int x, int y, int w, int h, const std::string &caption,
                     std::uint32_t flags = 0);
Handle create_picture_box(int control, int x, int y, int w, int h, Handle bitmap);
Handle create_scroll_area(int control, int x, int y, int w, int h, int innerWidth, int innerHeight, int step);
Handle create_splitter(int control, int x, int y, int w, int h, int first, int second, std::uint32_t flags);
// Shows the local file `address` (a plain path); 0 when no web view can be
// made here (built without Qt WebEngine, its helper process missing, or
// QM_NO_WEB_VIEW set in the environment).
Handle create_web_view(int control, int x, int y, int w, int h, const std::string &address);
Handle create_tab_panel(int control, int x, int y, int w, int h);
Handle create_container(int control, int x, int y, int w, int h, std::uint32_t flags);
Handle create_list_box(int control, int x, int y, int w, int h);
Handle create_picture_button(int control, int x, int y, int w, int h, Handle bitmap);
Handle create_frame(int control, int x, int y, int w, int h, const std::string &caption);
Handle create_hyperlink(int control, int x, int y, int w, int h, const std::string &text,
                        std::uint32_t hoverColor);

int add_control_item(int control, int position, const std::string &text);
void set_control_text(int control, const std::string &text);
std::string get_control_text(int control);  // up to 31,999 characters
void set_control_state(int control, int state);
int get_control_state(int control);  // selection, -1 none
void set_control_color(int control, int which, std::uint32_t colour);
void set_control_font(int control, Handle font);  // control or DEFAULT_FONT
Handle control_handle(int control);               // the control's widget, 0 when none

// ---- Menus --------------------------------------------------------------------

Handle create_menu_bar(int menu, Handle window);
void add_menu_title(const std::string &text);
void add_menu_item(int item, const std::string &text);

// ---- Pictures and fonts ---------------------------------------------------------

// BMP, icon, PNG (libpng) or JPEG (libjpeg). A missing, corrupt or truncated
// file gives 0 ("no picture").
Handle load_picture(int picture, const std::string &file);
Handle picture_handle(int picture);
void free_picture(int picture);
void resize_picture(int picture, int w, int h);  // exact stretch, smooth
Handle load_font(int font, const std::string &face, int points, std::uint32_t flags = 0);
Handle current_font_handle();

// Pixel height of a font of this many points on the primary screen:
// points * DPI / 72, rounded.
int font_pixel_height(int points);

// ---- Files --------------------------------------------------------------------

// 1, or 0 when the file is missing, not a plain file (a folder, a pipe, a
// device) or not readable.
int open_file_for_reading(int file, const std::string &name);
// From the file opened last. A line ends at CR LF, CR, LF or NUL (not part
// of it); "" at the end of the file. At most 63,999 bytes are kept of a
// longer line, whose rest is skipped.
std::string read_line();
bool end_of_file(int file);
void close_file(int file);

// ---- Messages, music, programs, help, system ------------------------------------

int message_box(const std::string &title, const std::string &text, int flags);
// Music plays MIDI files through FluidSynth with a General MIDI soundfont
// from /usr/share/sounds/sf2. The environment variable QM_AUDIO_DRIVER picks
// FluidSynth's audio driver (default: its own choice; "file" renders into
// the file QM_AUDIO_FILE, e.g. /dev/null, for tests without a sound device).
// init_music gives 0 when no soundfont or audio output can be opened; the
// other music operations then do nothing.
int init_music();
int load_music(int music, const std::string &file);
int play_music(int music, Handle window);
void stop_music();
bool music_playing(int music);
int current_music();  // the number stop_music acts on, -1 before init_music
// Starts the program without a shell and without waiting: the running
// program's folder first, then the current directory, then PATH; "x.exe"
// not found is tried as "x"; last, xdg-open on a file of the current
// directory. True when something was started.
bool run_program(const std::string &file);
// Shows the topic in a viewer window beside the program's windows; a
// missing file or topic shows the viewer's own "not found" page.
void open_help_topic(const std::string &file, const std::string &topic);
bool help_available();         // whether help can be shown at all
int open_help_viewer_count();  // viewer windows now open
int display_width(int display);
int display_height(int display);
std::string get_environment_variable(const std::string &name);
bool set_current_directory(const std::string &path);
std::string current_directory();  // absolute, no trailing "/" but at the root
int random_number(int max);       // 0 to max inclusive

}  // namespace gui
