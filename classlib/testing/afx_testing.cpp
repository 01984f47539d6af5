/*
 * Answers modal dialogs and menus from tests, which block in their own event loops. A ModalScript
 * polls every 5 ms for the active modal widget and runs its steps in order, each step once and
 * only when its match accepts the widget. The shared flag m_alive, cleared by the destructor,
 * keeps timer callbacks still pending from touching a destroyed script. The other helpers find
 * controls by their id property, pick from context menus, flush deferred deletions and wait for
 * conditions.
 */
#include "afx_testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace afx_testing {

ModalScript::Match isMessageBox();

ModalScript::ModalScript() : m_alive(std::make_shared<bool>(true)) {
    std::weak_ptr<bool> alive = m_alive;
    // The first poll is armed here; each poll arms the next.
    QTimer::singleShot(5, [this, alive]() {
        if (alive.lock()) poll();
    });
}

ModalScript::~ModalScript() { *m_alive = false; }

ModalScript &ModalScript::on(Match match, Action action) {
    m_steps.push_back({std::move(match), std::move(action)});
    return *this;
}

// Records the title, text and icon into whichever pointers are non-null, then clicks the given
// standard button. Nothing is clicked if the box lacks that button.
ModalScript &ModalScript::answerMessageBox(int standardButton, QString *caption, QString *text, int *icon) {
    return on(isMessageBox(), [=](QWidget *w) {
        auto *box = static_cast<QMessageBox *>(w);
        if (caption) *caption = box->windowTitle();
        if (text) *text = box->text();
        if (icon) *icon = int(box->icon());
        if (QAbstractButton *b = box->button(QMessageBox::StandardButton(standardButton))) b->click();
    });
}

// Polling continues for as long as the script lives, even after the last step.
void ModalScript::poll() {
    // Arm the next poll first: the action may run a nested event loop.
    std::weak_ptr<bool> alive = m_alive;
    QTimer::singleShot(5, [this, alive]() {
        if (alive.lock()) poll();
    });
    if (done()) return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Only the next step is tried; a modal widget it does not match is left alone until it goes
    // away.
    Step &step = m_steps[m_next];
    if (!step.match(modal)) return;
    // The step advances before its action runs, so a poll from the nested loop inside the action
    // moves on to the following step.
    ++m_next;
    step.action(modal);
}

ModalScript::Match isMessageBox() {
    return [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; };
}

ModalScript::Match isFileDialog() {
    return [](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; };
}

ModalScript::Match isWindowTitled(const QString &title) {
    return [title](QWidget *w) { return w->windowTitle() == title; };
}

QWidget *control(QWidget *window, int id) {
    if (!window) return nullptr;
    // Returns the first descendant with the id, owned windows excluded. Unlike GetDlgItem, id 0
    // matches when the property is set.
    for (QWidget *child : window->findChildren<QWidget *>())
        if (!child->isWindow() && child->property("afx_id").isValid() &&
            child->property("afx_id").toInt() == id)
            return child;
    return nullptr;
}

QAbstractButton *button(QWidget *window, int id) {
    return qobject_cast<QAbstractButton *>(control(window, id));
}

QStringList chooseLastFromContextMenu(QWidget *window, QPoint at) {
    QStringList offered;
    // The menu runs its own event loop: choose from it once it is open.
    QTimer::singleShot(50, [&offered]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no menu was offered";
            return;
        }
        for (QAction *a : menu->actions())
            if (!a->isSeparator()) offered << a->text();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().last()).center());
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
    return offered;
}

void settle() {
    // Three rounds let deletions posted while events are being handled, such as those from
    // DestroyWindow, take place too.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

bool waitFor(const std::function<bool()> &condition, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

}  // namespace afx_testing
