// A paste into an editable multi-line field while nothing on the X server
// owns the clipboard or the selection (Ctrl+V, a middle click): the field
// stays as it was. Runs under tools/with-x11.sh; skipped elsewhere.
#include "fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>

using namespace gui;
using namespace gui::testing;

class PasteX11 : public RuntimeTest {};

TEST_F(PasteX11, PastingNothingIntoAMultiLineFieldKeepsItsText) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server";
    open_test_window(1, 400, 200);
    create_text_field(5, 10, 10, 300, 100, "typed words", TEXT_FIELD_MULTILINE);
    auto *field = qobject_cast<QTextEdit *>(control_widget(5));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(field, &paste);
    const QPointF at(20, 20);
    const QPointF global = field->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::MiddleButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::MiddleButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(field->viewport(), &press);
    QApplication::sendEvent(field->viewport(), &release);
    process_events(5);
    EXPECT_EQ(field->toPlainText(), QStringLiteral("typed words"));
}
