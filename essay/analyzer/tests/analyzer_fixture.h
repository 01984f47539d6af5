// The essay analyzer's dialog on the offscreen platform, with helpers that
// press its buttons and answer the boxes a grading shows.
#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "afx_testing.h"
#include "analyzer_app.h"
#include "analyzer_dlg.h"
#include "analyzer_texts.h"

using afx_testing::BoxSeen;

class AnalyzerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dlg = std::make_unique<CEssayAnalyzerDlg>();
        ASSERT_TRUE(dlg->Create(IDD_ESSAYANALYZER_DIALOG));
        afx_testing::settle();
    }
    void TearDown() override {
        if (dlg->IsWindow()) dlg->DestroyWindow();
        afx_testing::settle();
    }

    QWidget *window() const { return dlg->GetWidget(); }
    QWidget *control(int id) const { return afx_testing::control(window(), id); }
    bool shown(int id) const { return control(id) && control(id)->isVisible(); }
    // A field's text as the dialog reads it (a multiline edit with LF).
    QString fieldText(int id) const {
        CString text;
        dlg->GetDlgItemText(id, text);
        return AfxStringToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    void click(int id) { QTest::mouseClick(afx_testing::button(window(), id), Qt::LeftButton); }
    void typeResponse(const QString &text) {
        auto *edit = qobject_cast<QPlainTextEdit *>(control(IDC_RESPONSE));
        edit->setPlainText(text);
    }

    // Begin, the response, Grade; answers the patience box and the result
    // box (running atResultBox while it is open).
    void grade(const QString &response, BoxSeen *patience = nullptr, BoxSeen *result = nullptr,
               std::function<void(QWidget *)> atResultBox = nullptr) {
        click(IDC_BEGIN);
        typeResponse(response);
        afx_testing::ModalScript script;
        BoxSeen p, r;
        script.answerMessageBox(QMessageBox::Ok, &p.caption, &p.text, &p.icon)
            .on(afx_testing::isMessageBox(), [&](QWidget *box) {
                auto *b = static_cast<QMessageBox *>(box);
                r = {b->windowTitle(), b->text(), int(b->icon())};
                if (atResultBox) atResultBox(box);
                b->button(QMessageBox::Ok)->click();
            });
        click(IDC_GRADE);
        EXPECT_TRUE(script.done());
        if (patience) *patience = p;
        if (result) *result = r;
    }

    static QString grabPath(const char *name) {
        QDir().mkpath(QStringLiteral(ANALYZER_GRABS_DIR));
        return QStringLiteral(ANALYZER_GRABS_DIR "/analyzer-%1.png").arg(QString::fromLatin1(name));
    }

    CEssayAnalyzerApp app;
    std::unique_ptr<CEssayAnalyzerDlg> dlg;
};

// n words: "age" k times, then distinct filler words.
inline QString essayWords(int n, int keywordCount = 6) {
    QStringList words;
    for (int i = 0; i < n; ++i)
        words << (i < keywordCount ? QStringLiteral("age") : QStringLiteral("word%1").arg(i));
    return words.join(' ');
}
