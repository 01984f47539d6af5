// Prints the grading time of essayscore for responses of 220, 10,000 and
// 100,000 words (medians; the grading as the Grade button runs it, with
// its message boxes answered at once), the time of the counting alone, and
// the start-up time of the program to its dialog shown (median over fresh
// processes).
//
// Run from the install folder so the engine finds its data files:
//   cd build/suite && ../bench/analyzer/bench_analyzer
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "analyzer_app.h"
#include "analyzer_dlg.h"
#include "grading.h"
#include "word_splitter.h"

namespace {

const char *kTitle = "Quillmark the Corvane Essay Analyzer";

// Answers every message box as soon as it is shown.
class BoxAnswerer : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                QMetaObject::invokeMethod(
                    box, [box]() { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        return false;
    }
};

// A response of n words from a vocabulary of 3,000 words and the keywords.
QString response(int n) {
    static const char *keywords[] = {"age",      "ages",     "egocentric", "social",
                                     "feelings", "children", "behavior"};
    QStringList words;
    words.reserve(n);
    unsigned seed = 7;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        words << (i % 30 == 0 ? QString::fromLatin1(keywords[(seed >> 8) % 7])
                              : QStringLiteral("word%1").arg((seed >> 8) % 3000));
        if (i % 17 == 16) words.last() += '.';
    }
    return words.join(' ');
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QWidget *control(QWidget *window, int id) {
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->property("afx_id").isValid() && child->property("afx_id").toInt() == id) return child;
    return nullptr;
}

double gradeOnce(const QString &text) {
    CEssayAnalyzerDlg dlg;
    dlg.Create(IDD_ESSAYANALYZER_DIALOG);
    QWidget *w = dlg.GetWidget();
    static_cast<QAbstractButton *>(control(w, IDC_BEGIN))->click();
    static_cast<QPlainTextEdit *>(control(w, IDC_RESPONSE))->setPlainText(text);
    QElapsedTimer timer;
    timer.start();
    static_cast<QAbstractButton *>(control(w, IDC_GRADE))->click();
    const double ms = timer.nsecsElapsed() / 1e6;
    dlg.DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

double countOnce(const QString &text) {
    CString work(text.toUpper().toLatin1().constData());
    QElapsedTimer timer;
    timer.start();
    CWordSplitter splitter;
    CStringArray words, keywords;
    splitter.Split(work, " ", &words);
    splitter.Split("AGE AGES EGOCENTRIC SOCIAL FEELINGS CHILDREN BEHAVIOR", " ", &keywords);
    const WordCounts counts = CountWords(words, keywords);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (counts.wordCount == 0) std::printf("?");
    return ms;
}

// The child process: the program's own start-up until its dialog is shown.
int startupChild(int argc, char **argv) {
    QApplication app(argc, argv);
    CEssayAnalyzerApp theApp;
    struct ShownWatcher : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override {
            auto *w = qobject_cast<QWidget *>(watched);
            if (event->type() == QEvent::Show && w && w->isWindow() && w->windowTitle() == kTitle) {
                std::printf("shown\n");
                std::fflush(stdout);
                QMetaObject::invokeMethod(
                    w, [w]() { w->close(); }, Qt::QueuedConnection);
            }
            return false;
        }
    } watcher;
    app.installEventFilter(&watcher);
    return AfxWinMain(argc, argv);
}

}  // namespace

// A response of 1 MB without a blank pasted into the shown response box:
// the time until the window has laid it out and painted it, when it answers
// input again.
double pasteLongWordOnce() {
    CEssayAnalyzerDlg dlg;
    dlg.Create(IDD_ESSAYANALYZER_DIALOG);
    QWidget *w = dlg.GetWidget();
    static_cast<QAbstractButton *>(control(w, IDC_BEGIN))->click();
    QCoreApplication::processEvents();
    auto *box = static_cast<QPlainTextEdit *>(control(w, IDC_RESPONSE));
    QGuiApplication::clipboard()->setText(QString(1 << 20, QChar('x')));
    QElapsedTimer timer;
    timer.start();
    box->paste();
    w->repaint();
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    dlg.DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0) return startupChild(argc, argv);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    CEssayAnalyzerApp theApp;
    BoxAnswerer answerer;
    app.installEventFilter(&answerer);

    std::printf("essayscore grading (Grade button to verdict shown, boxes answered at once)\n");
    std::printf("%10s %14s %14s %10s\n", "words", "grading ms", "counting ms", "runs");
    for (int n : {220, 10000, 100000}) {
        const QString text = response(n);
        const int runs = n >= 100000 ? 5 : 9;
        std::vector<double> grading, counting;
        for (int i = 0; i < runs; ++i) {
            grading.push_back(gradeOnce(text));
            counting.push_back(countOnce(text));
        }
        std::printf("%10d %14.2f %14.2f %10d\n", n, median(grading), median(counting), runs);
    }

    std::vector<double> pasting;
    for (int i = 0; i < 3; ++i) pasting.push_back(pasteLongWordOnce());
    std::printf("\n1 MB response without a blank pasted: %.1f ms until laid out and painted (median of 3)\n",
                median(pasting));

    std::printf("\nessayscore start-up to the dialog shown (fresh process each run)\n");
    std::vector<double> startup;
    for (int i = 0; i < 9; ++i) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child")});
        if (!child.waitForStarted(5000)) break;
        while (!child.canReadLine() && child.state() == QProcess::Running) child.waitForReadyRead(20);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (child.readLine().startsWith("shown")) startup.push_back(ms);
        child.waitForFinished(5000);
    }
    if (startup.empty()) std::printf("start-up: the child did not show its dialog\n");
    else
        std::printf("median %.1f ms over %zu runs (platform %s)\n", median(startup), startup.size(),
                    qgetenv("QT_QPA_PLATFORM").constData());
    return 0;
}
