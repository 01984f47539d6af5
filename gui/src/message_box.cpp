// Modal message boxes: the program's front window owns the box, active or
// not (at start-up the window manager may not have activated any window
// yet), and every other visible, enabled window of the program is disabled
// while it is open.
#include "runtime_window.h"
#include "state.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace gui {
using namespace detail;

namespace {

// The platform breaks message lines at CR LF and at a lone CR or LF.
QString message_text(const std::string &bytes) {
    QString text = to_qt(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

// Qt indents a box's text by a spacer where an icon would stand, also when
// there is none; without it the text starts at the margin, as in the
// platform's boxes.
void drop_icon_indent(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid) return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (column == 0 && grid->itemAt(i)->spacerItem()) delete grid->takeAt(i);
    }
    // The buttons span the emptied column, which would keep its spacing.
    grid->setHorizontalSpacing(0);
    grid->invalidate();
}

}  // namespace

int message_box(const std::string &title, const std::string &text, int /*flags*/) {
    if (!qApp) return 0;
    QWidget *owner = front_window();

    QMessageBox box;
    box.setWindowTitle(to_qt(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(message_text(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("gui_message_box"));
    drop_icon_indent(box);
    if (owner) {
        // A transient parent keeps the box in front of its owner without
        // making it a child that disabling the owner would disable too.
        box.winId();
        owner->winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }

    std::vector<QPointer<QWidget>> disabled;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &box && w->isVisible() && w->isEnabled() && !w->inherits("QMenu")) {
            w->setEnabled(false);
            disabled.emplace_back(w);
        }
    box.exec();
    for (auto &w : disabled)
        if (w) w->setEnabled(true);
    if (owner) owner->activateWindow();
    return 1;
}

}  // namespace gui
