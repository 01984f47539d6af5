#include "lesson_fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "gui/runtime.h"
#include "gui/testing.h"
#include "gui/user_script.h"

namespace lessons_test {

QString program_folder() { return QString::fromStdString(gui::ProgramFolder()); }

void empty_program_folder() {
    // Everything but the test program itself.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QDir folder(program_folder());
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (entry.fileName() != self) QFile::remove(entry.absoluteFilePath());
    }
}

namespace {

// The script of the last close_when, until the next test.
std::unique_ptr<gui::testing::UserScript> &closing_script() {
    static std::unique_ptr<gui::testing::UserScript> script;
    return script;
}

}  // namespace

void LessonTest::SetUp() {
    ASSERT_TRUE(startup_.isValid());
    ASSERT_FALSE(program_folder().isEmpty());
    empty_program_folder();
    savedDirectory_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(startup_.path()));
}

void LessonTest::TearDown() {
    if (auto &script = closing_script()) {
        EXPECT_EQ(script->failure(), "");
        script.reset();
    }
    QDir::setCurrent(savedDirectory_);
    empty_program_folder();
}

static void write_file(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void LessonTest::put_in_program_folder(const QString &name, const QByteArray &bytes) {
    write_file(QDir(program_folder()).filePath(name), bytes);
}

void LessonTest::put_in_startup(const QString &name, const QByteArray &bytes) {
    write_file(QDir(startup_.path()).filePath(name), bytes);
}

QByteArray picture_bytes(const char *format, int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    // A dark diagonal, so a stretched or clipped picture can be told apart.
    for (int i = 0; i < std::min(w, h); ++i) image.setPixelColor(i, i, Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray long_midi() {
    // One track: the slowest tempo, then a note held for a thousand beats
    // of about 16.8 seconds, so the song outlasts any test even when the
    // synthesizer renders faster than real time.
    QByteArray track;
    track += QByteArray::fromHex("00ff5103ffffff");                         // tempo 16.8 s per beat
    track += QByteArray::fromHex("00c000");                                 // piano
    track += QByteArray::fromHex("00903c40");                               // note on
    track += QByteArray::fromHex("876880");                                 // delta 1000
    track += QByteArray::fromHex("3c00");                                   // running status: note off
    track += QByteArray::fromHex("00ff2f00");                               // end of track
    QByteArray midi = QByteArray::fromHex("4d54686400000006000000010001");  // format 0, 1 tick/beat
    midi += "MTrk";
    const quint32 n = quint32(track.size());
    midi += char(n >> 24);
    midi += char(n >> 16);
    midi += char(n >> 8);
    midi += char(n);
    return midi + track;
}

void answer_next_box(BoxSeen &seen, std::function<void()> look) {
    gui::testing::when_modal_box_opens([&seen, look](QMessageBox *box) {
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        if (look) look();
        gui::testing::click_message_box_ok();
    });
}

void close_when(std::function<bool()> ready, std::function<void()> look) {
    auto script = std::make_unique<gui::testing::UserScript>();
    // Only a lesson waiting in its event loop is complete: the script's timer
    // can also fire while the runtime processes events during the build.
    script->when(
        "the lesson waits for input, complete", [ready] { return gui::waiting_for_event() && ready(); },
        [look] {
            if (look) look();
            gui::testing::request_close(0);
        });
    script->start();
    closing_script() = std::move(script);
}

std::string control_text(int control) {
    // The text panel keeps line ends as breaks; the runtime hands them back
    // as CR LF. Read the widget directly: get_control_text stops at 31,999.
    if (auto *edit = qobject_cast<QTextEdit *>(gui::testing::control_widget(control))) {
        QString text = edit->toPlainText();
        text.replace(QChar('\n'), QStringLiteral("\r\n"));
        return text.toLatin1().toStdString();
    }
    return gui::get_control_text(control);
}

QString grabs_dir() {
    QDir().mkpath(LESSONS_GRABS_DIR);
    return LESSONS_GRABS_DIR;
}

void save_grab(const QString &name) {
    EXPECT_TRUE(gui::testing::grab_window(0, QDir(grabs_dir()).filePath("lesson-" + name + ".png")));
}

}  // namespace lessons_test
