// Running the main menu in process and finding its windows and controls.
#pragma once

#include <QDir>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

#include "menu_variant.h"
#include "gui/user_script.h"

namespace menu_test {

using gui::testing::UserScript;

// Runs the menu with the script acting as its user until the menu ends.
// Returns the exit code, or -1 when the menu returned without ending.
int run_menu(const menu::MenuVariant &variant, UserScript &script);

// ---- Finding things on screen ------------------------------------------------
QWidget *control(int number);                   // a control of the runtime, or nullptr
QWidget *runtime_window(int number);            // a window of the runtime, or nullptr
QWidget *visible_window(const QString &title);  // a shown top-level window
QMessageBox *open_message_box();                // the message box being shown, or nullptr
bool splash_shown();
bool main_window_shown();
// The sub-window that is open, or nullptr.
QWidget *open_sub_window();

// ---- User actions ------------------------------------------------------------
void click(QWidget *widget);
void click_entry(int entry);  // a click on EntryList's line
void double_click_entry(int entry);
void press_ok(QMessageBox *box);
void choose_menu_item(const QString &text);  // an item of MainWindow's Help menu
void release_over_splash(Qt::MouseButton button);

// ---- Folders and programs ------------------------------------------------------
QString suite_dir();  // the install folder with the menu's pictures and help
QString grabs_dir();  // where grabs of the windows are saved

// An executable shell script in folder that appends its working directory
// to the file marker each time it runs.
void write_marker_program(const QDir &folder, const QString &name, const QString &marker);
// The lines of the marker file (0 when it does not exist).
int marker_lines(const QString &marker);
QStringList marker_contents(const QString &marker);

// Makes dir the current directory for the life of the object.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString &dir);
    ~CurrentDirectory();

private:
    QString saved_;
};

// Sets an environment variable for the life of the object.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char *name, const QByteArray &value);
    ~EnvironmentSetting();

private:
    const char *name_;
    QByteArray saved_;
    bool wasSet_;
};

}  // namespace menu_test
