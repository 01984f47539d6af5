/*
 * Helpers for the menu tests. run_menu drives menu::run_main_menu under gui::testing::run_main,
 * with a UserScript acting as the user. The finders turn the runtime's control and window numbers,
 * window titles and the active modal widget into Qt widgets. The action helpers click those
 * widgets with QTest. Readiness checks such as splash_shown and main_window_shown wait for the
 * last control a window needs, not just for the window itself. The marker helpers write shell
 * scripts that log their working directory to a file and read those lines back, while
 * CurrentDirectory and EnvironmentSetting put the directory and an environment variable back when
 * they go out of scope.
 */
#include "menu_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTextStream>

#include "main_menu.h"
#include "gui/runtime.h"
#include "sub_windows.h"
#include "gui/testing.h"

namespace menu_test {

// Once the menu has returned, the script must report no failure and must have played every step;
// the exit code is passed back as it is.
int run_menu(const menu::MenuVariant &variant, UserScript &script) {
    const int code = gui::testing::run_main([&] { menu::run_main_menu(variant); }, script);
    // A wait cursor left from a link goes with the next mouse move: the user
    // moves the mouse before the next test.
    QWidget somewhere;
    // Sent to a throwaway widget, so it needs no menu window; only the move itself matters.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&somewhere, &move);
    EXPECT_EQ(script.failure(), "");
    EXPECT_TRUE(script.finished()) << "the menu ended before the script";
    return code;
}

// Callers use a null result as "not created yet", as splash_shown does with control(0).
QWidget *control(int number) { return reinterpret_cast<QWidget *>(gui::control_handle(number)); }

QWidget *runtime_window(int number) { return reinterpret_cast<QWidget *>(gui::window_handle(number)); }

// Returns the first shown top-level widget whose title matches in full.
QWidget *visible_window(const QString &title) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

// nullptr both when no modal widget is active and when the active one is not a QMessageBox.
QMessageBox *open_message_box() { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }

// A window counts as shown once its last control exists: the runtime shows
// a window before the program has created its controls.
bool splash_shown() { return visible_window("Welcome to Quillmark the Corvane") != nullptr && control(0); }

bool main_window_shown() {
    QWidget *main = visible_window("Quillmark the Corvane Main Menu");
    // Both control 3 and control 5 must exist, not just the window.
    return main && control(3) && control(5);
}

// Goes through kSubWindows in table order; a sub-window counts only once its back control exists.
QWidget *open_sub_window() {
    for (const menu::SubWindow &sub : menu::kSubWindows)
        if (QWidget *w = visible_window(sub.title))
            if (control(sub.backControl)) return w;
    return nullptr;
}

void click(QWidget *widget) {
    ASSERT_NE(widget, nullptr);
    // The click lands at the centre of the widget's own rectangle.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

namespace {
QAbstractItemView *entry_list() { return qobject_cast<QAbstractItemView *>(control(3)); }

// The centre of the row's visual rectangle, in viewport coordinates, which is where the clicks are
// sent.
QPoint entry_point(QAbstractItemView *list, int entry) {
    return list->visualRect(list->model()->index(entry, 0)).center();
}
}  // namespace

void click_entry(int entry) {
    QAbstractItemView *list = entry_list();
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry_point(list, entry));
}

void double_click_entry(int entry) {
    QAbstractItemView *list = entry_list();
    ASSERT_NE(list, nullptr);
    const QPoint at = entry_point(list, entry);
    // A plain click comes first, so the list sees a first click before the double click, as with a
    // real user.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void press_ok(QMessageBox *box) {
    ASSERT_NE(box, nullptr);
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    click(ok);
}

// The first item in any title's menu whose text matches in full is chosen. If its menu did not
// open, the item is not clicked and no failure is added; a text found in no menu fails the test.
void choose_menu_item(const QString &text) {
    QWidget *main = runtime_window(0);
    ASSERT_NE(main, nullptr);
    auto *bar = main->findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        if (!menu) continue;
        for (QAction *item : menu->actions()) {
            if (item->text() != text) continue;
            // Open the title's menu with a click, then click the item; the
            // menu bar of a disabled window does not open.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            if (menu->isVisible())
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
}

void release_over_splash(Qt::MouseButton button) {
    QWidget *picture = control(0);
    ASSERT_NE(picture, nullptr);
    // Only a release is sent, at (100,100) inside the picture; no press comes before it.
    QTest::mouseRelease(picture, button, {}, QPoint(100, 100));
}

QString suite_dir() { return QStringLiteral(MENU_SUITE_DIR); }
QString grabs_dir() {
    // mkpath also succeeds when the folder exists, so every call may create it.
    QDir().mkpath(QStringLiteral(MENU_GRABS_DIR));
    return QStringLiteral(MENU_GRABS_DIR);
}

void write_marker_program(const QDir &folder, const QString &name, const QString &marker) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QTextStream out(&file);
    // pwd -P prints the physical path with symlinks resolved, and >> appends, so each run adds one
    // line.
    out << "#!/bin/sh\npwd -P >> '" << marker << "'\n";
    file.close();
    // Owner-only read, write and execute, so the runtime can start the script.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList marker_contents(const QString &marker) {
    QFile file(marker);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A missing file gives an empty list; SkipEmptyParts drops the empty part after the last
    // newline, so one run gives one entry.
    return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

int marker_lines(const QString &marker) { return marker_contents(marker).size(); }

// The old directory is saved before the change, and the destructor returns to it.
CurrentDirectory::CurrentDirectory(const QString &dir) : saved_(QDir::currentPath()) {
    QDir::setCurrent(dir);
}
CurrentDirectory::~CurrentDirectory() { QDir::setCurrent(saved_); }

EnvironmentSetting::EnvironmentSetting(const char *name, const QByteArray &value)
    : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
}
EnvironmentSetting::~EnvironmentSetting() {
    if (wasSet_) qputenv(name_, saved_);
    else qunsetenv(name_);
}

}  // namespace menu_test
