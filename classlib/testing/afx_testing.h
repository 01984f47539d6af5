// Test support for programs on the class library: a script of steps that
// answer the modal windows (message boxes, file dialogs, dialogs) a handler
// opens, and small helpers to find and drive controls. The kit's main
// (gtest_qt_main.cpp) runs the tests in a QApplication on the offscreen
// platform with the settings in a temporary home.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QAbstractButton;
class QMessageBox;

namespace afx_testing {

// What a message box showed.
struct BoxSeen {
    QString caption;
    QString text;
    int icon = -1;  // QMessageBox::Icon
};

// Each step waits until the program's active modal window matches, then
// acts on it. Steps run in order; the script polls from its own timers, so
// a step may open further modal windows.
class ModalScript {
public:
    using Match = std::function<bool(QWidget *)>;
    using Action = std::function<void(QWidget *)>;

    ModalScript();
    ~ModalScript();
    ModalScript &on(Match match, Action action);
    // Shortcuts: answer the next message box with the button of that role
    // (QMessageBox::StandardButton), remembering its caption and text.
    ModalScript &answerMessageBox(int standardButton, QString *caption = nullptr, QString *text = nullptr,
                                  int *icon = nullptr);
    bool done() const { return m_next >= m_steps.size(); }
    int stepsRun() const { return int(m_next); }

private:
    void poll();
    struct Step {
        Match match;
        Action action;
    };
    std::vector<Step> m_steps;
    size_t m_next = 0;
    std::shared_ptr<bool> m_alive;
};

ModalScript::Match isMessageBox();
ModalScript::Match isFileDialog();
ModalScript::Match isWindowTitled(const QString &title);

// The control of a dialog with that id.
QWidget *control(QWidget *window, int id);
QAbstractButton *button(QWidget *window, int id);
// Right-clicks the window at `at` (the user asks for its window menu) and
// chooses the last item of the menu it offers; returns the items' texts,
// separators left out. A modal window the chosen item opens is answered by
// a ModalScript set up before.
QStringList chooseLastFromContextMenu(QWidget *window, QPoint at);
// Runs posted events and deferred deletes.
void settle();
// Processes events until condition holds or ms pass; returns condition().
bool waitFor(const std::function<bool()> &condition, int ms = 5000);

// The test environment that sets HOME and XDG_CONFIG_HOME to a temporary
// folder while the tests run (the kit's main adds it).
::testing::Environment *temporarySettingsHome();

}  // namespace afx_testing
